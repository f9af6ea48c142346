#pragma once

#include <algorithm>

#include "engine/core/TimeSpan.h"

// The decisions of the start-up splash, over plain values.

/// The hours of a UTC offset, cut toward zero: +5:30 gives 5 and -3:30 gives -3.
constexpr int WholeHours(engine::TimeSpan offset) {
    return static_cast<int>(offset.Ticks() / engine::TimeSpan::kTicksPerHour);
}

/// Whether the device's clock places its player in Europe, where the consent notice is due.
constexpr bool IsInEurope(engine::TimeSpan utcOffset) {
    const int hours = WholeHours(utcOffset);
    return hours >= -2 && hours <= 3;
}

/// The part of the progress bar that one phase of the start-up may show.
struct ProgressBand {
    float lo = 0, hi = 1;
};

/// The bar follows the scene load, but never faster than ten seconds for the whole, and stays in its phase's band.
constexpr float SplashProgress(float loadProgress, double secondsSinceStart, ProgressBand band) {
    const float byTime = static_cast<float>(secondsSinceStart / 10.01);
    return std::clamp(std::min(loadProgress, byTime), band.lo, band.hi);
}
