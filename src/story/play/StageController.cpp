// The stages of a level: opening them, filling the pouch, counting and hinting.
#include "story/play/StageController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "shell/effects/HorizontalScrollToTarget.h"
#include "shell/hub/GameManager.h"
#include "shell/popups/GamePopUp.h"
#include "story/guess/GuessStoryController.h"
#include "story/replay/StoryController.h"
#include "story/screen/StoryCanvas.h"

namespace {

constexpr float kListingPopSeconds = 0.5f;
constexpr float kListingPopStagger = 0.1f;

// The alpha is set last, so that the value passed in is the one that stands.
void Open(StoryFurnitureWorld& slot, float alpha) {
    slot.GetObject().SetActive(true);
    slot.Remove();
    slot.SetAlpha(alpha);
}

}  // namespace

// The guess play is asked first and wins if both controllers are showing.
StageController* StageController::Running() {
    if (IsShowing(GuessStoryController::instance)) return GuessStoryController::instance.Get();
    return IsShowing(StoryController::instance) ? StoryController::instance.Get() : nullptr;
}

// Compares layers and not guids, so a slot counts as filled even when a look-alike's piece went
// into it.
bool StageController::IsInPlacedList(const StoryFurnitureWorld& slot) const {
    return std::ranges::find(*placedID, slot.layer) != placedID->end();
}

SlotList StageController::GetUnplacedFromList(const SlotList& list) const {
    SlotList unplaced = list;
    std::erase_if(unplaced, [this](const auto& slot) { return IsInPlacedList(*slot); });
    return unplaced;
}

bool StageController::HasUnplaced(int stage) const {
    return std::ranges::any_of(gameMode1.SlotsOf(stage), [this](const auto& slot) { return !IsInPlacedList(*slot); });
}

// Searches from stage 0, so the result can lie before the current stage. If stages 0 and 1 share a
// set and the current stage is 1, a gap left in stage 0 returns 0.
int StageController::FindFirstIncompleteLevelListIndex() const {
    for (int stage = 0; stage < gameMode1.StageCount(); ++stage)
        if (gameMode1.SetOf(stage) == gameMode1.SetOf(currentStage) && HasUnplaced(stage)) return stage;
    return -1;
}

// Needs targetLevelData to be set. The logged number is the length of the disabled list, not the
// number of pieces taken out.
void StageController::StripDisabledFurniture() {
    const std::vector<std::string>& disabled = targetLevelData->disabledFurnitureGUID;
    if (disabled.empty()) return;
    gameMode1.Strip(disabled);
    engine::log::Info("{} Stripped {} disabled furniture GUID(s) from runtime lists.", logTag_, disabled.size());
}

void StageController::RestorePlacedFurnitureUpToStage(int upToStage) const {
    for (const auto& stage : gameMode1.levelList) {
        // The limit is compared with the stage's set and not with its index: a limit of 1 restores
        // the placed slots of sets 0 and 1, however many stages these hold.
        if (stage.set > upToStage) continue;
        for (const auto& slot : stage.worldSet) {
            if (!IsInPlacedList(*slot)) continue;
            slot->GetObject().SetActive(true);
            slot->ForcePlace();
        }
    }
}

void StageController::ActivateCurrentStagePlacements() const {
    for (const auto& slot : GetUnplacedFromList(gameMode1.SlotsOf(currentStage))) Open(*slot, openSlotAlpha_);
}

// The slots open at alpha 0, active but unseen, whereas ActivateCurrentStagePlacements shows them
// at openSlotAlpha_.
bool StageController::OpenSlots(int stage) const {
    engine::log::Info("SetupLevel: {}", stage);
    if (!gameMode1.HasStage(stage)) engine::log::Info("All stages cleared. level: {}", stage);
    for (const auto& slot : GetUnplacedFromList(gameMode1.SlotsOf(stage))) Open(*slot, 0);
    return gameMode1.HasStage(stage);
}

void StageController::AddStage() {
    // The number goes up first, so that StoreStage and SetupLevel both work with the new stage.
    ++currentStage;
    StoreStage();
    SetupLevel(currentStage);
}

StoryFurnitureListing& StageController::SpawnFurnitureListing(const StoryFurnitureListing& source) const {
    engine::Object& object = engine::Instantiate(furnitureListingPrefab, &instanceContent->GetObject());
    auto& copy = *object.Get<StoryFurnitureListing>();
    copy.CopyFrom(source);
    if (GameManager::instance) copy.data = GameManager::instance->furnitureData->GetByGuid(source.guid);
    if (copy.data) object.name = copy.data->name.Get();
    // The copy stays at scale 0 until something such as StageResume animates it to its full scale.
    object.SetLocalScale(0);
    return copy;
}

void StageController::AddPouchCopy(const StoryFurnitureListing& source) {
    // Copies of placed pieces stay in the list, switched off, so a piece that has been used is not
    // added again either.
    if (FindPiece(spawnedFurnitureList, source.guid)) return;
    StoryFurnitureListing& copy = SpawnFurnitureListing(source);
    copy.isFlipped = source.isFlipped;
    copy.Setup();
    spawnedFurnitureList.emplace_back(copy);
}

// The first active piece that fits is kept as a fallback, and a later one with the slot's own guid
// replaces it. For a slot A that also accepts B, a pouch of B, A yields A; once A is switched off,
// it yields B.
StoryFurnitureListing* StageController::FindPouchCopyFor(const StoryFurnitureWorld& slot) const {
    StoryFurnitureListing* found = nullptr;
    for (const auto& listing : spawnedFurnitureList) {
        if (!listing->GetObject().ActiveSelf() || !slot.Accepts(listing->guid)) continue;
        if (!found || listing->guid == slot.guid) found = listing.Get();
    }
    return found;
}

void StageController::StageResume() const {
    engine::log::Info("StageResume");
    GrowRoom();
    int position = 0;
    for (const auto& listing : spawnedFurnitureList) {
        listing->GetObject().SetLocalScale(0);
        Animate(listing->GetObject())
            .Scale(listing->FullScale(), kListingPopSeconds)
            .SetDelay(float(position++) * kListingPopStagger)
            .SetEase(engine::Ease::OutQuad);
    }
}

// Counts over the whole set and not just the current stage: with stages of 3 and 4 slots in one
// set and 2 pieces placed, the counter reads 2/7.
void StageController::UpdateStageAmount() {
    const int set = gameMode1.SetOf(currentStage);
    ShowCount(gameMode1.CountInSet(set, [this](const auto& slot) { return IsInPlacedList(slot); }),
              gameMode1.CountInSet(set, [](const auto&) { return true; }));
}

void StageController::ShowCount(int placed, int total) const {
    furnitureAmountLeftTMP->SetText(fmt::format("{}/{}", placed, total));
}

// The layer is added first because UpdateStageAmount counts from placedID. That list may be the
// save record's own, so the record changes in memory here. Duplicates are not tested for, so call
// this once for each placement.
void StageController::CountPlacement(const StoryFurnitureWorld& slot) {
    placedID->push_back(slot.layer);
    UpdateStageAmount();
    gameplayCanvas->ShowUpdateStageAmount();
}

void StageController::ShowHint(StoryFurnitureWorld& slot, StoryFurnitureListing& listing) {
    slot.HintHighlight(1);
    listing.HintHighlight(1);
    gameplayCanvas->horizontalScrollToTarget->ScrollTo(*listing.rectTransform);
    hinted = true;
}

// A placement on any other slot leaves the hint standing.
bool StageController::EndHintOn(StoryFurnitureWorld& slot) {
    if (!slot.hightlighted) return false;
    slot.HintHighlight(0);
    for (const auto& listing : spawnedFurnitureList) listing->HintHighlight(0);  // it may have been on a look-alike
    hinted = false;
    return true;
}

void StageController::StopPlay() {
    gameplayCanvas->HideMenu();
    // This stops the input for good, so no later touch pans the room away from the middle.
    levelCompleted = true;
    CenterLayout();
}

void StageController::BringRoomAlive() const {
    for (const auto& slot : gameMode1.allWorld) slot->ShowAnimator();
}
