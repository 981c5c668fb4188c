/*
 * Converts date-time numbers to calendar fields and text and back. Whole days are counted from
 * 1970-01-01 with the proleptic Gregorian algorithms and then shifted by kEpochOffset to
 * 1899-12-30. Now asks the replaceable clock, or the system's local time when no clock is set.
 * FromText reads the date, then an optional time, checks the fields, and only then builds the
 * number.
 */
#include "ovcalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "ovtexthelpers.h"

namespace {

// Before 1899-12-30 the time of day is subtracted from the day, so the
// evening of 0001-01-01 lies below the number of its midnight.
constexpr double kMinNumber = -693593.999999;  // 0001-01-01 23:59:59.999
// ToCivil moves any number below kMinNumber here, to midnight of 0001-01-01 rather than to its
// last moment.
constexpr double kFirstMoment = -693593.0;     // 0001-01-01 00:00
constexpr double kMaxNumber = 2958465.999999;  // 9999-12-31 23:59:59.999
// ToCivil rounds the fraction of a day to a whole number of these milliseconds.
constexpr int64_t kMsPerDay = 86400000;
// Days from 1970-01-01 to 1899-12-30 subtracted from the civil day count.
constexpr int64_t kEpochOffset = 25569;

// A function-local static, so one clock is shared by every caller in the process and exists from
// its first use.
OvCalendar::Clock& CurrentClock() {
    static OvCalendar::Clock clock;
    return clock;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts the year from March so that February's leap day falls at the end of the year. Example
    // for 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306, doe = 135080, and 4 × 146097 +
    // 135080 − 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: z is moved to days since 0000-03-01, and subtracting 146096 before
// the division makes it round negative days down to the era below.
void CivilFromDays(int64_t z, OvCivilTime& time) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    time.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    time.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    time.Year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (time.Month <= 2));
}

// month must be 1 to 12, since it indexes kDays directly.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Breaks the current second down into local time; milliseconds come from the nanoseconds and are
// truncated.
double SystemNow() {
    const std::timespec now = [] {
        std::timespec ts{};
        std::timespec_get(&ts, TIME_UTC);
        return ts;
    }();
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    OvCivilTime time{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_hour,
                     local.tm_min,
                     local.tm_sec,
                     static_cast<int>(now.tv_nsec / 1000000)};
    return OvCalendar::FromCivil(time);
}

// Reads an unsigned number of at most 9 digits; false when none.
bool ReadNumber(std::string_view text, size_t& pos, int& value) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // At most 9 digits keeps value within an int; a tenth digit is left in the text, where the
    // next read fails on it.
    size_t digits = 0;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 9) {
        value = value * 10 + (text[pos++] - '0');
        ++digits;
    }
    return digits > 0;
}

bool ReadSeparator(std::string_view text, size_t& pos, char separator) {
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        return true;
    }
    return false;
}

bool ReadDate(std::string_view text, size_t& pos, OvCivilTime& time) {
    return ReadNumber(text, pos, time.Year) && ReadSeparator(text, pos, '/') && ReadNumber(text, pos, time.Month) &&
           ReadSeparator(text, pos, '/') && ReadNumber(text, pos, time.Day);
}

// Optional "hh:nn[:ss] [am|pm]"; false when something else follows the date.
bool ReadTime(std::string_view text, size_t& pos, OvCivilTime& time) {
    // Nothing but blanks after the date means midnight, since FromText has set the time fields to
    // zero.
    if (TrimBlanks(text.substr(pos)).empty()) return true;
    if (!ReadNumber(text, pos, time.Hour) || !ReadSeparator(text, pos, ':') || !ReadNumber(text, pos, time.Minute))
        return false;
    // Seconds are optional, but a second colon must be followed by digits.
    if (ReadSeparator(text, pos, ':') && !ReadNumber(text, pos, time.Second)) return false;
    const std::string rest = TrimBlanks(text.substr(pos));
    // Without am or pm the hour is on a 24-hour clock, 0 to 23; minutes and seconds are checked
    // later by IsValid.
    if (rest.empty()) return time.Hour < 24;
    // With am or pm the hour must be 1 to 12: 12 am becomes 0, 12 pm stays 12, 3 pm becomes 15.
    if (time.Hour < 1 || time.Hour > 12) return false;
    if (EqualsNoCase(rest, "am")) {
        time.Hour %= 12;
        return true;
    }
    if (EqualsNoCase(rest, "pm")) {
        time.Hour = time.Hour % 12 + 12;
        return true;
    }
    return false;
}

// Hours are already limited by ReadTime, and no field can be negative because ReadNumber reads no
// sign.
bool IsValid(const OvCivilTime& time) {
    return time.Year >= 1 && time.Year <= 9999 && time.Month >= 1 && time.Month <= 12 && time.Day >= 1 &&
           time.Day <= DaysInMonth(time.Year, time.Month) && time.Minute < 60 && time.Second < 60;
}

}  // namespace

double OvCalendar::Now() {
    const Clock& clock = CurrentClock();
    // An empty std::function tests false, so the system clock answers until a clock is set.
    return clock ? clock() : SystemNow();
}

void OvCalendar::SetClock(Clock clock) { CurrentClock() = std::move(clock); }

bool OvCalendar::IsInRange(double number) { return number >= kMinNumber && number <= kMaxNumber; }

double OvCalendar::FromCivil(const OvCivilTime& time) {
    const int64_t days =
        DaysFromCivil(time.Year, static_cast<unsigned>(time.Month), static_cast<unsigned>(time.Day)) + kEpochOffset;
    const double fraction =
        ((time.Hour * 60.0 + time.Minute) * 60.0 + time.Second + time.Millisecond / 1000.0) / 86400.0;
    // On days before 1899-12-30 the time of day is subtracted: 1899-12-29 06:00 gives days = −1
    // and fraction 0.25, so −1.25.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

OvCivilTime OvCalendar::ToCivil(double number) {
    // NaN reads as 0, which is midnight of 1899-12-30.
    if (std::isnan(number)) number = 0;
    if (number < kMinNumber) number = kFirstMoment;
    number = std::min(number, kMaxNumber);
    // trunc rounds toward zero, so the remainder's magnitude is the time of day on either side of
    // zero: −1.25 gives day −1 and 21 600 000 ms, which is 06:00 on 1899-12-29.
    int64_t days = static_cast<int64_t>(std::trunc(number));
    int64_t ms = std::llround(std::fabs(number - static_cast<double>(days)) * kMsPerDay);
    // Rounding can reach a whole day, e.g. 0.9999999999 gives 86 400 000 ms; the time becomes
    // midnight of the next day, or of the day below for negative numbers.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        days += number >= 0 ? 1 : -1;
    }
    OvCivilTime time;
    CivilFromDays(days - kEpochOffset, time);
    time.Hour = static_cast<int>(ms / 3600000);
    time.Minute = static_cast<int>(ms / 60000 % 60);
    time.Second = static_cast<int>(ms / 1000 % 60);
    time.Millisecond = static_cast<int>(ms % 1000);
    return time;
}

std::string OvCalendar::ToText(double number) {
    const OvCivilTime time = ToCivil(number);
    // Hours 0 and 12 both show as 12: hour 0 prints "12 … am", hour 13 prints "01 … pm".
    const int hour12 = time.Hour % 12 == 0 ? 12 : time.Hour % 12;
    // ToCivil keeps every field in range, so the text fits in the buffer.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d %s", time.Year, time.Month, time.Day, hour12,
                  time.Minute, time.Second, time.Hour < 12 ? "am" : "pm");
    return buffer;
}

bool OvCalendar::FromText(std::string_view text, double& number) {
    OvCivilTime time;
    // Zeroed so that a date alone reads as midnight; Millisecond is zero by default.
    time.Hour = time.Minute = time.Second = 0;
    size_t pos = 0;
    if (!ReadDate(text, pos, time) || !ReadTime(text, pos, time) || !IsValid(time)) return false;
    number = FromCivil(time);
    return true;
}
