/*
 * Dialog that writes one entry of the server-group membership table. Its four controls (group,
 * address, protocol, row state) are bound through TScalarDialog. The three key columns plus a
 * writable row state of add or delete make up the entry. Set refuses while any control is empty,
 * then writes the entry and reports the result with a time stamp in the status panel.
 */
#include "tfrmaccserverctrl.h"

#include <QLocale>
#include <QTime>

#include "authserveroptions.h"
#include "messagebox.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

const OvOptionDef kAddDeleteOptions[] = {{1, "add"}, {2, "delete"}, {}};
const OvOptionList kAddDelete(kAddDeleteOptions, OvOptionList::IntegerValues);

// Group, address and protocol form the entry's key (KeyCount 3); only the row state is written as
// a value.
constexpr OvSNMPVarDef kServerGroupMembers[] = {
    {VENDOR_ARC ".12.5.12.1.1", "Group Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {VENDOR_ARC ".12.5.12.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.5.12.1.3", "Auth Protocol", SYN_INTEGER, ACC_NOTACCESS, &OptServerAuthProtocol},
    {VENDOR_ARC ".12.5.12.1.4", "Row State", SYN_INTEGER, ACC_READWRITE, &kAddDelete},
    {},
};

using Entry = TScalarDialog::Entry;
// The order must follow Item and the table's columns.
constexpr Entry kEntries[] = {
    {TfrmACCServerCtrl::GroupItem, Entry::Edit, "%s{l16}"},
    {TfrmACCServerCtrl::AddressItem, Entry::Edit, "%s{l16}"},
    {TfrmACCServerCtrl::ProtocolItem, Entry::Combo},
    {TfrmACCServerCtrl::RowStateItem, Entry::Combo},
};

constexpr TScalarDialog::Layout kLayout = {
    .Table = kServerGroupMembers, .Status = TScalarDialog::StatusPlace::Panel, .ItemType = MVT_UMV, .KeyCount = 3};

const char* const kFieldsEmpty = "Don't Leave Empty Fileds !";
const char* const kSetFailed = "Set entry failed!";

}  // namespace

TfrmACCServerCtrl::TfrmACCServerCtrl(QWidget* owner) : TScalarDialog(owner, kLayout) {
    AddEntries(kEntries);
    SetButton = AddCommand(QStringLiteral("Set"), [this] { SetButtonClick(); });
    CloseButton = AddCommand(QStringLiteral("Close"), [this] { close(); });
    FormCreate();
}

// After Refresh, the controls are emptied so that nothing read from the table is offered as the
// next entry.
void TfrmACCServerCtrl::FormCreate() {
    Refresh();
    EmptyEntries();
}

void TfrmACCServerCtrl::SetButtonClick() {
    // Checks GroupItem through RowStateItem, which covers all four controls.
    for (int item = GroupItem; item <= RowStateItem; ++item)
        if (EntryText(item).isEmpty()) return ShowMessage(QString::fromLatin1(kFieldsEmpty));
    try {
        // The table is not shown: reading it again would only put its last
        // entry into the controls in place of the one just written.
        Binding->Set(false, true);
    } catch (const OvException& e) {
        // The failure is shown and also reported in a message box, and no success line follows.
        ShowFailure(e);
        MessageBox::Inform(this, QString::fromLatin1(kSetFailed));
        return;
    }
    // The time of receipt is shown as hh:mm:ss with AM/PM, formatted by the system locale.
    ShowMessage(QStringLiteral("Set: Ok!. Receive at %1.")
                    .arg(QLocale::system().toString(QTime::currentTime(), QStringLiteral("hh:mm:ss AP"))));
}
