// The time trial: the whole room at once, pieces drawn blind, three tries and a running clock.
#include "engine/core/Log.h"
#include "story/pieces/ListExtensions.h"
#include "story/replay/StarTiers.h"
#include "story/replay/StoryController.h"
#include "story/screen/FurnitureBag.h"
#include "story/screen/StoryCanvas.h"

void StoryController::LoadTimeTrialSetup() {
    SetGameMode(GameMode::TimeTrial);
    for (const auto& slot : gameMode1.allWorld) {
        slot->GetObject().SetActive(true);
        slot->SetAlpha(StoryFurnitureWorld::kSilhouetteAlpha);
    }
    // A copy to draw from: `allListing` stays whole, because its size is the total that progress
    // is measured against.
    spawnedFurnitureList = gameMode1.allListing;
    gameplayCanvas->hasStarted = true;
}

// Draws from a copy and takes nothing out of the real list. A piece leaves that only when it is
// placed, so one that was dropped and returned can come up again.
StoryFurnitureListing* StoryController::TakeRandomFurniture() const {
    ListingList left = spawnedFurnitureList;
    // In Replay the list keeps the copies of placed pieces.
    if (UsesPouchList()) std::erase_if(left, [](const auto& listing) { return !listing->GetObject().ActiveSelf(); });
    return left.empty() ? nullptr : ListExtensions::Draw(left).Get();
}

void StoryController::RecordTimeTrialPlacement(const StoryFurnitureWorld& slot) {
    // From here on this guid can't be drawn.
    std::erase_if(spawnedFurnitureList, [&](const auto& listing) { return listing->guid == slot.guid; });
    CountPlacement(slot);
    const size_t total = gameMode1.allListing.size();
    engine::log::Info("Game Mode 2: Current placed furniture count: {} / {}", placedID->size(), total);
    // Tests for equality, so each placement must add exactly one entry to the placed list.
    if (placedID->size() == total) CompleteStage();
}

void StoryController::ShowTimeTrialProgress() const {
    const int placed = int(placedID->size()), total = int(gameMode1.allListing.size());
    ShowCount(placed, total);
    gameplayCanvas->furnitureBag->SetPouchVisual(placed, total);
}

void StoryController::UseTry() {
    // After the last try further misses do nothing, so the count can't fall below 0 and the
    // failure screen opens once.
    if (gameMode2.attemptLeft <= 0) return;
    // SetCross gets the tries left: the first miss turns 3 into 2, so crosses 0 and 1 are white
    // and the third goes inactive.
    gameplayCanvas->furnitureBag->SetCross(--gameMode2.attemptLeft);
    if (gameMode2.attemptLeft == 0) gameplayCanvas->ShowGameMode2Incomplete();
}

void StoryController::CompleteStage_Random() {
    const float seconds = gameplayCanvas->gameMode2TimeElapsed;
    // 125.7 seconds are logged as 02:05.
    engine::log::Info("Game Mode 2: Level Completed, time: {:02}:{:02}", int(seconds) / 60, int(seconds) % 60);
    // Only a run that is still going earns stars, so a second call can't add them again.
    if (std::exchange(gameplayCanvas->hasStarted, false)) {
        SaveManager::AddStar2(bookGUID, levelGUID, TimeTrialTier(targetLevelData->gameMode2, seconds));
        SaveManager::SaveGame();
    }
    ShowEndScreen();
}
