/*
 * Checks how a counter's rate per second is derived from two text readings taken some seconds
 * apart, and how that rate is shown as text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "counterrate.h"

namespace {

struct RateCase {
    const char* name;
    const char* previous;
    const char* current;
    double seconds;
    std::optional<double> rate;
};

// A rate only where the two readings say how far the counter went.
TEST(CounterRate, IsTheGainPerSecondAndNoneWhereTheReadingsCannotTellIt) {
    // Worked values: (1500 − 1000) / 2 = 250, and (13 − 10) / 0.5 = 6. A drop in the reading gives
    // no rate rather than a guessed one, whether the counter wrapped or was reset. The same holds
    // for text that is not an unsigned 64-bit number, for markers such as (NULL), and for a time
    // span of zero or less.
    const RateCase cases[] = {
        {"gain", "1000", "1500", 2.0, 250.0},
        {"no gain", "77", "77", 5.0, 0.0},
        {"part of a second", "10", "13", 0.5, 6.0},
        {"64-bit counter near its top", "18446744073709551000", "18446744073709551600", 3.0, 200.0},
        {"32-bit counter past 2^32 as a Counter64", "4294967000", "4294968296", 1.0, 1296.0},
        {"wrapped", "4294967000", "200", 1.0, std::nullopt},
        {"reset", "123456", "0", 1.0, std::nullopt},
        {"no value before", "(NULL)", "10", 1.0, std::nullopt},
        {"column ended", "10", "(NOTDONE)", 1.0, std::nullopt},
        {"empty", "", "10", 1.0, std::nullopt},
        {"not a number", "12a", "15", 1.0, std::nullopt},
        {"negative text", "-5", "15", 1.0, std::nullopt},
        {"beyond 64 bits", "1", "18446744073709551616", 1.0, std::nullopt},
        {"no time passed", "10", "20", 0.0, std::nullopt},
        {"clock went back", "10", "20", -1.0, std::nullopt},
    };
    for (const RateCase& c : cases) {
        const std::optional<double> rate = CounterRate::PerSecond(c.previous, c.current, c.seconds);
        // ASSERT stops the case here, so *rate is never read from an empty optional.
        ASSERT_EQ(rate.has_value(), c.rate.has_value()) << c.name;
        if (rate) {
            EXPECT_DOUBLE_EQ(*rate, *c.rate) << c.name;
        }
    }
}

TEST(CounterRate, ShowsOneDecimalOrNothing) {
    // One decimal is kept: 12.54 shows as 12.5, and no rate shows as empty text.
    EXPECT_EQ(CounterRate::Text(12.54), "12.5");
    EXPECT_EQ(CounterRate::Text(0.0), "0.0");
    EXPECT_EQ(CounterRate::Text(1234567.0), "1234567.0");
    EXPECT_EQ(CounterRate::Text(std::nullopt), "");
}

}  // namespace
