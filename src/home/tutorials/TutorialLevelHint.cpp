// The lesson of the hint button: a spotlight on it, a hand that bobs beside it, and a free hint for the press.
#include "engine/core/Log.h"
#include "home/tutorials/TutorialLevel.h"
#include "home/tutorials/TutorialMasking.h"
#include "shell/save/SaveManager.h"
#include "story/guess/GuessStoryController.h"
#include "story/screen/StoryCanvas.h"

using engine::Ease;
using engine::Vec2;

// A call while the lesson shows answers true and changes nothing. The image and the spotlight are
// required; the overlay, its canvas group and both hands are optional.
bool TutorialLevel::ShowHintTutorialFTUE() {
    if (isShowHintFTUEActive) return true;
    if (!showHintTutorialImage) {
        engine::log::Warning(
            "[TutorialLevel] ShowHintTutorialFTUE aborted because showHintTutorialImage is not assigned.");
        return false;
    }
    TutorialMasking* spotlight = TutorialMasking::instance.Get();
    if (!spotlight) {
        engine::log::Warning("[TutorialLevel] ShowHintTutorialFTUE aborted because TutorialMasking.instance is null.");
        return false;
    }

    // Raised before the spotlight is asked, so from here on StartHandSequence turns requests down.
    // The failure branch below has to lower it again.
    isShowHintFTUEActive = true;
    // The guide hand's loop is dropped, not paused, so it does not resume by itself after this
    // lesson.
    ForgetLoop();
    if (showHintTutorialObject) {
        showHintTutorialObject->SetActive(true);
        if (showHintTutorialCanvasGroup) {
            // A fade-out from an earlier showing could still be running, and its completion would
            // switch the new overlay off.
            engine::CancelTweens(*showHintTutorialObject);
            showHintTutorialCanvasGroup->SetAlpha(0);
            Animate(*showHintTutorialObject)
                .Fade(*showHintTutorialCanvasGroup, 1, showHintFTUEFadeInDuration)
                .SetEase(Ease::OutQuad);
        }
    }
    StopBobbingHand();
    if (handObject) HideHandNow();

    // The hint image is itself the target, and hideMask is true, so the spotlight hides right
    // after CompleteShowHintFTUE has run.
    const engine::Sprite sprite = showHintTutorialImage->GetSprite();
    if (!spotlight->MaskTargetOnCanvas(&showHintTutorialImage->Rectangle(), &sprite, false, true,
                                       {this, [this] { CompleteShowHintFTUE(); }})) {
        // Nothing could be pressed to end the lesson: the level answers again, and the next try may show it.
        isShowHintFTUEActive = false;
        // The fade-in may have begun above, so it is cancelled before the overlay goes. The
        // bobbing hand has not started yet and needs no undoing.
        if (showHintTutorialObject) {
            engine::CancelTweens(*showHintTutorialObject);
            showHintTutorialObject->SetActive(false);
        }
        return false;
    }
    // This lesson brings its own hand.
    if (spotlight->pointer) spotlight->pointer->SetActive(false);
    StartBobbingHand();
    return true;
}

void TutorialLevel::CompleteShowHintFTUE() {
    if (!GuessStoryController::IsQATestMode && !SaveManager::data->tutorialLevelShowHintFTUE) {
        SaveManager::data->tutorialLevelShowHintFTUE = true;
        SaveManager::SaveGame();
    }
    // Lowered before the hint is asked for, so that ShouldLockGuessStoryInputForShowHintFTUE is
    // false by then.
    isShowHintFTUEActive = false;
    StopBobbingHand();
    FadeOverlayOut();
    if (StoryCanvas::instance) StoryCanvas::ShowFTUEHint();
}

void TutorialLevel::FadeOverlayOut() {
    if (!showHintTutorialObject) return;
    // Without a canvas group there is nothing to fade, so the overlay goes at once.
    if (!showHintTutorialCanvasGroup) return showHintTutorialObject->SetActive(false);
    // A press during the fade-in would otherwise leave two tweens pulling at one alpha.
    engine::CancelTweens(*showHintTutorialObject);
    Animate(*showHintTutorialObject)
        .Fade(*showHintTutorialCanvasGroup, 0, showHintFTUEFadeOutDuration)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { showHintTutorialObject->SetActive(false); });
}

void TutorialLevel::StartBobbingHand() {
    if (!showHintTutorialHandObject || !showHintTutorialImage) return;
    auto* hand = showHintTutorialHandObject->Get<ui::RectTransform>();
    if (!hand) {
        engine::log::Warning("[TutorialLevel] Show-hint FTUE hand object needs a RectTransform.");
        return;
    }
    // Ends an earlier bob, so that two tweens do not drive the same height.
    StopBobbingHand();
    const Vec2 rest = BobbingHandRest(*hand);
    _showHintTutorialHandCachedAnchoredPosition = rest;
    hand->SetAnchoredPosition(rest);
    showHintTutorialHandObject->SetActive(true);
    // The tween keeps a Ref and tests it at each step, since the RectTransform could go while the
    // bob runs.
    const engine::Ref<ui::RectTransform> handle = *hand;
    // With the default values the hand swings between its rest and 20 units above it, 0.6 s each
    // way.
    Animate(*showHintTutorialHandObject)
        .Value(rest.y, rest.y + showHintTutorialHandMoveDistance, showHintTutorialHandMoveDuration,
               [handle](float y) {
                   if (handle) handle->SetAnchoredY(y);
               })
        .SetEase(Ease::InOutSine)
        .PingPong();
}

void TutorialLevel::StopBobbingHand() {
    if (!showHintTutorialHandObject) return;
    engine::CancelTweens(*showHintTutorialHandObject);
    showHintTutorialHandObject->SetActive(false);
}

/// Over the hint image's middle, wherever the two canvases put their units.
Vec2 TutorialLevel::BobbingHandRest(const ui::RectTransform& hand) const {
    const ui::RectTransform& image = showHintTutorialImage->Rectangle();
    const ui::RectTransform* parent = hand.ParentRect();
    // Without a parent there is no frame to convert into, so the image's own anchored position is
    // the base.
    if (!parent) return image.AnchoredPosition() + showHintTutorialHandOffset;
    const Vec2 centre = image.GetObject().TransformPoint(image.LocalRect().Center());
    const Vec2 local = parent->ScreenToLocal(image.WorldToScreen(centre));
    // A local point of the parent, made relative to the hand's anchor point.
    const engine::Rect frame = parent->LocalRect();
    // For a parent frame from (-500, -300) with size (1000, 600), an anchor of (0, 0) lies at
    // (-500, -300). A local point (100, 50) then becomes (600, 350), and (600, 470) with the
    // default offset.
    const Vec2 anchor = frame.min + frame.Size() * hand.AnchorMin();
    return local - anchor + showHintTutorialHandOffset;
}
