/*
 * Builds the Ethernet mask form from an EthernetMaskTable and decides what an added row may hold.
 * The constructor lays out eight entries two to a line, taking the ID's input rule and the
 * row-status combo's start from the table. A click on add first refuses a mask ID already listed,
 * then runs CheckEntries, then requires createAndGo as the row status. Only then does it write the
 * row, and kSkips leaves out the fields that the chosen mask state does not use. Empty MAC fields
 * pass every check because the skips also drop them from the write.
 */
#include "tethernetmaskform.h"

#include <QComboBox>
#include <QLineEdit>

#include "inputchecks.h"
#include "ovsnmprequest2edits.h"

namespace {

// A row is keyed by its first column alone, the mask ID.
constexpr TTableDialog::Layout LayoutOf(const EthernetMaskTable& table) {
    return {.Table = table.Columns, .KeyCount = 1, .HasEdit = false, .HasCountLabel = false};
}

using Item = TEthernetMaskForm::Item;

// Only the fields of the chosen mask state are written, and no empty one.
constexpr SkipRule kSkips[] = {
    {.When = {Item::UseVlan, ""}, .Items = {Item::UseVlan}},
    {.When = {Item::Use8021p, ""}, .Items = {Item::Use8021p}},
    {.When = {Item::State, ""}, .Items = {Item::State, Item::SourceMac, Item::DestinationMac}},
    {.When = {Item::State, "other"}, .Items = {Item::State, Item::SourceMac, Item::DestinationMac}},
    {.When = {Item::State, "dst-mac-addr"}, .Items = {Item::SourceMac}},
    {.When = {Item::State, "src-mac-addr"}, .Items = {Item::DestinationMac}},
    {.When = {Item::SourceMac, ""}, .Items = {Item::SourceMac}},
    {.When = {Item::DestinationMac, ""}, .Items = {Item::DestinationMac}},
    {.When = {Item::UseEthernetType, ""}, .Items = {Item::UseEthernetType}},
};

constexpr int kEntryColumns = 2;
// A MAC address is six bytes, so its mask is twelve hex digits.
constexpr int kMacDigits = 12;
const char* const kIdMissing = "Mask ID must be set";
const char* const kStillReading = "Get data not complet";
const char* const kIdTaken = "There is already a record with the same Ethernet Mask ID. Please modified it.";
const char* const kNotCreateAndGo = "Row Status must be createAndGo.";
const char* const kInvalidMac = "Invalid MAC Address";

}  // namespace

TEthernetMaskForm::TEthernetMaskForm(QWidget* owner, const EthernetMaskTable& table)
    : TAccessProfileForm(owner, LayoutOf(table)) {
    const Entry entries[] = {
        {MaskId, Entry::Edit, table.IdFormat},  {UseVlan, Entry::Combo, "", 0},
        {State, Entry::Combo, "", 0},           {SourceMac, Entry::Edit, "%s"},
        {DestinationMac, Entry::Edit, "%s"},    {Use8021p, Entry::Combo, "", 0},
        {UseEthernetType, Entry::Combo, "", 0}, {RowStatus, Entry::Combo, "", table.InitialRowStatus},
    };
    AddEntries(entries, kEntryColumns);
    FormCreate();
}

// The taken-ID check comes first, so a duplicate ID is reported even when other entries are wrong
// too.
void TEthernetMaskForm::AddButtonClick() {
    if (HasRowCaptioned(KeyEdit->text())) return Refuse(QString::fromLatin1(kIdTaken), KeyEdit);
    if (!CheckEntries()) return;
    if (!RowStatusAt(CreateAndGoIndex)) return Refuse(QString::fromLatin1(kNotCreateAndGo), RowStatusBox);
    WriteRow([this](OvAccessGuard& guard) { SkipByRules(guard, kSkips); });
}

// Refuses an empty ID or a busy binding, then checks only the MAC masks that the state names:
// "src-mac-addr" checks the source, "dst-mac-addr" the destination, "dst-src-mac-addr" both, and
// any other state neither.
bool TEthernetMaskForm::CheckEntries() {
    if (KeyEdit->text().isEmpty()) {
        Refuse(QString::fromLatin1(kIdMissing), KeyEdit);
        return false;
    }
    if (Binding->Busy) {
        Refuse(QString::fromLatin1(kStillReading));
        return false;
    }
    const QString state = EntryText(State);
    const bool source = state == QLatin1String("src-mac-addr") || state == QLatin1String("dst-src-mac-addr");
    const bool destination = state == QLatin1String("dst-mac-addr") || state == QLatin1String("dst-src-mac-addr");
    return (!source || CheckMacMask(SourceMac)) && (!destination || CheckMacMask(DestinationMac));
}

// An empty edit passes without a check.
bool TEthernetMaskForm::CheckMacMask(int item) {
    QLineEdit* edit = EntryEdit(item);
    return edit->text().isEmpty() || CheckHexEdit(edit, kMacDigits, QString::fromLatin1(kInvalidMac));
}
