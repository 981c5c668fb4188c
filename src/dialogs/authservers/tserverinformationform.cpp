/*
 * Lists the switch's authentication servers, each keyed by address and protocol, and adds, edits
 * or destroys them through the entry controls under the list. The variable table and entry table
 * are matched up by item index: the entries build the controls, kLayout binds them to the table,
 * and each write leaves out items through an OvAccessGuard. A change of protocol enables or clears
 * the key and retry edits. Add and Edit check the controls first, refuse at the control that
 * fails, and write nothing then.
 */
#include "tserverinformationform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "authserveroptions.h"
#include "columnfit.h"
#include "inputchecks.h"
#include "ovaccessguard.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// Only the first two columns are not written; kLayout's KeyCount of 2 makes them the row's keys,
// so a server is told by its address and protocol together.
constexpr OvSNMPVarDef kAuthServers[] = {
    {VENDOR_ARC ".12.5.10.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.5.10.1.2", "Auth Protocol", SYN_INTEGER, ACC_NOTACCESS, &OptServerAuthProtocol},
    {VENDOR_ARC ".12.5.10.1.3", "Auth Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.5.10.1.4", "Auth Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.10.1.5", "Timeout", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.5.10.1.6", "Retry Count", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.5.10.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

using Entry = TTableDialog::Entry;
constexpr Entry kEntries[] = {
    {TServerInformationForm::AddressItem, Entry::Edit, "%s{l16}"},
    {TServerInformationForm::ProtocolItem, Entry::Combo},
    {TServerInformationForm::PortItem, Entry::Edit, "%i{n1x65535l5}"},
    {TServerInformationForm::KeyItem, Entry::Edit, "%s{l254}"},
    {TServerInformationForm::TimeoutItem, Entry::Edit, "%i{n1x255}"},
    {TServerInformationForm::RetryItem, Entry::Edit, "%i{n1x255}"},
    {TServerInformationForm::StatusItem, Entry::Combo},
};
constexpr int kEntryColumns = 2;
// The key may be long; the edit scrolls rather than widen the dialog.
constexpr int kKeyEditWidth = 160;
constexpr int kMaximumInitialWidth = 1000;

constexpr TTableDialog::Layout kLayout = {.Table = kAuthServers, .KeyCount = 2, .HasEdit = true, .HasCountLabel = true};

const char* const kProtocolMissing = "Protocol must be set.";
const char* const kAddressMissing = "Server IP must be set.";
const char* const kServerListed =
    "Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol.";
const char* const kNotCreateAndGo = "Row State must be createAndGo.";

// Port, key, timeout and retry (items 2 to 5); a destroy leaves them all out, so it writes only
// the keys and the row status.
constexpr ItemSet kSettings = ItemSet::Range(TServerInformationForm::PortItem, TServerInformationForm::RetryItem);

}  // namespace

TServerInformationForm::TServerInformationForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    AddEntries(kEntries, kEntryColumns);
    AddressEdit = KeyEdit;
    ProtocolComboBox = EntryCombo(ProtocolItem);
    EntryEdit(KeyItem)->setMinimumWidth(kKeyEditWidth);
    // Every change of protocol, by the user or by the code, runs the key and retry rules again.
    connect(ProtocolComboBox, &QComboBox::currentIndexChanged, this, [this] { ProtocolComboBoxChange(); });
    FormCreate();
    WidenToColumns(this, ListView1, kMaximumInitialWidth);
}

// Given "tacacs-plus", the key stays enabled while the retry edit is cleared and disabled; given
// "tacacs", the key is cleared and disabled. Any other text, including the empty text of no
// choice, enables both.
void TServerInformationForm::ProtocolComboBoxChange() {
    const QString protocol = ProtocolComboBox->currentText();
    const bool hasKey = protocol != QLatin1String("tacacs") && protocol != QLatin1String("xtacacs");
    const bool hasRetries = protocol != QLatin1String("tacacs-plus");
    for (const auto& [edit, used] :
         {std::pair{EntryEdit(KeyItem), hasKey}, std::pair{EntryEdit(RetryItem), hasRetries}}) {
        if (!used) edit->clear();
        edit->setEnabled(used);
    }
}

// The protocol of a listed row is one of its keys, so it cannot be changed there. Without a row,
// both combo boxes lose their choice, and the closing call then enables key and retry.
void TServerInformationForm::ListView1Click() {
    TTableDialog::ListView1Click();
    const bool selected = HasSelection();
    ProtocolComboBox->setEnabled(!selected);
    if (!selected) {
        ProtocolComboBox->setCurrentIndex(-1);
        RowStatusBox->setCurrentIndex(-1);
    }
    ProtocolComboBoxChange();
}

// An empty setting, including one that ProtocolComboBoxChange has just cleared, is not written.
void TServerInformationForm::SkipEmptySettings(OvAccessGuard& guard) const {
    for (int item = PortItem; item <= RetryItem; ++item)
        if (EntryText(item).isEmpty()) guard.Skip(item);
}

// The checks run in order: a valid dotted quad, a chosen protocol, no listed row with the same
// address and protocol, and a row status of createAndGo.
void TServerInformationForm::AddButtonClick() {
    if (!CheckIpEdit(AddressEdit)) return;
    if (ProtocolComboBox->currentIndex() < 0) return Refuse(QString::fromLatin1(kProtocolMissing), ProtocolComboBox);
    if (HasRowWithKeys(QStringList{AddressEdit->text(), ProtocolComboBox->currentText()}))
        return Refuse(QString::fromLatin1(kServerListed), AddressEdit);
    if (!RowStatusIs(QStringLiteral("createAndGo"))) return Refuse(QString::fromLatin1(kNotCreateAndGo), RowStatusBox);
    WriteRow([this](OvAccessGuard& guard) { SkipEmptySettings(guard); });
}

// Only an empty address is refused here, not its form. For a destroy, only the keys and the status
// are written. Any other edit leaves out the empty settings and the row status, so the status is
// not written.
void TServerInformationForm::EditButtonClick() {
    if (AddressEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kAddressMissing), AddressEdit);
    if (ProtocolComboBox->currentIndex() < 0) return Refuse(QString::fromLatin1(kProtocolMissing), ProtocolComboBox);
    WriteRow([this](OvAccessGuard& guard) {
        if (RowStatusIs(QStringLiteral("destroy"))) return SkipItems(guard, kSettings);
        SkipEmptySettings(guard);
        guard.Skip(StatusItem);
    });
}
