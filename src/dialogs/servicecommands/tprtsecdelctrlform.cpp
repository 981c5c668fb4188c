/*
 * Writes one port-security entry to the switch so that an address it has learned on a port is
 * cleared. The entry is made of a VLAN name, a port, a MAC address and an activity. The port
 * travels as one stack port number in a hidden entry, while the user sees and types it as a unit
 * and a port. RefreshButtonClick splits the number it reads into the two edits, and CheckPort
 * joins them back before a write. SetButtonClick checks the VLAN, then the port, then the MAC,
 * sets the activity to its start choice and writes the whole group, showing any failure.
 */
#include "tprtsecdelctrlform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "inputchecks.h"
#include "ovexception.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "portcountofmodel.h"

namespace {

// The four variables follow the order of the Item enum, so each entry index names its row; the
// empty entry ends the table.
constexpr OvSNMPVarDef kPortSecurityDelete[] = {
    {VENDOR_ARC ".11.63.11.2.15.3.1", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.15.3.2", "Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.15.3.3", "MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.15.3.4", "Activity", SYN_INTEGER, ACC_READWRITE, &OptNoneStart},
    {},
};

// An integer from 0 to the highest port number of the stack.
const std::string kPortFormat = "%i{n0x" + std::to_string(MaxStackPortNumber) + "l3}";

constexpr TScalarDialog::Layout kLayout = {.Table = kPortSecurityDelete, .Status = TScalarDialog::StatusPlace::Panel};

// Twelve hex digits make the six octets of a MAC address.
constexpr int kMacDigits = 12;
constexpr int kStartChoice = 1;
const char* const kVlanMissing = "You should input VLAN name.";
const char* const kInvalidPort = "You should input valid port.";
const char* const kInvalidMac = "You should input valid MAC address.";

// Gives the decimal number the edit shows, or -1 when its text is empty or not a decimal number.
int NumberIn(const QLineEdit* edit) {
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    return ok ? value : -1;
}

}  // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(QWidget* owner) : TScalarDialog(owner, kLayout) {
    AddEntry({VlanNameItem, Entry::Edit, "%s{l32}"});
    UnitEdit = new QLineEdit(EntryPanel);
    PortEdit = new QLineEdit(EntryPanel);
    AddLine(QStringLiteral("Unit"), UnitEdit);
    AddLine(QStringLiteral("Port"), PortEdit);
    AddEntry({PortItem, Entry::Hidden, kPortFormat.c_str()});
    AddEntry({MacItem, Entry::Edit, "%s{l12}"});
    AddEntry({ActivityItem, Entry::Combo});
    RefreshButton = AddCommand(QStringLiteral("Refresh"), [this] { RefreshButtonClick(); });
    SetButton = AddCommand(QStringLiteral("Set"), [this] { SetButtonClick(); });
    RefreshButtonClick();
}

void TPrtSecDelCtrlForm::RefreshButtonClick() {
    // The stack is set before every read to one unit with the module model's port count, so the
    // port checks that follow use it.
    Units = {{1, PortCountOfModel(kModuleModelName)}};
    if (!Refresh()) return;
    // The hidden entry holds one stack port number, which is split here into the unit and port
    // that the user edits.
    const UnitPort shown = UnitPortOf(NumberIn(EntryEdit(PortItem)));
    UnitEdit->setText(QString::number(shown.Unit));
    PortEdit->setText(QString::number(shown.Port));
}

bool TPrtSecDelCtrlForm::CheckPort() {
    const UnitPort port = {NumberIn(UnitEdit), NumberIn(PortEdit)};
    // A unit and port inside the stack are joined back into the stack port number that the hidden
    // entry writes.
    if (IsPortOfStack(port, Units)) {
        EntryEdit(PortItem)->setText(QString::number(StackPortNumber(port)));
        return true;
    }
    // Both edits are reset to 0. The refusal goes to the port edit when the unit lies in
    // 1..MaxStackUnits, else to the unit edit, so unit 0 or a non-number (-1) points at the unit.
    const bool unitValid = port.Unit >= 1 && port.Unit <= MaxStackUnits;
    UnitEdit->setText(QStringLiteral("0"));
    PortEdit->setText(QStringLiteral("0"));
    RefuseAt(unitValid ? PortEdit : UnitEdit, QString::fromLatin1(kInvalidPort));
    return false;
}

bool TPrtSecDelCtrlForm::CheckMac() {
    QLineEdit* edit = EntryEdit(MacItem);
    const QString mac = edit->text();
    // Only the first twelve characters are tested, and they must be exactly twelve hex digits, so
    // a shorter text is refused.
    const bool valid = CheckHexText(mac.left(kMacDigits), kMacDigits);
    if (!valid) RefuseAt(edit, QString::fromLatin1(kInvalidMac));
    return valid;
}

void TPrtSecDelCtrlForm::SetButtonClick() {
    // The stack of this model is one unit.
    UnitEdit->setText(QStringLiteral("1"));
    // The checks run in this order and stop at the first refusal, so the MAC is checked only after
    // the port has passed.
    if (EntryText(VlanNameItem).isEmpty()) return RefuseAt(EntryEdit(VlanNameItem), QString::fromLatin1(kVlanMissing));
    if (!CheckPort() || !CheckMac()) return;
    // The activity combo is set to its start choice before every write, whatever it showed.
    EntryCombo(ActivityItem)->setCurrentIndex(kStartChoice);
    try {
        Binding->Set(true, true);
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}
