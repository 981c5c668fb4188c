/*
 * Builds the per-port TLV dialog: one key, the table's entry controls, then a read-only TLV text
 * bound to the last column as names. A click, or Return, Enter or Space, on that text opens the
 * table's check-box dialog over it. Edit writes the selected row.
 */
#include "tlldptlvportform.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

#include "columnfit.h"
#include "lldpbitnamesrequest2edits.h"
#include "ovaccessguard.h"
#include "tlldptlvchoiceform.h"

namespace {

constexpr int kTlvTextWidth = 420;

// Activation is a left-button release, or a press of Return, Enter or Space.
bool IsActivation(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

TLldpTlvPortForm::TLldpTlvPortForm(QWidget* owner, const TlvPortTable& table)
    : TLldpTableForm(owner, {.Table = table.Columns,
                             .KeyCount = 1,
                             .HasEdit = true,
                             .HasCountLabel = true,
                             .NewBinding = table.NewBinding}),
      table_(table) {
    AddEntries(table.Entries, 1);
    MakeKeysReadOnly();
    // The TLV column is taken as the last item of the variable list.
    const int tlvItem = Binding->Request.List.Count() - 1;
    // Placed below the table's entries.
    TLVsEdit = AddEntryEdit(tlvItem, "", static_cast<int>(table.Entries.size()), 0);
    TLVsEdit->setReadOnly(true);
    TLVsEdit->setMinimumWidth(kTlvTextWidth);
    TLVsEdit->setCursor(Qt::PointingHandCursor);
    TLVsEdit->installEventFilter(this);
    // The cast holds only if the table's NewBinding builds an LldpBitNamesRequest2Edits.
    static_cast<LldpBitNamesRequest2Edits*>(Binding)->AssociateNames(tlvItem, TLVsEdit);
    FormCreate();
    WidenToColumns(this, ListView1);
}

bool TLldpTlvPortForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TLVsEdit && IsActivation(event)) {
        TLVsEditClick();
        // The event is consumed, so the edit itself never sees the activating click or key.
        return true;
    }
    return TLldpTableForm::eventFilter(watched, event);
}

void TLldpTlvPortForm::ListView1Click() {
    TLldpTableForm::ListView1Click();
    TLVsEdit->setEnabled(HasSelection());
    // With no port chosen, the text is emptied and keeps no TLVs from an earlier row.
    if (!HasSelection()) TLVsEdit->clear();
}

void TLldpTlvPortForm::TLVsEditClick() {
    if (!HasSelection()) return;
    // The dialog is deleted when this method returns, after Open.
    std::unique_ptr<TLldpTlvChoiceForm> choice(table_.NewChoiceForm(this, TLVsEdit));
    choice->Open(TEntryDialog::EditMode);
}

void TLldpTlvPortForm::EditButtonClick() {
    if (!HasSelection()) return;
    WriteRow([](OvAccessGuard&) {});
}
