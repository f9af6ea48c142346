/*
 * Holds a moment as ticks counted from the start of year 1, and turns it to and from calendar
 * parts, Unix seconds and OLE dates. Values are made through FromTicks, which clamps to the years
 * 1 to 9999, so sums that run past either end stop there. Only calendar parts that name no real
 * date or time are refused.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDay = TimeSpan::kTicksPerDay;
// Epochs are counted in whole days from 1 January of year 1, which is day 0.
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kOleEpochDay = 693'593;
constexpr int64_t kMaxTicks = 3'652'059 * kDay - 1;
constexpr double kMillisecondsPerDay = 86'400'000;

// Day 719162 becomes day 0 of the system calendar, 1 January 1970.
chrono::year_month_day Civil(int64_t ticks) { return chrono::sys_days(chrono::days(ticks / kDay - kUnixEpochDay)); }

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto made = TryCreate(year, month, day, hour, minute, second, millisecond);
    if (!made) throw std::out_of_range("There is no such date and time");
    *this = *made;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59) || !Within(millisecond, 0, 999))
        return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    // The ranges above let 29 February 2023 through, and this refuses it.
    if (!date.ok()) return std::nullopt;
    const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
    return FromTicks(days * kDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                     second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::Max() { return FromTicks(kMaxTicks); }

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return time;
}

// Before its epoch an OLE date counts the days backwards, but the time of day still forwards.
DateTime DateTime::FromOADate(double days) {
    const double whole = std::trunc(days);
    // For -1.25 the whole is -1 and the rest 0.25, or 21,600,000 milliseconds, which gives 29
    // December 1899 at 06:00. An infinite or NaN input has no usable fraction, so it adds no time
    // of day.
    const double milliseconds = std::isfinite(days) ? std::round(std::abs(days - whole) * kMillisecondsPerDay) : 0;
    return FromTicks(kOleEpochDay * kDay).AddDays(whole).AddMilliseconds(milliseconds);
}

double DateTime::ToOADate() const {
    // The very first tick is reported as 0, not as day -693593.
    if (ticks_ == 0) return 0;
    const int64_t days = ticks_ / kDay - kOleEpochDay;
    const double fraction = std::floor(TimeOfDay().TotalMilliseconds()) / kMillisecondsPerDay;
    // Before the epoch the fraction is subtracted, to match FromOADate: day -1 at 06:00 gives
    // -1.25. Parts below a millisecond have been dropped.
    return static_cast<double>(days) + (days < 0 ? -fraction : fraction);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Clamping the seconds first keeps the product within kMaxTicks, so a huge input cannot
    // overflow before FromTicks sees it.
    constexpr int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerSecond;
    return FromTicks(kUnixEpochDay * kDay + std::clamp(seconds, -kLimit, kLimit) * TimeSpan::kTicksPerSecond);
}

int64_t DateTime::ToUnixSeconds() const {
    // The division drops the started second, so half a second before 1970 gives -1.
    return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochDay * (kDay / TimeSpan::kTicksPerSecond);
}

// A month outside 1 to 12 is taken as the nearest one, so 13 gives December's 31 days.
int DateTime::DaysInMonth(int year, int month) {
    const chrono::year_month_day_last last{chrono::year(year),
                                           chrono::month_day_last(chrono::month(std::clamp(month, 1, 12)))};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const { return static_cast<int>(Civil(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// Sunday is 0. Day 0 was a Monday, hence the added 1: for 1 January 1970, 719163 % 7 is 4, a
// Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kDay + 1) % 7); }

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is clamped before it is added, so that the sum cannot overflow, and FromTicks then
    // clamps the result.
    return FromTicks(ticks_ + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks));
}

}  // namespace engine
