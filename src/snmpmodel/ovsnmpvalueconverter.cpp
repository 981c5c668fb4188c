/*
 * Converts the text values of OvSNMPVarList items to and from SNMP variable bindings, and to and
 * from instance-index suffixes made of dotted sub-identifiers, choosing each form by the item's
 * SYN_ syntax code. Received texts pass through the item's option list (ValueToText), and texts to
 * send are first mapped back with TextToValue. Index encoding flattens one key into
 * sub-identifiers, with a length prefix for variable-length kinds unless the key is the last one
 * and implied. DecodeIndex reads one key from the front of a suffix and returns the rest, so the
 * keys decode in turn. Doubles are carried as 8 little-endian bytes.
 */
#include "ovsnmpvalueconverter.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "ovcalendar.h"
#include "ovdatetime.h"
#include "ovexception.h"
#include "ovhextext.h"
#include "ovnumbertext.h"
#include "ovtimeticks.h"

namespace {

// Result code given to OvException::FromSnmpResult when an object-identifier text cannot be
// parsed.
constexpr int32_t kBadObjectIdResult = -17;

std::string WithoutOptions(const OvSNMPVarItem& item) {
    // An item without an option list passes its value through unchanged.
    return item.Options ? item.Options->TextToValue(item.Value) : item.Value;
}

std::string WithOptions(const OvSNMPVarItem& item, const std::string& value) {
    return item.Options ? item.Options->ValueToText(value) : value;
}

bool IsHexSyntax(uint32_t syntax) {
    return syntax == SYN_OCTETSTR || syntax == SYN_BITSTR || syntax == SYN_OPAQUE || syntax == SYN_MACADDRESS ||
           syntax == SYN_IPV6ADDRESS;
}

bool IsOctetStringSyntax(uint32_t syntax) {
    // For these syntaxes a received binding must hold octets to be read.
    return IsHexSyntax(syntax) || syntax == SYN_DISPLAYSTR || syntax == SYN_DOUBLE || syntax == SYN_DATETIME ||
           syntax == SYN_BCDATETIME;
}

// The codes a request can carry: the ASN.1 and SNMP tags and the library's
// own octet-string kinds, but not the partial-data kinds.
void RequireTransferable(uint32_t syntax) {
    // The accepted codes are the two ranges between these bounds.
    const bool transferable =
        (syntax >= SYN_BOOLEAN && syntax <= SYN_OBJECTID) || (syntax >= SYN_IPADDRESS && syntax <= SYN_IPV6ADDRESS);
    if (!transferable) throw OvException::Own(OvBadSyntax);
}

// --- received bindings -------------------------------------------------

std::string TextUpToZero(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }

// The text of a binding whose type fits the syntax; "" for one that does not.
std::string FittingText(uint32_t syntax, const OvVb& vb) {
    if (IsOctetStringSyntax(syntax) && !vb.IsOctets()) return "";
    // The unsigned kinds read the 32-bit integer without sign, so -1 shows as 4294967295.
    const auto asUnsigned = static_cast<uint32_t>(vb.Integer);
    switch (syntax) {
        case SYN_BOOLEAN:
            return vb.IsInteger32Family() ? (vb.Integer != 0 ? "true" : "false") : "";
        case SYN_INTEGER:
            return vb.IsInteger32Family() ? std::to_string(static_cast<int32_t>(vb.Integer)) : "";
        case SYN_COUNTER:
        case SYN_GUAGE:
        case SYN_UINTEGER:
            return vb.IsInteger32Family() ? std::to_string(asUnsigned) : "";
        case SYN_TIMETICKS:
            return vb.IsInteger32Family() ? OvTimeTicks::ToText(asUnsigned) : "";
        case SYN_COUNTER64:
            if (vb.Syntax == OvVb::Counter64Tag) return std::to_string(vb.Counter64);
            // Counter64 also takes a 32-bit unsigned-family binding, widened without sign, but not
            // a signed Integer32.
            return vb.IsInteger32Family() && vb.Syntax != OvVb::Integer32 ? std::to_string(asUnsigned) : "";
        case SYN_OCTETSTR:
        case SYN_BITSTR:
        case SYN_OPAQUE:
        case SYN_MACADDRESS:
        case SYN_IPV6ADDRESS:
            // Bytes 0x0A 0xFF give "0AFF".
            return OvHexText::FromBytes(vb.Bytes);
        case SYN_DISPLAYSTR:
            // A display string is cut at its first NUL byte.
            return TextUpToZero(vb.Bytes);
        case SYN_NULL:
            return "";
        case SYN_OBJECTID:
            return vb.Syntax == OvVb::ObjectId ? OvVb::ArcsText(vb.Arcs) : "";
        case SYN_IPADDRESS:
        case SYN_NSAPADDR:
            return vb.Syntax == OvVb::IpAddress ? vb.PrintableValue() : "";
        case SYN_DOUBLE:
            // A binding with no bytes gives "", which ReceivedText turns into OV_NULL_VALUE.
            return vb.Bytes.empty() ? "" : OvNumberText::DoubleText(OvSNMPValueConverter::DoubleFromBytes(vb.Bytes));
        case SYN_DATETIME: {
            if (vb.Bytes.empty()) return "";
            OvDateTime time;
            time.FromBytes(vb.Bytes);
            return time.ToText();
        }
        case SYN_BCDATETIME:
            return vb.Bytes.empty()
                       ? ""
                       : OvSNMPValueConverter::BcDateTimeText(OvSNMPValueConverter::DoubleFromBytes(vb.Bytes));
        default:
            throw OvException::Own(OvBadSyntax);
    }
}

std::string ReceivedText(uint32_t syntax, const OvVb& vb) {
    const bool fits = !IsOctetStringSyntax(syntax) || vb.IsOctets();
    // Hex syntaxes return their text even when it is empty, so an empty octet string stays "" and
    // only a binding of the wrong type becomes OV_NULL_VALUE.
    if (IsHexSyntax(syntax)) return fits ? FittingText(syntax, vb) : OV_NULL_VALUE;
    std::string text = FittingText(syntax, vb);
    if (!text.empty()) return text;
    // For other syntaxes "" means the binding did not fit. The exception is a display string whose
    // binding held octets, where "" is the real value. SYN_NULL therefore always reads as
    // OV_NULL_VALUE.
    return syntax == SYN_DISPLAYSTR && fits ? "" : OV_NULL_VALUE;
}

// --- bindings to send --------------------------------------------------

bool LooksNumeric(const std::string& text) { return text.find_first_not_of("0123456789.") == std::string::npos; }

// A dotted quad, or a host name to look up; a text made of digits and dots
// that is no dotted quad is refused rather than read the resolver's way
// ("10.1" as 10.0.0.1).
std::string ResolvedIpv4(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) {
        if (LooksNumeric(text)) throw OvException::Own(OvBadAddress);
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        // Only IPv4 results are requested, and the first one is used.
        if (text.empty() || getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || !found)
            throw OvException::Own(OvBadAddress);
        address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
        freeaddrinfo(found);
    }
    // The four address bytes as stored in in_addr, in network order.
    return std::string(reinterpret_cast<const char*>(&address), 4);
}

std::vector<uint32_t> ArcsOrThrow(const std::string& text) {
    std::vector<uint32_t> arcs;
    if (!OvVb::ParseArcs(text, arcs)) throw OvException::FromSnmpResult(kBadObjectIdResult);
    return arcs;
}

uint64_t Counter64FromText(const std::string& text) {
    const double value = OvNumberText::LeadingDouble(text);
    const uint64_t digits = OvNumberText::LeadingUInt64(text);
    // Exact for plain integers, which a double could not carry beyond 2^53.
    return value >= 0 && static_cast<double>(digits) == std::trunc(value) ? digits
                                                                          : OvNumberText::TruncateToUInt64(value);
}

void FillBinding(uint32_t syntax, const std::string& value, OvVb& vb) {
    switch (syntax) {
        case SYN_BOOLEAN:
            // Any text other than exactly "true" sends 0.
            return vb.SetInteger(value == "true" ? 1 : 0);
        case SYN_NULL:
            return vb.SetNull();
        case SYN_INTEGER:
            return vb.SetInteger(OvNumberText::LeadingInt32(value));
        case SYN_COUNTER:
        case SYN_GUAGE:
        case SYN_UINTEGER:
            // Counter, gauge and unsigned-integer syntaxes are all sent with the Gauge32 tag.
            return vb.SetUnsigned(OvVb::Gauge32, OvNumberText::LeadingUInt32(value));
        case SYN_COUNTER64:
            return vb.SetCounter64(Counter64FromText(value));
        case SYN_TIMETICKS:
            return vb.SetUnsigned(OvVb::TimeTicks, OvTimeTicks::FromText(value));
        case SYN_OCTETSTR:
        case SYN_BITSTR:
        case SYN_OPAQUE:
        case SYN_MACADDRESS:
        case SYN_IPV6ADDRESS:
            vb.SetOctets(OvHexText::ToBytes(value));
            // Opaque is retagged after SetOctets; the other hex kinds keep the tag that SetOctets
            // gives.
            if (syntax == SYN_OPAQUE) vb.Syntax = OvVb::Opaque;
            return;
        case SYN_DISPLAYSTR:
            return vb.SetOctets(value);
        case SYN_OBJECTID:
            return vb.SetObjectId(ArcsOrThrow(value));
        case SYN_IPADDRESS:
        case SYN_NSAPADDR:
            // A dotted quad or a host name, resolved to four bytes; failure throws OvBadAddress.
            return vb.SetIpAddress(ResolvedIpv4(value));
        case SYN_DOUBLE:
            // A double is sent as an 8-byte little-endian octet string; unparseable text sends
            // 0.0.
            return vb.SetOctets(OvSNMPValueConverter::DoubleToBytes(OvNumberText::LeadingDouble(value)));
        case SYN_DATETIME: {
            OvDateTime time;
            time.Parse(value);
            return vb.SetOctets(time.ToBytes());
        }
        case SYN_BCDATETIME:
            // Text that the calendar cannot parse is sent as 0.0.
            return vb.SetOctets(OvSNMPValueConverter::DoubleToBytes(OvSNMPValueConverter::BcDateTimeNumber(value)));
        default:
            throw OvException::Own(OvBadSyntax);
    }
}

// --- instance sub-identifiers -------------------------------------------

std::string Join(const std::vector<uint32_t>& ids) { return OvVb::ArcsText(ids); }

void AppendBytes(std::vector<uint32_t>& ids, const std::string& bytes) {
    for (unsigned char b : bytes) ids.push_back(b);
}

void AppendCounted(std::vector<uint32_t>& ids, const std::string& bytes, bool implied) {
    // A length prefix unless the key is implied: display text "ab" gives 2.97.98, or 97.98 when
    // implied.
    if (!implied) ids.push_back(static_cast<uint32_t>(bytes.size()));
    AppendBytes(ids, bytes);
}

void AppendDoubleWords(std::vector<uint32_t>& ids, double value) {
    // Low word first. DecodedText's DoubleWords reads the same order, unlike Counter64, which puts
    // the high word first.
    const auto bits = std::bit_cast<uint64_t>(value);
    ids.push_back(static_cast<uint32_t>(bits));
    ids.push_back(static_cast<uint32_t>(bits >> 32));
}

void AppendFixedBytes(std::vector<uint32_t>& ids, const std::string& bytes, size_t count) {
    // A value shorter than count adds nothing, and a longer one is cut to count bytes.
    if (bytes.size() >= count) AppendBytes(ids, bytes.substr(0, count));
}

std::vector<uint32_t> IpAddressIds(const std::string& text) {
    std::vector<uint32_t> ids;
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(std::min<uint32_t>(OvNumberText::LeadingUInt32(text.substr(std::min(pos, text.size()))), 255));
        const size_t dot = text.find('.', pos);
        pos = dot == std::string::npos ? text.size() : dot + 1;
    }
    return ids;
}

std::vector<uint32_t> IndexIds(uint32_t syntax, const std::string& value, bool implied) {
    std::vector<uint32_t> ids;
    switch (syntax) {
        case SYN_BOOLEAN:
            ids.push_back(value == "true" ? 1 : 0);
            break;
        case SYN_INTEGER:
            // Negative integers are stored as their two's-complement word: -1 gives 4294967295,
            // and DecodedText casts it back to -1.
            ids.push_back(static_cast<uint32_t>(OvNumberText::LeadingInt32(value)));
            break;
        case SYN_COUNTER:
        case SYN_GUAGE:
        case SYN_UINTEGER:
            ids.push_back(OvNumberText::LeadingUInt32(value));
            break;
        case SYN_OCTETSTR:
        case SYN_BITSTR:
        case SYN_OPAQUE:
            AppendCounted(ids, OvHexText::ToBytes(value), implied);
            break;
        case SYN_DISPLAYSTR:
            AppendCounted(ids, value, implied);
            break;
        case SYN_NULL:
            break;
        case SYN_OBJECTID: {
            const std::vector<uint32_t> arcs = ArcsOrThrow(value);
            // Like octet strings, an object identifier gets its arc count as a prefix unless
            // implied.
            if (!implied) ids.push_back(static_cast<uint32_t>(arcs.size()));
            ids.insert(ids.end(), arcs.begin(), arcs.end());
            break;
        }
        case SYN_IPADDRESS:
        case SYN_NSAPADDR:
            ids = IpAddressIds(value);
            break;
        case SYN_TIMETICKS:
            ids.push_back(OvTimeTicks::FromText(value));
            break;
        case SYN_COUNTER64: {
            const uint64_t counter = Counter64FromText(value);
            // High word first, then low; DecodedText reads them back in the same order.
            ids.push_back(static_cast<uint32_t>(counter >> 32));
            ids.push_back(static_cast<uint32_t>(counter));
            break;
        }
        case SYN_DOUBLE:
            AppendDoubleWords(ids, OvNumberText::LeadingDouble(value));
            break;
        case SYN_BCDATETIME:
            AppendDoubleWords(ids, OvSNMPValueConverter::BcDateTimeNumber(value));
            break;
        case SYN_MACADDRESS:
            // MAC and IPv6 addresses have a fixed size and never get a length prefix, even when
            // implied.
            AppendFixedBytes(ids, OvHexText::ToBytes(value), 6);
            break;
        case SYN_IPV6ADDRESS:
            AppendFixedBytes(ids, OvHexText::ToBytes(value), 16);
            break;
        case SYN_DATETIME: {
            OvDateTime time;
            time.Parse(value);
            // Date-time bytes are appended without a length; DecodedText reads back
            // OvDateTime::ByteCount of them.
            AppendBytes(ids, time.ToBytes());
            break;
        }
        default:
            throw OvException::Own(OvBadSyntax);
    }
    return ids;
}

// Reads sub-identifiers from the front of a dotted suffix. A component's
// leading digits are its value (saturating); a missing one reads as 0.
class SuffixReader {
public:
    // Only a reference is kept, so the suffix string must outlive the reader.
    explicit SuffixReader(const std::string& suffix) : text_(suffix) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    uint32_t Next() {
        // Past the end every read gives 0, so a short suffix decodes its missing parts as zeros.
        if (AtEnd()) return 0;
        const size_t dot = text_.find('.', pos_);
        const size_t end = dot == std::string::npos ? text_.size() : dot;
        // Only the component's leading digits count: "12abc" gives 12 and an empty component gives
        // 0.
        const uint64_t value = OvNumberText::LeadingUInt64(std::string_view(text_).substr(pos_, end - pos_));
        pos_ = dot == std::string::npos ? text_.size() : dot + 1;
        // Components above the 32-bit range clamp; "5000000000" gives 4294967295.
        return static_cast<uint32_t>(std::min<uint64_t>(value, UINT32_MAX));
    }

    std::string Bytes(uint64_t count) {
        std::string bytes;
        // Each component keeps only its low byte, so 300 gives 44. Reading stops early at the end,
        // which can leave fewer than count bytes.
        for (uint64_t i = 0; i < count && !AtEnd(); ++i) bytes.push_back(static_cast<char>(Next() & 0xFF));
        return bytes;
    }

    std::string RemainingBytes() { return Bytes(UINT64_MAX); }

    std::string Rest() const { return AtEnd() ? "" : text_.substr(pos_); }

    double DoubleWords() {
        // The two words are read in separate statements to fix their order, low word first as
        // AppendDoubleWords wrote them.
        const uint64_t low = Next();
        const uint64_t high = Next();
        return std::bit_cast<double>(high << 32 | low);
    }

private:
    const std::string& text_;
    size_t pos_ = 0;
};

std::string CountedBytes(SuffixReader& reader, bool implied) {
    return implied ? reader.RemainingBytes() : reader.Bytes(reader.Next());
}

std::string DecodedText(uint32_t syntax, SuffixReader& reader, bool implied) {
    switch (syntax) {
        case SYN_BOOLEAN:
            return reader.Next() != 0 ? "true" : "false";
        case SYN_INTEGER:
            return std::to_string(static_cast<int32_t>(reader.Next()));
        case SYN_COUNTER:
        case SYN_GUAGE:
        case SYN_UINTEGER:
            return std::to_string(reader.Next());
        case SYN_TIMETICKS:
            return OvTimeTicks::ToText(reader.Next());
        case SYN_COUNTER64: {
            // The high word is read in its own statement because the order in which the operands
            // of | are evaluated is unspecified.
            const uint64_t high = reader.Next();
            return std::to_string(high << 32 | reader.Next());
        }
        case SYN_DOUBLE:
            return OvNumberText::DoubleText(reader.DoubleWords());
        case SYN_BCDATETIME:
            return OvSNMPValueConverter::BcDateTimeText(reader.DoubleWords());
        case SYN_OCTETSTR:
        case SYN_BITSTR:
        case SYN_OPAQUE:
            return OvHexText::FromBytes(CountedBytes(reader, implied));
        case SYN_DISPLAYSTR:
            return CountedBytes(reader, implied);
        case SYN_IPV6ADDRESS:
            // A non-implied IPv6 key always takes 16 components. An implied one takes all that
            // remain, matching the encoder, which wrote 16 bytes with no prefix.
            return OvHexText::FromBytes(implied ? reader.RemainingBytes() : reader.Bytes(16));
        case SYN_MACADDRESS:
            return OvHexText::FromBytes(reader.Bytes(6));
        case SYN_OBJECTID: {
            std::vector<uint32_t> arcs;
            // An implied key reads every remaining component; otherwise the first component is the
            // arc count.
            const uint64_t count = implied ? UINT64_MAX : reader.Next();
            for (uint64_t i = 0; i < count && !reader.AtEnd(); ++i) arcs.push_back(reader.Next());
            return OvVb::ArcsText(arcs);
        }
        case SYN_IPADDRESS:
        case SYN_NSAPADDR: {
            std::vector<uint32_t> quad;
            // Each part keeps its low byte, and missing parts read as 0.
            for (int i = 0; i < 4; ++i) quad.push_back(reader.Next() & 0xFF);
            return Join(quad);
        }
        case SYN_DATETIME: {
            std::string bytes;
            // Always consumes ByteCount components, padding with zeros past the end of the suffix.
            for (size_t i = 0; i < OvDateTime::ByteCount; ++i) bytes.push_back(static_cast<char>(reader.Next() & 0xFF));
            OvDateTime time;
            time.FromBytes(bytes);
            return time.ToText();
        }
        case SYN_NULL:
            // NULL consumes no components.
            return OV_NULL_VALUE;
        default:
            throw OvException::Own(OvBadSyntax);
    }
}

bool IsLastAndImplied(const OvSNMPVarList& list, int index) {
    // Only the final key of the list can be implied.
    return index == list.KeyCount - 1 && list.IsImplied(index);
}

}  // namespace

void OvSNMPValueConverter::ValueFromVb(OvSNMPVarList& list, int index, const OvVb& vb) {
    OvSNMPVarItem& item = list.Item(index);
    // The stored value is the display text, after option mapping, or OV_NULL_VALUE when the
    // binding does not fit.
    item.Value = WithOptions(item, ReceivedText(item.Syntax, vb));
}

void OvSNMPValueConverter::ValueToVb(const OvSNMPVarList& list, int index, OvVb& vb) {
    const OvSNMPVarItem& item = list.Item(index);
    RequireTransferable(item.Syntax);
    const std::string value = WithoutOptions(item);
    // The syntax is checked first, so OV_NULL_VALUE sends a NULL binding only for a transferable
    // syntax.
    if (value == OV_NULL_VALUE) return vb.SetNull();
    FillBinding(item.Syntax, value, vb);
}

std::string OvSNMPValueConverter::EncodeIndex(const OvSNMPVarList& list, int index) {
    const OvSNMPVarItem& item = list.Item(index);
    return Join(IndexIds(item.Syntax, WithoutOptions(item), IsLastAndImplied(list, index)));
}

std::string OvSNMPValueConverter::DecodeIndex(OvSNMPVarList& list, int index, const std::string& suffix) {
    OvSNMPVarItem& item = list.Item(index);
    SuffixReader reader(suffix);
    const std::string text = DecodedText(item.Syntax, reader, IsLastAndImplied(list, index));
    item.Value = WithOptions(item, text);
    // The unread part of the suffix, to be decoded by the next key.
    return reader.Rest();
}

double OvSNMPValueConverter::DoubleFromBytes(const std::string& bytes) {
    uint64_t bits = 0;
    // Little-endian. Missing bytes are zero and bytes past the eighth are ignored, so
    // DoubleToBytes output reads back exactly.
    for (size_t i = 0; i < 8 && i < bytes.size(); ++i)
        bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

std::string OvSNMPValueConverter::DoubleToBytes(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    std::string bytes(8, '\0');
    for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
    return bytes;
}

double OvSNMPValueConverter::BcDateTimeNumber(const std::string& text) {
    double number = 0;
    // A text the calendar cannot parse gives 0.0.
    return OvCalendar::FromText(text, number) ? number : 0.0;
}

std::string OvSNMPValueConverter::BcDateTimeText(double number) {
    // Numbers outside the calendar's range show as OV_NULL_VALUE.
    return OvCalendar::IsInRange(number) ? OvCalendar::ToText(number) : OV_NULL_VALUE;
}
