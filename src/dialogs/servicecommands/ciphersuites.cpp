/*
 * Converts the enabled state of the four SSL cipher suites to and from the two hex digits of one
 * octet. Suite 0 is bit 3 of the high nibble and suite 3 is bit 0.
 */
#include "ciphersuites.h"

#include "inputchecks.h"

namespace {

constexpr int kOctetDigits = 2;
constexpr int kNibbleBits = 4;

// Suite n (from 0) is bit 3 - n of the nibble.
int SuiteBit(int suite) { return 1 << (kNibbleBits - 1 - suite); }

}  // namespace

// Only the first character is read. Suites 0 and 2 enabled come from "A0": nibble 10 has bits 8
// and 2 set.
std::optional<CipherSuites> DecodeCipherSuites(const QString& text) {
    if (text.size() != kOctetDigits || !CheckHexText(text.left(1), 1)) return std::nullopt;
    const int nibble = text.left(1).toInt(nullptr, 16);
    CipherSuites suites{};
    for (int suite = 0; suite < CipherSuiteCount; ++suite) suites[suite] = (nibble & SuiteBit(suite)) != 0;
    return suites;
}

QString EncodeCipherSuites(const CipherSuites& suites) {
    int nibble = 0;
    for (int suite = 0; suite < CipherSuiteCount; ++suite)
        if (suites[suite]) nibble |= SuiteBit(suite);
    // For example, suites 0 and 2 give nibble 8 | 2 = 10, which becomes "A0".
    return QString::number(nibble, 16).toUpper() + QLatin1Char('0');
}
