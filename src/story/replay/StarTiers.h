/*
 * Turns the time of a run into its star tier, trying the hardest limit first, so the first match
 * is the best. A time exactly on a limit still earns it.
 */
#pragma once

#include "shell/content/LevelData.h"

// What a run earns: 0 nothing, 1 silver, 2 gold, 3 iridium.

constexpr int TimeTrialTier(const LevelData::BookData::Level::GameMode2& times, float secondsTaken) {
    // Seconds used, so less is better.
    if (secondsTaken <= times.iridumStarTime) return 3;
    if (secondsTaken <= times.goldStarTime) return 2;
    return secondsTaken <= times.silverStarTime ? 1 : 0;
}

// Seconds left, so more is better and the comparisons turn round.
constexpr int HiddenObjectTier(const LevelData::BookData::Level::GameMode3& times, float secondsLeft) {
    if (secondsLeft >= float(times.iridumStarTime)) return 3;
    if (secondsLeft >= float(times.goldStarTime)) return 2;
    return secondsLeft >= float(times.silverStarTime) ? 1 : 0;
}
