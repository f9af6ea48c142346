// The hand of the room step: it fades in on the bed in the bag, carries it into the room, rests, fades and starts
// again, until a piece is placed.

#include "engine/motion/Tween.h"
#include "home/tutorials/TutorialTownUI.h"

void TutorialTownUI::StartHandLoop() {
    if (!tutorialHand || !handPointA || !handPointB) return;
    _handLooping = true;
    tutorialHand->GetObject().SetActive(true);
    RunHandCycle();
}

void TutorialTownUI::StopHandLoop() {
    _handLooping = false;
    if (tutorialHand) {
        engine::CancelTweens(tutorialHand->GetObject());
        tutorialHand->GetObject().SetActive(false);
    }
    if (tutorialHandCanvasGroup) engine::CancelTweens(tutorialHandCanvasGroup->GetObject());
}

void TutorialTownUI::RunHandCycle() {
    if (!_handLooping || !tutorialHand) return;
    MoveHand(0);
    FadeHand(0, 1, [this] {
        if (!_handLooping) return;
        Animate(tutorialHand->GetObject())
            .Value(0, 1, handMoveDuration, [this](float t) { MoveHand(t); })
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([this] {
                if (!_handLooping) return;
                Animate(tutorialHand->GetObject()).Call(handHoldDuration, [this] {
                    FadeHand(1, 0, [this] {
                        if (_handLooping)
                            Animate(tutorialHand->GetObject()).Call(kHandPause, [this] { RunHandCycle(); });
                    });
                });
            });
    });
}

/// A and B are read afresh, so that the hand keeps to them while the bag or the room moves.
void TutorialTownUI::MoveHand(float t) {
    if (!tutorialHand || !handPointA || !handPointB) return;
    const engine::Vec2 a = handPointA->GetObject().Position(), b = handPointB->GetObject().Position();
    tutorialHand->GetObject().SetPosition(a + std::clamp(t, 0.0f, 1.0f) * (b - a));
}

void TutorialTownUI::FadeHand(float from, float to, std::function<void()> next) {
    if (!_handLooping) return;
    ui::CanvasGroup* group = tutorialHandCanvasGroup.Get();
    if (!group) return next();
    group->SetAlpha(from);
    Animate(group->GetObject())
        .Value(from, to, handFadeDuration,
               [handle = engine::Ref(group)](float alpha) {
                   if (handle) handle->SetAlpha(alpha);
               })
        .SetEase(engine::Ease::InOutSine)
        .OnComplete(std::move(next));
}
