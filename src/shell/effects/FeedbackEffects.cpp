/*
 * Places and starts three kinds of feedback at a given point. The star and the mark are simply
 * shown there, while the cross is thrown by physics and switched off by a timer.
 */
#include "shell/effects/FeedbackEffects.h"

#include "engine/core/Random.h"

namespace {

constexpr engine::Vec2 kCrossImpulse{1.5f, 4};
constexpr float kCrossTorque = 5;
constexpr float kCrossSeconds = 2;

void ShowAt(engine::Object& object, engine::Vec2 position) {
    object.SetPosition(engine::Vec3{position, 0});
    object.SetActive(true);
}

}  // namespace

void StarEffectController::Activate(engine::Vec2 position) const { ShowAt(*particleObject, position); }

void CrossEffectController::Activate(engine::Vec2 position) {
    rb2D->GetObject().SetActive(true);
    // Stops the timer of an earlier throw, which would hide this one too soon.
    engine::CancelTweens(GetObject());
    rb2D->GetObject().SetPosition(position);
    rb2D->velocity = {0, 0};
    rb2D->angularVelocity = 0;

    const float side = engine::Random().Value() < 0.5f ? -1 : 1;
    rb2D->AddImpulse({side * kCrossImpulse.x, kCrossImpulse.y});
    rb2D->AddTorqueImpulse(engine::Random().Range(-kCrossTorque, kCrossTorque));
    rb2D->gravityScale = 1;
    Animate().Call(kCrossSeconds, [this] {
        // Without gravity the body does not gather speed before the next throw.
        rb2D->gravityScale = 0;
        rb2D->GetObject().SetActive(false);
    });
}

void MarkEffectController::Activate(engine::Vec2 position) const {
    // Switching off and on again is what restarts the animation, even in mid-play.
    animator->GetObject().SetActive(false);
    ShowAt(animator->GetObject(), position);
}
