/*
 * Moves a sprite by two chained tweens to a random offset and back to its starting height, then
 * destroys the object.
 */
#include "shell/effects/SingleFx.h"

#include "engine/core/Random.h"

namespace {

constexpr engine::Vec2 kLongestHop{0.75f, 0.5f};
constexpr float kHalfHopSeconds = 0.5f;
constexpr float kLifeSeconds = 1.5f;

}  // namespace

void Single_FX::Init(const engine::Sprite& sprite) {
    if (sprite) _spriteRenderer->sprite = sprite;
    const engine::Vec2 start = GetObject().Position();
    const float dx = engine::Random().Range(0.0f, kLongestHop.x);
    const float dy = engine::Random().Range(0.0f, kLongestHop.y);

    Animate().MoveLocal(start + engine::Vec2{dx, dy}, kHalfHopSeconds).SetEase(engine::Ease::OutSine);
    // Delayed until the rise ends; keeping `dx` makes the sprite land beside its start, not on it.
    Animate()
        .MoveLocal(start + engine::Vec2{dx, 0}, kHalfHopSeconds)
        .SetDelay(kHalfHopSeconds)
        .SetEase(engine::Ease::InSine);
    GetObject().Destroy(kLifeSeconds);
}
