/*
 * Lists the IGMP multicast VLAN address ranges and adds new ones through a separate entry dialog.
 * The table dialog's own entry panel is hidden. Instead, the binding's four variables are
 * associated with the entry dialog's controls, so a write takes the range from there. Add clears
 * the selection before opening that dialog. The dialog's Add button checks the entries and calls
 * AddGroup, which sets the row status by text and writes the row.
 */
#include "tigmpmulticastvlanform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "addresstext.h"
#include "listview.h"
#include "ovaccessguard.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tigmpmulticastvlangroupaddform.h"

namespace {

constexpr OvSNMPVarDef kMulticastVlanGroups[] = {
    {VENDOR_ARC ".11.63.11.2.7.9.1.1", "VLAN ID", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.9.1.2", "From IP", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.9.1.3", "To IP", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.9.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &OptRowStatus},
    {},
};

// Three key columns identify a row. Reads run in the background, and a Refresh while one still
// runs is refused.
constexpr TTableDialog::Layout kLayout = {.Table = kMulticastVlanGroups,
                                          .KeyCount = 3,
                                          .HasEdit = false,
                                          .HasCountLabel = false,
                                          .ItemType = MVT_FMV,
                                          .InBackground = true,
                                          .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse};

// The VLAN ID goes through a checked format; the addresses pass as plain strings.
const char* const kVlanIdFormat = "%i{n0x4094l4}";
const char* const kIpFormat = "%s";
const char* const kEntryName = "IGMP Multicast VLAN Group";

}  // namespace

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    EntryPanel->hide();
    GroupAdd = new TIGMPMulticastVLANGroupAddForm(this);
    Binding->AssociateFormatted(VlanId, kVlanIdFormat, GroupAdd->VlanIdEdit);
    Binding->AssociateFormatted(FromIp, kIpFormat, GroupAdd->FromIpEdit);
    Binding->AssociateFormatted(ToIp, kIpFormat, GroupAdd->ToIpEdit);
    Binding->Associate(Status, GroupAdd->StateBox);
    Binding->SetConstraintOwner(GroupAdd);
    // The base dialog's row-status control is the entry dialog's combo, so the row status is set
    // there.
    RowStatusBox = GroupAdd->StateBox;
    // Reads only once every control is bound.
    FormCreate();
}

void TIGMPMulticastVlanForm::ListView1Click() {
    TTableDialog::ListView1Click();
    AddButton->setEnabled(true);
}

// The list stops changing under the entry dialog: a read still under way
// ends at its next row.
void TIGMPMulticastVlanForm::AddButtonClick() {
    if (Binding->Busy) Binding->Request.Alive = false;
    ListView1->SelectRow(-1);
    // The caption joins the add caption of the entry name with the device's address text.
    GroupAdd->Open(TEntryDialog::AddMode,
                   TEntryDialog::AddCaption(QString::fromLatin1(kEntryName)) + QStringLiteral(": ") + AddressText());
}

void TIGMPMulticastVlanForm::AddGroup() {
    SelectRowStatus(QStringLiteral("createAndGo"));
    // Nothing more to do under the guard: the entry dialog has already checked the fields.
    WriteRow([](OvAccessGuard&) {});
}
