/*
 * Judges the device by its screen diagonal in inches, and splits a running position into a group
 * of seven and a place within it. Position 16 is in group 2 (16 / 7 rounded down), at place 2 (16
 * - 2 * 7).
 */
#pragma once

#include <cmath>

#include "engine/core/Resettable.h"
#include "engine/scene/Screen.h"

/// Small questions about the device, and about places that come in groups of seven.
class Helpers {
public:
    static inline engine::Resettable<bool> isPhoneSize{false};

    static bool IsTablet() { return glm::length(engine::Screen().Size() / engine::Screen().dpi) >= kTabletInches; }
    static bool GetIsPhoneSize() { return isPhoneSize; }
    static int GetIntForCityCheck(int currentLocation) { return int(std::floor(double(currentLocation) / kCitySize)); }
    // `baseValue` is the group number; a value below seven is returned unchanged, whatever the
    // group.
    static int GetIntForLevelCheck(int baseValue, int valueToClamp) {
        return valueToClamp < kCitySize ? valueToClamp : valueToClamp - baseValue * kCitySize;
    }

private:
    static constexpr float kTabletInches = 7;
    static constexpr int kCitySize = 7;
};
