/*
 * Keeps one record per Add call, in call order, each pairing a check box with an item number and
 * the control that shows the item. Every query walks that list from the front. A lookup by item
 * answers from the first record with that item. The checked-empty search stops at the first
 * checked record whose control has empty text. SkipUnchecked passes each unchecked item to the
 * access guard so that the write leaves it out.
 */
#include "tincludechecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

#include "ovaccessguard.h"

namespace {

// Only line edits and combo boxes can count as empty; any other kind of control is always taken as
// filled, so FirstCheckedEmpty passes over it.
bool IsEmpty(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().isEmpty();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText().isEmpty();
    return false;
}

}  // namespace

// The same item added twice keeps both records; Box and IsChecked then answer from the first of
// them, while CheckAll, ClearChecks and SkipUnchecked act on both.
void TIncludeChecks::Add(QCheckBox* box, int item, QWidget* control) { includes_.push_back({box, item, control}); }

void TIncludeChecks::CheckAll() {
    for (const Include& include : includes_)
        if (include.Box->isEnabled()) include.Box->setChecked(true);
}

void TIncludeChecks::ClearChecks() {
    for (const Include& include : includes_) include.Box->setChecked(false);
}

QCheckBox* TIncludeChecks::Box(int item) const {
    for (const Include& include : includes_)
        if (include.Item == item) return include.Box;
    // No record for item: IsChecked then answers false, since it tests the pointer before reading
    // the box.
    return nullptr;
}

bool TIncludeChecks::IsChecked(int item) const {
    const QCheckBox* box = Box(item);
    return box && box->isChecked();
}

bool TIncludeChecks::AnyChecked() const {
    return std::any_of(includes_.begin(), includes_.end(),
                       [](const Include& include) { return include.Box->isChecked(); });
}

QWidget* TIncludeChecks::FirstCheckedEmpty() const {
    for (const Include& include : includes_)
        if (include.Box->isChecked() && IsEmpty(include.Control)) return include.Control;
    return nullptr;
}

void TIncludeChecks::SkipUnchecked(OvAccessGuard& guard) const {
    for (const Include& include : includes_)
        if (!include.Box->isChecked()) guard.Skip(include.Item);
}
