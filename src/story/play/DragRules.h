#pragma once

#include <cmath>

#include "engine/core/Math.h"

// The arithmetic of picking a piece up and carrying it.
namespace drag {

/// The length of the pick-up drag, in density-independent pixels.
inline constexpr float minDistanceDp = 20;
/// How much a pick-up drag must rise for each pixel that it goes sideways.
inline constexpr float leewayRatio = 1;
/// The hand's anchored y at and below which a piece is wholly over the pouch.
inline constexpr float kLowerHandLine = -600;

/// In pixels. A screen that does not know its density counts as the standard one.
constexpr float PickUpDistance(float dpi) {
    constexpr float kStandardDpi = 160;
    return (dpi > 0 ? dpi : kStandardDpi) / kStandardDpi * minDistanceDp;
}

inline bool IsPickUp(engine::Vec2 delta, float pickUpDistance) {
    return glm::length(delta) >= pickUpDistance && delta.y > 0 && delta.y >= leewayRatio * std::abs(delta.x);
}

/// From 0 over the room to 1 over the pouch; it rises late and fast, near the lower line.
inline float PouchShare(float handY, float upperLine) {
    if (handY <= kLowerHandLine) return 1;
    return std::pow(engine::InverseLerp(upperLine, kLowerHandLine, handY), 5.0f);
}

}  // namespace drag
