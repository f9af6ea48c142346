#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "shell/save/SaveManager.h"

struct LevelData;

/// Mends stored values that are out of range or name nothing, so that the rest of the game can trust them.
/// Records of books that the catalogue lacks are kept: a later version may know them.
void BringIntoRange(SaveManager::Data& tree, const LevelData& catalogue);

/// A counter stops at the ends of its type instead of wrapping round.
constexpr int SaturatedSum(int64_t counter, int64_t change) {
    return int(std::clamp<int64_t>(counter + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
