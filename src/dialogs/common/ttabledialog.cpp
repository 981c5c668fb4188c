#include "ttabledialog.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "listview.h"
#include "mainwindowcentre.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "statuspanel.h"

namespace {

constexpr int kStatusBarHeight = 20;
constexpr int kStatusPanelWidth = 50;
constexpr int kListViewHeight = 160;

}  // namespace

TTableDialog::TTableDialog(QWidget* owner, const Layout& layout) : TBindingDialog(owner) {
    BuildWindow(layout);
    Binding = Adopt(new OvSNMPRequest2Edits(this));
    Binding->Request.List.Assign(OvSNMPVarList(layout.Table, MVT_UMV, layout.KeyCount));
    Binding->Mode = OvSNMPRequest2Controls::Synchronous;
    Binding->SetStatusTarget(StatusBar1->Panel(0));
    Binding->BindListView(ListView1, false);
    CentreOnMainWindow(this);
}

TTableDialog::~TTableDialog() {
    // The list view goes after this part of the dialog: it must call it no more.
    ListView1->disconnect(this);
    ListView1->model()->disconnect(this);
}

void TTableDialog::BuildWindow(const Layout& layout) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 0);
    ListView1 = new ListView(this);
    ListView1->setMinimumHeight(kListViewHeight);
    column->addWidget(ListView1, 1);

    EntryPanel = new QWidget(this);
    entryGrid_ = new QGridLayout(EntryPanel);
    entryGrid_->setContentsMargins(0, 4, 0, 4);
    column->addWidget(EntryPanel);

    auto* commands = new QHBoxLayout;
    GetButton = new QPushButton(QStringLiteral("Refresh"), this);
    AddButton = new QPushButton(QStringLiteral("Add"), this);
    EditButton = new QPushButton(QStringLiteral("Edit"), this);
    DeleteButton = new QPushButton(QStringLiteral("Delete"), this);
    for (QPushButton* button : {GetButton, AddButton, EditButton, DeleteButton}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    EditButton->setVisible(layout.HasEdit);
    commands->addStretch(1);
    CountLabel = new QLabel(QStringLiteral("0"), this);
    CountLabel->setVisible(layout.HasCountLabel);
    commands->addWidget(CountLabel);
    column->addLayout(commands);

    StatusBar1 = new StatusBar(this);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    // Messages are long: the one panel takes the whole bar (added again
    // with a stretch, which a panel of the bar does not have).
    StatusPanel* panel = StatusBar1->AddPanel(kStatusPanelWidth);
    panel->setMinimumWidth(kStatusPanelWidth);
    panel->setMaximumWidth(QWIDGETSIZE_MAX);
    StatusBar1->removeWidget(panel);
    StatusBar1->addWidget(panel, 1);
    panel->show();
    column->addWidget(StatusBar1);

    connect(GetButton, &QPushButton::clicked, this, [this] { GetButtonClick(); });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(EditButton, &QPushButton::clicked, this, [this] { EditButtonClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(ListView1, &ListView::ItemSelected, this, [this] { ListView1Click(); });
    QAbstractItemModel* rows = ListView1->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { ListView1Change(); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { ListView1Change(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { ListView1Change(); });
}

QWidget* TTableDialog::AddLabelled(QWidget* control, int item, int row, int column, const QString& caption) {
    const QString text = caption.isEmpty() ? ToQt(Binding->Request.List.Item(item).Caption) : caption;
    auto* label = new QLabel(text, EntryPanel);
    label->setBuddy(control);
    entryGrid_->addWidget(label, row, 2 * column);
    entryGrid_->addWidget(control, row, 2 * column + 1);
    return control;
}

QLineEdit* TTableDialog::AddKeyEdit(const std::string& format, int row, int column, const QString& caption) {
    KeyEdit = AddEntryEdit(0, format, row, column, caption);
    std::erase(freeTextEdits_, KeyEdit);
    return KeyEdit;
}

QLineEdit* TTableDialog::AddEntryEdit(int item, const std::string& format, int row, int column,
                                      const QString& caption) {
    auto* edit = new QLineEdit(EntryPanel);
    AddLabelled(edit, item, row, column, caption);
    if (format.empty())
        Binding->Associate(item, edit);
    else
        Binding->AssociateFormatted(item, format, edit);
    freeTextEdits_.push_back(edit);
    return edit;
}

QComboBox* TTableDialog::AddEntryCombo(int item, int row, int column, const QString& caption) {
    auto* box = new QComboBox(EntryPanel);
    AddLabelled(box, item, row, column, caption);
    Binding->Associate(item, box);
    if (item == RowStatusItem()) RowStatusBox = box;
    return box;
}

int TTableDialog::RowStatusItem() const { return Binding->Request.List.Count() - 1; }

void TTableDialog::FormCreate() { GetButtonClick(); }

void TTableDialog::GetButtonClick() {
    try {
        Binding->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
    NoSelectionState();
}

void TTableDialog::DeleteButtonClick() {
    SelectRowStatus(QStringLiteral("destroy"));
    WriteRow([this](OvAccessGuard& guard) { SkipAllButKeysAndRowStatus(guard); });
}

void TTableDialog::ListView1Click() {
    const bool selected = !ListView1->Selected().IsNull();
    AddButton->setEnabled(!selected);
    EditButton->setEnabled(selected);
    DeleteButton->setEnabled(selected && CanDeleteSelected());
    if (KeyEdit) KeyEdit->setEnabled(!selected);
}

void TTableDialog::ListView1Change() { CountLabel->setText(QString::number(ListView1->RowCount())); }

void TTableDialog::NoSelectionState() {
    ListView1->SelectRow(-1);
    ListView1Click();
    ResetEdits();
    ListView1Change();
}

void TTableDialog::ResetEdits() {
    if (KeyEdit) KeyEdit->clear();
    for (QLineEdit* edit : freeTextEdits_) edit->clear();
}

void TTableDialog::WriteRow(const std::function<void(OvAccessGuard& guard)>& skip) {
    try {
        {
            OvAccessGuard guard(Binding->Request.List);
            skip(guard);
            Binding->Set(false, true);
        }
        Binding->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
    NoSelectionState();
}

void TTableDialog::SkipAllButKeysAndRowStatus(OvAccessGuard& guard) const {
    for (int item = Binding->Request.List.KeyCount; item < RowStatusItem(); ++item) guard.Skip(item);
}

bool TTableDialog::RowStatusIs(const QString& option) const {
    return RowStatusBox && RowStatusBox->currentText() == option;
}

void TTableDialog::SelectRowStatus(const QString& option) {
    if (RowStatusBox) RowStatusBox->setCurrentIndex(RowStatusBox->findText(option));
}

bool TTableDialog::HasRowCaptioned(const QString& text) const {
    for (int row = 0; row < ListView1->RowCount(); ++row)
        if (ListView1->Cell(ListView1->Row(row), 0) == text) return true;
    return false;
}

void TTableDialog::Refuse(const QString& text) { MessageBox::Inform(this, text); }

void TTableDialog::ShowFailure(const std::exception& e) { StatusBar1->SetPanelText(0, ToQt(e.what())); }
