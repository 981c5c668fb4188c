/*
 * Entry dialog for RADIUS servers, bound column by column to the list dialog's binding. Set
 * branches on the mode. Adding checks the index, the address and duplicates, fills in default
 * ports and writes a createAndGo row. Editing checks the address and duplicates and writes only
 * the columns that changed. Every write goes through Write, which marks skipped columns on an
 * access guard, sends the row, rereads the list and closes the dialog.
 */
#include "tradiusservereditform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "listview.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"
#include "serveraddress.h"
#include "tradiusserverform.h"

namespace {

const char* const kIndexNeeded = "Index is needed!";
const char* const kIndexTaken = "Index is already exist!";
const char* const kAlreadyListed = "the variable is already exist";
// What the switch takes for an edit left empty.
const char* const kNoAddress = "0.0.0.0";
const char* const kNoKey = "0";

// Gives the value a listed row would hold for an empty edit, for comparison in IsDuplicate.
QString OrDefault(const QLineEdit* edit, const QString& fallback) {
    return edit->text().isEmpty() ? fallback : edit->text();
}

}  // namespace

TRadiusServerEditForm::TRadiusServerEditForm(TRadiusServerForm& list) : TEntryDialog(&list), list_(list) {
    IndexComboBox = new QComboBox(this);
    AddressEdit = new QLineEdit(this);
    KeyEdit = new QLineEdit(this);
    AuthPortEdit = new QLineEdit(this);
    AccountingPortEdit = new QLineEdit(this);
    StatusComboBox = new QComboBox(this);
    // Binding these controls to the list's binding lets a selected row appear here, and makes a
    // write send these values.
    OvSNMPRequest2Edits& binding = *list.Binding;
    binding.Associate(TRadiusServerForm::IndexColumn, IndexComboBox);
    binding.AssociateFormatted(TRadiusServerForm::AddressColumn, "%s{l16}", AddressEdit);
    binding.AssociateFormatted(TRadiusServerForm::KeyColumn, "%s{l32}", KeyEdit);
    binding.AssociateFormatted(TRadiusServerForm::AuthPortColumn, "%i{n1x65535l5}", AuthPortEdit);
    binding.AssociateFormatted(TRadiusServerForm::AccountingPortColumn, "%i{n1x65535l5}", AccountingPortEdit);
    binding.Associate(TRadiusServerForm::StatusColumn, StatusComboBox);
    binding.SetConstraintOwner(this);

    const OvSNMPVarList& servers = binding.Request.List;
    QWidget* const controls[] = {IndexComboBox, AddressEdit, KeyEdit, AuthPortEdit, AccountingPortEdit, StatusComboBox};
    // One form row per column, in column order: servers.Item(i) labels controls[i]. The array must
    // therefore follow the six columns of the list's table.
    for (int item = 0; item < servers.Count(); ++item) Fields->addRow(ToQt(servers.Item(item).Caption), controls[item]);
    SetButton = AddCommand(QStringLiteral("Set"));
    CloseButton = AddCommand(QStringLiteral("Close"));
    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    // Close rejects the dialog. This ends in finished, which the list dialog handles.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TRadiusServerEditForm::OpenOverList(EntryMode mode) {
    OpenOver(mode, mode == AddMode ? AddCaption(list_.windowTitle()) : list_.windowTitle());
}

void TRadiusServerEditForm::FormActivate() {
    // The index is a key, so it can be chosen only when adding.
    const bool adding = Mode == AddMode;
    IndexComboBox->setEnabled(adding);
    // The status is never chosen by hand: Add sets createAndGo itself, and deletion is done from
    // the list.
    StatusComboBox->setEnabled(false);
    // In edit mode the controls keep the selected row's values, which the binding put there.
    if (!adding) return;
    IndexComboBox->setCurrentIndex(0);
    StatusComboBox->setCurrentIndex(CreateAndGoStatus);
    for (QLineEdit* edit : {AddressEdit, KeyEdit, AuthPortEdit, AccountingPortEdit}) edit->clear();
}

void TRadiusServerEditForm::Clear() {
    for (QLineEdit* edit : {AddressEdit, KeyEdit, AuthPortEdit, AccountingPortEdit}) edit->clear();
    // Index -1 leaves a combo with no choice.
    IndexComboBox->setCurrentIndex(-1);
    StatusComboBox->setCurrentIndex(-1);
}

void TRadiusServerEditForm::SetButtonClick() {
    if (Mode == AddMode)
        AddServer();
    else
        ChangeServer();
}

bool TRadiusServerEditForm::CheckAddress() {
    const QString address = AddressEdit->text();
    // An empty address is allowed; AddServer then leaves the column out.
    if (address.isEmpty()) return true;
    const QString refusal = ServerAddressRefusal(address);
    if (!refusal.isEmpty()) {
        RefuseAt(AddressEdit, refusal);
        return false;
    }
    // Only a text that passes the class checks reaches CheckIpEdit.
    return CheckIpEdit(AddressEdit);
}

bool TRadiusServerEditForm::IsDuplicate() {
    const QStringList server = {
        OrDefault(AddressEdit, QString::fromLatin1(kNoAddress)),
        OrDefault(KeyEdit, QString::fromLatin1(kNoKey)),
        OrDefault(AuthPortEdit, QString::number(DefaultAuthPort)),
        OrDefault(AccountingPortEdit, QString::number(DefaultAccountingPort)),
    };
    if (!list_.HasServer(server)) return false;
    MessageBox::Inform(this, QString::fromLatin1(kAlreadyListed));
    return true;
}

void TRadiusServerEditForm::AddServer() {
    // A combo index of -1 means no index has been chosen.
    if (IndexComboBox->currentIndex() < 0) return RefuseAt(IndexComboBox, QString::fromLatin1(kIndexNeeded));
    // An index already shown in the list already has a server.
    if (list_.RowOfIndex(IndexComboBox->currentText()) >= 0)
        return RefuseAt(IndexComboBox, QString::fromLatin1(kIndexTaken));
    if (!CheckAddress() || IsDuplicate()) return;
    // The defaults are put into the edits so that they are written with the row.
    if (AuthPortEdit->text().isEmpty()) AuthPortEdit->setText(QString::number(DefaultAuthPort));
    if (AccountingPortEdit->text().isEmpty()) AccountingPortEdit->setText(QString::number(DefaultAccountingPort));
    StatusComboBox->setCurrentIndex(CreateAndGoStatus);
    // A server without an address is created with the switch's own (0.0.0.0),
    // which no text of the edit could stand for.
    Write([this](OvAccessGuard& guard) {
        if (AddressEdit->text().isEmpty()) guard.Skip(TRadiusServerForm::AddressColumn);
    });
}

void TRadiusServerEditForm::ChangeServer() {
    if (!CheckAddress() || IsDuplicate()) return;
    const ListView* servers = list_.ListView1;
    const ListItem row = servers->Row(list_.RowOfIndex(IndexComboBox->currentText()));
    // row is the list's row of this index. IsNull is checked below because the index may not be
    // listed.
    Write([this, servers, row](OvAccessGuard& guard) {
        const std::pair<int, const QLineEdit*> fields[] = {
            {TRadiusServerForm::AddressColumn, AddressEdit},
            {TRadiusServerForm::KeyColumn, KeyEdit},
            {TRadiusServerForm::AuthPortColumn, AuthPortEdit},
            {TRadiusServerForm::AccountingPortColumn, AccountingPortEdit},
        };
        for (const auto& [column, edit] : fields) {
            // A column equal to the listed cell is not sent. An empty key or port is not sent
            // either, while a changed empty address still is.
            const bool unchanged = !row.IsNull() && servers->Cell(row, column) == edit->text();
            const bool emptyKeyOrPort = column != TRadiusServerForm::AddressColumn && edit->text().isEmpty();
            if (unchanged || emptyKeyOrPort) guard.Skip(column);
        }
    });
}

void TRadiusServerEditForm::Write(const std::function<void(OvAccessGuard& guard)>& skip) {
    OvSNMPRequest2Edits& binding = *list_.Binding;
    try {
        // The guard covers the request's variables for this write. skip marks what is left out
        // before Set sends the rest.
        OvAccessGuard guard(binding.Request.List);
        skip(guard);
        binding.Set(false, true);
    } catch (const OvException& e) {
        // The failure goes to the binding's status display, and the dialog still closes
        // afterwards.
        binding.ShowStatus(e.what());
    }
    // The list is reread so it shows the result. This also clears this dialog's controls before
    // accept closes it.
    list_.GetButtonClick();
    accept();
}
