/*
 * Moves a value toward a target, in straight steps or like a damped spring. The float versions run
 * the Vec2 ones along x, so both follow the same maths, and the caller keeps `velocity` between
 * steps.
 */
#include "engine/motion/SmoothDamp.h"

namespace engine {

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // The test for zero prevents a division by zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? target : Lerp(current, target, maxDistance / distance);
}

float MoveTowards(float current, float target, float maxDistance) {
    return MoveTowards(Vec2{current, 0}, Vec2{target, 0}, maxDistance).x;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    constexpr float kShortestTime = 1e-4f;
    // A time of zero would make the frequency infinite, and zero times kNoSpeedLimit is not a
    // number.
    smoothTime = std::max(smoothTime, kShortestTime);

    // The spring's exact solution, aimed at a point near enough for the speed limit to hold.
    const Vec2 aim = MoveTowards(current, target, maxSpeed * smoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const Vec2 offset = current - aim;
    const Vec2 drift = (velocity + offset * frequency) * deltaTime;
    const Vec2 next = aim + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    // The product is positive only if the step went past the target: from 0 to 10, a next of 10.5
    // gives 10 * 0.5. Then it stops on the target.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = {0, 0};
    return target;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vec2 planeVelocity{velocity, 0};
    const Vec2 next = SmoothDamp(Vec2{current, 0}, Vec2{target, 0}, planeVelocity, smoothTime, maxSpeed, deltaTime);
    velocity = planeVelocity.x;
    return next.x;
}

}  // namespace engine
