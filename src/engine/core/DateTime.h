#pragma once

#include <optional>

#include "engine/core/TimeSpan.h"

namespace engine {

/// A calendar date and time of day, in ticks of 100 ns since 0001-01-01. It names no zone: `Clock` converts between
/// UTC and local time. The default value is `Min()`, and arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    static constexpr std::string_view kGeneralPattern = "yyyy-MM-dd HH:mm:ss.fffffff";

    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist; `TryCreate` gives nothing instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0);

    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime FromTicks(int64_t ticks);
    /// From an OLE Automation date: days since 1899-12-30, to the millisecond.
    static DateTime FromOADate(double days);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// 28 to 31; a month outside 1 to 12 counts as the nearest.
    static int DaysInMonth(int year, int month);

    /// Reads "yyyy-M-d" (also with "/", or "M/d/yyyy"), then optionally a blank or "T" and "H:m[:s[.fraction]]" with
    /// "AM", "PM" or "Z".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads exactly what `Format(pattern)` writes.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    int64_t Ticks() const { return ticks_; }
    double ToOADate() const;
    int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  ///< from 1
    int DayOfWeek() const;  ///< Sunday is 0
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }

    /// Fields: yyyy or yy, M, d, H (24 hours), h (12 hours), m, s, f (decimals of the second) and tt (AM or PM); a
    /// doubled letter pads with zero. Other characters, and one after a backslash, stand for themselves.
    std::string Format(std::string_view pattern) const;
    std::string ToString() const { return Format(kGeneralPattern); }

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm of clang-tidy 14
    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan::FromTicks(ticks_ - earlier.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
