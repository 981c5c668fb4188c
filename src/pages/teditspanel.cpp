/*
 * Builds and manages the row editor. BuildRows creates a check box, a caption and a value control
 * for each item of the binding's variable list, binds each value control to the binding, and
 * LayoutRows aligns them inside a scroll area. A row is read-only or editable according to the
 * list's settable flags and key count, and HideRow and ShowRow keep the item's ACC_HIDDEN flag in
 * step with the widgets, which LayoutRows and AnyChecked both read. While an octet row is being
 * edited, its edit is rebound to a dialog of bit boxes.
 */
#include "teditspanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

#include "messagebox.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvarlist.h"
#include "tag.h"
#include "tctrlbtnpanel.h"
#include "toctetitemdialog.h"

namespace {

// The value is 0x00BBGGRR with red in the low byte, so 0x0000FF gives QColor(255, 0, 0) and
// 0xFF0000 gives blue.
QColor FromColourValue(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// Lists the bit numbers from zero as text: a count of 3 gives "0,1,2", and a count of 0 gives an
// empty string.
std::string BitNumbers(int count) {
    std::string list;
    for (int n = 0; n < count; ++n) {
        if (n) list += ',';
        list += std::to_string(n);
    }
    return list;
}

}  // namespace

TEditsPanel::TEditsPanel(QWidget* parent, OvSNMPRequest2Edits* binding) : QFrame(parent), EditCtrl(binding) {
    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The rows sit on their own widget inside the scroll area, so a panel smaller than its rows
    // can scroll them.
    rowArea_ = new QWidget;
    ScrollBox->setWidget(rowArea_);
    NoteLabel = new QLabel(rowArea_);
    NoteLabel->hide();
    BuildRows();
    for (int i = 0; i < Rows.size(); ++i)
        if (!EditCtrl->Request.List.IsSettable(i)) SetRowReadOnly(i);
}

void TEditsPanel::BuildRows() {
    const OvSNMPVarList& list = EditCtrl->Request.List;
    for (int i = 0; i < list.Count(); ++i) {
        const OvSNMPVarItem& item = list.Item(i);
        Row row;
        const bool settable = list.IsSettable(i);
        // Only an item that has options and is settable gets a combo box; every other item,
        // including a read-only item with options, gets a line edit.
        row.RowKind =
            item.Options ? (settable ? WritableCombo : ReadOnlyOptionEdit) : (settable ? WritableEdit : ReadOnlyEdit);
        row.Spec = "%s";
        row.CheckBox = new QCheckBox(rowArea_);
        row.CheckBox->setFixedWidth(CheckBoxWidth);
        row.CheckBox->setFocusPolicy(Qt::NoFocus);
        SetTag(row.CheckBox, i);
        // Each click reports whether some non-hidden row is now checked; the editor page uses this
        // to enable Set Checked.
        connect(row.CheckBox, &QCheckBox::clicked, this, [this] { emit ChecksChanged(AnyChecked()); });
        row.CaptionLabel = new QLabel(ToQt(item.Caption), rowArea_);
        row.CaptionLabel->adjustSize();
        SetTag(row.CaptionLabel, i);
        row.ValueControl = MakeValueControl(i, row.RowKind);
        Rows.append(row);
    }
    // Row states are applied with no row checked by default, and then the layout sizes the panel
    // to fit the rows.
    ApplyRowStates(false);
    LayoutRows(true);
}

QWidget* TEditsPanel::MakeValueControl(int index, int rowKind) {
    if (rowKind == WritableCombo) {
        auto* combo = new QComboBox(rowArea_);
        SetTag(combo, index);
        // A combo row is bound directly, while an edit row goes through the "%s" format, which
        // matches the row's initial Spec.
        EditCtrl->Associate(index, combo);
        return combo;
    }
    auto* edit = new QLineEdit(rowArea_);
    SetTag(edit, index);
    EditCtrl->AssociateFormatted(index, "%s", edit);
    return edit;
}

bool TEditsPanel::IsRowReadOnly(int row) const {
    const OvSNMPVarList& list = EditCtrl->Request.List;
    // Key columns, the first KeyCount items, are read-only even when settable: with KeyCount 2,
    // rows 0 and 1 never get an editable check box.
    return !list.IsSettable(row) || row < list.KeyCount;
}

bool TEditsPanel::AllRowsReadOnly() const {
    for (int i = 0; i < Rows.size(); ++i)
        if (!IsRowReadOnly(i)) return false;
    return true;
}

void TEditsPanel::SetValueColours(QWidget* control, bool readOnly) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, readOnly ? palette.color(QPalette::Button) : QColor(Qt::white));
    control->setPalette(palette);
}

void TEditsPanel::SetRowReadOnly(int aIdx) {
    if (aIdx < 0 || aIdx >= Rows.size()) {
        MessageBox::Inform(this, QStringLiteral("aIdx is overtop!\n you may define < %1").arg(Rows.size()));
        return;
    }
    Row& row = Rows[aIdx];
    // The box is unchecked before it is hidden, so neither AnyChecked nor Set Checked picks up a
    // read-only row.
    row.CheckBox->setChecked(false);
    row.CheckBox->setEnabled(false);
    row.CheckBox->hide();
    // A line edit stays enabled but read-only, so its text can still be selected; any other
    // control is disabled.
    if (auto* edit = qobject_cast<QLineEdit*>(row.ValueControl)) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    } else {
        row.ValueControl->setEnabled(false);
    }
    SetValueColours(row.ValueControl, true);
}

void TEditsPanel::SetRowEditable(int aIdx) {
    if (aIdx < 0 || aIdx >= Rows.size()) return;
    Row& row = Rows[aIdx];
    row.CheckBox->setEnabled(true);
    row.CheckBox->show();
    row.CheckBox->setChecked(DefaultChecked);
    if (auto* edit = qobject_cast<QLineEdit*>(row.ValueControl)) {
        // An octet row's edit stays read-only even when the row is writable, because its value
        // changes only through the bit dialog.
        edit->setReadOnly(row.Octet.has_value());
        edit->setFocusPolicy(Qt::StrongFocus);
    }
    row.ValueControl->setEnabled(true);
    SetValueColours(row.ValueControl, false);
}

void TEditsPanel::ApplyRowStates(bool defaultChecked) {
    DefaultChecked = defaultChecked;
    for (int i = 0; i < Rows.size(); ++i) {
        if (IsRowReadOnly(i))
            SetRowReadOnly(i);
        else
            SetRowEditable(i);
    }
}

void TEditsPanel::HideRow(int row) {
    // LayoutRows skips items with the ACC_HIDDEN flag and AnyChecked ignores them, so a hidden row
    // takes no space and does not count as checked.
    EditCtrl->Request.List.Item(row).Access |= ACC_HIDDEN;
    for (QWidget* control : {static_cast<QWidget*>(Rows[row].CheckBox), static_cast<QWidget*>(Rows[row].CaptionLabel),
                             Rows[row].ValueControl})
        control->hide();
}

void TEditsPanel::ShowRow(int row) {
    EditCtrl->Request.List.Item(row).Access &= ~ACC_HIDDEN;
    Rows[row].CaptionLabel->show();
    Rows[row].ValueControl->show();
    // A read-only row keeps its check box hidden.
    if (Rows[row].CheckBox->isEnabled()) Rows[row].CheckBox->show();
}

void TEditsPanel::ClearRows() {
    for (int i = 0; i < Rows.size(); ++i) {
        if (auto* edit = qobject_cast<QLineEdit*>(Rows[i].ValueControl))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(Rows[i].ValueControl))
            combo->setCurrentIndex(-1);
        EditCtrl->Request.List.Item(i).Value.clear();
    }
}

void TEditsPanel::SetValueWidth(int width) {
    ValueWidth = width;
    LayoutRows(true);
}

void TEditsPanel::LayoutRows(bool resize) {
    const OvSNMPVarList& list = EditCtrl->Request.List;
    int widestCaption = 0;
    for (const Row& row : Rows) widestCaption = std::max(widestCaption, row.CaptionLabel->width());
    // All value controls share one left edge: a widest caption of 100 pixels puts that edge at 45
    // + 100 + 5 = 150.
    const int valueLeft = CaptionLeft + widestCaption + 5;
    int top = FirstRowTop;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < Rows.size(); ++i) {
        if (list.Item(i).Access & ACC_HIDDEN) continue;
        const Row& row = Rows[i];
        QWidget* value = row.ValueControl;
        value->resize(ValueWidth, value->sizeHint().height());
        // Each row after the first moves down by its own value control's height (at least 21) plus
        // RowSpacing: with 22-pixel controls, row 0 sits at 20 and row 1 at 20 + 22 + 5 = 47.
        if (i != 0) top += (value->height() < 20 ? 21 : value->height()) + RowSpacing;
        value->move(valueLeft, top);
        row.CheckBox->move(CheckBoxLeft, top + (value->height() - row.CheckBox->sizeHint().height()) / 2);
        row.CheckBox->resize(CheckBoxWidth, row.CheckBox->sizeHint().height());
        row.CaptionLabel->move(CaptionLeft, top + (value->height() - row.CaptionLabel->height()) / 2);
        right = std::max(right, value->geometry().right() + 1);
        bottom = std::max(bottom, value->geometry().bottom() + 1);
    }
    if (resize) {
        // The panel is fixed to the rows' extent plus 40 pixels of margin to the right and below,
        // and the note moves to the new bottom.
        setFixedSize(right + OuterMargin, bottom + OuterMargin);
        rowArea_->resize(size());
        PlaceNote();
    }
}

void TEditsPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    ScrollBox->setGeometry(rect());
    // The row area grows to at least the panel's size but never shrinks here, so rows laid out
    // beyond the visible part can still be reached by scrolling.
    rowArea_->resize(std::max(rowArea_->width(), width()), std::max(rowArea_->height(), height()));
}

void TEditsPanel::SetOctetItem(int row, int columns, int bitCount) {
    auto* edit = qobject_cast<QLineEdit*>(Rows.value(row).ValueControl);
    // An index outside Rows yields a default Row with no control, so it throws just as a combo row
    // or an option row does.
    if (!edit || (Rows[row].RowKind != ReadOnlyEdit && Rows[row].RowKind != WritableEdit))
        throw OvException("You can only assign Octet Item to a Edit!", OvPageSetupError);
    Rows[row].Octet = OctetItem{columns, bitCount};
    edit->setReadOnly(true);
    // With the event filter installed, a click or key press on the edit opens the bit dialog
    // instead of editing the text, and the press never reaches the edit.
    edit->installEventFilter(this);
}

bool TEditsPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool opens = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    if (opens) {
        const int row = RowOf(qobject_cast<QWidget*>(watched));
        if (row >= 0 && Rows[row].Octet) {
            EditOctetItem(row);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

int TEditsPanel::RowOf(const QWidget* control) const {
    for (int i = 0; i < Rows.size(); ++i)
        if (Rows[i].ValueControl == control || Rows[i].CheckBox == control || Rows[i].CaptionLabel == control) return i;
    return -1;
}

void TEditsPanel::EditOctetItem(int row) {
    const OctetItem octet = *Rows[row].Octet;
    OvSNMPVarList& list = EditCtrl->Request.List;
    auto* edit = static_cast<QLineEdit*>(Rows[row].ValueControl);
    const auto ignoringErrors = [](auto&& step) {
        try {
            step();
        } catch (const OvException&) {}
    };
    // The current values are collected before the row is rebound; an error here is ignored, so the
    // dialog still opens.
    ignoringErrors([&] { EditCtrl->CollectFromControls(-1); });
    TOctetItemDialog dialog(window(), ToQt(list.Item(row).Caption), octet.Columns, octet.BitCount,
                            list.IsSettable(row));
    // While the dialog is open, the row is bound to the dialog's boxes, one box for each bit
    // number from BitNumbers.
    EditCtrl->AssociateBits(row, BitNumbers(octet.BitCount), dialog.Boxes);
    try {
        EditCtrl->ShowInControls(row);
    } catch (const OvException&) {
        edit->clear();
        list.Item(row).Value.clear();
        dialog.SetAllChecked(false);
    }
    if (dialog.exec() == QDialog::Accepted) ignoringErrors([&] { EditCtrl->CollectFromControls(-1); });
    // Afterwards the row is bound back to its edit with the row's own Spec; showing and then
    // collecting puts the new value into the edit and back into the list.
    EditCtrl->Dissociate(row);
    EditCtrl->AssociateFormatted(row, Rows[row].Spec, edit);
    ignoringErrors([&] {
        EditCtrl->ShowInControls(row);
        EditCtrl->CollectFromControls(-1);
    });
}

void TEditsPanel::ShowNote(const QString& text, int colour, int fontSize) {
    NoteLabel->setText(text);
    QPalette palette = NoteLabel->palette();
    palette.setColor(QPalette::WindowText, FromColourValue(colour));
    NoteLabel->setPalette(palette);
    QFont font = NoteLabel->font();
    font.setPointSize(fontSize);
    NoteLabel->setFont(font);
    NoteLabel->adjustSize();
    NoteLabel->show();
    PlaceNote();
}

// The note sits at x 20, 15 pixels above the panel's bottom edge; on a panel 200 pixels high, its
// top is at 185.
void TEditsPanel::PlaceNote() { NoteLabel->move(20, height() - 15); }

bool TEditsPanel::AnyChecked() const {
    // Not only the boxes shown: a lone writable row is written with its box
    // checked and hidden. Rows hidden for a dialog are no part of it.
    const OvSNMPVarList& list = EditCtrl->Request.List;
    for (int i = 0; i < Rows.size(); ++i)
        if (Rows[i].CheckBox->isChecked() && !(list.Item(i).Access & ACC_HIDDEN)) return true;
    return false;
}

void TEditsPanel::SetAllChecks(bool checked) {
    for (const Row& row : Rows)
        if (row.CheckBox->isEnabled()) row.CheckBox->setChecked(checked);
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    if (!EditCtrl) throw OvException("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!", OvPageSetupError);
    for (QWidget* shown : {buttons->RefreshButton, buttons->SetCheckedButton, buttons->CheckAllButton,
                           buttons->ClearChecksButton, buttons->CloseButton})
        shown->show();
    for (QWidget* hidden : {static_cast<QWidget*>(buttons->CountText), static_cast<QWidget*>(buttons->SamplesLabel),
                            static_cast<QWidget*>(buttons->EditButton), static_cast<QWidget*>(buttons->AddButton),
                            static_cast<QWidget*>(buttons->DeleteButton)})
        hidden->hide();
    if (AllRowsReadOnly()) {
        buttons->SetCheckedButton->hide();
        buttons->CheckAllButton->hide();
        buttons->ClearChecksButton->hide();
    } else {
        QList<QCheckBox*> usable;
        for (const Row& row : Rows)
            if (!row.CheckBox->isHidden() && row.CheckBox->isEnabled()) usable.append(row.CheckBox);
        // With at most one usable box, the page acts as a single-value form: Check All and Clear
        // Checks are hidden, Set Checked becomes Set and is enabled, and the lone box is checked.
        if (usable.size() <= 1) {
            buttons->CheckAllButton->hide();
            buttons->ClearChecksButton->hide();
            buttons->SetCheckedButton->setText(QStringLiteral("Set"));
            buttons->SetCheckedButton->setEnabled(true);
            for (QCheckBox* box : usable) box->setChecked(true);
            int checked = 0;
            for (const Row& row : Rows) checked += row.CheckBox->isChecked();
            // When at most one box is checked across all rows, every box is hidden, and Set still
            // writes the row that is checked.
            if (checked <= 1)
                for (const Row& row : Rows) row.CheckBox->hide();
        }
    }
    buttons->ArrangeButtons();
}
