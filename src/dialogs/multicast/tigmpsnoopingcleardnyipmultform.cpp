/*
 * Reads and writes the three values of the command that clears dynamically learned IP multicast
 * groups: VLAN ID, multicast address and action, through one asynchronous binding. The constructor
 * builds the form, ties each control to its row of kClearDynamicIpMulticast and reads the current
 * values once. Refresh and Set both end any operation still running on the binding before they
 * start their own request. Set sends nothing until both text fields hold input and the address
 * passes CheckIpEdit. A failed request is reported through ShowFailure and leaves the form open.
 */
#include "tigmpsnoopingcleardnyipmultform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "endrunningoperation.h"
#include "inputchecks.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

// The empty entry ends the list; the combo offers these four actions, and each is written as its
// integer.
const OvOptionDef kActionOptions[] = {{1, "all"}, {2, "vlan"}, {3, "group"}, {4, "other"}, {}};
const OvOptionList kActions(kActionOptions, OvOptionList::IntegerValues);

// Rows follow the Item enum (Vid, Ip, Action), since captions and bindings index this table by
// those values; the empty row ends it.
constexpr OvSNMPVarDef kClearDynamicIpMulticast[] = {
    {VENDOR_ARC ".11.63.11.2.7.12.2.1", "IGMP Snooping Clear Dynamic IP Multicast VID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.12.2.2", "IGMP Snooping Clear Dynamic IP Multicast IP", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.12.2.3", "IGMP Snooping Clear Dynamic IP Multicast Action", SYN_INTEGER, ACC_READWRITE,
     &kActions},
    {},
};

const char* const kVidMissing = "VLAN ID can't be empty.";
const char* const kIpMissing = "Multicast IP Address can't be empty.";

}  // namespace

TIGMPSnoopingClearDnyIpMultForm::TIGMPSnoopingClearDnyIpMultForm(QWidget* owner)
    : TStatusDialog(owner, StatusPlace::Panel, CommandsAt::Right) {
    // The controls must exist before the binding below can be tied to them.
    BuildWindow();
    // Item type SVT_SV with no key columns: the three values are single scalars, read and written
    // without waiting for the answer.
    Binding = NewBinding(kClearDynamicIpMulticast, SVT_SV, 0, OvSNMPRequest2Controls::Asynchronous);
    Binding->AssociateFormatted(Vid, "%i{n0x4094l4}", VidEdit);
    Binding->AssociateFormatted(Ip, "%s{l16}", IpEdit);
    Binding->Associate(Action, ActionBox);
    // Fills the form with the switch's current values as soon as it opens.
    btnGetClick();
}

void TIGMPSnoopingClearDnyIpMultForm::BuildWindow() {
    auto* fields = new QFormLayout;
    VidEdit = new QLineEdit(this);
    IpEdit = new QLineEdit(this);
    ActionBox = new QComboBox(this);
    // Each caption comes from the variable table's row for that item, so the labels match the
    // names shown in status lines.
    fields->addRow(QString::fromLatin1(kClearDynamicIpMulticast[Vid].Caption), VidEdit);
    fields->addRow(QString::fromLatin1(kClearDynamicIpMulticast[Ip].Caption), IpEdit);
    fields->addRow(QString::fromLatin1(kClearDynamicIpMulticast[Action].Caption), ActionBox);
    Content->addLayout(fields);
    RefreshButton = AddCommand(QStringLiteral("Refresh"));
    SetButton = AddCommand(QStringLiteral("Set"));
    CloseButton = AddCommand(QStringLiteral("Close"));
    connect(RefreshButton, &QPushButton::clicked, this, [this] { btnGetClick(); });
    connect(SetButton, &QPushButton::clicked, this, [this] { SetBtnClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TIGMPSnoopingClearDnyIpMultForm::btnGetClick() {
    // Called before each new request on the asynchronous binding.
    EndRunningOperation(*Binding);
    try {
        Binding->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

// The action chooses what goes: every group, those of the VLAN, or the one group.
void TIGMPSnoopingClearDnyIpMultForm::SetBtnClick() {
    // Both fields are required whatever action is chosen, even "all".
    if (VidEdit->text().isEmpty()) return RefuseAt(VidEdit, QString::fromLatin1(kVidMissing));
    if (IpEdit->text().isEmpty()) return RefuseAt(IpEdit, QString::fromLatin1(kIpMissing));
    // A text that is not an address stops the write here.
    if (!CheckIpEdit(IpEdit)) return;
    EndRunningOperation(*Binding);
    try {
        Binding->Set(false, true);
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}
