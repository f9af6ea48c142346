// The level's save record: finding it, resuming from it, and keeping it up to date.
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "qa/panel/CheatPanel.h"
#include "shell/audio/MusicManager.h"
#include "shell/hub/GameManager.h"
#include "story/play/StageController.h"
#include "story/screen/StoryCanvas.h"

// On failure `targetLevelData` stays null and both indices keep their old values; Initialize
// checks that pointer before it goes on. The indices are the distance of the found entry from the
// start of its list, so they hold only for entries that lie inside the catalogue's own lists.
void StageController::FindLevelData() {
    const LevelData* catalogue = GameManager::instance ? GameManager::instance->levelData : nullptr;
    targetLevelData = catalogue ? catalogue->GetBookLevelData(book, level) : nullptr;
    if (!targetLevelData) return engine::log::Error("Level data not found for book: {}, level: {}.", book, level);

    const LevelData::BookData* bookData = catalogue->GetBookData(book);
    bookIndex = int(bookData - catalogue->books.data());
    levelIndex = int(targetLevelData - bookData->levels.data());
}

// Needs a level that FindLevelData has found, and a live GameManager. The two guids set here are
// the key of each later record lookup, so this must run before GetSaveLevelData.
void StageController::EnterLevel() {
    StripDisabledFurniture();
    bookGUID = GameManager::instance->levelData->GetBookData(book)->guid;
    levelGUID = targetLevelData->guid;
    levelStartTime = engine::Time().time;
    MusicManager::Instance().PlayBookMusic(bookGUID);
}

void StageController::Start() {
    DragController::Start();
    levelStartTime = engine::Time().time;
    if (HasUnfinishedRecord())
        engine::log::Info("{} Resuming level, accumulated: {}s", logTag_, GetSaveLevelData()->accumulatedPlaySeconds);
}

void StageController::OnDisable() {
    DragController::OnDisable();
    FlushSessionTime();
}

SaveManager::LevelData* StageController::GetSaveLevelData() const {
    return SaveManager::GetLevelData(bookGUID, levelGUID);
}

// False in three cases: the level doesn't use the save, it has no record yet, or the record is
// completed.
bool StageController::HasUnfinishedRecord() const {
    const SaveManager::LevelData* record = UsesSave() ? GetSaveLevelData() : nullptr;
    return record && !record->completed;
}

SaveManager::LevelData& StageController::AddSaveRecord() {
    SaveManager::LevelData& record = SaveManager::GetBookData(bookGUID)->levelData.emplace_back();
    // GetSaveLevelData finds the record by this guid.
    record.guid = levelGUID;
    SetPlaceID(record.placedID);
    return record;
}

void StageController::SetPlaceID(std::vector<int>& list) {
    // Keeps the address, not a copy: the list must outlive its use here, and must be set again if
    // it moves.
    placedID = &list;
    engine::log::Info("SetPlaceID, count: {}, element: {}", list.size(), fmt::format("{}", fmt::join(list, ", ")));
}

void StageController::SetUnsavedPlaceID(std::vector<int> layers) {
    // Moved into the member first, because the parameter is gone when this returns.
    unsavedPlacedID_ = std::move(layers);
    SetPlaceID(unsavedPlacedID_);
}

void StageController::TakeProgressFrom(const SaveManager::LevelData& record) {
    if (record.completed)
        gameplayCanvas->replay = true;
    else
        currentStage = record.currentStage;
}

// The placed list comes first, since SkipFullStages goes by it, and the stage it settles on
// decides what is restored. A replay works on the unsaved list, so the record's own list stays as
// it was.
void StageController::RestoreRoom() {
    if (gameplayCanvas->replay)
        SetUnsavedPlaceID();
    else
        SetPlaceID(GetSaveLevelData()->placedID);
    SkipFullStages();
    RestorePlacedFurnitureUpToStage(currentStage);
    ActivateCurrentStagePlacements();
    PopulateFurnitureListing_DefaultAndTown();
    if (IsStageFull()) StartRoutine(CompleteAfterFirstFrame());
}

/// A record that was saved under the wipe still names the stage that it has filled, so the placed list decides.
void StageController::SkipFullStages() {
    // With stages 0 and 1 full and a gap in 2, this stops at 2. With all of them full it stops at
    // the last one, and RestoreRoom then starts the ending.
    int stage = 0;
    while (!HasUnplaced(stage) && gameMode1.HasStage(stage + 1)) ++stage;
    // Stored only if it differs: a record that names 1 while the loop gives 2 is corrected to 2.
    if (std::exchange(currentStage, stage) != stage) StoreStage();
}

/// The screen and the slots set themselves up in their first frame, and would undo an earlier ending.
engine::Routine StageController::CompleteAfterFirstFrame() {
    AWAIT(engine::WaitEndOfFrame());
    AWAIT(engine::NextFrame());
    CompleteStage();
}

void StageController::StoreStage() const {
    SaveManager::LevelData* record = UsesSave() ? GetSaveLevelData() : nullptr;
    if (record) record->currentStage = currentStage;
    SaveProgress();
}

void StageController::SaveProgress() const {
    if (!levelCompleted && HasUnfinishedRecord()) SaveManager::SaveGame();
}

float StageController::UnrecordedSeconds() const { return float(engine::Time().time - levelStartTime); }

void StageController::FlushSessionTime() {
    if (levelCompleted || !HasUnfinishedRecord()) return;
    GetSaveLevelData()->accumulatedPlaySeconds += UnrecordedSeconds();
    // Starts the count again, or the same seconds would be added twice by the next flush.
    levelStartTime = engine::Time().time;
    SaveManager::SaveGame();
}

// True just once for a record: a second call finds it completed and changes nothing, so
// `currentLevel` goes up by one only. The caller has to save.
bool StageController::RecordFirstCompletion() const {
    if (!HasUnfinishedRecord()) return false;
    SaveManager::LevelData& record = *GetSaveLevelData();
    record.completed = true;
    // 120 seconds on record and 35 since the last flush give 155.
    record.firstCompletionTime = record.accumulatedPlaySeconds + UnrecordedSeconds();
    ++SaveManager::GetBookData(bookGUID)->currentLevel;
    const LevelData* catalogue = GameManager::instance ? GameManager::instance->levelData : nullptr;
    const LevelData::BookData* book = catalogue ? catalogue->GetBookDataByGUID(bookGUID) : nullptr;
    Pemblenook::CheatsManager::RecordLastCompletedLevel(bookGUID, levelGUID, levelIndex,
                                                        book ? int(book->levels.size()) : 0);
    return true;
}
