/*
 * Scales a mask between 40 and 0.01 to close or open the view, with the label's fade running
 * alongside for the same second.
 */
#include "shell/effects/MaskTransition.h"

namespace {

constexpr float kOpenScale = 40;
constexpr float kShutScale = 0.01f;
constexpr float kMoveSeconds = 1;
constexpr float kShutSeconds = 1;

}  // namespace

void MaskTransition::MaskTransitionIn(engine::Action action) {
    maskCG->GetObject().SetActive(true);
    // The wait starts only when the scaling has finished, so `action` comes two seconds after the
    // call.
    ScaleMask(kOpenScale, kShutScale).OnComplete([this, action] { After(kShutSeconds, action); });
    FadeLabel(0, 1);
}

void MaskTransition::MaskTransitionOut(bool hideObject, engine::Action action) {
    ScaleMask(kShutScale, kOpenScale).OnComplete([this, hideObject, action] {
        action();
        if (hideObject) maskCG->GetObject().SetActive(false);
    });
    FadeLabel(1, 0);
}

engine::Tween& MaskTransition::ScaleMask(float from, float to) {
    maskTransform->GetObject().SetLocalScale(from);
    // Must come before `Animate`, or the new tween would be cancelled too.
    engine::CancelTweens(*maskObject);
    return Animate(*maskObject).Scale(to, kMoveSeconds).SetEase(engine::Ease::InOutSine);
}

void MaskTransition::FadeLabel(float from, float to) {
    sloadingText->SetAlpha(from);
    Animate(sloadingText->GetObject()).Fade(*sloadingText, to, kMoveSeconds).SetEase(engine::Ease::InOutSine);
}
