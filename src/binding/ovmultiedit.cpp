/*
 * Spreads one SNMP value over a row of line edits according to its syntax, and gathers the edits
 * back into one value text. Show and Collect dispatch on the same syntax codes to matching pairs
 * of helpers, so a value that is shown and collected without changes keeps its form. Each format
 * first calls Require, which throws OvNotEnoughControls when there are fewer edits than the format
 * needs. Widgets that are not QLineEdits are skipped when written and read as empty text.
 */
#include "ovmultiedit.h"

#include "ovcalendar.h"
#include "ovdatetime.h"
#include "ovexception.h"
#include "ovhextext.h"
#include "ovlatin1.h"
#include "ovnumbertext.h"
#include "ovsnmpcodes.h"
#include "ovtimeticks.h"

#include <QString>

#include <algorithm>
#include <functional>

namespace {

void Require(const OvMultiEdit::Edits& edits, size_t count) {
    if (edits.size() < count) throw OvException::Own(OvNotEnoughControls);
}

void Put(const OvMultiEdit::Edits& edits, size_t i, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(edits[i].data())) edit->setText(ToQt(text));
}

std::string TextOf(const OvMultiEdit::Edits& edits, size_t i) {
    const auto* edit = qobject_cast<const QLineEdit*>(edits[i].data());
    return edit ? FromQt(edit->text()) : std::string();
}

uint32_t NumberOf(const OvMultiEdit::Edits& edits, size_t i) { return OvNumberText::LeadingUInt32(TextOf(edits, i)); }

std::string Hex(unsigned char byte) { return OvHexText::FromBytes(std::string(1, static_cast<char>(byte))); }

// Shows count bytes (all of them for count 0) as hex, one per edit; edits
// beyond the bytes are cleared.
void ShowHexBytes(const std::string& bytes, size_t count, const OvMultiEdit::Edits& edits) {
    // A fixed count (6 for a MAC address, 16 for IPv6) needs that many edits even when the value
    // has fewer bytes. Positions with no byte are cleared.
    const size_t shown = count ? count : bytes.size();
    Require(edits, shown);
    for (size_t i = 0; i < edits.size(); ++i)
        Put(edits, i, i < shown && i < bytes.size() ? Hex(static_cast<unsigned char>(bytes[i])) : "");
}

std::string JoinHexBytes(const OvMultiEdit::Edits& edits, size_t count) {
    const size_t used = count ? count : edits.size();
    Require(edits, used);
    std::string hex;
    for (size_t i = 0; i < used; ++i) {
        const std::string text = TextOf(edits, i);
        // An empty edit counts as byte 00, and a single digit is padded, so "a" becomes "0a".
        // Longer text is taken as it is.
        hex += text.empty() ? "00" : text.size() == 1 ? "0" + text : text;
    }
    return hex;
}

std::vector<std::string> DottedParts(const std::string& text) {
    std::vector<std::string> parts;
    // A leading dot is dropped, so ".1.3.6" gives 1, 3 and 6. A trailing dot adds no empty part,
    // but two dots in a row add one: "1..3" gives 1, an empty part, and 3.
    size_t start = text.starts_with('.') ? 1 : 0;
    while (start < text.size()) {
        const size_t dot = std::min(text.find('.', start), text.size());
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

std::string JoinNumbers(const OvMultiEdit::Edits& edits, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += (i ? "." : "") + std::to_string(NumberOf(edits, i));
    return text;
}

constexpr uint32_t kTickUnits[] = {8640000, 360000, 6000, 100, 1};  // days to hundredths

void ShowTicks(const std::string& bytes, const OvMultiEdit::Edits& edits) {
    Require(edits, 5);
    uint32_t v = 0;
    // The first four bytes form a little-endian count of hundredths of a second; with fewer bytes,
    // the high ones stay zero.
    for (size_t i = 0; i < 4 && i < bytes.size(); ++i) v |= uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    // Split from the greatest unit down: 9000100 gives 1 day, 1 hour, 0 minutes, 1 second and 0
    // hundredths.
    for (size_t i = 0; i < 5; ++i) {
        Put(edits, i, std::to_string(v / kTickUnits[i]));
        v %= kTickUnits[i];
    }
}

std::string CollectTicks(const OvMultiEdit::Edits& edits) {
    Require(edits, 5);
    uint64_t total = 0;
    // Summed in 64 bits so the fields cannot overflow before the result is capped at UINT32_MAX.
    for (size_t i = 0; i < 5; ++i) total += uint64_t(NumberOf(edits, i)) * kTickUnits[i];
    return OvTimeTicks::ToText(static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX)));
}

void ShowDateTime(const std::string& text, const OvMultiEdit::Edits& edits) {
    Require(edits, 10);
    OvDateTime time;
    time.Parse(text);
    // Ten edits in this order: year, month, day, hour, minutes, seconds, deciseconds, UTC
    // direction, hours from UTC and minutes from UTC.
    const std::string fields[] = {std::to_string(time.Year),         std::to_string(time.Month),
                                  std::to_string(time.Day),          std::to_string(time.Hour),
                                  std::to_string(time.Minutes),      std::to_string(time.Seconds),
                                  std::to_string(time.DeciSeconds),  std::string(1, time.Direction),
                                  std::to_string(time.HoursFromUTC), std::to_string(time.MinutesFromUTC)};
    for (size_t i = 0; i < 10; ++i) Put(edits, i, fields[i]);
}

std::string CollectDateTime(const OvMultiEdit::Edits& edits) {
    Require(edits, 10);
    OvDateTime time;
    time.Year = static_cast<uint16_t>(NumberOf(edits, 0));
    uint8_t* bytes[] = {&time.Month, &time.Day, &time.Hour, &time.Minutes, &time.Seconds, &time.DeciSeconds};
    for (size_t i = 0; i < 6; ++i) *bytes[i] = static_cast<uint8_t>(NumberOf(edits, i + 1));
    const std::string direction = TextOf(edits, 7);
    // An empty direction edit is taken as '+', and only its first character is used.
    time.Direction = direction.empty() ? '+' : direction[0];
    time.HoursFromUTC = static_cast<uint8_t>(NumberOf(edits, 8));
    time.MinutesFromUTC = static_cast<uint8_t>(NumberOf(edits, 9));
    return time.ToText();
}

void ShowCalendar(const std::string& text, const OvMultiEdit::Edits& edits) {
    Require(edits, 7);
    double number = 0;
    OvCalendar::FromText(text, number);
    // Seven edits, from year down to milliseconds, filled from the calendar number the text holds.
    const OvCivilTime t = OvCalendar::ToCivil(number);
    const int fields[] = {t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second, t.Millisecond};
    for (size_t i = 0; i < 7; ++i) Put(edits, i, std::to_string(fields[i]));
}

std::string CollectCalendar(const OvMultiEdit::Edits& edits) {
    Require(edits, 7);
    OvCivilTime t;
    int* fields[] = {&t.Year, &t.Month, &t.Day, &t.Hour, &t.Minute, &t.Second, &t.Millisecond};
    for (size_t i = 0; i < 7; ++i) *fields[i] = static_cast<int>(NumberOf(edits, i));
    return OvCalendar::ToText(OvCalendar::FromCivil(t));
}

}  // namespace

void OvMultiEdit::Show(uint32_t syntax, const std::string& text, const std::string& bytes, const Edits& edits) {
    // The null value leaves the edits as they were.
    if (text == OV_NULL_VALUE) return;
    switch (syntax) {
        case SYN_BITSTR:
        case SYN_OCTETSTR:
        case SYN_OPAQUE:
            return ShowHexBytes(bytes, 0, edits);
        case SYN_MACADDRESS:
            return ShowHexBytes(bytes, 6, edits);
        case SYN_IPV6ADDRESS:
            return ShowHexBytes(bytes, 16, edits);
        case SYN_OBJECTID: {
            const std::vector<std::string> parts = DottedParts(text);
            // An object identifier needs at least one edit per arc, and surplus edits are cleared.
            Require(edits, parts.size());
            for (size_t i = 0; i < edits.size(); ++i)
                Put(edits, i, i < parts.size() ? std::to_string(OvNumberText::LeadingUInt32(parts[i])) : "");
            return;
        }
        case SYN_IPADDRESS:
        case SYN_NSAPADDR:
            // Four edits, one decimal byte each; missing bytes show as 0. NSAP addresses use the
            // same four-edit form here.
            Require(edits, 4);
            for (size_t i = 0; i < 4; ++i)
                Put(edits, i, i < bytes.size() ? std::to_string(static_cast<unsigned char>(bytes[i])) : "0");
            return;
        case SYN_TIMETICKS:
            return ShowTicks(bytes, edits);
        case SYN_DATETIME:
            return ShowDateTime(text, edits);
        case SYN_BCDATETIME:
            return ShowCalendar(text, edits);
        default:
            // Any other syntax shows its whole text in the first edit.
            Require(edits, 1);
            return Put(edits, 0, text);
    }
}

std::string OvMultiEdit::Collect(uint32_t syntax, const Edits& edits) {
    switch (syntax) {
        case SYN_BITSTR:
        case SYN_OCTETSTR:
        case SYN_OPAQUE:
            return JoinHexBytes(edits, 0);
        case SYN_MACADDRESS:
            return JoinHexBytes(edits, 6);
        case SYN_IPV6ADDRESS:
            return JoinHexBytes(edits, 16);
        case SYN_OBJECTID:
            // Every edit contributes an arc, so the identifier has as many arcs as there are
            // edits.
            return JoinNumbers(edits, edits.size());
        case SYN_IPADDRESS:
        case SYN_NSAPADDR:
            Require(edits, 4);
            return JoinNumbers(edits, 4);
        case SYN_TIMETICKS:
            return CollectTicks(edits);
        case SYN_DATETIME:
            return CollectDateTime(edits);
        case SYN_BCDATETIME:
            return CollectCalendar(edits);
        default:
            Require(edits, 1);
            return TextOf(edits, 0);
    }
}
