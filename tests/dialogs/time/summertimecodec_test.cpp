/*
 * Tests the summer-time codec both ways: repeating and annual points encode to fixed-length hex
 * strings and decode back to equal points. The tests also cover refusal of out-of-range or
 * unchosen fields, refusal of texts of the wrong length or with non-hex characters, day-of-month
 * checks and the allowed offsets.
 */
#include <gtest/gtest.h>

#include "summertimecodec.h"

namespace {

TEST(SummerTimeCodec, RepeatingPointsTravelBothWays) {
    const struct {
        RepeatingPoint point;
        const char* hex;
    } cases[] = {
        {{0, 0, 3, 2, 0}, "000000030200"},    // the last Sunday of March at 02:00
        {{1, 6, 10, 3, 30}, "0100060A031E"},  // the 1st Saturday of October at 03:30
        {{4, 3, 12, 23, 59}, "0400030C173B"},
    };
    // In every case each field appears as a two-digit uppercase hex octet in field order, with a
    // 00 octet after the week: {4,3,12,23,59} gives 04 00 03 0C 17 3B.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(EncodeRepeatingPoint(c.point), QString::fromLatin1(c.hex));
        EXPECT_EQ(DecodeRepeatingPoint(QString::fromLatin1(c.hex)), c.point);
        // Decoding accepts lowercase hex as well, though encoding always yields uppercase.
        EXPECT_EQ(DecodeRepeatingPoint(QString::fromLatin1(c.hex).toLower()), c.point);
    }
}

TEST(SummerTimeCodec, AnnualPointsTravelBothWays) {
    const struct {
        AnnualPoint point;
        const char* hex;
    } cases[] = {
        {{28, 2, 23, 59}, "1C02173B"},
        {{1, 4, 2, 0}, "01040200"},
        {{31, 12, 0, 0}, "1F0C0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(EncodeAnnualPoint(c.point), QString::fromLatin1(c.hex));
        EXPECT_EQ(DecodeAnnualPoint(QString::fromLatin1(c.hex)), c.point);
    }
}

TEST(SummerTimeCodec, PointsOutsideTheDayOrWithoutAChoiceDoNotEncode) {
    const RepeatingPoint repeating[] = {
        {0, 0, 3, 24, 0},
        {0, 0, 3, 2, 60},
        {0, 0, 3, -1, 0},
        {0, 0, 3, 2, -1},
        // A week, weekday or month that was not chosen.
        {-1, 0, 3, 2, 0},
        {0, -1, 3, 2, 0},
        {0, 0, -1, 2, 0},
    };
    // An encode that fails yields a value testing false; the streamed fields name the point that
    // was wrongly accepted.
    for (const RepeatingPoint& point : repeating)
        EXPECT_FALSE(EncodeRepeatingPoint(point))
            << point.Week << " " << point.Weekday << " " << point.Month << " " << point.Hour << ":" << point.Minute;
    // Day 32, hour 24 and minute 60 are each one past the largest accepted value, and -1 marks an
    // unchosen day or month.
    const AnnualPoint annual[] = {{32, 1, 0, 0}, {1, 1, 24, 0}, {1, 1, 0, 60}, {-1, 1, 0, 0}, {1, -1, 0, 0}};
    for (const AnnualPoint& point : annual)
        EXPECT_FALSE(EncodeAnnualPoint(point))
            << point.Day << " " << point.Month << " " << point.Hour << ":" << point.Minute;
}

TEST(SummerTimeCodec, OnlyTextsOfTheRightLengthOfHexDigitsDecode) {
    // The repeating texts are 10, 12 or 14 characters long, or contain a sign, space, 'x' or 'G',
    // so length alone does not make a text valid.
    for (const char* text : {"", "0000000302", "00000003020000", "00000003020G", "0000-0030200", "+00000030200",
                             "000x06030200", "00 000030200"})
        EXPECT_FALSE(DecodeRepeatingPoint(QString::fromLatin1(text))) << text;
    for (const char* text : {"", "1C0217", "1C02173B00", "1C02173Z", "+C02173B"})
        EXPECT_FALSE(DecodeAnnualPoint(QString::fromLatin1(text))) << text;
}

TEST(SummerTimeCodec, AnnualDaysFitTheirMonth) {
    const struct {
        AnnualPoint point;
        bool fits;
    } cases[] = {
        {{28, 2, 0, 0}, true},  {{29, 2, 0, 0}, false}, {{30, 4, 0, 0}, true},
        {{31, 4, 0, 0}, false}, {{31, 1, 0, 0}, true},  {{31, 12, 0, 0}, true},
        {{30, 11, 0, 0}, true}, {{31, 9, 0, 0}, false}, {{1, 0, 0, 0}, false},  // "none" has no days
    };
    // February is held to 28 days, so 29/2 fails, and month 0 fits no day at all.
    for (const auto& c : cases) EXPECT_EQ(DayFitsMonth(c.point), c.fits) << c.point.Day << "/" << c.point.Month;
}

TEST(SummerTimeCodec, OffsetsAreHalfHoursUpToTwoHours) {
    for (int minutes : {30, 60, 90, 120}) EXPECT_TRUE(IsSummerTimeOffset(minutes)) << minutes;
    // Accepted offsets are positive multiples of 30 minutes up to 120; 0, 150 and a negative half
    // hour are refused.
    for (int minutes : {0, 29, 45, 61, 150, -30}) EXPECT_FALSE(IsSummerTimeOffset(minutes)) << minutes;
}

}  // namespace
