/*
 * Turns the first octet of a bit string from hex text into a list of bit names and back, with up
 * to eight names per list from the most significant bit down. TextOf reads the octet from the
 * leading hex digits; HexOf sets the bit of each name it finds in the text. Both return the two
 * marker strings unchanged.
 */
#include "lldpbitnames.h"

#include <cctype>
#include <cstdio>

#include "ovhextext.h"

namespace {

bool IsMarker(const std::string& text) { return text == "(NULL)" || text == "(NOTDONE)"; }

// The first octet of the leading hexadecimal digits of text; 0 without any.
unsigned FirstOctet(const std::string& text) {
    // For "2800" the four hex digits give the bytes 28 00, and 0x28 is returned; text that starts
    // with no hex digit gives 0.
    size_t digits = 0;
    while (digits < text.size() && std::isxdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    const std::string bytes = OvHexText::ToBytes(std::string_view(text).substr(0, digits));
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

// Bit 0 is 0x80 and bit 7 is 0x01.
unsigned Mask(int bit) { return 0x80u >> bit; }

}  // namespace

const LldpBitNames LldpBitNames::SystemCapabilities({"other", "repeater", "bridge", "wlanAccessPoint", "router",
                                                     "telephone", "docsisCableDevice", "stationOnly"});
// Four names: bits 4 to 7 are value-initialized to nullptr, so they are never listed or set.
const LldpBitNames LldpBitNames::BasicTlvs({"Port Description", "System Name", "System Description",
                                            "System Capabilities"});
const LldpBitNames LldpBitNames::Dot3Tlvs({"macPhyConfigStatus", "powerViaMDI", "linkAggregation", "maxFrameSize"});
const LldpBitNames LldpBitNames::LinkAggregationStatus({"aggCapable", "aggEnabled"});

std::string LldpBitNames::TextOf(const std::string& hex) const {
    if (IsMarker(hex)) return hex;
    const unsigned octet = FirstOctet(hex);
    std::string text = " ";
    for (int bit = 0; bit < 8; ++bit) {
        // For Dot3Tlvs, 0x50 sets bits 1 and 3 and reads " powerViaMDI,maxFrameSize"; because of
        // the leading blank, a comma is added only once the text is longer than one character.
        if (!(octet & Mask(bit)) || !Name(bit)) continue;
        if (text.size() > 1) text += ',';
        text += Name(bit);
    }
    return text;
}

std::string LldpBitNames::HexOf(const std::string& text) const {
    if (IsMarker(text)) return text;
    unsigned octet = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (Name(bit) && text.find(Name(bit)) != std::string::npos) octet |= Mask(bit);
    // At most two hex digits, as the octet stays below 0x100, plus the terminator.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%X", octet);
    return hex;
}
