#pragma once

#include <string>
#include <vector>

#include "story/play/StageController.h"

/// The three ways to play a completed level again: stage by stage with every place shown, against the clock with
/// pieces drawn blind, or as a search in the finished room.
class StoryController : public StageController {
public:
    enum class GameMode { Replay, TimeTrial, HiddenObject };

    /// A time trial under way.
    struct GameMode2 {
        int attemptLeft = 3;
    };
    /// A hidden-object search under way.
    struct GameMode3 {
        int stickerFound = 0;
        /// The guids that are still to be found.
        std::vector<std::string> randomHiddenObjectList;
        int maxHiddenObject = 10;
    };

    /// The side of every slot's box, in world units.
    static constexpr float detectionSize = 2;

    static inline engine::Ref<StoryController> instance;

    GameMode gameMode = GameMode::Replay;
    GameMode2 gameMode2;
    GameMode3 gameMode3;
    bool levelStartEventSent = false, levelEndEventSent = false, levelAbandonEventSent = false;

    StoryController();

    // All modes.
    void Initialize(GameMode mode);
    void SetGameMode(GameMode mode);
    void UpdateStageAmount() override;
    void RecordPlacement(StoryFurnitureWorld& slot) override;
    void CompleteStage() override;
    void ShowEndScreen();
    void HandleTouchBegan(const engine::Touch& touch) override;
    void HandleFailedRelease() override;
    /// Not while the development cheat list is open over the room.
    bool CanMoveRoom() const override;
    /// The replay modes tell no story.
    void NextDialog() {}

    // Replay.
    void LoadReplaySetup();
    void PopulateFurnitureListing_DefaultAndTown() override { AddPouchCopies(currentStage); }
    void SetupLevel(int stage) override;
    void AddStage() override;
    void CompleteStage_Default();
    void GetStoryHint() override;

    // The time trial. Its draw list is `spawnedFurnitureList`.
    void LoadTimeTrialSetup();
    /// Null when nothing is left to draw.
    StoryFurnitureListing* TakeRandomFurniture() const;
    void CompleteStage_Random();

    // The hidden-object search.
    void LoadRandomHiddenObjectSetup();
    /// The slots that can be targets: of look-alikes, only the first.
    SlotList BuildHiddenObjectPool() const;
    void TryTapHiddenObject();
    /// Counts a target as found; false when this guid is none, or was found before.
    bool CheckStickerFound(std::string guid);
    static void GetSearchHint(int index);
    void CompleteStage_Search();

    // Analytics. Each event goes out at most once in a run.
    std::string GetGameModeLabel() const;
    std::string BuildLevelEventParams() const;
    void SendLevelStartEvent() { SendOnce(levelStartEventSent, "Level_Started"); }
    void SendLevelEndEvent() { SendOnce(levelEndEventSent, "Level_Completed"); }
    void SendLevelAbandonEventIfNeeded();

    // For testers. The first two go by the mode.
    void CheatPlaceNextPiece();
    void CheatSkipToLastPiece();
    void CheatPlaceNextPiece_Default();
    void CheatPlaceNextPiece_Random();
    void CheatPlaceNextPiece_Search();
    void CheatSkipToLastPiece_Default();
    void CheatSkipToLastPiece_Random();
    void CheatSkipToLastPiece_Search();

private:
    void Awake() override;
    void Start() override;
    void TickAdsTimer() override;
    bool UsesPouchList() const override { return gameMode == GameMode::Replay; }
    void PressPouchWidget(FurnitureBag& widget, const engine::Touch& touch) override;

    void LoadSetup(GameMode mode);
    void StartFirstPlay();
    void ShowHintButton(bool isShown) const;
    void AddPouchCopies(int stage);
    void RecordReplayPlacement(StoryFurnitureWorld& slot);
    void RecordTimeTrialPlacement(const StoryFurnitureWorld& slot);
    void ShowTimeTrialProgress() const;
    void UseTry();
    void DrawTargets();
    bool FindsTarget(const StoryFurnitureWorld& slot);
    void SendOnce(bool& wasSent, const std::string& eventName) const;
};
