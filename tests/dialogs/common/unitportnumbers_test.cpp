/*
 * Tests the mapping between unit/port pairs and stack-wide port numbers, 64 numbers per unit: unit
 * 2 port 6 is 64 + 6 = 70, and 0 maps back to unit 0 port 0. Also checks which ports a stack of up
 * to 12 units accepts.
 */
#include <gtest/gtest.h>

#include "unitportnumbers.h"

namespace {

TEST(UnitPortNumbers, EachUnitHasSixtyFourNumbers) {
    const struct {
        UnitPort port;
        int number;
    } cases[] = {{{1, 1}, 1}, {{1, 28}, 28}, {{1, 64}, 64}, {{2, 1}, 65}, {{2, 6}, 70}, {{12, 64}, 768}};
    for (const auto& c : cases) {
        EXPECT_EQ(StackPortNumber(c.port), c.number) << c.number;
        EXPECT_EQ(UnitPortOf(c.number), c.port) << c.number;
    }
    EXPECT_EQ(UnitPortOf(0), (UnitPort{0, 0}));
}

TEST(UnitPortNumbers, APortOfTheStackIsOneItsUnitHas) {
    // Only unit 1's count is given; unit numbers outside 1 to 12 and port 0 are refused.
    const UnitPortCounts counts = {{1, 28}};
    const struct {
        UnitPort port;
        bool valid;
    } cases[] = {
        {{1, 1}, true},
        {{1, 28}, true},
        {{1, 29}, false},
        {{1, 0}, false},
        {{0, 1}, false},
        {{13, 1}, false},
        {{-1, 5}, false},
        // A unit the dialog does not know has 50 ports.
        {{2, 50}, true},
        {{12, 50}, true},
        {{2, 51}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPortOfStack(c.port, counts), c.valid) << c.port.Unit << "/" << c.port.Port;
}

}  // namespace
