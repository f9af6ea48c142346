#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "shell/content/LevelData.h"
#include "shell/save/SaveManager.h"
#include "story/pieces/LevelLayout.h"
#include "story/play/DragController.h"

/// The third layer of a story controller, and all that the guess play and the replay modes have in common: the
/// level's save record, its stages, the pouch copies, the counter, the play time and the support-ad timer.
class StageController : public DragController {
public:
    using GameMode1 = LevelLayout;

    static constexpr float kSupportAdSeconds = 120;

    /// The English names of the book and the level.
    std::string book, level;
    const LevelData::BookData::Level* targetLevelData = nullptr;
    int bookIndex = 0, levelIndex = 0;
    std::string bookGUID, levelGUID;

    GameMode1 gameMode1;
    engine::Template furnitureListingPrefab;
    /// Receives the pouch copies.
    engine::Ref<ui::RectTransform> instanceContent;
    engine::Ref<ui::Text> furnitureAmountLeftTMP;
    bool shuffleListing = true;

    int currentStage = 0;
    /// The layers of the placed slots: the save record's own list, unless this run is not saved. Never null.
    std::vector<int>* placedID = &unsavedPlacedID_;
    /// Every pouch copy made so far; those of placed pieces stay in it, switched off.
    ListingList spawnedFurnitureList;
    bool hinted = false;
    /// When the play time that the record does not hold yet began.
    double levelStartTime = 0;
    float adsTimeElapsed = 0, adsTimeElapsedMax = kSupportAdSeconds;

    /// The controller whose object is switched on, or null.
    static StageController* Running();

    /// Null for a level that was never played.
    SaveManager::LevelData* GetSaveLevelData() const;
    /// From now on placements go into that very list.
    void SetPlaceID(std::vector<int>& list);
    /// The same with a list that is never saved.
    void SetUnsavedPlaceID(std::vector<int> layers = {});
    bool IsInPlacedList(const StoryFurnitureWorld& slot) const;
    SlotList GetUnplacedFromList(const SlotList& list) const;
    /// Whether the current stage has nothing left to place.
    bool IsStageFull() const { return !HasUnplaced(currentStage); }
    /// The first stage of the current set that has something left to place, or -1.
    int FindFirstIncompleteLevelListIndex() const;

    void StripDisabledFurniture();
    void RestorePlacedFurnitureUpToStage(int upToStage) const;
    void ActivateCurrentStagePlacements() const;
    virtual void PopulateFurnitureListing_DefaultAndTown() = 0;
    /// A new pouch copy of an authored listing, at scale 0.
    StoryFurnitureListing& SpawnFurnitureListing(const StoryFurnitureListing& source) const;
    /// The entry animation.
    void StageResume() const;
    virtual void UpdateStageAmount();
    virtual void SetupLevel(int stage) = 0;
    virtual void AddStage();
    virtual void CompleteStage() = 0;
    /// The bookkeeping for a slot that has just got its piece.
    virtual void RecordPlacement(StoryFurnitureWorld& slot) = 0;
    virtual void GetStoryHint() = 0;
    void FlushSessionTime();
    /// For testers: forgets the level's progress, and loads the active scene again as the only one.
    void CheatResetLevel();

protected:
    /// The two prompts of the support-ad timer.
    enum class SupportAd { Voluntary, Forced };

    /// `logTag` heads the controller's log lines; an open slot is shown at `openSlotAlpha`.
    StageController(std::string_view logTag, float openSlotAlpha) : logTag_(logTag), openSlotAlpha_(openSlotAlpha) {}

    void Start() override;
    void OnDisable() override;
    void TickAdsTimer() override;

    /// False when the play has no save record.
    virtual bool UsesSave() const { return true; }
    /// Runs when a support-ad interval is over, and says which prompt opens.
    virtual SupportAd TakeSupportAdTurn();

    // The steps of a start.
    void FindLevelData();
    void EnterLevel();
    SaveManager::LevelData& AddSaveRecord();
    void TakeProgressFrom(const SaveManager::LevelData& record);
    void RestoreRoom();

    // The steps of play.
    /// False, with a log line, when there is no such stage.
    bool OpenSlots(int stage) const;
    void AddPouchCopy(const StoryFurnitureListing& source);
    /// The pouch's piece for the slot: its own, or a look-alike's when its own already stands in a look-alike's place.
    StoryFurnitureListing* FindPouchCopyFor(const StoryFurnitureWorld& slot) const;
    void ShowCount(int placed, int total) const;
    void CountPlacement(const StoryFurnitureWorld& slot);
    /// Does nothing in a run that is not saved.
    void SaveProgress() const;
    void ShowHint(StoryFurnitureWorld& slot, StoryFurnitureListing& listing);
    /// False when the hint was not on this slot.
    bool EndHintOn(StoryFurnitureWorld& slot);

    // The steps of the end.
    void StopPlay();
    /// Marks the record completed and moves the book on, without saving; false when it was completed before.
    bool RecordFirstCompletion() const;
    void BringRoomAlive() const;

private:
    bool HasUnplaced(int stage) const;
    bool HasUnfinishedRecord() const;
    void OpenSupportAd(SupportAd prompt) const;
    /// Whether one of the two gold offers is up, so that no second one opens.
    static bool IsSupportAdShowing();
    void SkipFullStages();
    void StoreStage() const;
    float UnrecordedSeconds() const;
    engine::Routine CompleteAfterFirstFrame();

    std::string_view logTag_;
    float openSlotAlpha_;
    std::vector<int> unsavedPlacedID_;
    bool intervalEndedUnderOffer_ = false;
};
