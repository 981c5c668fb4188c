/*
 * Lays out a scalar dialog: an entry panel with a two-column grid of captions and stretching
 * controls above the frame's commands, and one binding over the layout's table. Each entry makes
 * its control, binds it to its item and records it by item number. It then either hides the
 * control or adds a grid line captioned by a label or by an include box. Refresh and WriteIncluded
 * run the binding and send failures to the status place. SetCheckedAddresses validates, writes,
 * reads again and clears, in that order.
 */
#include "tscalardialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"

namespace {

constexpr int kMinimumWidth = 420;

}  // namespace

TScalarDialog::TScalarDialog(QWidget* owner, const Layout& layout)
    : TStatusDialog(owner, layout.Status, CommandsAt::Right) {
    setMinimumWidth(kMinimumWidth);
    EntryPanel = new QWidget(this);
    entryGrid_ = new QGridLayout(EntryPanel);
    entryGrid_->setContentsMargins(0, 0, 0, 4);
    entryGrid_->setColumnStretch(1, 1);
    Content->addWidget(EntryPanel);
    Binding = NewBinding(layout.Table, layout.ItemType, layout.KeyCount, OvSNMPRequest2Controls::Synchronous);
    // One slot per list item, null until an entry records a control; item numbers outside 0 to
    // Count - 1 are never stored and answer nullptr.
    controls_.assign(static_cast<size_t>(Binding->Request.List.Count()), nullptr);
}

void TScalarDialog::AddEntries(std::span<const Entry> entries) {
    for (const Entry& entry : entries) AddEntry(entry);
}

QWidget* TScalarDialog::AddEntry(const Entry& entry) {
    QWidget* control = nullptr;
    // Only Combo makes a combo box; Edit, ReadOnly and Hidden all make line edits, and only
    // ReadOnly makes the edit read-only.
    if (entry.Control == Entry::Combo) {
        auto* box = new QComboBox(EntryPanel);
        Binding->Associate(entry.Item, box);
        // No choice is shown until a read fills the box.
        box->setCurrentIndex(-1);
        control = box;
    } else {
        auto* edit = new QLineEdit(EntryPanel);
        // An empty Format means plain association; Format is dereferenced, so an entry must keep
        // at least the default "".
        if (*entry.Format)
            Binding->AssociateFormatted(entry.Item, entry.Format, edit);
        else
            Binding->Associate(entry.Item, edit);
        edit->setReadOnly(entry.Control == Entry::ReadOnly);
        control = edit;
    }
    // Recorded before the Hidden branch, so a hidden edit can still be reached through EntryEdit
    // and EntryText.
    Remember(entry.Item, control);
    if (entry.Control == Entry::Hidden) {
        control->hide();
        return control;
    }
    // The entry's own Latin-1 caption wins; without one, the variable's caption from the list is
    // used.
    const QString caption =
        entry.Caption ? QString::fromLatin1(entry.Caption) : ToQt(Binding->Request.List.Item(entry.Item).Caption);
    // An included entry gets its caption on a check box registered with Includes, so WriteIncluded
    // leaves the item out while the box is unchecked.
    if (entry.Included) {
        auto* box = new QCheckBox(caption, EntryPanel);
        AddLine(box, control);
        Includes.Add(box, entry.Item, control);
    } else {
        AddLine(caption, control);
    }
    return control;
}

QLabel* TScalarDialog::AddLine(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, EntryPanel);
    label->setBuddy(control);
    AddLine(label, control);
    return label;
}

void TScalarDialog::AddLine(QWidget* caption, QWidget* control) {
    // Each line goes below those already in the grid, so lines appear in the order they were
    // added.
    const int row = entryGrid_->rowCount();
    entryGrid_->addWidget(caption, row, 0);
    entryGrid_->addWidget(control, row, 1);
}

QPushButton* TScalarDialog::AddCommand(const QString& caption, const std::function<void()>& handler) {
    QPushButton* button = TStatusDialog::AddCommand(caption);
    // The dialog is the context of the connection, so the handler is disconnected when the dialog
    // is destroyed.
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void TScalarDialog::Remember(int item, QWidget* control) {
    // Items outside the slot range, such as -1, are silently not recorded.
    if (item >= 0 && item < static_cast<int>(controls_.size())) controls_[static_cast<size_t>(item)] = control;
}

QWidget* TScalarDialog::EntryControl(int item) const {
    return item >= 0 && item < static_cast<int>(controls_.size()) ? controls_[static_cast<size_t>(item)] : nullptr;
}

QLineEdit* TScalarDialog::EntryEdit(int item) const { return qobject_cast<QLineEdit*>(EntryControl(item)); }

QComboBox* TScalarDialog::EntryCombo(int item) const { return qobject_cast<QComboBox*>(EntryControl(item)); }

QString TScalarDialog::EntryText(int item) const {
    if (const QLineEdit* edit = EntryEdit(item)) return edit->text();
    if (const QComboBox* box = EntryCombo(item)) return box->currentText();
    // With no recorded control, or one of another kind, the text is empty.
    return {};
}

bool TScalarDialog::Refresh() {
    try {
        // Only OvException is caught and shown; any other exception goes on to the caller.
        Binding->Get();
        return true;
    } catch (const OvException& e) {
        ShowFailure(e);
        return false;
    }
}

// While Busy, returns false without reading, and Refresh is not called.
bool TScalarDialog::RefreshWhenIdle() { return !Binding->Busy && Refresh(); }

void TScalarDialog::ShowFailure(const std::exception& e) {
    // With a memo, the failure goes out as a status line of the binding; with a status bar, the
    // frame shows it as the panel's text.
    if (Memo1)
        Binding->ShowStatus(e.what());
    else
        TStatusDialog::ShowFailure(e);
}

bool TScalarDialog::WriteIncluded() {
    try {
        // The skips recorded on the guard hold only while it lives, which ends with the try block
        // whether or not Set throws.
        OvAccessGuard guard(Binding->Request.List);
        Includes.SkipUnchecked(guard);
        Binding->Set(true, true);
        return true;
    } catch (const OvException& e) {
        ShowFailure(e);
        return false;
    }
}

void TScalarDialog::SetCheckedAddresses(ItemSet addresses) {
    // Validation comes before any write. With addresses {2, 3}, a checked item 2 whose edit
    // CheckIpEdit refuses returns at once, so nothing is written and the boxes stay checked. An
    // unchecked item 3 is not checked at all.
    for (int item = 0; item < static_cast<int>(controls_.size()); ++item)
        if (addresses.Contains(item) && Includes.IsChecked(item) && !CheckIpEdit(EntryEdit(item))) return;
    // With no box checked, there is no write and no clearing.
    if (!Includes.AnyChecked()) return;
    // The read follows only a write that went well, but the boxes are cleared after either
    // outcome.
    if (WriteIncluded()) Refresh();
    Includes.ClearChecks();
}

void TScalarDialog::EmptyEntries() {
    // Empty slots are null; qobject_cast of a null pointer yields null, so both tests pass over
    // them.
    for (QWidget* control : controls_) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->clear();
        if (auto* box = qobject_cast<QComboBox*>(control)) box->setCurrentIndex(-1);
    }
}
