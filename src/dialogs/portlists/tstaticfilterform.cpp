/*
 * Lists the 802.1Q static filters of one kind and adds, changes or deletes entries through a
 * StaticFilterTable that sets columns, texts and write rules. CheckEntries guards an add: both
 * keys filled, a twelve-digit hex MAC, at most one port where the table asks for that, and the
 * state permanent. A delete writes the chosen row with the state invalid. Depending on the table,
 * that write may leave the ports out.
 */
#include "tstaticfilterform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "tportpage.h"

namespace {

constexpr TTableDialog::Layout LayoutOf(const StaticFilterTable& table) {
    // The three keys are the VLAN, the MAC address and the receive port. Set is offered only when
    // the table allows the ports to change.
    return {.Table = table.Columns,
            .KeyCount = 3,
            .HasEdit = table.HasSet,
            .HasCountLabel = false,
            .HasMemo = true,
            .InBackground = true,
            .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
            .WriteWhileRunning = TTableDialog::WhileRunning::Refuse,
            .WriteNotComplete = "Get data not complete",
            .EmptyWithoutSelection = true};
}

// The values 2 and 3 are what the Status column is written with. The empty entry ends the list.
const OvOptionDef kStatusOptions[] = {{2, "invalid"}, {3, "permanent"}, {}};

const char* const kKeysMissing = "Please input VID and MAC Address!";
const char* const kInvalidMac = "Invalid MAC Address";
const char* const kMoreThanOnePort = "Allow To Go To Port just for one Port.";
const char* const kNoEntry = "Please select which entry you want to delete.";

}  // namespace

const OvOptionList TStaticFilterForm::StatusOptions(kStatusOptions, OvOptionList::IntegerValues);

TStaticFilterForm::TStaticFilterForm(QWidget* owner, const StaticFilterTable& table)
    : TTableDialog(owner, LayoutOf(table)), table_(table) {
    VlanIdEdit = AddKeyEdit("%i{n1x4094l4}", 0, 0, QStringLiteral("VLAN ID"));
    MacEdit = AddKeyEdit("%s{l12}", 0, 1, QStringLiteral("MAC Address"));
    // Shown, and what a write takes the receive port from: a column left out
    // of a write must not shift the chosen row's cells into the keys.
    ReceivePortLabel = new QLabel;
    AddEntryWidget(ReceivePortLabel, 1, 1, QStringLiteral("Receive Port"));
    Binding->Associate(ReceivePort, ReceivePortLabel);
    StatusComboBox = AddEntryCombo(Status, 1, 0);
    // New entries start as permanent, the only state CheckEntries lets an add write.
    StatusComboBox->setCurrentIndex(PermanentIndex);
    PortPage = AddPortPage(Ports, QString::fromLatin1(table.PortsTitle));
    if (table.HasSet) EditButton->setText(QStringLiteral("Set"));
    FormCreate();
}

void TStaticFilterForm::ListView1Click() {
    TTableDialog::ListView1Click();
    // While a row is chosen its state cannot be changed, so only Delete can make it invalid.
    StatusComboBox->setEnabled(!HasSelection());
    if (!HasSelection()) ReceivePortLabel->clear();
}

bool TStaticFilterForm::CheckEntries() {
    // The VLAN is checked before the MAC, and the first empty key gets the focus through Refuse.
    for (QLineEdit* key : {VlanIdEdit, MacEdit}) {
        if (key->text().isEmpty()) {
            Refuse(QString::fromLatin1(kKeysMissing), key);
            return false;
        }
    }
    // A MAC address of other than twelve hex digits would be written to another entry.
    if (!CheckHexEdit(MacEdit, MacDigits, QString::fromLatin1(kInvalidMac))) return false;
    // In the unicast table, ticking two ports is refused before anything is written.
    if (table_.OnePortOnly && PortPage->CheckedPorts().size() > 1) {
        Refuse(QString::fromLatin1(kMoreThanOnePort));
        return false;
    }
    // The state is compared by its text, so the combo's option text must stay "permanent".
    if (StatusComboBox->currentText() != QLatin1String("permanent")) {
        Refuse(QString::fromLatin1(table_.NotPermanent), StatusComboBox);
        return false;
    }
    // The write check comes last, so input errors are reported even while a read runs.
    return CheckWriteReady();
}

void TStaticFilterForm::AddButtonClick() {
    if (!CheckEntries()) return;
    WriteRow([](OvAccessGuard&) {});
}

void TStaticFilterForm::EditButtonClick() {
    if (!CheckWriteReady()) return;
    WriteRow([](OvAccessGuard&) {});
}

void TStaticFilterForm::DeleteButtonClick() {
    if (!HasSelection()) {
        MessageBox::Show(this, MessageBox::ExecutableName(), QString::fromLatin1(kNoEntry), MessageBox::Buttons::Ok,
                         MessageBox::Icon::Warning);
        return;
    }
    if (!CheckWriteReady()) return;
    // The state invalid is what removes the entry once the row is written.
    StatusComboBox->setCurrentIndex(InvalidIndex);
    WriteRow([this](OvAccessGuard& guard) {
        // Where the table asks for it, the Ports column is left out, so the delete writes no port
        // list.
        if (!table_.DeleteWritesPorts) guard.Skip(Ports);
    });
}
