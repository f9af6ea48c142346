// Replay: the stages once more, with every place shown and a whole set in the pouch.
#include "engine/core/Log.h"
#include "qa/panel/CheatPanel.h"
#include "story/pieces/ListExtensions.h"
#include "story/replay/StoryController.h"
#include "story/screen/StoryCanvas.h"

namespace {

constexpr float kSlotFadeSeconds = 0.5f;

}  // namespace

void StoryController::LoadReplaySetup() {
    SetGameMode(GameMode::Replay);
    RestoreRoom();
    UpdateStageAmount();
}

// Does nothing more when OpenSlots refuses the stage.
void StoryController::SetupLevel(int stage) {
    if (!OpenSlots(stage)) return;
    AddPouchCopies(stage);
    UpdateStageAmount();
    // The fade asks each slot at every step whether it is filled, so a piece placed during the
    // half second isn't made faint again.
    Animate().Value(0, StoryFurnitureWorld::kSilhouetteAlpha, kSlotFadeSeconds, [this, stage](float alpha) {
        for (const auto& slot : gameMode1.SlotsOf(stage))
            if (!slot->isPlaced) slot->SetAlpha(alpha);
    });
}

void StoryController::AddPouchCopies(int stage) {
    for (const auto& source : gameMode1.levelSet.at(size_t(gameMode1.SetOf(stage))).listingSet) {
        const StoryFurnitureWorld* slot = FindPiece(gameMode1.allWorld, source->guid);
        // Leaves out a source that has no slot in the room, and one whose slot is already on the
        // placed list.
        if (slot && !IsInPlacedList(*slot)) AddPouchCopy(*source);
    }
}

void StoryController::RecordReplayPlacement(StoryFurnitureWorld& slot) {
    engine::log::Info("Placed furniture with layer: {}", slot.layer);
    // Counted before the save and before IsStageFull, as both must see this piece.
    CountPlacement(slot);
    SaveProgress();
    if (EndHintOn(slot)) ShowHintButton(true);
    if (IsStageFull()) CompleteStage();
}

// Keeps the other modes from moving on a stage.
void StoryController::AddStage() {
    if (gameMode == GameMode::Replay) StageController::AddStage();
}

bool StoryController::CanMoveRoom() const { return !Pemblenook::CheatsManager::IsListOpen(); }

void StoryController::CompleteStage_Default() {
    const int next = currentStage + 1;
    // Stages of one set follow each other without a wipe; a stage of another set is added through
    // the wipe. SetOf is asked about `next` before HasStage, so it has to cope with a number past
    // the last stage.
    if (gameMode1.SetOf(next) == gameMode1.SetOf(currentStage)) return AddStage();
    if (gameMode1.HasStage(next)) return gameplayCanvas->Wipe({this, [this] { AddStage(); }});

    engine::log::Info("Game Mode 1: Level Completed");
    StopPlay();
    // A level that was completed before has nothing to record here, so nothing is saved.
    if (RecordFirstCompletion()) SaveManager::SaveGame();
    BringRoomAlive();
    ShowEndScreen();
}

void StoryController::GetStoryHint() {
    engine::log::Info("GetStoryHint");
    const SlotList unplaced = GetUnplacedFromList(gameMode1.SlotsOf(FindFirstIncompleteLevelListIndex()));
    if (unplaced.empty()) return;
    StoryFurnitureWorld& slot = *ListExtensions::Draw(unplaced);
    StoryFurnitureListing* listing = FindPouchCopyFor(slot);
    if (!listing) return;
    ShowHint(slot, *listing);
    // Stays hidden until RecordReplayPlacement ends the hint on this slot.
    ShowHintButton(false);
}
