#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

/// One step of a critically damped approach to `target`, which takes about `smoothTime` and never overshoots.
/// `velocity` carries the motion from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// A straight step toward `target` of at most `maxDistance`.
float MoveTowards(float current, float target, float maxDistance);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);

}  // namespace engine
