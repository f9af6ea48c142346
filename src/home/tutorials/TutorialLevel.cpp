// The guide hand: from a piece in the pouch to its place in the room.
#include "home/tutorials/TutorialLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "shell/save/SaveManager.h"
#include "story/guess/GuessStoryController.h"
#include "story/pieces/StoryFurnitureListing.h"
#include "story/pieces/StoryFurnitureWorld.h"

using engine::Ease;

namespace {

// Shared by the first request for a loop and by its resumption after a pause.
constexpr TutorialLevel::Refusals kLoopRefusals{
    "[TutorialLevel] ShowLoopForTargetsUntilListingPickup aborted because worldTarget or listingTarget is null.",
    "[TutorialLevel] ShowLoopForTargetsUntilListingPickup ignored because show-hint FTUE is still active."};

}  // namespace

void TutorialLevel::Awake() {
    if (GuessStoryController::IsQATestMode) return GetObject().SetActive(false);
    instance = this;
    if (!horizontalScrollToTarget) horizontalScrollToTarget = Get<HorizontalScrollToTarget>();
    if (showHintTutorialObject) showHintTutorialObject->SetActive(false);
    if (handObject) handObject->SetActive(false);
}

void TutorialLevel::ShowForTargets(StoryFurnitureWorld* worldTarget, StoryFurnitureListing* listingTarget) {
    StartHandSequence(worldTarget, listingTarget, false,
                      {"[TutorialLevel] ShowForTargets aborted because worldTarget or listingTarget is null.",
                       "[TutorialLevel] ShowForTargets ignored because show-hint FTUE is still active."});
}

void TutorialLevel::ShowLoopForTargetsUntilListingPickup(StoryFurnitureWorld* worldTarget,
                                                         StoryFurnitureListing* listingTarget) {
    StartHandSequence(worldTarget, listingTarget, true, kLoopRefusals);
}

// The checks come before the first change, so a refused request leaves a playing hand alone. An
// accepted one replaces the current pass, and with repeat false it also clears an earlier loop.
bool TutorialLevel::StartHandSequence(StoryFurnitureWorld* worldTarget, StoryFurnitureListing* listingTarget,
                                      bool repeat, const Refusals& refusals) {
    if (!worldTarget || !listingTarget) {
        engine::log::Warning(refusals.withoutTargets);
        return false;
    }
    if (isShowHintFTUEActive) {
        engine::log::Info(refusals.duringLesson);
        return false;
    }
    if (!handObject) {
        engine::log::Warning(
            "[TutorialLevel] StartHandSequence aborted because worldTarget, listingTarget, or handObject is null.");
        return false;
    }
    // Drops the tweens of an earlier pass, whose completions could otherwise reach EndPass in the
    // middle of the new one.
    HideHandNow();
    placement = worldTarget;
    listing = listingTarget;
    _loopHandUntilTrackedListingPickup = repeat;
    _loopHandPausedUntilInteractionEnds = false;
    // The loop pair outlives a pass, while placement and listing serve the pass at hand; EndPass
    // loads them from the pair again.
    _loopHandPlacementTarget = repeat ? worldTarget : nullptr;
    _loopHandListingTarget = repeat ? listingTarget : nullptr;
    BeginPass();
    return true;
}

// Ends a pass at once but keeps the loop fields, so a caller that wants no resumption also calls
// ForgetLoop. The caller must have tested handObject.
void TutorialLevel::HideHandNow() {
    engine::CancelTweens(*handObject);
    isHandShowing = false;
    handObject->SetLocalScale(0);
    handObject->SetActive(false);
}

void TutorialLevel::BeginPass() {
    // Counts as showing from the start of the delay, while the hand is still at scale zero, so a
    // pickup during the wait cancels the pass too.
    isHandShowing = true;
    if (horizontalScrollToTarget && listing) horizontalScrollToTarget->ScrollTo(*listing->rectTransform);
    handObject->SetActive(true);
    // Bound to handObject, so that CancelTweens on it also stops the wait. The centres are read
    // only after the delay, because the scroll may move the piece.
    Animate(*handObject).Call(kPassDelay, [this] { PlayPass(); });
}

void TutorialLevel::PlayPass() {
    if (!isHandShowing || !placement || !listing) return;
    handObject->SetPosition(listing->GetDeterminedWorldCenter());
    handObject->SetLocalScale(0);
    const engine::Vec2 goal = placement->GetDeterminedWorldCenter();
    // Each step starts from the completion of the one before: 0.4 s to grow, 2 s to travel, 0.4 s
    // to shrink. With the delay of 0.25 s, a looping pass takes about 3.05 s. The goal is fixed
    // for the pass and read anew in the next.
    Animate(*handObject).Scale(kHandScale, kGrowSeconds).SetEase(Ease::OutBack).OnComplete([this, goal] {
        Animate(*handObject).Move(goal, kTravelSeconds).SetEase(Ease::InOutSine).OnComplete([this] {
            Animate(*handObject).Scale(0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] { EndPass(); });
        });
    });
}

void TutorialLevel::EndPass() {
    isHandShowing = false;
    handObject->SetActive(false);
    if (!ShouldRepeat()) return;
    placement = _loopHandPlacementTarget;
    listing = _loopHandListingTarget;
    BeginPass();
}

// A pass that was asked for once fails on the first condition, as its loop flag is false.
bool TutorialLevel::ShouldRepeat() const {
    return _loopHandUntilTrackedListingPickup && !_loopHandPausedUntilInteractionEnds && !isShowHintFTUEActive &&
           AreTrackedTargetsValid();
}

// The loop loses its sense once the piece is hidden or its layer is among the placed ones. Without
// a play instance nothing counts as placed, so the last test passes.
bool TutorialLevel::AreTrackedTargetsValid() const {
    if (!_loopHandPlacementTarget || !_loopHandListingTarget) return false;
    if (!_loopHandListingTarget->GetObject().ActiveInHierarchy()) return false;
    const GuessStoryController* play = GuessStoryController::instance.Get();
    return !play || std::ranges::find(*play->placedID, _loopHandPlacementTarget->layer) == play->placedID->end();
}

void TutorialLevel::ForgetLoop() {
    _loopHandUntilTrackedListingPickup = _loopHandPausedUntilInteractionEnds = false;
    _loopHandPlacementTarget = nullptr;
    _loopHandListingTarget = nullptr;
}

// Outside a loop, taking a piece hides the hand. In a loop, the tracked piece ends it and saves
// the flag, while another piece only pauses it until NotifyListingInteractionFinished.
void TutorialLevel::NotifyListingPickedUp(StoryFurnitureListing* picked) {
    if (!picked || !handObject) return;
    if (!_loopHandUntilTrackedListingPickup) {
        if (isHandShowing) HideHandNow();
        return;
    }
    // The guid is compared as well as the pointer, so a different listing object with the same
    // guid counts as the tracked piece.
    const bool isTracked = _loopHandListingTarget &&
                           (picked == _loopHandListingTarget.Get() || picked->guid == _loopHandListingTarget->guid);
    if (isTracked) {
        // The flag is saved only the first time, and the testers' mode leaves it alone.
        if (!GuessStoryController::IsQATestMode && !SaveManager::data->tutorialLevelHand) {
            SaveManager::data->tutorialLevelHand = true;
            SaveManager::SaveGame();
        }
        ForgetLoop();
    } else {
        _loopHandPausedUntilInteractionEnds = true;
    }
    HideHandNow();
}

// Resumes a loop only if another piece paused it. If the tracked piece was placed or hidden
// meanwhile, the loop is forgotten instead.
void TutorialLevel::NotifyListingInteractionFinished() {
    if (!_loopHandUntilTrackedListingPickup || !_loopHandPausedUntilInteractionEnds) return;
    if (!AreTrackedTargetsValid()) return ForgetLoop();
    if (isShowHintFTUEActive) return;
    _loopHandPausedUntilInteractionEnds = false;
    StartHandSequence(_loopHandPlacementTarget.Get(), _loopHandListingTarget.Get(), true, kLoopRefusals);
}

// Shrinks the hand away where HideHandNow cuts it off. The cancelled tweens include the chain that
// leads to EndPass, so no further pass starts from it.
void TutorialLevel::CancelHand() {
    if (!handObject) return;
    engine::CancelTweens(*handObject);
    isHandShowing = false;
    Animate(*handObject).Scale(0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
        handObject->SetActive(false);
    });
}
