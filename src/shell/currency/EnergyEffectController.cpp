/*
 * Throws the single icon with a random side and spin, then parks it after `wait`.
 */
#include "shell/currency/EnergyEffectController.h"

#include "engine/core/Random.h"

void EnergyEffectController::Activate(engine::Vec2 position) {
    rb2D->GetObject().SetActive(true);
    // An earlier toss's timer would otherwise switch the icon off in the middle of this one.
    engine::CancelTweens(GetObject());
    rb2D->GetObject().SetPosition(camera->WorldToScreenPoint(position));
    rb2D->velocity = {0, 0};
    rb2D->angularVelocity = 0;

    const float pixelsPerUnit = camera->PixelsPerUnit();
    const float sideways = engine::Random().Value() < 0.5f ? -directionMultiplier : directionMultiplier;
    // The icon lives in screen coordinates, so impulse and gravity are scaled from camera units to
    // pixels.
    rb2D->AddImpulse(engine::Vec2{sideways, heightForce} * pixelsPerUnit);
    rb2D->AddTorqueImpulse(engine::Random().Range(-torque, torque));
    rb2D->gravityScale = gravityScale * pixelsPerUnit;
    Animate().Call(wait, [this] {
        rb2D->gravityScale = 0;
        rb2D->GetObject().SetActive(false);
    });
}
