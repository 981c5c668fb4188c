/*
 * Checks that the four cipher-suite flags map onto the high hex digit of a two-character octet,
 * with the first flag on its top bit. Decoding must refuse text that is not two characters
 * starting with a hex digit. For example A0 is binary 1010 in the high digit, so flags one and
 * three are set.
 */
#include <gtest/gtest.h>

#include "ciphersuites.h"

namespace {

TEST(CipherSuites, TheHighNibbleCarriesTheSuitesInOrder) {
    const struct {
        CipherSuites suites;
        const char* octet;
    } cases[] = {
        {{true, true, true, true}, "F0"},    {{true, false, true, false}, "A0"},   {{true, false, false, false}, "80"},
        {{false, false, false, true}, "10"}, {{false, false, false, false}, "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octet);
        EXPECT_EQ(EncodeCipherSuites(c.suites), QString::fromLatin1(c.octet));
        EXPECT_EQ(DecodeCipherSuites(QString::fromLatin1(c.octet)), c.suites);
    }
}

TEST(CipherSuites, ReadsTheFirstDigitOfAnyTwoCharacters) {
    // The low nibble is no suite's, and a digit of either case counts.
    EXPECT_EQ(DecodeCipherSuites("5F"), (CipherSuites{false, true, false, true}));
    // c counts like C (1100), and the z after it is not checked.
    EXPECT_EQ(DecodeCipherSuites("cz"), (CipherSuites{true, true, false, false}));
    // A wrong length, a non-hex first character, a space or a sign each give no result.
    for (const char* text : {"", "A", "A00", "G0", " 0", "-0"})
        EXPECT_FALSE(DecodeCipherSuites(QString::fromLatin1(text))) << '"' << text << '"';
}

}  // namespace
