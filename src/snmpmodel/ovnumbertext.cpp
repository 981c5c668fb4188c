/*
 * Reads numbers from the front of a text in a lenient way: leading blanks are skipped, an optional
 * sign is taken, and digits are read up to the first other character. Out-of-range results are
 * clamped to the target type instead of reported. ReadDigits saturates at the uint64 maximum,
 * SignedFromMagnitude clamps that to int64, and the 32-bit readers clamp the int64 again. The file
 * also formats doubles with an "E" exponent and truncates doubles into integer ranges.
 */
#include "ovnumbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::string_view SkipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return text.substr(i);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads unsigned digits from the front of text into a saturated value;
// returns the number of characters read.
size_t ReadDigits(std::string_view text, uint64_t& value) {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    value = 0;
    size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        // value * 10 + digit fits exactly when value <= (kMax - digit) / 10. Once the value
        // saturates it stays at kMax, because kMax is above every such bound.
        value = (value > (kMax - digit) / 10) ? kMax : value * 10 + digit;
    }
    return i;
}

int64_t SignedFromMagnitude(bool negative, uint64_t magnitude) {
    constexpr uint64_t kLimit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (!negative) return magnitude > kLimit ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(magnitude);
    // A magnitude of exactly 2^63 exceeds kLimit and yields INT64_MIN, which is its true value;
    // any larger magnitude clamps there too.
    return magnitude > kLimit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
}

// For a decimal token beyond the range of double: whether its magnitude is
// too large (rather than too small).
bool Overflows(std::string_view token) {
    // Called only for tokens that from_chars rejected as out of range, to decide between infinity
    // and a signed zero.
    if (!token.empty() && (token[0] == '-' || token[0] == '+')) token.remove_prefix(1);
    const size_t e = token.find_first_of("eE");
    const std::string_view mantissa = token.substr(0, e);
    // Clamped so that adding the digit position cannot overflow.
    constexpr int64_t kExponentLimit = 1'000'000'000;
    const int64_t exponent =
        e == std::string_view::npos
            ? 0
            : std::clamp<int64_t>(OvNumberText::LeadingInt64(token.substr(e + 1)), -kExponentLimit, kExponentLimit);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstSignificant = mantissa.find_first_of("123456789");
    // A mantissa with no nonzero digit is zero, so it counts as too small rather than too large.
    if (firstSignificant == std::string_view::npos) return false;
    // Position of the leading digit relative to the decimal point.
    const int64_t magnitude = firstSignificant < point ? static_cast<int64_t>(point - firstSignificant)
                                                       : -static_cast<int64_t>(firstSignificant - point - 1);
    // The decimal exponent of the leading digit plus the written exponent. For "123.4e5": point 3,
    // first significant 0, magnitude 3, and 3 + 5 > 0 overflows. For "0.001e-400": magnitude -(4 -
    // 1 - 1) = -2, and -2 - 400 <= 0 underflows.
    return magnitude + exponent > 0;
}

}  // namespace

int64_t OvNumberText::LeadingInt64(std::string_view text) {
    text = SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    ReadDigits(text, magnitude);
    return SignedFromMagnitude(negative, magnitude);
}

int32_t OvNumberText::LeadingInt32(std::string_view text) {
    const int64_t value = LeadingInt64(text);
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

uint32_t OvNumberText::LeadingUInt32(std::string_view text) {
    const int64_t value = LeadingInt64(text);
    // Negative texts clamp to 0, so "-5" gives 0; "5000000000" gives 4294967295.
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

uint64_t OvNumberText::LeadingUInt64(std::string_view text) {
    text = SkipBlanks(text);
    // Only '+' is stripped. A '-' stops ReadDigits at once, so negative texts give 0.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    uint64_t value = 0;
    ReadDigits(text, value);
    return value;
}

double OvNumberText::LeadingDouble(std::string_view text) {
    text = SkipBlanks(text);
    // std::from_chars does not accept a leading '+', though it accepts '-'.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // text is non-empty here, because from_chars reports out-of-range only after matching a
        // number.
        const bool negative = text[0] == '-';
        // Only the characters from_chars consumed are examined, so any trailing text does not
        // affect the decision.
        if (!Overflows(std::string_view(text.data(), static_cast<size_t>(end - text.data()))))
            return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    // A text with no number at the front, such as "abc", gives 0.0.
    return error == std::errc() ? value : 0.0;
}

bool OvNumberText::ParseWholeInt64(std::string_view text, int64_t& value) {
    // Stricter than LeadingInt64: no blanks are skipped, and the whole rest must be digits. "",
    // "-", "12a" and " 12" fail and leave value untouched, while overlong digit runs clamp rather
    // than fail.
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    uint64_t magnitude = 0;
    const size_t read = ReadDigits(text, magnitude);
    if (read == 0 || read != text.size()) return false;
    value = SignedFromMagnitude(negative, magnitude);
    return true;
}

std::string OvNumberText::DoubleText(double value) {
    char buffer[64];
    // Fifteen significant digits in general format. The exponent is then rewritten without '+' or
    // leading zeros, so 1e20 ("1e+20") becomes "1E20" and 1.5e-7 ("1.5e-07") becomes "1.5E-7".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    // Skips the sign and any leading zeros; an exponent made only of those characters becomes "0".
    const size_t digits = exponent.find_first_not_of("+-0");
    return text.substr(0, e) + "E" + (negative ? "-" : "") +
           (digits == std::string::npos ? "0" : exponent.substr(digits));
}

int64_t OvNumberText::TruncateToRange(double value, int64_t minimum, int64_t maximum) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    // The bounds are compared as doubles, so infinities and values beyond the range clamp before
    // the integer cast. static_cast<double>(INT64_MAX) rounds up to 2^63, which makes the >= test
    // catch every value the cast could not hold.
    if (truncated <= static_cast<double>(minimum)) return minimum;
    if (truncated >= static_cast<double>(maximum)) return maximum;
    return static_cast<int64_t>(truncated);
}

uint64_t OvNumberText::TruncateToUInt64(double value) {
    if (std::isnan(value) || value <= 0) return 0;
    // 2^64 and above saturate. Every double below it fits, and the cast drops the fraction.
    if (value >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(value);
}
