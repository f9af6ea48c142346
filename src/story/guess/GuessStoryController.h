#pragma once

#include <optional>
#include <vector>

#include "engine/core/Resettable.h"
#include "story/play/StageController.h"

/// The first play of a level: most places must be guessed, and a missed piece floats in the room until it is picked
/// up again. In "Bedroom" it also starts the lessons.
class GuessStoryController : public StageController {
public:
    enum class SupportAdPromptTestMode { Auto, SupportOnly, ForceOnly };

    /// A missed piece that hangs in the room.
    struct FloatingItemData {
        engine::Ref<StoryFurnitureListing> listing;
        engine::Ref<ui::RectTransform> visual;
        engine::Vec2 basePosition{0};
        float floatTime = 0;
    };

    static inline engine::Ref<GuessStoryController> instance;
    /// The level starts by itself, saves nothing and needs no hub.
    static inline engine::Resettable<bool> IsQATestMode{false};

    engine::Vec2 floatPickupOffset{0, 1};
    SupportAdPromptTestMode supportAdPromptTestMode = SupportAdPromptTestMode::Auto;
    /// Only the first support-ad interval is `adsTimeElapsedMax` as it was authored.
    bool oneShotSupportPopupTimer = false;
    /// The dialog block that is showing, and its line.
    int listDialogIndex = 0, dialogIndex = 0;
    bool bedroomShowHintFTUEStarted = false;
    int bedroomShowHintFTUECounterDebug = 0;

    GuessStoryController() : StageController("[GuessStoryController]", 0) {}

    // The flow of the level.
    void Initialize();
    /// Those of the tools beside this controller, or null.
    const GuessStoryToolsSettings* ToolsSettings() const;
    /// Gives each slot's box the size that the tools' settings ask for, if there are any.
    void ApplyColliderSizes() const;
    void SetGameMode() const;
    void LoadDefaultStickerSetup();
    void PopulateFurnitureListing_DefaultAndTown() override { AddPouchCopies(currentStage); }
    void ShowRevealShadowsForStage(int stage, bool animate) const;
    void ShowFirstItemSilhouette() const;
    void SetupLevel(int stage) override;
    void RecordPlacement(StoryFurnitureWorld& slot) override;
    void CompleteStage() override;
    void BeginDialog(int block);
    void NextDialog();
    void ShowEndScreen() const;

    // Misses and floating pieces.
    void HandleTouchBegan(const engine::Touch& touch) override;
    void HandleSpawn(StoryFurnitureListing& listing) override;
    void HandleFailedRelease() override;
    void OnReturnArrived(engine::Vec2 goal) override;
    void BeginSnapBackToSlot();
    bool TryPickUpFloatingItem(const engine::Touch& touch);
    ui::RectTransform& SpawnFloatingVisual(const StoryFurnitureListing& listing, engine::Vec2 position) const;
    void UpdateFloatingItems();
    void ClearFloatingItems();

    // The hint.
    bool HasAvailableStoryHint() const;
    SlotList GetHintEligibleFromLevelList(int index) const;
    bool IsStoryHintEligible(const StoryFurnitureWorld* slot) const;
    StoryFurnitureListing* GetHintListingForWorld(const StoryFurnitureWorld& slot) const;
    void GetStoryHint() override;
    void RefreshStoryHintButtonVisibility();

    // The lessons of the first level.
    /// A slot and the pouch copy of its piece.
    struct GuideTargets {
        engine::Ref<StoryFurnitureWorld> slot;
        engine::Ref<StoryFurnitureListing> listing;
    };
    int GetCurrentGuessStorySet() const { return gameMode1.SetOf(currentStage); }
    /// 0 in the first set that is met, 1 in the second; -1 outside the stages.
    int GetCurrentGuessStorySetOrdinal() const;
    void TryShowInitialBedroomHandGuide();
    bool ShouldShowInitialBedroomHandGuide() const;
    std::optional<GuideTargets> TryGetFirstUnplacedFurnitureInCurrentStage() const;
    void TryBeginBedroomShowHintFTUE();
    int GetRemainingRevealShadowFurnitureInCurrentSet() const;
    bool IsBedroomShowHintFTUEReady() const { return GetRemainingRevealShadowFurnitureInCurrentSet() <= 0; }
    bool ShouldHideStoryHintButtonForBedroomFTUE() const;
    bool ShouldAutoCompleteBedroomShowHintFTUEAfterCompletingCurrentSet(bool hasNextStage, int currentSet,
                                                                        int nextSet) const;
    void TryAutoCompleteBedroomShowHintFTUEFromProgress() const;
    static void CompleteBedroomShowHintFTUEByProgress(std::string_view reason);
    void UpdateBedroomShowHintFTUEDebug();
    void ResetBedroomShowHintFTUE();

    // For testers.
    /// Turns the QA test mode on for this one run if a preference asks for it. Call it before the first scene.
    static void InitQAFlag();
    void CheatPlaceNextPiece();
    void CheatSkipToLastPiece();

private:
    using FloatingItems = std::vector<FloatingItemData>;

    void Awake() override;
    void Start() override;
    bool StepBeforeInput() override;
    engine::Vec2 HeldOffset() const override { return _pickedFromFloat ? floatPickupOffset : inputOffset; }
    void PressPouchWidget(FurnitureBag& widget, const engine::Touch& touch) override;
    bool UsesSave() const override { return !IsQATestMode; }
    SupportAd TakeSupportAdTurn() override;

    bool IsBedroom() const { return level == "Bedroom"; }
    void StartWithoutSave();
    void StartFirstPlay();
    void AddPouchCopies(int stage);
    void CompleteLevel();
    void SaveCompletion() const;
    void ShowDialogLine() const;
    void LeaveFloating();
    FloatingItems::iterator NearestFloatingItem(engine::Vec2 point);
    bool IsHintLessonPending() const;
    void EndHintLessonWithSet() const;

    /// In the order in which they began to float.
    FloatingItems _floatingItems;
    float _floatMaxAngle = 12, _floatBobAmount = 0.08f, _floatSpeed = 1.8f;
    float _floatReengageRadius = 1.2f;
    bool _pickedFromFloat = false;
    int _lastBedroomShowHintFTUECounterLogged = -1, _lastBedroomShowHintFTUESetLogged = -1;
};
