/*
 * Puts a TEditsPanel into a TSNMPPanel as its content and connects the button column to it.
 * SetChecked collects the editor's values, refuses to write if any checked row is empty, and
 * otherwise writes only the checked rows through the binding.
 */
#include "tsnmpeditorpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovsnmprequest2edits.h"
#include "tag.h"
#include "tctrlbtnpanel.h"
#include "teditspanel.h"

namespace {

bool IsEmpty(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().isEmpty();
    // Controls other than a line edit or a combo box never count as empty.
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText().isEmpty();
    return false;
}

}  // namespace

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* parent, OvSNMPRequest2Edits* binding)
    : TSNMPPanel(parent, nullptr, binding) {
    Editor = new TEditsPanel(this, binding);
    ShowContent(Editor);
    // The wiring has to come after the editor is created, because the connections capture Editor
    // and connect to it.
    WireEditorButtons(ButtonPanel);
    // Set Checked starts disabled until some box is checked; ArrangeCtrlBtn, called next, enables
    // it again on a single-row page.
    ButtonPanel->SetCheckedButton->setEnabled(false);
    Editor->ArrangeCtrlBtn(ButtonPanel);
}

void TSNMPEditorPanel::WireEditorButtons(TCtrlBtnPanel* buttons) {
    QPushButton* setChecked = buttons->SetCheckedButton;
    connect(setChecked, &QPushButton::clicked, this, [this, setChecked] { SetChecked(setChecked); });
    connect(buttons->CheckAllButton, &QPushButton::clicked, this, [this, setChecked] {
        Editor->SetAllChecks(true);
        setChecked->setEnabled(Editor->AnyChecked());
    });
    connect(buttons->ClearChecksButton, &QPushButton::clicked, this, [this, setChecked] {
        Editor->SetAllChecks(false);
        setChecked->setEnabled(Editor->AnyChecked());
    });
    connect(Editor, &TEditsPanel::ChecksChanged, setChecked, &QWidget::setEnabled);
}

void TSNMPEditorPanel::SetValueWidth(int width) {
    Editor->SetValueWidth(width);
    ShowContent(Editor);
    // A new value width changes the editor's size, so the content is shown again and the host
    // form, if there is one, is refitted.
    if (HostForm) FitForm(HostForm);
}

void TSNMPEditorPanel::SetRowFormat(int row, const std::string& specifier) {
    Binding->Dissociate(row);
    TEditsPanel::Row& r = Editor->Rows[row];
    if (r.RowKind == TEditsPanel::ReadOnlyEdit || r.RowKind == TEditsPanel::WritableEdit) {
        // The specifier is kept in Spec so that EditOctetItem rebinds the edit with it.
        r.Spec = specifier;
        Binding->AssociateFormatted(row, specifier, static_cast<QLineEdit*>(r.ValueControl));
    } else if (r.RowKind == TEditsPanel::WritableCombo) {
        throw OvException("Can not set Var format to a ComboBox!", OvPageSetupError);
    } else {
        throw OvException("Unknow UI Control type!", OvPageSetupError);
    }
}

void TSNMPEditorPanel::SetChecked(QPushButton* button) {
    const auto mode = Binding->Mode;
    // The write runs in Synchronous mode, and the earlier mode is restored afterwards.
    Binding->Mode = OvSNMPRequest2Controls::Synchronous;
    bool complete = true;
    ShowingErrors([&] {
        Binding->CollectValues();
        complete = CheckedRowsFilled();
        if (!complete) return;
        OvAccessGuard leftOut(Binding->Request.List);
        for (int i = 0; i < Editor->Rows.size(); ++i)
            if (!Editor->Rows[i].CheckBox->isChecked()) leftOut.Skip(i);
        Binding->Set(false, false, "", nullptr);
    });
    if (!complete)
        MessageBox::Show(this, QStringLiteral("Warning"), QStringLiteral("Some items are empty!"),
                         MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
    Binding->Mode = mode;
    // Only a complete write closes a window, and only when the button carries DialogTag.
    if (complete && button && GetTag(button) == DialogTag) button->window()->close();
}

bool TSNMPEditorPanel::CheckedRowsFilled() const {
    for (const TEditsPanel::Row& row : Editor->Rows)
        if (row.CheckBox->isChecked() && IsEmpty(row.ValueControl)) return false;
    return true;
}
