#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // These round to the nearest tick and stop at about 14,000 years; not-a-number gives zero.
    static TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return ticks_; }

    // The parts, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    /// The standard text: "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// The unsigned parts by a pattern of d, h, m, s and f, such as "mm:ss"; other characters stand for themselves.
    std::string Format(std::string_view pattern) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm of clang-tidy 14
    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static TimeSpan Of(double count, int64_t unit);
    constexpr double In(int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

    int64_t ticks_ = 0;
};

}  // namespace engine
