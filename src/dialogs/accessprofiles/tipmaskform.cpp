/*
 * Checks and writes IP mask rows for any table that an IPMaskTable describes, and keeps that table
 * by reference for every click. Add runs CheckEntries first: the ID must be set, then the address,
 * protocol-ID, port and flag masks are checked, each only when the state or protocol combo uses
 * it. After that it refuses a taken ID or a row status other than createAndGo. When the table asks
 * for it, the protocol-ID mask's hex text is replaced by its decimal value before WriteRow applies
 * the table's skip rules.
 */
#include "tipmaskform.h"

#include <QComboBox>
#include <QLineEdit>

#include "inputchecks.h"

namespace {

constexpr TTableDialog::Layout LayoutOf(const IPMaskTable& table) {
    return {.Table = table.Columns, .KeyCount = 1, .HasEdit = false, .HasCountLabel = false};
}

constexpr int kEntryColumns = 2;
constexpr int kPortMaskDigits = 4;
constexpr int kMaxProtocolId = 255;
constexpr int kMaxFlagMask = 63;
const char* const kIdMissing = "IP Mask ID must be set.";
const char* const kIdTaken = "There is already a record with the same IP Mask ID. Please modified it.";
const char* const kNotCreateAndGo = "Row Status must be createAndGo.";
const char* const kInvalidMask = "Invalid Mask!";
const char* const kInvalidValue = "Please input a valid value";

}  // namespace

// table_ is a reference kept for every later click, so the table passed in must outlive the form.
TIPMaskForm::TIPMaskForm(QWidget* owner, const IPMaskTable& table)
    : TAccessProfileForm(owner, LayoutOf(table)), table_(table) {
    AddEntries(table.Entries, kEntryColumns);
    FormCreate();
}

// Entries are checked before the ID's uniqueness, the reverse of the Ethernet mask form. The
// protocol-ID conversion runs only after every check has passed, because it replaces the hex text
// the mask check reads with decimal.
void TIPMaskForm::AddButtonClick() {
    if (!CheckEntries()) return;
    if (HasRowCaptioned(KeyEdit->text())) return Refuse(QString::fromLatin1(kIdTaken), KeyEdit);
    if (!RowStatusAt(CreateAndGoIndex)) return Refuse(QString::fromLatin1(kNotCreateAndGo), RowStatusBox);
    if (table_.ProtocolIdMaskIsNumber) WriteProtocolIdAsNumber();
    WriteRow([this](OvAccessGuard& guard) { SkipByRules(guard, table_.Skips); });
}

// The checks run in this order and stop at the first one that fails.
bool TIPMaskForm::CheckEntries() {
    if (KeyEdit->text().isEmpty()) {
        Refuse(QString::fromLatin1(kIdMissing), KeyEdit);
        return false;
    }
    return CheckAddressMasks() && CheckProtocolIdMasks() && CheckPortMasks() && CheckFlagMask();
}

bool TIPMaskForm::CheckAddressMasks() {
    const IPMaskItems& items = table_.Items;
    const bool source = OptionIs(items.State, {"src-ip-addr", "dst-src-ip-addr"});
    const bool destination = OptionIs(items.State, {"dst-ip-addr", "dst-src-ip-addr"});
    return (!source || CheckFilled(items.SourceMask, CheckIpEdit)) &&
           (!destination || CheckFilled(items.DestinationMask, CheckIpEdit));
}

// Only a "protocolId" profile is checked here. Its mask must pass the hex check for the table's
// digit count when its option is "enable", and the ProtocolIdNumber item, unless it is -1, must
// read 0 to 255.
bool TIPMaskForm::CheckProtocolIdMasks() {
    const IPMaskItems& items = table_.Items;
    if (!OptionIs(items.Protocol, {"protocolId"})) return true;
    const int digits = table_.ProtocolIdMaskDigits;
    if (OptionIs(items.ProtocolIdOption, {"enable"}) && !CheckFilled(items.ProtocolIdMask, [digits](QLineEdit* edit) {
            return CheckHexEdit(edit, digits, QString::fromLatin1(kInvalidMask));
        }))
        return false;
    return table_.ProtocolIdNumber < 0 || CheckFilled(table_.ProtocolIdNumber, [](QLineEdit* edit) {
               return CheckNumberEdit(edit, 0, kMaxProtocolId, QString::fromLatin1(kInvalidValue));
           });
}

// Applies to TCP and UDP profiles. A port mask is checked when either option names it: TcpOption
// "dst-addr" checks only the destination port mask, and "dst-src-addr" checks both, each as four
// hex digits.
bool TIPMaskForm::CheckPortMasks() {
    const IPMaskItems& items = table_.Items;
    if (!OptionIs(items.Protocol, {"tcp", "udp"})) return true;
    const auto names = [&](std::initializer_list<const char*> options) {
        return OptionIs(items.TcpOption, options) || OptionIs(items.UdpOption, options);
    };
    const auto portMask = [&](QLineEdit* edit) {
        return CheckHexEdit(edit, kPortMaskDigits, QString::fromLatin1(kInvalidMask));
    };
    return (!names({"dst-addr", "dst-src-addr"}) || CheckFilled(items.DestinationPortMask, portMask)) &&
           (!names({"src-addr", "dst-src-addr"}) || CheckFilled(items.SourcePortMask, portMask));
}

// Only a TCP profile with its flag bit set to "enable" has a flag mask checked, and it must read 0
// to 63.
bool TIPMaskForm::CheckFlagMask() {
    const IPMaskItems& items = table_.Items;
    if (!OptionIs(items.Protocol, {"tcp"}) || !OptionIs(items.FlagBit, {"enable"})) return true;
    return CheckFilled(items.FlagMask, [](QLineEdit* edit) {
        return CheckNumberEdit(edit, 0, kMaxFlagMask, QString::fromLatin1(kInvalidValue));
    });
}

bool TIPMaskForm::CheckFilled(int item, const std::function<bool(QLineEdit*)>& check) {
    QLineEdit* edit = EntryEdit(item);
    return edit->text().isEmpty() || check(edit);
}

// Compares the entry's text exactly, case included, with each option.
bool TIPMaskForm::OptionIs(int item, std::initializer_list<const char*> options) const {
    const QString text = EntryText(item);
    for (const char* option : options)
        if (text == QLatin1String(option)) return true;
    return false;
}

// Reads the text as base 16 and writes it back in decimal, so "1f" becomes "31". Text that does
// not parse as hex or fails CheckHexText, empty text included, is left as typed.
void TIPMaskForm::WriteProtocolIdAsNumber() {
    QLineEdit* edit = EntryEdit(table_.Items.ProtocolIdMask);
    bool isHex = false;
    const int value = edit->text().toInt(&isHex, 16);
    if (isHex && CheckHexText(edit->text(), table_.ProtocolIdMaskDigits)) edit->setText(QString::number(value));
}
