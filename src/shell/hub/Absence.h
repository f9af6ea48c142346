#pragma once

#include "engine/core/TimeSpan.h"

// What the passing of real time does to the game.

enum class ReturnAction { Nothing, RegainEnergy, Restart };

/// What coming back to the application calls for.
constexpr ReturnAction ActionAfter(engine::TimeSpan away) {
    if (away.TotalMinutes() >= 15) return ReturnAction::Restart;
    return away.TotalMinutes() >= 5 ? ReturnAction::RegainEnergy : ReturnAction::Nothing;
}

/// The local time that has passed since a date of the save.
engine::TimeSpan TimeSince(double dateOA);

/// Restores the day's ad allowances when more than 24 hours have passed since it last did.
void ApplyDailyReset();
