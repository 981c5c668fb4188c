#pragma once

#include <QString>

#include <array>
#include <optional>

// The SSL cipher suites the switch offers, each enabled or not, kept as the
// high nibble of one octet (the first suite its most significant bit) and
// shown as the octet's two hex digits; the low nibble is unused.
inline constexpr int CipherSuiteCount = 4;
using CipherSuites = std::array<bool, CipherSuiteCount>;

// The suites of a text of two characters whose first is a hex digit of
// either case; nothing for any other text.
std::optional<CipherSuites> DecodeCipherSuites(const QString& text);
// Two upper-case hex digits, the low one 0.
QString EncodeCipherSuites(const CipherSuites& suites);
