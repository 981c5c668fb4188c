/*
 * Runs a table page: the list view shows the rows the binding reads, and Add and Edit lend the
 * shared row editor to a modal dialog. Each dialog goes through the same steps in order:
 * OpenRowDialog, PrepareRowDialog, ShowRowDialog, then FinishRowDialog, which gives the editor
 * back and reads the table again. Delete asks first, then writes only the row-status item through
 * a synchronous Set. The Add and Delete buttons appear only after SetAddStatus or SetDeleteStatus
 * has accepted a status value. An event filter on the list viewport drives the button states, the
 * double-click edit and the hover hint, and the model's row signals keep the count label current.
 */
#include "tsnmplistviewpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <memory>

#include "listview.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovboundedwait.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"
#include "tag.h"
#include "tctrlbtnpanel.h"
#include "teditspanel.h"
#include "tlistviewpanel.h"
#include "tmsgpanel.h"

namespace {

// Gives nullptr for a negative or out-of-range row and for a row whose value control is not a
// combo box, so callers can pass an unset status index (DeleteRow treats a negative one as unset)
// without checking it first.
QComboBox* ComboOf(const TEditsPanel* editor, int row) {
    return row >= 0 && row < editor->Rows.size() ? qobject_cast<QComboBox*>(editor->Rows[row].ValueControl) : nullptr;
}

// Takes one text out of a row's combo box for the time of a dialog and
// puts it back at its place afterwards.
class RemovedOption {
public:
    // findText runs only when there is a combo; index_ stays -1 for a null combo or a missing
    // text, and then neither the constructor nor the destructor touches the combo.
    RemovedOption(QComboBox* combo, const QString& text) : combo_(combo), text_(text) {
        if (combo_) index_ = combo_->findText(text_);
        if (index_ >= 0) combo_->removeItem(index_);
    }
    // Reinserting at the remembered index restores the order: "c" found at 2 in [a,b,c,d] leaves
    // [a,b,d] during the dialog and [a,b,c,d] afterwards.
    ~RemovedOption() {
        if (index_ >= 0) combo_->insertItem(index_, text_);
    }
    // Copying is forbidden so that one removal is never put back twice.
    RemovedOption(const RemovedOption&) = delete;
    RemovedOption& operator=(const RemovedOption&) = delete;

private:
    QComboBox* combo_;
    QString text_;
    int index_ = -1;
};

}  // namespace

TSNMPListViewPanel::TSNMPListViewPanel(QWidget* parent, OvSNMPRequest2Edits* binding)
    : TSNMPEditorPanel(parent, binding) {
    // The list panel shares the page's binding and puts its own control buttons on this page's
    // ButtonPanel.
    ListPanel = new TListViewPanel(this, binding);
    ListPanel->ArrangeCtrlBtn(ButtonPanel);
    if (Editor->AllRowsReadOnly()) HideEditButton();
    ShowContent(ListPanel);
    // The default hook clears the editor rows so that an Add dialog starts empty; a caller may
    // replace it.
    BeforeAdd = [](TSNMPListViewPanel* page) { page->Editor->ClearRows(); };
    connect(ButtonPanel->EditButton, &QPushButton::clicked, this, [this] {
        // Each hook is tested before the call because invoking an empty std::function throws.
        if (BeforeEdit) BeforeEdit(this);
        EditDialog();
        if (AfterEdit) AfterEdit(this);
    });
    connect(ButtonPanel->AddButton, &QPushButton::clicked, this, [this] {
        if (BeforeAdd) BeforeAdd(this);
        AddDialog();
        if (AfterAdd) AfterAdd(this);
    });
    connect(ButtonPanel->DeleteButton, &QPushButton::clicked, this, [this] { DeleteRow(); });
    ListView* list = ListPanel->List;
    // Mouse tracking makes MouseMove reach the viewport with no button held, which the hover hint
    // needs.
    list->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
    QAbstractItemModel* model = list->model();
    // The three signals cover insertion, removal and reset, so the label follows every way the
    // model can change its row count.
    connect(model, &QAbstractItemModel::rowsInserted, this, &TSNMPListViewPanel::UpdateCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TSNMPListViewPanel::UpdateCount);
    connect(model, &QAbstractItemModel::modelReset, this, &TSNMPListViewPanel::UpdateCount);
}

TSNMPListViewPanel::~TSNMPListViewPanel() {
    // The list view empties itself while it goes; the count goes first.
    ListPanel->List->model()->disconnect(this);
    // Without this, viewport events during teardown could still reach this already-destroyed part
    // of the page.
    ListPanel->List->viewport()->removeEventFilter(this);
}

void TSNMPListViewPanel::UpdateCount() {
    // The total is read back from the list rather than taken from the signal's arguments, so
    // insert, remove and reset all give the same result.
    ButtonPanel->CountText->setText(QString::number(ListPanel->List->RowCount()));
}

void TSNMPListViewPanel::HideEditButton() {
    // Clearing editAllowed_ also disables the double-click path in eventFilter, which checks it.
    editAllowed_ = false;
    ButtonPanel->EditButton->hide();
    ButtonPanel->ArrangeButtons();
}

void TSNMPListViewPanel::CheckStatusValue(int itemIndex, const std::string& value, const char* error) {
    const QComboBox* combo = ComboOf(Editor, itemIndex);
    // Throws the given prefix followed by the value, for example "…Wrong AddStatusValue:x", with
    // OvPageSetupError, when the row has no combo or the value is not one of its texts.
    if (!combo || combo->findText(ToQt(value)) < 0) throw OvException(error + value, OvPageSetupError);
}

void TSNMPListViewPanel::SetAddStatus(int itemIndex, const std::string& value) {
    // The check comes first, so a rejected value leaves the index, the value and the button
    // unchanged.
    CheckStatusValue(itemIndex, value, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:");
    ListPanel->AddStatusIndex = itemIndex;
    ListPanel->AddStatusValue = value;
    ButtonPanel->AddButton->show();
    ButtonPanel->ArrangeButtons();
}

void TSNMPListViewPanel::SetDeleteStatus(int itemIndex, const std::string& value) {
    CheckStatusValue(itemIndex, value, "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:");
    ListPanel->DeleteStatusIndex = itemIndex;
    ListPanel->DeleteStatusValue = value;
    ButtonPanel->DeleteButton->show();
    ButtonPanel->ArrangeButtons();
}

void TSNMPListViewPanel::RefreshClicked() { RefreshList(); }

void TSNMPListViewPanel::RefreshList() {
    // In asynchronous mode a read already in progress is not started a second time.
    if (Binding->Mode == OvSNMPRequest2Controls::Asynchronous && Binding->Busy) return;
    // Edit and Delete stay off until a new click, because the selection may not survive the
    // reload.
    ButtonPanel->EditButton->setEnabled(false);
    ButtonPanel->DeleteButton->setEnabled(false);
    ShowingErrors([this] { Binding->Get(); });
}

// Only viewport events are examined, and each one is still handed to the base filter, except a
// double click that has been turned into an Edit.
bool TSNMPListViewPanel::eventFilter(QObject* watched, QEvent* event) {
    ListView* list = ListPanel->List;
    if (watched == list->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonRelease:
                // The release is used rather than the press, so the view has already updated its
                // selection by the time ListClicked reads it.
                ListClicked();
                break;
            case QEvent::MouseButtonDblClick:
                if (editAllowed_ && list->Selected() && ButtonPanel->EditButton->isEnabled()) {
                    // The click is queued so that the Edit dialog's modal loop starts after this
                    // event has been handled, not inside the filter; returning true keeps the list
                    // from handling the double click itself.
                    QMetaObject::invokeMethod(ButtonPanel->EditButton, &QPushButton::click, Qt::QueuedConnection);
                    return true;
                }
                break;
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // A point over no row gives an empty hint, which removes the tooltip.
                list->setToolTip(RowHint(list->ItemAt(mouse->position().toPoint())));
                break;
            }
            default:
                break;
        }
    }
    return TSNMPEditorPanel::eventFilter(watched, event);
}

void TSNMPListViewPanel::ListClicked() {
    const bool selected = !ListPanel->List->Selected().IsNull();
    ButtonPanel->EditButton->setEnabled(selected);
    ButtonPanel->DeleteButton->setEnabled(selected);
    // With no row selected the editor is emptied, so it does not keep showing the values of the
    // last row.
    if (!selected) Editor->ClearRows();
}

QString TSNMPListViewPanel::RowHint(ListItem item) const {
    if (!item) return {};
    const ListView* list = ListPanel->List;
    qsizetype longest = 0;
    // Each title is padded with tabs by its length difference from the longest title. With the
    // titles "Port" (4) and "Status" (6), "Port" gets two tabs and "Status" none, then two spaces,
    // the cell text and a newline.
    for (int c = 0; c < list->ColumnCount(); ++c) longest = std::max(longest, list->ColumnTitle(c).size());
    QString hint;
    for (int c = 0; c < list->ColumnCount(); ++c) {
        const QString title = list->ColumnTitle(c);
        hint += title + QString(longest - title.size(), QLatin1Char('\t')) + QStringLiteral("  ") +
                list->Cell(item, c) + QLatin1Char('\n');
    }
    return hint;
}

QString TSNMPListViewPanel::DialogCaption() const {
    QWidget* parent = parentWidget();
    // The parent's title is used only when the parent is a top-level window or a page of a
    // QStackedWidget; otherwise the host form's title is used, or an empty text.
    if (parent &&
        (parent->isWindow() || (parent->parentWidget() && parent->parentWidget()->inherits("QStackedWidget"))))
        return parent->windowTitle();
    return HostForm ? HostForm->windowTitle() : QString();
}

QDialog* TSNMPListViewPanel::OpenRowDialog(const QString& caption, TSNMPPanel** dialogPanel) {
    // The dialog is parented to the host form, or else to the page's window.
    QWidget* owner = HostForm ? HostForm : window();
    auto* dialog = new QDialog(owner);
    dialog->setWindowTitle(caption);
    // The binding's constraint owner is the dialog for as long as the dialog exists;
    // FinishRowDialog gives it back before the page is used again.
    Binding->SetConstraintOwner(dialog);
    auto* panel = new TSNMPPanel(dialog, Messages(), Binding);
    WireEditorButtons(panel->ButtonPanel);
    SetTag(panel->ButtonPanel->SetCheckedButton, DialogTag);
    *dialogPanel = panel;
    return dialog;
}

void TSNMPListViewPanel::PrepareRowDialog(TSNMPPanel* panel) {
    for (const TEditsPanel::Row& row : Editor->Rows)
        if (row.Octet) static_cast<QLineEdit*>(row.ValueControl)->setReadOnly(true);
    Editor->ArrangeCtrlBtn(panel->ButtonPanel);
    panel->ButtonPanel->RefreshButton->hide();
    panel->ButtonPanel->ArrangeButtons();
    // The dialog's SetChecked button is usable only while at least one editor row is checked.
    panel->ButtonPanel->SetCheckedButton->setEnabled(Editor->AnyChecked());
}

void TSNMPListViewPanel::ShowRowDialog(QDialog* dialog, TSNMPPanel* panel) {
    Editor->LayoutRows(true);
    panel->ShowContent(Editor);
    panel->FitForm(dialog);
    // runningDialog_ is non-null only while exec blocks in the modal loop.
    runningDialog_ = dialog;
    dialog->exec();
    runningDialog_ = nullptr;
}

void TSNMPListViewPanel::FinishRowDialog(QDialog* dialog) {
    // The editor must be moved out before the dialog is deleted, because Qt deletes the children
    // of a deleted widget and the editor is still inside the dialog.
    TakeBack(Editor);
    delete dialog;
    Binding->SetConstraintOwner(HostForm ? HostForm : window());
    // The row may have been written, so the table is read again.
    RefreshList();
}

void TSNMPListViewPanel::AddDialog() {
    TSNMPPanel* panel = nullptr;
    QDialog* dialog = OpenRowDialog(DialogCaption() + QStringLiteral(" (Add)"), &panel);
    Editor->ApplyRowStates(false);
    const OvSNMPVarList& list = Binding->Request.List;
    // The index columns are the first KeyCount items, capped at the number of editor rows. For
    // example, with KeyCount 2 and 5 rows, rows 0 and 1 become editable and checked, and their
    // check boxes are locked so every index value is sent.
    for (int i = 0; i < std::min<int>(list.KeyCount, Editor->Rows.size()); ++i) {
        Editor->SetRowEditable(i);
        const TEditsPanel::Row& row = Editor->Rows[i];
        row.CheckBox->setChecked(true);
        row.CheckBox->show();
        row.CheckBox->setEnabled(false);
        row.ValueControl->setEnabled(true);
    }
    // The status row is fixed at the value accepted by SetAddStatus and locked, so the new row is
    // created with that status.
    if (QComboBox* status = ComboOf(Editor, ListPanel->AddStatusIndex)) {
        const TEditsPanel::Row& row = Editor->Rows[ListPanel->AddStatusIndex];
        status->setCurrentIndex(status->findText(ToQt(ListPanel->AddStatusValue)));
        status->setEnabled(false);
        row.CheckBox->setChecked(true);
        row.CheckBox->setEnabled(false);
    }
    PrepareRowDialog(panel);
    // Clearing the selection, together with the disabled buttons, keeps Edit and Delete off while
    // the new row is being entered.
    ListPanel->List->SelectRow(-1);
    ButtonPanel->EditButton->setEnabled(false);
    ButtonPanel->DeleteButton->setEnabled(false);
    ShowRowDialog(dialog, panel);
    FinishRowDialog(dialog);
}

void TSNMPListViewPanel::EditDialog() {
    if (Binding->Mode == OvSNMPRequest2Controls::Asynchronous) {
        // A walk still running ends at its next row instead of changing the
        // list under the dialog.
        Binding->Request.Alive = false;
        // The wait ends after EditWaitMs (1000 ms) even if the walk is still busy, and Alive is
        // then set back in either case.
        OvBoundedWait::Until([this] { return !Binding->Busy; }, EditWaitMs);
        Binding->Request.Alive = true;
    }
    TSNMPPanel* panel = nullptr;
    QDialog* dialog = OpenRowDialog(HostForm ? HostForm->windowTitle() : QString(), &panel);
    Editor->ApplyRowStates(false);
    PrepareRowDialog(panel);
    Editor->SetValueWidth(EditValueWidth);
    {
        // The row-status column offers neither creating nor destroying while a row is edited.
        RemovedOption noCreate(ComboOf(Editor, ListPanel->AddStatusIndex), ToQt(ListPanel->AddStatusValue));
        RemovedOption noDestroy(ComboOf(Editor, ListPanel->DeleteStatusIndex), ToQt(ListPanel->DeleteStatusValue));
        // A status combo left with no items is hidden for the dialog. The list stops the same row
        // being hidden twice when the add and delete columns are the same row.
        QList<int> hidden;
        for (int index : {ListPanel->AddStatusIndex, ListPanel->DeleteStatusIndex}) {
            QComboBox* combo = ComboOf(Editor, index);
            if (combo && combo->count() == 0 && !hidden.contains(index)) {
                Editor->HideRow(index);
                hidden.append(index);
            }
        }
        ShowRowDialog(dialog, panel);
        // The rows are shown again before the scope ends. The two RemovedOption objects are then
        // destroyed in reverse order, which restores shared-combo indices: [a,b,c] loses b, then
        // c, to give [a]; c goes back at 1 to give [a,c], then b at 1 to give [a,b,c].
        for (int index : hidden) Editor->ShowRow(index);
    }
    Editor->LayoutRows(true);
    FinishRowDialog(dialog);
}

void TSNMPListViewPanel::DeleteRow() {
    const auto answer = MessageBox::Show(this, QStringLiteral("Delete"), QStringLiteral("Are you sure to delete ?"),
                                         MessageBox::Buttons::YesNo, MessageBox::Icon::Question);
    // A No answer, or a page with no delete status set, does nothing.
    if (answer != MessageBox::Answer::Yes || ListPanel->DeleteStatusIndex < 0) return;
    OvSNMPVarList& list = Binding->Request.List;
    const auto mode = Binding->Mode;
    // The synchronous mode makes Set finish before RefreshList reads the table; the caller's mode
    // is put back at the end.
    Binding->Mode = OvSNMPRequest2Controls::Synchronous;
    ShowingErrors([&] {
        // The row status alone is written.
        OvAccessGuard leftOut(list);
        // Items below KeyCount are never skipped, so the row's index values go out together with
        // the status.
        for (int i = list.KeyCount; i < list.Count(); ++i)
            if (i != ListPanel->DeleteStatusIndex) leftOut.Skip(i);
        // The values are collected from the editor first; the status value is then overwritten
        // with the delete value.
        Binding->CollectValues();
        list.Item(ListPanel->DeleteStatusIndex).Value = ListPanel->DeleteStatusValue;
        Binding->Set(false, false, "", nullptr);
    });
    RefreshList();
    Binding->Mode = mode;
}
