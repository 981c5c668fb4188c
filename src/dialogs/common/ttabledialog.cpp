/*
 * Builds a table dialog. It has a list view of rows, a grid of entry controls, an area for port
 * pages, a fixed row of commands, and the status place. The main binding over the layout's table
 * is bound to the list view. Each entry control sits in grid column 2c + 1 beside its label or
 * include box in 2c and is recorded by item. Key edits are also kept in order. Refresh, Delete and
 * WriteRow all run inside Ready.Run, so the ready flag brackets them. In background mode,
 * completions reach GetDone and SetDone after the flag.
 */
#include "ttabledialog.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "columnfit.h"
#include "endrunningoperation.h"
#include "inputchecks.h"
#include "listview.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "tportpage.h"
#include "tportpagetabs.h"

namespace {

constexpr int kListViewHeight = 160;
constexpr int kEditPadding = 12;

}  // namespace

TTableDialog::TTableDialog(QWidget* owner, const Layout& layout)
    : TStatusDialog(owner, layout.HasMemo ? StatusPlace::Memo : StatusPlace::Panel, CommandsAt::Left),
      Ready(this, QString::fromLatin1(layout.WriteNotComplete)),
      layout_(layout) {
    BuildWindow(layout);
    // A factory in the layout may make the binding; without one, a plain OvSNMPRequest2Edits is
    // used.
    Binding = Adopt(layout.NewBinding ? layout.NewBinding(this) : new OvSNMPRequest2Edits(this));
    Binding->Request.List.Assign(OvSNMPVarList(layout.Table, layout.ItemType, layout.KeyCount));
    const int count = Binding->Request.List.Count();
    // With no row status item given, the last item of the list is used: a list of 5 items makes
    // item 4 the row status.
    rowStatusItem_ = layout.RowStatusItem >= 0 ? layout.RowStatusItem : count - 1;
    controls_.assign(static_cast<size_t>(count), nullptr);
    // Attach gives the binding its status place, mode and handlers before the list view is bound.
    Attach(*Binding);
    Binding->BindListView(ListView1, false);
}

TTableDialog::~TTableDialog() {
    FormClose();
    // The list view goes after this part of the dialog: it must call it no more.
    ListView1->disconnect(this);
    // The model's row signals were also connected to this dialog, for the row count, so they are
    // cut too.
    ListView1->model()->disconnect(this);
}

void TTableDialog::Attach(OvSNMPRequest2Controls& binding) {
    ReportTo(binding);
    // Every attached binding takes the same mode from the layout.
    binding.Mode = layout_.InBackground ? OvSNMPRequest2Controls::Asynchronous : OvSNMPRequest2Controls::Synchronous;
    if (!layout_.InBackground) return;
    // Handlers are installed only in background mode; synchronous bindings keep their own and are
    // not watched by Ready.
    binding.OnGetDone = [this](OvSNMPRequest2Controls& done, const OvSNMPError& record) {
        // Once, when the first rows are there: the user may narrow it again.
        if (&done == Binding && !widened_ && ListView1->RowCount() > 0) {
            widened_ = true;
            WidenToColumns(this, ListView1);
        }
        GetDone(done, record);
    };
    binding.OnSetDone = [this](OvSNMPRequest2Controls& done, const OvSNMPError& record) { SetDone(done, record); };
    // Watch runs after these handlers are installed, so it wraps them: the flag is set first, then
    // GetDone or SetDone runs.
    Ready.Watch(binding);
}

// An extra scalar group of the dialog, attached with the same mode and handlers as the main
// binding.
OvSNMPRequest2Edits* TTableDialog::AddBinding(const OvSNMPVarDef* scalars) {
    auto* binding = Adopt(new OvSNMPRequest2Edits(this));
    binding->Request.List.Assign(OvSNMPVarList(scalars, SVT_SV, 0));
    Attach(*binding);
    return binding;
}

// Default hooks do nothing; they are called only for bindings attached in background mode.
void TTableDialog::GetDone(OvSNMPRequest2Controls&, const OvSNMPError&) {}

void TTableDialog::SetDone(OvSNMPRequest2Controls&, const OvSNMPError&) {}

void TTableDialog::BuildWindow(const Layout& layout) {
    // The list view takes the stretch of the content column, and the entry grid and port area keep
    // their natural heights.
    ListView1 = new ListView(this);
    ListView1->setMinimumHeight(kListViewHeight);
    Content->addWidget(ListView1, 1);

    EntryPanel = new QWidget(this);
    entryGrid_ = new QGridLayout(EntryPanel);
    entryGrid_->setContentsMargins(0, 4, 0, 4);
    Content->addWidget(EntryPanel);
    portArea_ = new QHBoxLayout;
    portArea_->setContentsMargins(0, 0, 0, 4);
    Content->addLayout(portArea_);

    GetButton = AddCommand(QStringLiteral("Refresh"));
    AddButton = AddCommand(QStringLiteral("Add"));
    EditButton = AddCommand(QStringLiteral("Edit"));
    DeleteButton = AddCommand(QStringLiteral("Delete"));
    CheckButton = AddCommand(QStringLiteral("Check All"));
    UncheckButton = AddCommand(QStringLiteral("Clear Checks"));
    CloseButton = AddCommand(QStringLiteral("Close"));
    // Stop exists only with HasStop and is connected below only when it was created.
    if (layout.HasStop) StopButton = AddCommand(QStringLiteral("Stop"));
    // Every other button is always created and only its visibility follows the layout, so handlers
    // can use these pointers freely.
    EditButton->setVisible(layout.HasEdit);
    CheckButton->setVisible(layout.HasCheckButtons);
    UncheckButton->setVisible(layout.HasCheckButtons);
    CloseButton->setVisible(layout.HasCloseButton);
    CountLabel = new QLabel(QStringLiteral("0"), this);
    CountLabel->setVisible(layout.HasCountLabel);
    // The count label goes at the right end of the command row and is kept up to date by
    // ListView1Change.
    AddAtCommandsEnd(CountLabel);

    connect(GetButton, &QPushButton::clicked, this, [this] { GetButtonClick(); });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(EditButton, &QPushButton::clicked, this, [this] { EditButtonClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(CheckButton, &QPushButton::clicked, this, [this] { CheckButtonClick(); });
    connect(UncheckButton, &QPushButton::clicked, this, [this] { UncheckButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    if (StopButton) connect(StopButton, &QPushButton::clicked, this, [this] { StopButtonClick(); });
    connect(ListView1, &ListView::ItemSelected, this, [this] { ListView1Click(); });
    QAbstractItemModel* rows = ListView1->model();
    // Inserts, removals and resets of the model all recount the rows.
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { ListView1Change(); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { ListView1Change(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { ListView1Change(); });
}

QWidget* TTableDialog::AddLabelled(QWidget* control, int item, int row, int column, const QString& caption) {
    // An empty caption falls back to the variable's column caption.
    const QString text = caption.isEmpty() ? ColumnCaption(item) : caption;
    auto* label = new QLabel(text, EntryPanel);
    label->setBuddy(control);
    entryGrid_->addWidget(label, row, 2 * column);
    PlaceControl(control, row, column);
    Remember(item, control);
    return control;
}

// Controls of every grid column share the width alike, so that a long
// caption beside one column does not squeeze the controls of the others.
void TTableDialog::PlaceControl(QWidget* control, int row, int column) {
    // Grid column c takes two grid columns: the caption in 2c and the control in 2c + 1; column 1
    // puts the caption in 2 and the control in 3.
    entryGrid_->addWidget(control, row, 2 * column + 1);
    entryGrid_->setColumnStretch(2 * column + 1, 1);
}

QWidget* TTableDialog::AddIncluded(QWidget* control, int item, int row, int column) {
    auto* box = new QCheckBox(ColumnCaption(item), EntryPanel);
    entryGrid_->addWidget(box, row, 2 * column);
    PlaceControl(control, row, column);
    // The include box replaces the label and has no buddy; Includes receives the item for the
    // later skips.
    Includes.Add(box, item, control);
    Remember(item, control);
    return control;
}

QWidget* TTableDialog::AddEntryWidget(QWidget* control, int row, int column, const QString& caption) {
    // Item -1 is never recorded, so the widget is placed and labelled but is not reachable by
    // item.
    control->setParent(EntryPanel);
    return AddLabelled(control, -1, row, column, caption);
}

void TTableDialog::Remember(int item, QWidget* control) {
    if (item >= 0 && item < static_cast<int>(controls_.size())) controls_[static_cast<size_t>(item)] = control;
}

QLineEdit* TTableDialog::AddKeyEdit(const std::string& format, int row, int column, const QString& caption) {
    // Key edits take items by order of addition, so the first is item 0 and the second item 1.
    // Erasing it from the free-text list keeps each edit in exactly one list.
    QLineEdit* edit = AddEntryEdit(static_cast<int>(KeyEdits.size()), format, row, column, caption);
    std::erase(freeTextEdits_, edit);
    KeyEdits.push_back(edit);
    // KeyEdit stays the first key edit added.
    if (!KeyEdit) KeyEdit = edit;
    return edit;
}

QLineEdit* TTableDialog::AddEntryEdit(int item, const std::string& format, int row, int column,
                                      const QString& caption) {
    auto* edit = new QLineEdit(EntryPanel);
    AddLabelled(edit, item, row, column, caption);
    BindEdit(item, format, edit);
    return edit;
}

void TTableDialog::BindEdit(int item, const std::string& format, QLineEdit* edit) {
    if (format.empty())
        Binding->Associate(item, edit);
    else
        Binding->AssociateFormatted(item, format, edit);
    // Each bound edit is cleared by ResetEdits unless it becomes a key edit.
    freeTextEdits_.push_back(edit);
    // A long value (a 16-byte segment in hex) is shown whole.
    const OvEditConstraint::Rule* rule = Binding->Constraints->RuleOf(edit);
    // Rules of type 'n' and rules without a length are left at the default width; otherwise the
    // edit fits Length zeros plus padding, so a rule of length 32 fits 32 digit widths.
    if (rule && rule->Type != 'n' && rule->Length > 0) {
        const int digits = edit->fontMetrics().horizontalAdvance(QString(rule->Length, u'0'));
        edit->setMinimumWidth(digits + kEditPadding);
    }
}

QComboBox* TTableDialog::AddEntryCombo(int item, int row, int column, const QString& caption) {
    auto* box = new QComboBox(EntryPanel);
    AddLabelled(box, item, row, column, caption);
    Binding->Associate(item, box);
    // The row status combo box is what RowStatusIs and SelectRowStatus act on.
    if (item == RowStatusItem()) RowStatusBox = box;
    return box;
}

void TTableDialog::AddEntries(std::span<const Entry> entries, int columns) {
    // Entries are laid out row by row: with 2 columns, entry 3 goes to row 1, column 1. An entry
    // with a negative item leaves its cell empty but still takes its place.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Item >= 0) AddEntry(entries[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
}

QWidget* TTableDialog::AddEntry(const Entry& entry, int row, int column) {
    // Any edit entry whose item is below KeyCount becomes a key edit numbered by order of
    // addition, not by entry.Item, so key entries must come in key order.
    if (entry.Control == Entry::Edit && entry.Item < Binding->Request.List.KeyCount)
        return AddKeyEdit(entry.Format, row, column);
    if (!entry.Included) {
        if (entry.Control == Entry::Edit) return AddEntryEdit(entry.Item, entry.Format, row, column);
        QComboBox* box = AddEntryCombo(entry.Item, row, column);
        // Initial is the combo box's starting index.
        box->setCurrentIndex(entry.Initial);
        return box;
    }
    // An included control is created here and placed with its check box before being bound, as
    // AddEntryEdit and AddEntryCombo do.
    auto* control = entry.Control == Entry::Edit ? static_cast<QWidget*>(new QLineEdit(EntryPanel))
                                                 : static_cast<QWidget*>(new QComboBox(EntryPanel));
    AddIncluded(control, entry.Item, row, column);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        BindEdit(entry.Item, entry.Format, edit);
    } else {
        auto* box = static_cast<QComboBox*>(control);
        Binding->Associate(entry.Item, box);
        box->setCurrentIndex(entry.Initial);
        if (entry.Item == RowStatusItem()) RowStatusBox = box;
    }
    return control;
}

TPortPage* TTableDialog::AddPortPage(int item) {
    // Without a title, pages sit side by side in the port area, with no tabs.
    auto* page = new TPortPage(this, *Binding, item);
    portArea_->addWidget(page);
    PortPages.push_back(page);
    Remember(item, page);
    return page;
}

TPortPage* TTableDialog::AddPortPage(int item, const QString& title) {
    if (!PortTabs) {
        PortTabs = new TPortPageTabs(this);
        // The tab widget is made with the first titled page; later titled pages join it as further
        // tabs.
        portArea_->addWidget(PortTabs, 0, Qt::AlignLeft);
    }
    TPortPage* page = PortTabs->AddPage(*Binding, item, title);
    PortPages.push_back(page);
    Remember(item, page);
    return page;
}

QString TTableDialog::ColumnCaption(int item) const { return ToQt(Binding->Request.List.Item(item).Caption); }

QWidget* TTableDialog::EntryControl(int item) const {
    return item >= 0 && item < static_cast<int>(controls_.size()) ? controls_[static_cast<size_t>(item)] : nullptr;
}

QLineEdit* TTableDialog::EntryEdit(int item) const { return qobject_cast<QLineEdit*>(EntryControl(item)); }

QComboBox* TTableDialog::EntryCombo(int item) const { return qobject_cast<QComboBox*>(EntryControl(item)); }

QString TTableDialog::EntryText(int item) const {
    if (const QLineEdit* edit = EntryEdit(item)) return edit->text();
    if (const QComboBox* box = EntryCombo(item)) return box->currentText();
    return {};
}

int TTableDialog::RowStatusItem() const { return rowStatusItem_; }

// Opening the dialog runs the Refresh command itself, with its ready check.
void TTableDialog::FormCreate() { GetButtonClick(); }

void TTableDialog::GetButtonClick() {
    // A refused refresh does nothing else; the selection is left as it was.
    if (!CheckRefreshReady()) return;
    Ready.Run([this] {
        // Every owned binding's running operation is ended before any read starts, so no late
        // answer meets a new read. The first Get that throws stops the Gets after it.
        for (const auto& binding : OwnedBindings()) EndRunningOperation(*binding);
        try {
            for (const auto& binding : OwnedBindings()) binding->Get();
        } catch (const OvException& e) {
            ShowFailure(e);
        }
    });
    // Runs whether the read succeeded, failed or is still under way.
    NoSelectionState();
}

bool TTableDialog::CheckRefreshReady() const {
    // With EndIt, a refresh always goes ahead, since the command ends what runs. Otherwise, when
    // not ready, a message appears only if the layout gives a refresh text; without one the
    // refusal is quiet.
    if (layout_.RefreshWhileRunning == WhileRunning::EndIt || Ready.IsReady()) return true;
    if (layout_.RefreshNotComplete) Ready.CheckReady(QString::fromLatin1(layout_.RefreshNotComplete));
    return false;
}

bool TTableDialog::CheckWriteReady() const {
    if (layout_.WriteWhileRunning == WhileRunning::EndIt || Ready.IsReady()) return true;
    // The flag's own text, the layout's WriteNotComplete, is shown here.
    if (layout_.WriteNotComplete) Ready.CheckReady();
    return false;
}

void TTableDialog::DeleteButtonClick() {
    if (!CheckWriteReady()) return;
    // The row status is set to the "destroy" option, and only the keys and the row status are
    // written.
    SelectRowStatus(QStringLiteral("destroy"));
    WriteRow([this](OvAccessGuard& guard) { SkipAllButKeysAndRowStatus(guard); });
}

void TTableDialog::ListView1Click() {
    const bool selected = HasSelection();
    // Add works only without a selection, and Edit and Delete only with one. Key edits are locked
    // while a row is selected.
    AddButton->setEnabled(!selected);
    EditButton->setEnabled(selected);
    DeleteButton->setEnabled(selected && CanDeleteSelected());
    for (QLineEdit* edit : KeyEdits) edit->setEnabled(!selected);
    // With EmptyWithoutSelection, losing the selection also empties the entries.
    if (!selected && layout_.EmptyWithoutSelection) ResetEdits();
}

void TTableDialog::StopButtonClick() { Ready.Stop(); }

void TTableDialog::ListView1Change() { CountLabel->setText(QString::number(ListView1->RowCount())); }

void TTableDialog::CheckButtonClick() { Includes.CheckAll(); }

void TTableDialog::UncheckButtonClick() { Includes.ClearChecks(); }

void TTableDialog::NoSelectionState() {
    ListView1->SelectRow(-1);
    ListView1Click();
    ResetEdits();
    ListView1Change();
}

// Key edits and bound edits are emptied, but combo boxes keep their current choice.
void TTableDialog::ResetEdits() {
    for (QLineEdit* edit : KeyEdits) edit->clear();
    for (QLineEdit* edit : freeTextEdits_) edit->clear();
    Includes.ClearChecks();
    for (TPortPage* page : PortPages) page->ClearAll();
    ListView1Change();
}

void TTableDialog::WriteRow(const std::function<void(OvAccessGuard& guard)>& skip) {
    // In background mode Set is asked to read afterward itself; in synchronous mode an explicit
    // Get follows the write.
    const bool readAfterward = Binding->Mode == OvSNMPRequest2Controls::Asynchronous;
    Ready.Run([this, &skip, readAfterward] {
        EndRunningOperation(*Binding);
        try {
            {
                OvAccessGuard guard(Binding->Request.List);
                skip(guard);
                // The guard's block closes before the synchronous Get, so the read is not limited
                // by the write's skips.
                Binding->Set(readAfterward, true);
            }
            if (!readAfterward) Binding->Get();
        } catch (const OvException& e) {
            ShowFailure(e);
        }
    });
    NoSelectionState();
}

void TTableDialog::SkipAllButKeysAndRowStatus(OvAccessGuard& guard) const {
    // Keys (0 to KeyCount - 1) and the row status stay in; the rest is skipped. With KeyCount 2,
    // Count 6 and row status 5, items 2, 3 and 4 are skipped.
    for (int item = Binding->Request.List.KeyCount; item < Binding->Request.List.Count(); ++item)
        if (item != RowStatusItem()) guard.Skip(item);
}

void TTableDialog::SkipByRules(OvAccessGuard& guard, std::span<const SkipRule> rules) const {
    // Each rule is judged on the current text of the entry control of the item it names.
    ApplySkipRules(guard, rules, [this](int item) { return EntryText(item); });
}

bool TTableDialog::RowStatusIs(const QString& option) const {
    // False when there is no row status box.
    return RowStatusBox && RowStatusBox->currentText() == option;
}

void TTableDialog::SelectRowStatus(const QString& option) {
    // An option that is not in the box gives index -1, which leaves no choice.
    if (RowStatusBox) RowStatusBox->setCurrentIndex(RowStatusBox->findText(option));
}

// A single text is compared with the first column only.
bool TTableDialog::HasRowCaptioned(const QString& text) const { return HasRowWithKeys({text}); }

bool TTableDialog::HasRowWithKeys(const QStringList& keys) const {
    for (int row = 0; row < ListView1->RowCount(); ++row) {
        int column = 0;
        while (column < keys.size() && ListView1->Cell(ListView1->Row(row), column) == keys[column]) ++column;
        if (column == keys.size()) return true;
    }
    return false;
}

QStringList TTableDialog::KeyTexts() const {
    QStringList keys;
    for (const QLineEdit* edit : KeyEdits) keys << edit->text();
    return keys;
}

bool TTableDialog::HasSelection() const { return ListView1->SelectedIndex() >= 0; }

QString TTableDialog::SelectedCell(int column) const {
    // Empty when no row is selected.
    return HasSelection() ? ListView1->Cell(ListView1->Selected(), column) : QString();
}

void TTableDialog::Refuse(const QString& text, QWidget* focus) {
    // With a focus control the refusal is shown at that control; otherwise an OK box is raised
    // over the dialog.
    if (focus)
        RefuseAt(focus, text);
    else
        MessageBox::Inform(this, text);
}
