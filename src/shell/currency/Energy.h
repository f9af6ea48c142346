#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

// Energy comes back one point a period while it is below its maximum.

struct Regeneration {
    int gain = 0;
    /// The whole periods that have passed; what is left over counts towards the next point.
    engine::TimeSpan timeUsed;
};

Regeneration Regenerate(int energy, int maximum, engine::TimeSpan elapsed, int periodHours);

/// Whether this spend starts the regeneration clock.
constexpr bool LeavesMaximum(int energy, int spent, int maximum) {
    return energy >= maximum && energy - maximum < spent;
}

/// "2h : 5m", "60m" or "59s".
std::string CountdownText(engine::TimeSpan remaining);
