#include "tradiusserverform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "columnfit.h"
#include "listview.h"
#include "mainwindowcentre.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tradiusservereditform.h"

namespace {

const OvOptionDef kRadiusServerIndexOptions[] = {
    {1, "swRadiusServerIndex-first"}, {2, "swRadiusServerIndex-second"}, {3, "swRadiusServerIndex-third"}, {}};
const OvOptionList kRadiusServerIndexes(kRadiusServerIndexOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kRadiusServers[] = {
    {VENDOR_ARC ".12.3.2.4.1.1", "RADIUS Server Index", SYN_INTEGER, ACC_NOTACCESS, &kRadiusServerIndexes},
    {VENDOR_ARC ".12.3.2.4.1.2", "RADIUS Server IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.3", "RADIUS Server Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.4", "RADIUS Auth Port Number", SYN_GUAGE, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.5", "RADIUS Accounting Table Port Number", SYN_GUAGE, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.6", "RADIUS Server Status", SYN_INTEGER, ACC_READWRITE, &OptRowStatus},
    {},
};

constexpr int kListViewHeight = 140;
constexpr int kMinimumWidth = 480;
// The dialog widens to show every column of the list, up to this width.
constexpr int kMaximumInitialWidth = 1000;
constexpr int kMemoHeight = 64;
const char* const kChooseFirst = "Choose the item first.";
const char* const kStillReading = "Get data not complete";

}  // namespace

TRadiusServerForm::TRadiusServerForm(QWidget* owner) : TBindingDialog(owner) {
    BuildWindow();
    Binding = Adopt(new OvSNMPRequest2Edits(this));
    Binding->Request.List.Assign(OvSNMPVarList(kRadiusServers, MVT_UMV, 1));
    Binding->Mode = OvSNMPRequest2Controls::Synchronous;
    Binding->SetStatusTarget(Memo1);
    Binding->BindListView(ListView1, false);
    EditForm = new TRadiusServerEditForm(*this);
    connect(EditForm, &QDialog::finished, this, [this] { EditFormClosed(); });
    RefreshButtonClick();
    WidenToColumns(this, ListView1, kMaximumInitialWidth);
    CentreOnMainWindow(this);
}

void TRadiusServerForm::BuildWindow() {
    setMinimumWidth(kMinimumWidth);
    auto* column = new QVBoxLayout(this);
    ListView1 = new ListView(this);
    ListView1->setMinimumHeight(kListViewHeight);
    column->addWidget(ListView1, 1);
    auto* commands = new QHBoxLayout;
    RefreshButton = new QPushButton(QStringLiteral("Refresh"), this);
    AddButton = new QPushButton(QStringLiteral("Add"), this);
    EditButton = new QPushButton(QStringLiteral("Edit"), this);
    DeleteButton = new QPushButton(QStringLiteral("Delete"), this);
    for (QPushButton* button : {RefreshButton, AddButton, EditButton, DeleteButton}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch(1);
    CountLabel = new QLabel(QStringLiteral("0"), this);
    commands->addWidget(CountLabel);
    column->addLayout(commands);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(kMemoHeight);
    column->addWidget(Memo1);

    connect(RefreshButton, &QPushButton::clicked, this, [this] { RefreshButtonClick(); });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(EditButton, &QPushButton::clicked, this, [this] { EditButtonClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(ListView1, &ListView::ItemSelected, this, [this] { ListView1Click(); });
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { EditButtonClick(); });
}

void TRadiusServerForm::ReadServers() {
    try {
        Binding->Get();
    } catch (const OvException& e) {
        Binding->ShowStatus(e.what());
    }
    CountLabel->setText(QString::number(ListView1->RowCount()));
}

void TRadiusServerForm::RefreshButtonClick() {
    ReadServers();
    NoSelectionState();
}

void TRadiusServerForm::NoSelectionState() {
    ListView1->SelectRow(-1);
    EditForm->Clear();
    ListView1Click();
}

void TRadiusServerForm::ListView1Click() {
    const bool selected = ListView1->SelectedIndex() >= 0;
    AddButton->setEnabled(!selected);
    EditButton->setEnabled(selected);
    DeleteButton->setEnabled(selected);
}

void TRadiusServerForm::AddButtonClick() { EditForm->Open(TRadiusServerEditForm::AddMode); }

void TRadiusServerForm::EditButtonClick() {
    if (ListView1->SelectedIndex() < 0) return;
    EditForm->Open(TRadiusServerEditForm::EditMode);
}

void TRadiusServerForm::EditFormClosed() {
    ListView1->SelectRow(-1);
    ListView1Click();
}

void TRadiusServerForm::DeleteButtonClick() {
    if (ListView1->SelectedIndex() < 0) return MessageBox::Inform(this, QString::fromLatin1(kChooseFirst));
    if (Binding->Busy) return MessageBox::Inform(this, QString::fromLatin1(kStillReading));
    EditForm->StatusComboBox->setCurrentIndex(TRadiusServerEditForm::DestroyStatus);
    try {
        OvAccessGuard guard(Binding->Request.List);
        for (int item = AddressColumn; item <= AccountingPortColumn; ++item) guard.Skip(item);
        Binding->Set(false, true);
    } catch (const OvException& e) {
        Binding->ShowStatus(e.what());
    }
    RefreshButtonClick();
}

int TRadiusServerForm::RowOfIndex(const QString& index) const {
    for (int row = 0; row < ListView1->RowCount(); ++row)
        if (ListView1->Cell(ListView1->Row(row), IndexColumn) == index) return row;
    return -1;
}

bool TRadiusServerForm::HasServer(const QStringList& addressKeyPorts) const {
    for (int row = 0; row < ListView1->RowCount(); ++row) {
        const ListItem item = ListView1->Row(row);
        QStringList cells;
        for (int column = AddressColumn; column <= AccountingPortColumn; ++column)
            cells << ListView1->Cell(item, column);
        if (cells == addressKeyPorts) return true;
    }
    return false;
}
