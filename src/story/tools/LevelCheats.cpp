// What testers can do to a running level, and the QA test mode's switch.

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "shell/audio/AudioManager.h"
#include "story/guess/GuessStoryController.h"
#include "story/replay/StoryController.h"
#include "story/screen/StoryCanvas.h"

namespace {

constexpr std::string_view kQATestKey = "GuessStoryQATest";

/// A cheat's log lines differ by the kind of play. Each names what it needs of the same arguments.
struct PlaceLines {
    /// {0} is the slot's name, {1} its layer, {2} its guid and {3} the listing's name.
    std::string_view placing, noListing, nothingLeft;
};
// Only noListing is formatted with the slot's values. The other two are logged as they stand, so a
// placeholder in them would show up literally.
struct SkipLines {
    std::string_view noSlots, noListing, done;
};

constexpr PlaceLines kPlaceInGuessPlay{
    "[Cheat] CheatPlaceNextPiece: placing '{0}' (layer {1}) via listing '{3}'",
    "[Cheat] CheatPlaceNextPiece: world '{0}' (layer {1}, guid '{2}') has no matching listing — skipping",
    "[Cheat] CheatPlaceNextPiece: no unplaced pieces left in current stage"};
constexpr PlaceLines kPlaceInReplay{
    "[Cheat] PlaceNextPiece(Default): placing '{0}' (layer {1}) via listing '{3}'",
    "[Cheat] PlaceNextPiece(Default): world '{0}' (layer {1}) has no matching listing — skipping",
    "[Cheat] PlaceNextPiece(Default): no unplaced pieces left in current stage"};
// This play draws on the whole room, so its lines leave the layer out; arguments that a line does
// not name are ignored.
constexpr PlaceLines kPlaceInTimeTrial{"[Cheat] PlaceNextPiece(Random): placing '{0}' via listing '{3}'",
                                       "[Cheat] PlaceNextPiece(Random): world '{0}' has no matching listing — skipping",
                                       "[Cheat] PlaceNextPiece(Random): no unplaced pieces left"};
constexpr SkipLines kSkipInGuessPlay{
    "[Cheat] CheatSkipToLastPiece: no furniture found",
    "[Cheat] SkipToLastPiece: skipping world '{0}' (layer {1}) — no matching listing for guid '{2}'",
    "[Cheat] CheatSkipToLastPiece"};
constexpr SkipLines kSkipInReplay{"[Cheat] SkipToLastPiece(Default): no furniture found",
                                  "[Cheat] SkipToLastPiece(Default): no listing for '{0}' (layer {1}) — skipping",
                                  "[Cheat] SkipToLastPiece(Default)"};

// The line is known only at run time, so the compiler cannot check its placeholders. An index
// above 3 throws when the line is logged.
std::string About(const StoryFurnitureWorld& slot, std::string_view line, std::string_view listing = {}) {
    return fmt::format(fmt::runtime(line), slot.GetObject().name, slot.layer, slot.guid, listing);
}

// The list is taken by value, because callers pass the room's own lists and those must not be
// thinned out. What remains is switched on in the hierarchy and not yet placed, in the old order.
SlotList OpenAmong(SlotList slots) {
    std::erase_if(slots, [](const auto& slot) { return !slot->GetObject().ActiveInHierarchy() || slot->isPlaced; });
    return slots;
}

/// The slot's own piece, else a look-alike's. One that has been used up is the last choice.
StoryFurnitureListing* ListingFor(const StageController& play, const StoryFurnitureWorld& slot) {
    // The order is the preference: the slot's own piece stands first and the look-alikes follow.
    // Lookups that found nothing are erased before the list is read.
    std::vector<StoryFurnitureListing*> fitting{FindPiece(play.spawnedFurnitureList, slot.guid)};
    for (const auto& twin : slot.allowedGUID) fitting.push_back(FindPiece(play.spawnedFurnitureList, twin->guid));
    std::erase(fitting, nullptr);
    // The first listing that is still on wins. If all have been used up, the first one is returned
    // all the same, so null means that no listing fits at all.
    for (StoryFurnitureListing* listing : fitting)
        if (listing->GetObject().ActiveSelf()) return listing;
    return fitting.empty() ? nullptr : fitting.front();
}

// The listing is switched off and not destroyed, which is what lets ListingFor still find it as
// its last choice.
void PlaceFrom(StoryFurnitureListing& listing, StoryFurnitureWorld& slot) {
    slot.Place();
    listing.GetObject().SetActive(false);
}

// Places one piece at most. A slot without a listing is logged and passed over, so one gap in the
// data does not block the slots behind it. The closing line is reached when no slot is open, and
// also when none of the open ones has a listing.
void PlaceFirstOf(const SlotList& slots, StageController& play, const PlaceLines& lines) {
    play.ForceReturnHeldItem();
    for (const auto& slot : OpenAmong(slots)) {
        if (StoryFurnitureListing* listing = ListingFor(play, *slot)) {
            engine::log::Info(About(*slot, lines.placing, listing->GetObject().name));
            AudioManager::PlaySFX("place");
            return PlaceFrom(*listing, *slot);
        }
        engine::log::Warning(About(*slot, lines.noListing));
    }
    engine::log::Info(lines.nothingLeft);
}

std::vector<int> LayersBeforeLast(const SlotList& slots, const LevelLayout& room, const SkipLines& lines) {
    std::vector<int> layers;
    // Comparing i + 1 leaves the last slot out and also holds for an empty list, where size() - 1
    // would wrap around to a huge number.
    for (size_t i = 0; i + 1 < slots.size(); ++i) {
        // Searches the room's full listing and not the spawned pieces, and only by the slot's own
        // guid. A slot without a match is left out of the result, so it does not count as placed.
        if (FindPiece(room.allListing, slots[i]->guid))
            layers.push_back(slots[i]->layer);
        else
            engine::log::Warning(About(*slots[i], lines.noListing));
    }
    return layers;
}

void JumpToLastStage(StageController& play, std::vector<int> layers, bool usesSave) {
    play.gameplayCanvas->DropWipeAction();  // it would move on from the last stage
    play.currentStage = play.gameMode1.StageCount() - 1;
    // The record is written only by a play that uses the save and is not replaying a level
    // finished earlier. Otherwise the jump lives in an unsaved list and the stored progress stays
    // as it was.
    SaveManager::LevelData* record = usesSave && !play.gameplayCanvas->replay ? play.GetSaveLevelData() : nullptr;
    if (!record) return play.SetUnsavedPlaceID(std::move(layers));
    record->placedID = std::move(layers);
    record->currentStage = play.currentStage;
    // The record's own list is passed on, since layers has been moved from and no longer holds the
    // values.
    play.SetPlaceID(record->placedID);
}

// Expects currentStage and the placed layers to be set already, so it has to run after
// JumpToLastStage. The room is first stripped bare and then built up again from those two.
void RebuildRoom(StageController& play) {
    play.ForceReturnHeldItem();
    // The exchange empties the play's list before the first object is destroyed, so the play no
    // longer refers to listings that are on their way out.
    for (const auto& listing : std::exchange(play.spawnedFurnitureList, {}))
        if (listing) listing->GetObject().Destroy();
    for (const auto& slot : play.gameMode1.allWorld) {
        // A tween still running on the slot could go on changing it after the reset.
        engine::CancelTweens(slot->GetObject());
        slot->isPlaced = false;
        slot->HintHighlight(0);
        slot->GetObject().SetActive(false);
    }
    play.hinted = false;
    // Restoring has to follow the loop above, which clears isPlaced on every slot and would undo
    // it.
    play.RestorePlacedFurnitureUpToStage(play.gameMode1.SetOf(play.currentStage));
    play.ActivateCurrentStagePlacements();
    play.PopulateFurnitureListing_DefaultAndTown();
    play.UpdateStageAmount();
}

// The slots are strung together stage by stage, so the one left over is the last slot of the last
// stage. For stages of 4 and 3 slots that all have listings, 6 layers are marked as placed and
// currentStage becomes 1.
void SkipToLastSlot(StageController& play, bool usesSave, const SkipLines& lines) {
    SlotList slots;
    for (const auto& stage : play.gameMode1.levelList)
        slots.insert(slots.end(), stage.worldSet.begin(), stage.worldSet.end());
    // Leaving here keeps save and room unchanged when there is nothing to place, and makes sure
    // that slots.back() below has an element.
    if (slots.empty()) return engine::log::Info(lines.noSlots);

    JumpToLastStage(play, LayersBeforeLast(slots, play.gameMode1, lines), usesSave);
    RebuildRoom(play);
    engine::log::Info("{} | stage: {}/{} | placed: {}/{} | last piece layer: {}", lines.done, play.currentStage,
                      play.gameMode1.StageCount() - 1, play.placedID->size(), slots.size(), slots.back()->layer);
}

}  // namespace

// The switch works once: a stored 1 is read into the flag and then deleted, so the next call finds
// the mode off unless the key has been set again.
void GuessStoryController::InitQAFlag() {
    IsQATestMode = engine::Prefs().GetInt(kQATestKey) == 1;
    if (!IsQATestMode) return engine::log::Info("[QA] IsQATestMode=false.");
    engine::Prefs().DeleteKey(kQATestKey);
    engine::log::Info("[QA] IsQATestMode=true, set before any scene component woke.");
}

void GuessStoryController::CheatPlaceNextPiece() {
    ClearFloatingItems();
    PlaceFirstOf(gameMode1.SlotsOf(currentStage), *this, kPlaceInGuessPlay);
}

void GuessStoryController::CheatSkipToLastPiece() {
    ClearFloatingItems();
    SkipToLastSlot(*this, UsesSave(), kSkipInGuessPlay);
    // The rebuild clears hinted and fills a new pouch, so the hint button has to be judged afresh
    // afterwards.
    RefreshStoryHintButtonVisibility();
}

void StoryController::CheatPlaceNextPiece() {
    switch (gameMode) {
        case GameMode::Replay: return CheatPlaceNextPiece_Default();
        case GameMode::TimeTrial: return CheatPlaceNextPiece_Random();
        case GameMode::HiddenObject: return CheatPlaceNextPiece_Search();
    }
}

void StoryController::CheatSkipToLastPiece() {
    switch (gameMode) {
        case GameMode::Replay: return CheatSkipToLastPiece_Default();
        case GameMode::TimeTrial: return CheatSkipToLastPiece_Random();
        case GameMode::HiddenObject: return CheatSkipToLastPiece_Search();
    }
}

void StoryController::CheatPlaceNextPiece_Default() {
    PlaceFirstOf(gameMode1.SlotsOf(currentStage), *this, kPlaceInReplay);
}

// The time trial is not split into stages, so any open slot of the room may be next, where the
// replay looks only at the current stage.
void StoryController::CheatPlaceNextPiece_Random() { PlaceFirstOf(gameMode1.allWorld, *this, kPlaceInTimeTrial); }

void StoryController::CheatPlaceNextPiece_Search() {
    const auto& targets = gameMode3.randomHiddenObjectList;
    if (targets.empty()) return engine::log::Info("[Cheat] PlaceNextPiece(Search): no search targets remaining");
    engine::log::Info("[Cheat] PlaceNextPiece(Search): simulating find for guid '{}'", targets.front());
    // The find goes through CheckStickerFound, the same method the skip below uses, and the target
    // list is not edited here.
    CheckStickerFound(targets.front());
}

// The save is allowed here, but JumpToLastStage still leaves the record alone when the level was
// completed before this run.
void StoryController::CheatSkipToLastPiece_Default() { SkipToLastSlot(*this, true, kSkipInReplay); }

void StoryController::CheatSkipToLastPiece_Random() {
    ForceReturnHeldItem();
    SlotList slots = OpenAmong(gameMode1.allWorld);
    // With one open slot the goal is already reached, and with none there would be nothing for
    // pop_back to remove.
    if (slots.size() < 2) return engine::log::Info("[Cheat] SkipToLastPiece(Random): already at last piece or fewer");
    slots.pop_back();
    for (const auto& slot : slots) {
        if (StoryFurnitureListing* listing = ListingFor(*this, *slot))
            PlaceFrom(*listing, *slot);
        else
            engine::log::Warning(
                About(*slot, "[Cheat] SkipToLastPiece(Random): world '{0}' has no matching listing — skipping"));
    }
    engine::log::Info("[Cheat] SkipToLastPiece(Random): placed {} pieces, 1 remaining", slots.size());
}

void StoryController::CheatSkipToLastPiece_Search() {
    const auto& targets = gameMode3.randomHiddenObjectList;
    if (targets.size() < 2)
        return engine::log::Info("[Cheat] SkipToLastPiece(Search): already at last sticker or fewer");
    // The count is fixed before the loop because targets refers to the live list. The loop relies
    // on each find taking its guid off the front: with 5 targets, 4 finds leave 1. If a find left
    // the list unchanged, the same guid would be reported each time.
    const size_t count = targets.size() - 1;
    for (size_t i = 0; i < count; ++i) CheckStickerFound(targets.front());
    engine::log::Info("[Cheat] SkipToLastPiece(Search): found {} stickers, 1 remaining", count);
}

// Stage, completion, play time and placed layers are reset, while the stars in star2 and star3
// stay. Without a record nothing is cleared, but the scene is still loaded again.
void StageController::CheatResetLevel() {
    if (SaveManager::LevelData* record = GetSaveLevelData()) {
        record->currentStage = 0;
        record->completed = false;
        record->accumulatedPlaySeconds = 0;
        record->placedID.clear();
    }
    // Neither a stage change that is under way nor the time of this run may reach the fresh record.
    gameplayCanvas->DropWipeAction();
    levelCompleted = true;
    SaveManager::SaveGame();
    engine::log::Info("[Cheat] ResetLevel — book: {}, level: {}, reloading scene", bookGUID, levelGUID);
    // Loading comes after the save, so the new scene starts from the cleared record, and Single
    // replaces the running scene instead of adding a second one.
    engine::Scenes().Load(engine::Scenes().Active().Name(), engine::LoadMode::Single);
}
