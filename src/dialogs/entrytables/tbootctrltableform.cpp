/*
 * Lists the DHCP relay servers per interface and adds servers through a separate entry dialog
 * whose edits carry the row's keys. A new row is written with its row status set to createAndGo.
 */
#include "tbootctrltableform.h"

#include <QLineEdit>

#include "addresstext.h"
#include "listview.h"
#include "ovaccessguard.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tnewbootpctrlform.h"

namespace {

// The two unreadable columns are the row's keys (KeyCount 2). Row Status is the last column, so it
// serves as the row-status item.
constexpr OvSNMPVarDef kRelayServers[] = {
    {VENDOR_ARC ".12.42.3.1.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {VENDOR_ARC ".12.42.3.1.1.2", "DHCP Server IP", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.42.3.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptRowStatus},
    {},
};

constexpr TTableDialog::Layout kLayout = {.Table = kRelayServers,
                                          .KeyCount = 2,
                                          .HasEdit = false,
                                          .HasCountLabel = false,
                                          .ItemType = MVT_FMV,
                                          .HasMemo = true,
                                          .InBackground = true};

// Every column of the list in sight.
constexpr int kMinimumWidth = 420;
const char* const kKeyFormat = "%s";
const char* const kEntryCaption = "New DHCP Ctrl: ";

}  // namespace

// The row-status combo must exist before AddServer selects createAndGo in it. FormCreate comes
// last, once every column is bound.
TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    setMinimumWidth(kMinimumWidth);
    AddEntryCombo(RowStatus, 0, 0);
    NewBootpCtrl = new TNewBootpCtrlForm(this);
    // The keys are bound to the entry dialog's edits rather than to edits in this grid. A write
    // therefore takes the interface and server from that dialog.
    Binding->AssociateFormatted(InterfaceName, kKeyFormat, NewBootpCtrl->InterfaceEdit);
    Binding->AssociateFormatted(ServerIp, kKeyFormat, NewBootpCtrl->ServerIpEdit);
    FormCreate();
}

void TBOOTCtrlTableForm::AddButtonClick() {
    NewBootpCtrl->Open(TEntryDialog::AddMode, QString::fromLatin1(kEntryCaption) + AddressText());
}

// A comparison that holds adds 1. Rows for "a", "b" and "a" give 2 for "a".
int TBOOTCtrlTableForm::ServerCount(const QString& interfaceName) const {
    int count = 0;
    for (int row = 0; row < ListView1->RowCount(); ++row)
        count += ListView1->Cell(ListView1->Row(row), InterfaceName) == interfaceName;
    return count;
}

void TBOOTCtrlTableForm::AddServer() {
    // WriteRow writes what the controls show, so the status is chosen first. Nothing is skipped.
    // In the background, the table is read again once the write ends well.
    SelectRowStatus(QStringLiteral("createAndGo"));
    WriteRow([](OvAccessGuard&) {});
}
