/*
 * Checks how LldpBitNames turns an LLDP bit string, given as hex text, into the names of its set
 * bits and back. Bits count from the most significant bit of the first octet. In
 * SystemCapabilities, 0x80 is other, 0x20 is bridge and 0x08 is router, so "28" reads "
 * bridge,router". Reading through TextOf is checked against table entries. Writing through HexOf
 * is checked directly and by a round trip over every choice of the four upper bits.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "lldpbitnames.h"

namespace {

// One case of TextOf: which static name table is used, the hex as the switch sends it, and the
// text expected back.
struct Reading {
    const LldpBitNames* names;
    const char* hex;
    const char* text;
};

// Lets gtest show a failing case by its hex text.
void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.hex << '"'; }

class BitNamesReading : public ::testing::TestWithParam<Reading> {};

TEST_P(BitNamesReading, ShowsTheNamesOfTheSetBitsAfterABlank) {
    // Text that is not hex, such as the "(NOTDONE)" and "(NULL)" markers, comes back unchanged.
    // "0a" is 0x08 router plus 0x02 docsisCableDevice. "3F" sets only bits 2 to 7 of
    // LinkAggregationStatus, which have no names, so only the blank is left.
    EXPECT_EQ(GetParam().names->TextOf(GetParam().hex), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Octets, BitNamesReading,
    ::testing::Values(Reading{&LldpBitNames::SystemCapabilities, "28", " bridge,router"},
                      Reading{&LldpBitNames::SystemCapabilities, "00", " "},
                      Reading{&LldpBitNames::SystemCapabilities, "FF",
                              " other,repeater,bridge,wlanAccessPoint,router,telephone,docsisCableDevice,stationOnly"},
                      Reading{&LldpBitNames::SystemCapabilities, "0a", " router,docsisCableDevice"},
                      // Bits are numbered from the first octet of a longer string, not from its last.
                      Reading{&LldpBitNames::SystemCapabilities, "2800", " bridge,router"},
                      // A value written back without its leading zero, read as the agent reads it.
                      Reading{&LldpBitNames::SystemCapabilities, "8", " router"},
                      Reading{&LldpBitNames::SystemCapabilities, "", " "},
                      Reading{&LldpBitNames::LinkAggregationStatus, "C0", " aggCapable,aggEnabled"},
                      Reading{&LldpBitNames::LinkAggregationStatus, "80", " aggCapable"},
                      // Bits without a name show nothing.
                      Reading{&LldpBitNames::LinkAggregationStatus, "3F", " "},
                      Reading{&LldpBitNames::BasicTlvs, "D0", " Port Description,System Name,System Capabilities"},
                      Reading{&LldpBitNames::Dot3Tlvs, "B0", " macPhyConfigStatus,linkAggregation,maxFrameSize"},
                      // The markers of no value are no hex text.
                      Reading{&LldpBitNames::SystemCapabilities, "(NOTDONE)", "(NOTDONE)"},
                      Reading{&LldpBitNames::SystemCapabilities, "(NULL)", "(NULL)"}));

TEST(BitNamesWriting, TheCheckedTlvNamesGiveTheHexOfTheirBitsWithoutLeadingZeros) {
    const LldpBitNames& tlvs = LldpBitNames::BasicTlvs;
    // System Name is 0x40 and System Capabilities is 0x10, which gives 0x50. An empty choice gives
    // "0", not "00".
    EXPECT_EQ(tlvs.HexOf(" System Name,System Capabilities"), "50");
    EXPECT_EQ(tlvs.HexOf(" Port Description,System Name,System Description,System Capabilities"), "F0");
    EXPECT_EQ(tlvs.HexOf(" "), "0");
    EXPECT_EQ(tlvs.HexOf(""), "0");
    // A name anywhere in the text counts, in any order.
    EXPECT_EQ(tlvs.HexOf("System Capabilities, Port Description"), "90");
    EXPECT_EQ(tlvs.HexOf("(NULL)"), "(NULL)");
    EXPECT_EQ(LldpBitNames::Dot3Tlvs.HexOf(" linkAggregation"), "20");
    EXPECT_EQ(LldpBitNames::Dot3Tlvs.HexOf(" macPhyConfigStatus,powerViaMDI,linkAggregation,maxFrameSize"), "F0");
}

TEST(BitNamesWriting, EveryChoiceOfTlvsReadsBackAsItWasWritten) {
    for (const LldpBitNames* names : {&LldpBitNames::BasicTlvs, &LldpBitNames::Dot3Tlvs}) {
        // The octet runs 0x00, 0x10 up to 0xF0, so it covers each of the 16 choices of the four
        // named bits. "%X" writes them as "0", "10" … "F0", in the unpadded form HexOf is expected
        // to give. The three chars of hex hold the longest of these, two digits and the
        // terminator.
        for (unsigned octet = 0; octet < 0x100; octet += 0x10) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%X", octet);
            EXPECT_EQ(names->HexOf(names->TextOf(hex)), hex);
        }
    }
}

}  // namespace
