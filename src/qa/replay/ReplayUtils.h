#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Velomark::VeloFramework::ReplayInputsSystem {

/// The points and times of a macro line's words, scaled from the recording screen to this one. Each throws
/// std::invalid_argument for a missing or unreadable word, or a point that is not finite.
struct ReplayUtils {
    static engine::Vec2 GetFirstVector2FromFile(const std::vector<std::string>& words, int widthSaved, int heightSaved);
    static engine::Vec2 GetSecondVector2FromFile(const std::vector<std::string>& words, int widthSaved,
                                                 int heightSaved);
    static std::array<engine::Vec2, 4> GetVector2Pinch(const std::vector<std::string>& words, int widthSaved,
                                                       int heightSaved);
    static float GetFloatTime(const std::vector<std::string>& words);
    static engine::Vec2 ConvertToAbsolute(float x, float y, int widthSaved, int heightSaved);
};

}  // namespace Velomark::VeloFramework::ReplayInputsSystem
