/*
 * Turns two decimal counter readings and the seconds between them into a per-second rate, and
 * formats that rate for display.
 */
#include "counterrate.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

std::optional<uint64_t> CounterValue(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, signs, spaces, trailing characters, and values beyond uint64_t, which
    // from_chars reports as out of range. For example, "12a" has no value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> CounterRate::PerSecond(std::string_view previous, std::string_view current, double seconds) {
    const std::optional<uint64_t> before = CounterValue(previous);
    const std::optional<uint64_t> now = CounterValue(current);
    // The negated comparison also rejects a NaN interval. For example, "1000" to "1250" over 20
    // seconds gives 12.5.
    if (!before || !now || *now < *before || !(seconds > 0)) return std::nullopt;
    return static_cast<double>(*now - *before) / seconds;
}

std::string CounterRate::Text(std::optional<double> rate) {
    if (!rate) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", *rate);
    return text;
}
