// The lessons of "Bedroom": the hand that shows the first drag, and the one that teaches the hint button.
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "home/tutorials/TutorialLevel.h"
#include "story/guess/GuessStoryController.h"

// Counts how often the set number changes on the way to the current stage, so the result does not
// depend on the numbers themselves. With stages in sets 4, 4, 7, 7, 9 and currentStage 3, only
// stage 2 differs from its predecessor, and the ordinal is 1. The first set gives 0, a missing
// stage -1.
int GuessStoryController::GetCurrentGuessStorySetOrdinal() const {
    if (!gameMode1.HasStage(currentStage)) return -1;
    int ordinal = 0;
    for (int stage = 1; stage <= currentStage; ++stage) ordinal += gameMode1.SetOf(stage) != gameMode1.SetOf(stage - 1);
    return ordinal;
}

void GuessStoryController::TryShowInitialBedroomHandGuide() {
    if (!ShouldShowInitialBedroomHandGuide()) return;
    const std::optional<GuideTargets> targets = TryGetFirstUnplacedFurnitureInCurrentStage();
    if (!targets) return;
    // The player may act during the delay, so the conditions are tested again when it ends, and
    // the captured references are tested for null before use.
    After(TutorialLevel::kPassDelay, [this, targets = *targets] {
        if (ShouldShowInitialBedroomHandGuide() && targets.slot && targets.listing)
            TutorialLevel::instance->ShowLoopForTargetsUntilListingPickup(targets.slot.Get(), targets.listing.Get());
    });
}

// The guide belongs to the untouched start of the level: stage 0 with nothing placed. The test for
// TutorialLevel::instance lets the delayed call use it directly.
bool GuessStoryController::ShouldShowInitialBedroomHandGuide() const {
    return !IsQATestMode && IsBedroom() && !SaveManager::data->tutorialLevelHand && !levelCompleted &&
           currentStage == 0 && placedID->empty() && TutorialLevel::instance;
}

std::optional<GuessStoryController::GuideTargets> GuessStoryController::TryGetFirstUnplacedFurnitureInCurrentStage()
    const {
    // A slot without an active pouch copy is passed over, so the hand gets a piece to start from
    // as well as a place to end at.
    for (const auto& slot : GetUnplacedFromList(gameMode1.SlotsOf(currentStage)))
        if (StoryFurnitureListing* listing = GetHintListingForWorld(*slot)) return GuideTargets{slot, listing};
    return std::nullopt;
}

bool GuessStoryController::IsHintLessonPending() const {
    return !IsQATestMode && IsBedroom() && !SaveManager::data->tutorialLevelShowHintFTUE;
}

// Counts over every stage of the set, not just the open one, so the hint lesson waits until no
// silhouette piece of the whole set is left to place.
int GuessStoryController::GetRemainingRevealShadowFurnitureInCurrentSet() const {
    return gameMode1.CountInSet(GetCurrentGuessStorySet(), [this](const StoryFurnitureWorld& slot) {
        return slot.showShadowOnReveal && !IsInPlacedList(slot);
    });
}

// Hides the button only between the start of the level and the moment the lesson can begin; once
// the lesson is saved as done, this is false.
bool GuessStoryController::ShouldHideStoryHintButtonForBedroomFTUE() const {
    return IsHintLessonPending() && !IsBedroomShowHintFTUEReady();
}

void GuessStoryController::TryBeginBedroomShowHintFTUE() {
    // Both calls must precede the test: the first may end the lesson and so make
    // IsHintLessonPending false, the second updates the counter that the log line below prints.
    TryAutoCompleteBedroomShowHintFTUEFromProgress();
    UpdateBedroomShowHintFTUEDebug();
    if (bedroomShowHintFTUEStarted || !IsHintLessonPending() || GetRemainingRevealShadowFurnitureInCurrentSet() > 0 ||
        !TutorialLevel::instance || !HasAvailableStoryHint())
        return;
    // Keeps the answer of the attempt, so after a false a later call can try again, while a true
    // blocks further attempts until ResetBedroomShowHintFTUE.
    bedroomShowHintFTUEStarted = TutorialLevel::instance->ShowHintTutorialFTUE();
    engine::log::Info(
        "[GuessStoryController] Bedroom show-hint FTUE trigger attempt | remaining reveal shadows in set {}: {} | "
        "success: {}",
        GetCurrentGuessStorySet(), bedroomShowHintFTUECounterDebug, engine::BoolText(bedroomShowHintFTUEStarted));
}

void GuessStoryController::TryAutoCompleteBedroomShowHintFTUEFromProgress() const {
    // Ordinals count from 0, so 2 is the third set.
    constexpr int kThirdSet = 2;
    if (!IsHintLessonPending()) return;
    const int ordinal = GetCurrentGuessStorySetOrdinal();
    if (ordinal >= kThirdSet) CompleteBedroomShowHintFTUEByProgress(fmt::format("entered set ordinal {}", ordinal));
}

// Ends the lesson when the second set or a later one is finished. With stages in sets 0, 0, 1, 1,
// 2, finishing stage 3 gives ordinal 1 and next set 2, so it is true; finishing stage 2 stays in
// set 1, so it is false.
bool GuessStoryController::ShouldAutoCompleteBedroomShowHintFTUEAfterCompletingCurrentSet(bool hasNextStage,
                                                                                          int currentSet,
                                                                                          int nextSet) const {
    return IsHintLessonPending() && GetCurrentGuessStorySetOrdinal() >= 1 && (!hasNextStage || nextSet != currentSet);
}

// Must run while currentStage is still the finished stage, since it takes the next set from
// currentStage + 1. After the last stage that set is -1, which is why hasNextStage is passed along
// and chooses the wording of the reason.
void GuessStoryController::EndHintLessonWithSet() const {
    const bool hasNextStage = gameMode1.HasStage(currentStage + 1);
    const int nextSet = gameMode1.SetOf(currentStage + 1);
    if (!ShouldAutoCompleteBedroomShowHintFTUEAfterCompletingCurrentSet(hasNextStage, GetCurrentGuessStorySet(),
                                                                        nextSet))
        return;
    const int ordinal = GetCurrentGuessStorySetOrdinal();
    CompleteBedroomShowHintFTUEByProgress(
        hasNextStage ? fmt::format("completed set ordinal {} and advanced to set {}", ordinal, nextSet)
                     : fmt::format("completed final Bedroom set ordinal {}", ordinal));
}

void GuessStoryController::CompleteBedroomShowHintFTUEByProgress(std::string_view reason) {
    // The exchange sets the flag and returns its old value, so the game is saved and the line
    // logged only on the first completion.
    if (std::exchange(SaveManager::data->tutorialLevelShowHintFTUE, true)) return;
    SaveManager::SaveGame();
    engine::log::Info("[GuessStoryController] Bedroom show-hint FTUE auto-completed by progress | reason: {}", reason);
}

void GuessStoryController::UpdateBedroomShowHintFTUEDebug() {
    const int set = IsBedroom() ? GetCurrentGuessStorySet() : -1;
    const int remaining = IsBedroom() ? GetRemainingRevealShadowFurnitureInCurrentSet() : 0;
    // Stored before the early return, so the counter stays current even when nothing is logged.
    bedroomShowHintFTUECounterDebug = remaining;
    if (set == _lastBedroomShowHintFTUESetLogged && remaining == _lastBedroomShowHintFTUECounterLogged) return;

    _lastBedroomShowHintFTUESetLogged = set;
    _lastBedroomShowHintFTUECounterLogged = remaining;
    engine::log::Info(
        "[GuessStoryController] Bedroom show-hint FTUE counter | set: {} | remaining reveal shadows: {} | ready: {} | "
        "started: {}",
        set, remaining, engine::BoolText(remaining == 0), engine::BoolText(bedroomShowHintFTUEStarted));
}

void GuessStoryController::ResetBedroomShowHintFTUE() {
    bedroomShowHintFTUEStarted = false;
    bedroomShowHintFTUECounterDebug = 0;
    // A count of pieces is never -1, so the next update is sure to differ and to log.
    _lastBedroomShowHintFTUECounterLogged = _lastBedroomShowHintFTUESetLogged = -1;
}
