/*
 * Works out how much energy has come back and words the wait for more, rounding down to whole
 * units.
 */
#include "shell/currency/Energy.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

int Whole(double count) { return int(std::floor(float(count))); }

}  // namespace

Regeneration Regenerate(int energy, int maximum, engine::TimeSpan elapsed, int periodHours) {
    if (energy >= maximum || elapsed.TotalHours() < periodHours) return {};
    const int periods = Whole(float(elapsed.TotalHours()) / float(periodHours));
    // With energy 3 of 5, 7 hours gone and 2-hour periods, the gain is 2 but all three periods, 6
    // hours, are used.
    return {std::min(periods, maximum - energy), engine::TimeSpan::FromHours(double(periods) * periodHours)};
}

std::string CountdownText(engine::TimeSpan remaining) {
    if (remaining.TotalHours() > 1) return fmt::format("{}h : {}m", Whole(remaining.TotalHours()), remaining.Minutes());
    if (remaining.TotalMinutes() > 1) return fmt::format("{}m", Whole(remaining.TotalMinutes()));
    return fmt::format("{}s", Whole(remaining.TotalSeconds()));
}
