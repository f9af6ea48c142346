/*
 * Starts a routine shortly after each enabling, which plays a set of overlapping tweens and then
 * pauses, while `Start` supplies the resting and enlarged scales.
 */
#include "shell/effects/NotifyEffect.h"

namespace {

constexpr float kFirstDelay = 0.5f;
constexpr float kPause = 2;
constexpr int kWiggles = 5;

}  // namespace

void NotifyEffect::Start() {
    currentScale = GetObject().LocalScale();
    maxScale = currentScale * maxSize;
}

void NotifyEffect::OnEnable() {
    Animate().Call(kFirstDelay, [this] { StartRoutine(WiggleLoop()); });
}

engine::Routine NotifyEffect::WiggleLoop() {
    for (int i = 0; i < kWiggles; ++i) {
        Wiggle();
        AWAIT(engine::WaitSeconds(kPause));
    }
}

void NotifyEffect::Wiggle() {
    using engine::Ease;
    // With a duration of 0.25 it turns left until 0.125 s, right until 0.25 s, and settles upright
    // by 0.5 s.
    const engine::Tweener tweens = Animate();
    tweens.Rotate(leftRotate, duration / 2).SetEase(Ease::OutSine);
    tweens.Scale(maxScale, duration).SetEase(Ease::OutSine);
    tweens.Rotate(rightRotate, duration / 2).SetDelay(duration / 2);
    tweens.Rotate(0, duration).SetDelay(duration).SetEase(Ease::OutSine);
    tweens.Scale(currentScale, duration).SetDelay(duration).SetEase(Ease::OutBack);
}
