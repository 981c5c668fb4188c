#pragma once

#include <optional>
#include <string>
#include <string_view>

// The rate of a counter between two readings. A counter that went down
// has wrapped or was reset (the agent restarted, someone cleared it): how
// far it really went cannot be told, so it has no rate rather than a
// wrong one.
class CounterRate {
public:
    // Per second from previous to current over seconds; none when either
    // text is no counter value, the counter went down, or no time passed.
    static std::optional<double> PerSecond(std::string_view previous, std::string_view current, double seconds);
    // The rate as shown: one decimal ("12.5"), or empty for none.
    static std::string Text(std::optional<double> rate);
};
