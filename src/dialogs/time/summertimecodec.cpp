/*
 * Converts summer-time points between their fields and the hex text of their octets, and checks
 * offsets and month lengths. Encoding first checks each field's range, then writes each field as
 * fixed-width upper-case hex. Decoding accepts only the exact digit count and splits the text by
 * field widths; it checks digits, not ranges.
 */
#include "summertimecodec.h"

#include <array>

#include "inputchecks.h"

namespace {

constexpr int kWeeks = 5;
constexpr int kWeekdays = 7;
constexpr int kMonths = 13;  // "none" and the twelve
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kMaxDay = 31;
// Index 0 is "none" with length 0, and February always has 28 days.
constexpr std::array<int, kMonths> kMonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The field widths in hex digits, in the order the octets hold them.
constexpr std::array<int, 5> kRepeatingFields = {2, 4, 2, 2, 2};
// Day, month, hour and minute: four octets, eight digits in all.
constexpr std::array<int, 4> kAnnualFields = {2, 2, 2, 2};

// Half-open range: 0 up to count minus one, so negative values fail.
bool Within(int value, int count) { return value >= 0 && value < count; }

bool IsTimeOfDay(int hour, int minute) { return Within(hour, kHoursPerDay) && Within(minute, kMinutesPerHour); }

// Pads with zeros to the digit count, so 59 with two digits gives "3B" and 0 with four gives
// "0000".
QString Hex(int value, int digits) { return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper(); }

// The fields of a text of exactly the fields' digits, each read as hex.
template <size_t N>
std::optional<std::array<int, N>> Fields(const QString& hex, const std::array<int, N>& widths) {
    int total = 0;
    for (int width : widths) total += width;
    if (!CheckHexText(hex, total)) return std::nullopt;
    std::array<int, N> values{};
    int at = 0;
    for (size_t i = 0; i < N; ++i) {
        values[i] = hex.mid(at, widths[i]).toInt(nullptr, 16);
        at += widths[i];
    }
    return values;
}

}  // namespace

std::optional<QString> EncodeRepeatingPoint(const RepeatingPoint& point) {
    if (!Within(point.Week, kWeeks) || !Within(point.Weekday, kWeekdays) || !Within(point.Month, kMonths) ||
        !IsTimeOfDay(point.Hour, point.Minute))
        return std::nullopt;
    // Example: the 1st Sunday of March at 02:00, {1, 0, 3, 2, 0}, gives "01" "0000" "03" "02"
    // "00", which is "010000030200".
    return Hex(point.Week, 2) + Hex(point.Weekday, 4) + Hex(point.Month, 2) + Hex(point.Hour, 2) + Hex(point.Minute, 2);
}

std::optional<QString> EncodeAnnualPoint(const AnnualPoint& point) {
    // Days 0..31 pass here, and DayFitsMonth checks whether the month has that day. Example: {25,
    // 12, 23, 59} gives "190C173B".
    if (!Within(point.Day, kMaxDay + 1) || !Within(point.Month, kMonths) || !IsTimeOfDay(point.Hour, point.Minute))
        return std::nullopt;
    return Hex(point.Day, 2) + Hex(point.Month, 2) + Hex(point.Hour, 2) + Hex(point.Minute, 2);
}

std::optional<RepeatingPoint> DecodeRepeatingPoint(const QString& hex) {
    const auto fields = Fields(hex, kRepeatingFields);
    if (!fields) return std::nullopt;
    const auto& f = *fields;
    return RepeatingPoint{f[0], f[1], f[2], f[3], f[4]};
}

std::optional<AnnualPoint> DecodeAnnualPoint(const QString& hex) {
    const auto fields = Fields(hex, kAnnualFields);
    if (!fields) return std::nullopt;
    const auto& f = *fields;
    return AnnualPoint{f[0], f[1], f[2], f[3]};
}

bool IsSummerTimeOffset(int minutes) { return minutes == 30 || minutes == 60 || minutes == 90 || minutes == 120; }

// A month outside 0..12 has length 0.
int MonthLength(int month) { return Within(month, kMonths) ? kMonthLengths[static_cast<size_t>(month)] : 0; }

// Month 0 has length 0, so it fits no positive day. 30 February fails because 30 > 28.
bool DayFitsMonth(const AnnualPoint& point) { return point.Day <= MonthLength(point.Month); }
