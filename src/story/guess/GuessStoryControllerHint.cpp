// The hint: it shows where one of the pieces without a silhouette belongs.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "home/tutorials/TutorialLevel.h"
#include "story/guess/GuessStoryController.h"
#include "story/pieces/ListExtensions.h"
#include "story/screen/StoryCanvas.h"

// A copy whose object is not active in the hierarchy counts as no copy, so the caller gets a
// listing it can point at, or null.
StoryFurnitureListing* GuessStoryController::GetHintListingForWorld(const StoryFurnitureWorld& slot) const {
    StoryFurnitureListing* listing = FindPouchCopyFor(slot);
    return listing && listing->GetObject().ActiveInHierarchy() ? listing : nullptr;
}

// The null test has to come first, since the other tests dereference the slot. A slot with
// showShadowOnReveal is left out because its place is already visible as a silhouette.
bool GuessStoryController::IsStoryHintEligible(const StoryFurnitureWorld* slot) const {
    return slot && !IsInPlacedList(*slot) && !slot->showShadowOnReveal && GetHintListingForWorld(*slot);
}

SlotList GuessStoryController::GetHintEligibleFromLevelList(int index) const {
    SlotList eligible = gameMode1.SlotsOf(index);
    std::erase_if(eligible, [this](const auto& slot) { return !IsStoryHintEligible(slot.Get()); });
    return eligible;
}

// An index below 0 needs no test here: SlotsOf answers it with an empty list, and any_of over
// nothing is false.
bool GuessStoryController::HasAvailableStoryHint() const {
    return std::ranges::any_of(gameMode1.SlotsOf(FindFirstIncompleteLevelListIndex()),
                               [this](const auto& slot) { return IsStoryHintEligible(slot.Get()); });
}

void GuessStoryController::GetStoryHint() {
    engine::log::Info("GetStoryHint");
    const int stage = FindFirstIncompleteLevelListIndex();
    if (stage < 0) return;

    const SlotList eligible = GetHintEligibleFromLevelList(stage);
    // Draw needs a list with at least one element, so an empty one must leave here; the button is
    // refreshed because there is nothing more to offer.
    if (eligible.empty()) {
        RefreshStoryHintButtonVisibility();
        return engine::log::Info(
            "[GuessStoryController] GetStoryHint skipped: no hint-eligible furniture left in the current level set.");
    }
    StoryFurnitureWorld& slot = *ListExtensions::Draw(eligible);
    // The list carries slots only, so the listing that made this slot eligible is looked up again.
    StoryFurnitureListing* listing = GetHintListingForWorld(slot);
    if (!listing) {
        RefreshStoryHintButtonVisibility();
        return engine::log::Warning(
            "[GuessStoryController] GetStoryHint skipped: no spawned listing found for guid '{}'.", slot.guid);
    }
    ShowHint(slot, *listing);
    if (TutorialLevel::instance) TutorialLevel::instance->ShowForTargets(&slot, listing);
    RefreshStoryHintButtonVisibility();
}

void GuessStoryController::RefreshStoryHintButtonVisibility() {
    // This goes first because it may set the saved flag that
    // ShouldHideStoryHintButtonForBedroomFTUE reads below.
    TryAutoCompleteBedroomShowHintFTUEFromProgress();
    if (!gameplayCanvas || !gameplayCanvas->showAdHintButton) return;
    gameplayCanvas->showAdHintButton->GetObject().SetActive(!levelCompleted && !hinted && HasAvailableStoryHint() &&
                                                            !ShouldHideStoryHintButtonForBedroomFTUE());
}
