/*
 * Edits the trunk groups as rows of the shared trunk table, keyed by index. The user gives the
 * master port as unit and port. The form turns that pair into a stack port number held in a hidden
 * edit, which the binding reads and writes, and turns it back into unit and port when a row is
 * chosen. Add, Set and Delete each refuse with a message at the first failed check, and only then
 * call WriteRow. Delete writes just the key and row status.
 */
#include "tporttrunkform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "digitsonlykeys.h"
#include "listview.h"
#include "ovaccessguard.h"
#include "ovsnmprequest2edits.h"
#include "porttrunktable.h"
#include "tportpage.h"

namespace {

// TrunkState is named as the row status column.
constexpr TTableDialog::Layout kLayout = {
    .Table = PortTrunkColumns, .KeyCount = 1, .HasEdit = true, .HasCountLabel = false, .RowStatusItem = TrunkState};

// Three seconds: a change of the trunks takes the switch a while.
constexpr int kTrunkTimeout = 300;

const char* const kIndexMissing = "The index should not be empty.";
const char* const kIndexTaken = "The Index must be different!";
const char* const kUnitMissing = "The Unit should not be empty.";
const char* const kPortMissing = "The Port should not be empty.";
const char* const kNoGroup = "Please select trunk group.";
const char* const kUnitEditMissing = "The Unit Edit should not be empty";
const char* const kPortEditMissing = "The Port Edit should not be empty";
const char* const kInvalidMaster = "set valid master port";
const char* const kNoType = "Please choose trunk type.";
const char* const kMasterTaken = "The master port must be different!";
const char* const kMasterNotMember = "Master port must be checked.";
const char* const kTooManyMembers = "The trunk member can't over eight!";
const char* const kTooFewMembers = "You must choose at least two members!";

// Room for a unit or port number.
constexpr int kNumberEditWidth = 60;

}  // namespace

// Units is taken once; CheckedMasterPort checks unit numbers and port ranges against this copy.
TPortTrunkForm::TPortTrunkForm(QWidget* owner) : TTableDialog(owner, kLayout), Units(ModuleStackUnits()) {
    Binding->Request.Timeout = kTrunkTimeout;
    IndexEdit = AddKeyEdit("%i{n1x6}", 0, 0, QStringLiteral("Index(1-6)"));
    UnitEdit = new QLineEdit;
    AddEntryWidget(UnitEdit, 1, 0, QStringLiteral("Unit"));
    PortEdit = new QLineEdit;
    AddEntryWidget(PortEdit, 2, 0, QStringLiteral("Port"));
    for (QLineEdit* edit : {UnitEdit, PortEdit}) edit->setMaximumWidth(kNumberEditWidth);
    DigitsOnlyKeys::Install(UnitEdit);
    DigitsOnlyKeys::Install(PortEdit);
    TypeComboBox = AddEntryCombo(TrunkType, 0, 1);
    // Starts with no type chosen; Add refuses until one is picked.
    TypeComboBox->setCurrentIndex(-1);
    StateComboBox = AddEntryCombo(TrunkState, 1, 1);
    // A new group starts as createAndGo.
    StateComboBox->setCurrentIndex(CreateAndGoIndex);
    FloodingPortLabel = new QLabel;
    AddEntryWidget(FloodingPortLabel, 2, 1, QStringLiteral("Flooding Port"));
    Binding->Associate(TrunkFloodingPort, FloodingPortLabel);
    // Hidden: carries the master port number between the binding and the Unit and Port edits the
    // user fills instead.
    MasterPortEdit = new QLineEdit(EntryPanel);
    MasterPortEdit->hide();
    Binding->AssociateFormatted(TrunkMasterPort, "%i", MasterPortEdit);
    MemberPage = AddPortPage(TrunkPortList, QStringLiteral("Member Ports"));
    ActivePage = AddPortPage(TrunkActivePort, QStringLiteral("Active Ports"));
    // Active ports are a read-only column.
    ActivePage->SetReadOnly(true);
    EditButton->setText(QStringLiteral("Set"));
    FormCreate();
}

void TPortTrunkForm::ListView1Click() {
    TTableDialog::ListView1Click();
    // With a row chosen, its master port is shown as unit and port; otherwise every edit is
    // cleared for a new group.
    if (HasSelection()) return ShowMasterPort();
    ResetEdits();
    // A new group's type is the user's choice, not the last group's.
    TypeComboBox->setCurrentIndex(-1);
    UnitEdit->clear();
    PortEdit->clear();
    FloodingPortLabel->clear();
    MasterPortEdit->clear();
}

void TPortTrunkForm::ShowMasterPort() {
    bool isNumber = false;
    const int master = MasterPortEdit->text().toInt(&isNumber);
    // An empty or non-positive master leaves Unit and Port as they are.
    if (!isNumber || master <= 0) return;
    const UnitPort at = UnitPortOf(master);
    UnitEdit->setText(QString::number(at.Unit));
    PortEdit->setText(QString::number(at.Port));
}

void TPortTrunkForm::AddButtonClick() {
    // A new group's master is always placed on unit 1, since the unit edit is filled before the
    // checks.
    UnitEdit->setText(QStringLiteral("1"));
    if (IndexEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kIndexMissing), IndexEdit);
    // An index already listed as a row is refused.
    if (HasRowCaptioned(IndexEdit->text())) return Refuse(QString::fromLatin1(kIndexTaken), IndexEdit);
    if (UnitEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kUnitMissing), UnitEdit);
    if (PortEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kPortMissing), PortEdit);
    const int master = CheckedMasterPort();
    // 0 means CheckedMasterPort has already refused.
    if (master == 0) return;
    if (TypeComboBox->currentIndex() < 0) return Refuse(QString::fromLatin1(kNoType), TypeComboBox);
    // Another group with the same master port is refused.
    if (MasterPortTaken(master)) return Refuse(QString::fromLatin1(kMasterTaken), PortEdit);
    if (!MasterPortIsMember(master)) return;
    // The binding writes the master from the hidden edit, so it is filled only after every check
    // on it has passed.
    MasterPortEdit->setText(QString::number(master));
    // Selecting a row may have changed the state; adding always writes createAndGo.
    StateComboBox->setCurrentIndex(CreateAndGoIndex);
    if (!MembersAccepted()) return;
    // Nothing is skipped: the whole row is written.
    WriteRow([](OvAccessGuard&) {});
}

void TPortTrunkForm::EditButtonClick() {
    // An empty key means no group is chosen.
    if (IndexEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kNoGroup));
    if (UnitEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kUnitEditMissing), UnitEdit);
    if (PortEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kPortEditMissing), PortEdit);
    const int master = CheckedMasterPort();
    // Unlike Add, Set does not check the index, the type or whether another group already uses
    // this master.
    if (master == 0 || !MasterPortIsMember(master)) return;
    MasterPortEdit->setText(QString::number(master));
    if (!MembersAccepted()) return;
    WriteRow([](OvAccessGuard&) {});
}

void TPortTrunkForm::DeleteButtonClick() {
    if (IndexEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kNoGroup));
    // The state goes to destroy before the write, and every other column is skipped.
    StateComboBox->setCurrentIndex(DestroyIndex);
    WriteRow([this](OvAccessGuard& guard) { SkipAllButKeysAndRowStatus(guard); });
}

// Returns the stack port number for the Unit and Port edits, or 0 after refusing. Empty text gives
// 0 from toInt, which fails the port test. A unit not in Units fails, and so does a port outside 1
// to PortCount of that unit; a unit of 24 ports accepts 1 to 24 and refuses 25.
int TPortTrunkForm::CheckedMasterPort() {
    const int unit = UnitEdit->text().toInt();
    const int port = PortEdit->text().toInt();
    const auto listed =
        std::find_if(Units.begin(), Units.end(), [unit](const StackUnit& u) { return u.Number == unit; });
    if (listed == Units.end() || port <= 0 || port > listed->PortCount) {
        Refuse(QString::fromLatin1(kInvalidMaster), PortEdit);
        return 0;
    }
    return StackPortNumber(unit, port);
}

bool TPortTrunkForm::MasterPortTaken(int master) const {
    // Compares as decimal text with the master port cell of each listed row, so 5 matches a cell
    // showing "5".
    const QString number = QString::number(master);
    for (int row = 0; row < ListView1->RowCount(); ++row)
        if (ListView1->Cell(ListView1->Row(row), TrunkMasterPort) == number) return true;
    return false;
}

bool TPortTrunkForm::MasterPortIsMember(int master) {
    // The box is found by the port within its unit, from UnitPortOf; on false the caller stops.
    if (MemberPage->PortBox(UnitPortOf(master).Port)->isChecked()) return true;
    Refuse(QString::fromLatin1(kMasterNotMember));
    return false;
}

bool TPortTrunkForm::MembersAccepted() {
    // Above MaximumMembers, the first port past the limit, members[MaximumMembers], is unchecked
    // before the refusal. With nine checked and a limit of eight, the ninth in CheckedPorts order
    // is cleared. Below MinimumMembers the write is refused and nothing is changed.
    const std::vector<int> members = MemberPage->CheckedPorts();
    if (members.size() > MaximumMembers) {
        MemberPage->PortBox(members[MaximumMembers])->setChecked(false);
        Refuse(QString::fromLatin1(kTooManyMembers));
        return false;
    }
    if (members.size() < MinimumMembers) {
        Refuse(QString::fromLatin1(kTooFewMembers));
        return false;
    }
    return true;
}
