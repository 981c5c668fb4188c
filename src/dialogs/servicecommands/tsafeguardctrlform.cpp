/*
 * Reads and writes the switch's safeguard settings: two load thresholds, a mode and an alarm
 * state, plus a read-only status and interval. Only the fields whose include boxes are checked are
 * written, and each one goes out in a request of its own. WriteOrder picks their order from the
 * falling threshold that was read last, which a hidden label keeps and every successful read
 * refreshes. The Set button is enabled only while a box is checked, and a read follows every write
 * so the fields show what the switch holds.
 */
#include "tsafeguardctrlform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "inputchecks.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

const OvOptionDef kSafeguardModeOptions[] = {{1, "strict"}, {2, "fuzzy"}, {}};
const OvOptionList kSafeguardModes(kSafeguardModeOptions, OvOptionList::IntegerValues);
const OvOptionDef kSafeguardStatusOptions[] = {{1, "normal"}, {2, "exhausted"}, {}};
const OvOptionList kSafeguardStatuses(kSafeguardStatusOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kSafeguardControl[] = {
    {VENDOR_ARC ".12.19.2.1", "Rising Threshold", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.19.2.2", "Falling Threshold", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.19.2.3", "Mode", SYN_INTEGER, ACC_READWRITE, &kSafeguardModes},
    {VENDOR_ARC ".12.19.2.4", "Alarm Admin State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.19.2.5", "Current Status", SYN_INTEGER, ACC_READONLY, &kSafeguardStatuses},
    {VENDOR_ARC ".12.19.2.6", "Interval", SYN_INTEGER, ACC_READONLY},
    {},
};

using Entry = TScalarDialog::Entry;
// The four writable items carry true and have include boxes, which the constructor wires for
// RisingItem through AlarmItem; the read-only status and interval have none.
constexpr Entry kEntries[] = {
    {TSafeguardCtrlForm::RisingItem, Entry::Edit, "%i{n20x100l3}", true},
    {TSafeguardCtrlForm::FallingItem, Entry::Edit, "%i{n20x100l3}", true},
    {TSafeguardCtrlForm::ModeItem, Entry::Combo, "", true},
    {TSafeguardCtrlForm::AlarmItem, Entry::Combo, "", true},
    {TSafeguardCtrlForm::CurrentStatusItem, Entry::ReadOnly},
    {TSafeguardCtrlForm::IntervalItem, Entry::ReadOnly},
};

constexpr TScalarDialog::Layout kLayout = {.Table = kSafeguardControl, .Status = TScalarDialog::StatusPlace::Panel};

constexpr int kMinThreshold = 20;
constexpr int kMaxThreshold = 100;
const char* const kRisingRange = "Rising Threshold should between 20-100";
const char* const kFallingRange = "Falling Threshold should between 20-100";

}  // namespace

TSafeguardCtrlForm::TSafeguardCtrlForm(QWidget* owner) : TScalarDialog(owner, kLayout) {
    AddEntries(kEntries);
    FallingLastRead = new QLabel(this);
    FallingLastRead->hide();
    RefreshButton = AddCommand(QStringLiteral("Refresh"), [this] { RefreshButtonClick(); });
    // After changing every box, the buttons call CheckBoxClick themselves so the Set button
    // follows the boxes.
    CheckAllButton = AddCommand(QStringLiteral("Check All"), [this] {
        Includes.CheckAll();
        CheckBoxClick();
    });
    ClearChecksButton = AddCommand(QStringLiteral("Clear Checks"), [this] {
        Includes.ClearChecks();
        CheckBoxClick();
    });
    SetCheckedButton = AddCommand(QStringLiteral("Set Chekced"), [this] { SetCheckedButtonClick(); });
    CloseButton = AddCommand(QStringLiteral("Close"), [this] { close(); });
    for (int item = RisingItem; item <= AlarmItem; ++item)
        connect(Includes.Box(item), &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
    // Brings the Set button in line with the boxes before anything is read.
    CheckBoxClick();
    RefreshButtonClick();
}

void TSafeguardCtrlForm::CheckBoxClick() { SetCheckedButton->setEnabled(Includes.AnyChecked()); }

void TSafeguardCtrlForm::RefreshButtonClick() {
    // The label is updated only when RefreshWhenIdle reports true, so a read that did not go ahead
    // keeps the older falling value.
    if (RefreshWhenIdle()) FallingLastRead->setText(EntryText(FallingItem));
}

bool TSafeguardCtrlForm::CheckThresholds() {
    const std::pair<Item, const char*> thresholds[] = {{RisingItem, kRisingRange}, {FallingItem, kFallingRange}};
    // Only checked thresholds are tested against 20..100. The first one out of range stops the
    // check with its own message, so the rising threshold is reported before the falling one.
    for (const auto& [item, refusal] : thresholds)
        if (Includes.IsChecked(item) &&
            !CheckNumberEdit(EntryEdit(item), kMinThreshold, kMaxThreshold, QString::fromLatin1(refusal)))
            return false;
    return true;
}

std::vector<int> TSafeguardCtrlForm::WriteOrder() const {
    std::vector<int> order;
    // RisingItem and FallingItem come first in this loop, so when both are checked they sit at
    // positions 0 and 1 for the swap below.
    for (int item = RisingItem; item <= AlarmItem; ++item)
        if (Includes.IsChecked(item)) order.push_back(item);
    // Lowering the falling threshold first keeps it below a rising
    // threshold that comes down too.
    const bool bothThresholds = Includes.IsChecked(RisingItem) && Includes.IsChecked(FallingItem);
    // Example: the switch holds rising 80 and falling 50, and the new values are rising 40 and
    // falling 30. Writing rising first would put 40 under the old 50. Since 30 < 50, falling goes
    // first and rising follows.
    if (bothThresholds && EntryText(FallingItem).toInt() < FallingLastRead->text().toInt())
        std::swap(order[0], order[1]);
    return order;
}

std::optional<OvException> TSafeguardCtrlForm::WriteAlone(int item) {
    try {
        // Every other variable of the list is skipped, so this request carries the one item.
        OvAccessGuard guard(Binding->Request.List);
        for (int other = 0; other < Binding->Request.List.Count(); ++other)
            if (other != item) guard.Skip(other);
        Binding->Set(false, true);
        return std::nullopt;
    } catch (const OvException& e) {
        return e;
    }
}

void TSafeguardCtrlForm::SetCheckedButtonClick() {
    // Nothing is written while a request is running or while a checked threshold is out of range.
    if (Binding->Busy || !CheckThresholds()) return;
    std::optional<OvException> failure;
    for (int item : WriteOrder())
        if ((failure = WriteAlone(item))) break;
    RefreshButtonClick();
    // The read again does not hide why the write stopped.
    if (failure) ShowFailure(*failure);
}
