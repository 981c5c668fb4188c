/*
 * Converts variable values between their text form and the byte layout of each SNMP syntax, and
 * cuts a part out of a value's bytes. Each public method first looks the syntax up in kLayouts, so
 * an unknown syntax throws OvBadSyntax before anything else is done. Numbers are stored
 * little-endian, the 16-bit kinds high byte first, and the octet-string kinds as hex text. The
 * null text becomes no bytes, and no bytes becomes the null text again.
 */
#include "ovpartialdata.h"

#include "ovcalendar.h"
#include "ovdatetime.h"
#include "ovexception.h"
#include "ovhextext.h"
#include "ovnumbertext.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvalueconverter.h"
#include "ovtimeticks.h"

#include <algorithm>

namespace {

// How each syntax is laid out in bytes: its fixed width (0 = the rest of
// the value) and the least it needs to be read back.
struct Layout {
    uint32_t syntax;
    size_t width;
    size_t minimum;
};

// Width 0 marks kinds whose value runs to the end of the bytes; their minimum is 0, so BytesToText
// reads no word for them.
constexpr Layout kLayouts[] = {
    {SYN_BOOLEAN, 4, 4},    {SYN_INTEGER, 4, 4},    {SYN_BITSTR, 0, 0},     {SYN_OCTETSTR, 0, 0},
    {SYN_NULL, 0, 0},       {SYN_OBJECTID, 0, 0},   {SYN_IPADDRESS, 4, 4},  {SYN_COUNTER, 4, 4},
    {SYN_GUAGE, 4, 4},      {SYN_TIMETICKS, 4, 4},  {SYN_OPAQUE, 0, 0},     {SYN_NSAPADDR, 4, 4},
    {SYN_COUNTER64, 8, 8},  {SYN_UINTEGER, 4, 4},   {SYN_DOUBLE, 8, 8},     {SYN_MACADDRESS, 6, 6},
    {SYN_DATETIME, 11, 11}, {SYN_BCDATETIME, 8, 8}, {SYN_DISPLAYSTR, 0, 0}, {SYN_IPV6ADDRESS, 16, 16},
    {SYN_BOOL8, 1, 1},      {SYN_INT8, 1, 1},       {SYN_UINT8, 1, 1},      {SYN_BOOL16, 2, 2},
    {SYN_INT16, 2, 2},      {SYN_UINT16, 2, 2},
};

const Layout& LayoutOf(uint32_t syntax) {
    const auto* found = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                     [syntax](const Layout& l) { return l.syntax == syntax; });
    if (found == std::end(kLayouts)) throw OvException::Own(OvBadSyntax);
    return *found;
}

// Low byte first, keeping only the lowest count bytes: 258 with count 2 gives 02 01, and a
// negative number cast to uint64 keeps its two's-complement low bytes.
std::string LittleEndian(uint64_t value, size_t count) {
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

std::string NetworkOrder16(uint64_t value) {
    return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

uint64_t ReadLittleEndian(const std::string& bytes, size_t from, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= uint64_t(static_cast<unsigned char>(bytes[from + i])) << (8 * i);
    return value;
}

uint32_t ReadNetworkOrder16(const std::string& bytes) {
    return uint32_t(static_cast<unsigned char>(bytes[0])) << 8 | static_cast<unsigned char>(bytes[1]);
}

// The numbers between the dots of a dotted text, each read leniently.
std::vector<uint64_t> DottedNumbers(const std::string& text) {
    std::vector<uint64_t> numbers;
    // A leading dot is skipped, so ".1.3" and "1.3" give the same numbers; an empty text gives
    // none, and "1.3.6" gives 1, 3 and 6.
    size_t start = text.starts_with('.') ? 1 : 0;
    while (start <= text.size() && !text.empty()) {
        const size_t dot = std::min(text.find('.', start), text.size());
        numbers.push_back(OvNumberText::LeadingUInt64(std::string_view(text).substr(start, dot - start)));
        start = dot + 1;
    }
    return numbers;
}

// Only this exact lowercase text counts as true; "True" or "1" encode as false.
bool IsTrue(const std::string& text) { return text == "true"; }

// Read as signed and reinterpreted, so "-1" becomes all ones, and its low four bytes FF FF FF FF
// read back as -1 for SYN_INTEGER.
uint64_t Decimal(const std::string& text) { return static_cast<uint64_t>(OvNumberText::LeadingInt64(text)); }

// Each full four-byte group is one sub-identifier, and a trailing group shorter than four bytes is
// dropped: the twelve bytes 01 00 00 00 03 00 00 00 06 00 00 00 give "1.3.6".
std::string JoinedSubIdentifiers(const std::string& bytes) {
    std::string text;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4)
        text += (text.empty() ? "" : ".") + std::to_string(ReadLittleEndian(bytes, at, 4));
    return text;
}

}  // namespace

size_t OvPartialData::FixedWidth(uint32_t syntax) { return LayoutOf(syntax).width; }

std::string OvPartialData::TextToBytes(const std::string& text, uint32_t syntax) {
    // Called only for its throw on an unknown syntax, before the null text is checked.
    LayoutOf(syntax);
    if (text == OV_NULL_VALUE) return {};
    switch (syntax) {
        case SYN_BOOLEAN:
            return LittleEndian(IsTrue(text), 4);
        case SYN_INTEGER:
        case SYN_COUNTER:
        case SYN_GUAGE:
        case SYN_UINTEGER:
            return LittleEndian(Decimal(text), 4);
        case SYN_NULL:
            return {};
        case SYN_OBJECTID: {
            std::string bytes;
            for (uint64_t id : DottedNumbers(text)) bytes += LittleEndian(id, 4);
            return bytes;
        }
        case SYN_IPADDRESS:
        case SYN_NSAPADDR: {
            std::string bytes;
            for (uint64_t part : DottedNumbers(text)) bytes.push_back(static_cast<char>(part & 0xFF));
            return bytes;
        }
        case SYN_TIMETICKS:
            return LittleEndian(OvTimeTicks::FromText(text), 4);
        case SYN_COUNTER64:
            return LittleEndian(OvNumberText::LeadingUInt64(text), 8);
        case SYN_DOUBLE:
            return OvSNMPValueConverter::DoubleToBytes(OvNumberText::LeadingDouble(text));
        case SYN_DATETIME: {
            OvDateTime time;
            time.Parse(text);
            return time.ToBytes();
        }
        case SYN_BCDATETIME:
            return OvSNMPValueConverter::DoubleToBytes(OvSNMPValueConverter::BcDateTimeNumber(text));
        case SYN_DISPLAYSTR:
            return text;
        case SYN_BOOL8:
            return LittleEndian(IsTrue(text), 1);
        case SYN_INT8:
        case SYN_UINT8:
            return LittleEndian(Decimal(text), 1);
        case SYN_BOOL16:
            return NetworkOrder16(IsTrue(text));
        case SYN_INT16:
        case SYN_UINT16:
            return NetworkOrder16(Decimal(text));
        default:
            return OvHexText::ToBytes(text);  // the octet-string kinds
    }
}

std::string OvPartialData::BytesToText(const std::string& bytes, uint32_t syntax) {
    const Layout& layout = LayoutOf(syntax);
    // No bytes is the null value for every kind but the display string, where it is the empty
    // text; this undoes TextToBytes turning the null text into no bytes.
    if (bytes.empty()) return syntax == SYN_DISPLAYSTR ? "" : OV_NULL_VALUE;
    if (bytes.size() < layout.minimum) throw OvException::Own(OvBadPartValue);
    // The first min(minimum, 8) bytes as one little-endian word. Width-0 kinds read nothing and
    // get 0, and the 11-byte date-time is capped at 8, though its case reads the whole bytes
    // itself.
    const uint64_t word = ReadLittleEndian(bytes, 0, std::min<size_t>(layout.minimum, 8));
    switch (syntax) {
        case SYN_BOOLEAN:
        case SYN_BOOL8:
            return word != 0 ? "true" : "false";
        case SYN_INTEGER:
            return std::to_string(static_cast<int32_t>(word));
        case SYN_COUNTER:
        case SYN_GUAGE:
        case SYN_UINTEGER:
        case SYN_COUNTER64:
        case SYN_UINT8:
            return std::to_string(word);
        case SYN_INT8:
            return std::to_string(static_cast<int8_t>(word));
        case SYN_IPADDRESS:
        case SYN_NSAPADDR:
            return std::to_string(word & 0xFF) + "." + std::to_string((word >> 8) & 0xFF) + "." +
                   std::to_string((word >> 16) & 0xFF) + "." + std::to_string(word >> 24);
        case SYN_TIMETICKS:
            return OvTimeTicks::ToText(static_cast<uint32_t>(word));
        case SYN_DOUBLE:
            return OvNumberText::DoubleText(OvSNMPValueConverter::DoubleFromBytes(bytes));
        case SYN_BCDATETIME:
            return OvSNMPValueConverter::BcDateTimeText(OvSNMPValueConverter::DoubleFromBytes(bytes));
        case SYN_DATETIME: {
            OvDateTime time;
            time.FromBytes(bytes);
            return time.ToText();
        }
        case SYN_BOOL16:
            return ReadNetworkOrder16(bytes) != 0 ? "true" : "false";
        case SYN_INT16:
        case SYN_UINT16:
            return std::to_string(ReadNetworkOrder16(bytes));
        case SYN_OBJECTID:
            return JoinedSubIdentifiers(bytes);
        case SYN_NULL:
            return OV_NULL_VALUE;
        case SYN_DISPLAYSTR:
            return bytes;
        default:
            return OvHexText::FromBytes(bytes);  // the octet-string kinds
    }
}

std::string OvPartialData::ExtractPart(const std::string& bytes, int32_t offset, uint32_t syntax) {
    const size_t width = LayoutOf(syntax).width;
    // Empty input and the null kind give an empty part before the offset is checked.
    if (bytes.empty() || syntax == SYN_NULL) return {};
    // A fixed-width part must lie wholly inside the bytes: a 6-byte SYN_MACADDRESS part at offset
    // 2 needs at least 8 bytes. A width-0 part takes everything from the offset on.
    if (offset < 0 || bytes.size() < static_cast<size_t>(offset) + width) throw OvException::Own(OvPartOutOfRange);
    return bytes.substr(static_cast<size_t>(offset), width == 0 ? std::string::npos : width);
}
