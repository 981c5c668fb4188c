#pragma once

#include <QString>

#include <optional>

// The points of the switch's summer-time rules, each kept as a short octet
// string and shown as its hex digits. A repeating point (six octets) names
// a week of a month, a day of that week, the month and a time of day; an
// annual point (four octets) a day of a month and a time of day. Weeks,
// weekdays and months are the indexes of the dialog's choices.

struct RepeatingPoint {
    int Week;     // 0 last, 1 1st, 2 2nd, 3 3rd, 4 4th
    int Weekday;  // 0 Sun ... 6 Sat; two octets, the most significant first
    int Month;    // 0 none, 1 Jan ... 12 Dec
    int Hour;
    int Minute;
    bool operator==(const RepeatingPoint&) const = default;
};

struct AnnualPoint {
    int Day;
    int Month;  // 0 none, 1 Jan ... 12 Dec
    int Hour;
    int Minute;
    bool operator==(const AnnualPoint&) const = default;
};

// Upper-case hex digits, or nothing when the point cannot be kept: a time
// outside the day, or a week, weekday or month that was not chosen.
std::optional<QString> EncodeRepeatingPoint(const RepeatingPoint& point);
std::optional<QString> EncodeAnnualPoint(const AnnualPoint& point);
// The point of exactly as many hex digits (either case) as its form has.
std::optional<RepeatingPoint> DecodeRepeatingPoint(const QString& hex);
std::optional<AnnualPoint> DecodeAnnualPoint(const QString& hex);

// The offsets the switch's clock can move by, in minutes: 30, 60, 90 and 120.
bool IsSummerTimeOffset(int minutes);

// The days of a month: 0 for "none", 28 for February.
int MonthLength(int month);
// The day is one the point's month has.
bool DayFitsMonth(const AnnualPoint& point);
