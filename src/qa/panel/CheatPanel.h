#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/content/LevelData.h"
#include "shell/save/SaveManager.h"

class DragCamera;
class IsoDragCamera;

namespace Pemblenook {

/// Makes a method of the panel one of its buttons.
struct CheatButtonAttribute {
    std::string Label;
};

/// The game's own QA panel, in a development build only: a list of buttons over the game, opened and closed by one
/// button, and a switch for the on-screen log. Its buttons come from the registration table `Buttons`, in order.
class CheatsManager : public engine::Component {
public:
    /// The last level completed for the first time.
    struct CompletedLevelHistory {
        std::string bookGUID, levelGUID;
        int levelIndex = -1;
        int bookLevelCount = 0;

        bool HasValue() const;
        void Clear() { *this = {}; }
    };

    /// One row of the registration table.
    struct ButtonEntry {
        CheatButtonAttribute attribute;
        std::string_view method;
        void (CheatsManager::*invoke)();
    };

    static constexpr std::string_view ChildhoodFriendsBookGuid = "b1";
    static constexpr std::string_view DailyLifeBookGuid = "2905f4ad-f56d-4c6e-89a1-1535aeb6d635";
    static constexpr std::string_view EchoesOfTheWindBookGuid = "b2";
    static constexpr std::string_view MysteryParcelBookGuid = "b4";
    static constexpr std::string_view SomeonesCallingBookGuid = "b5";

    static inline engine::Ref<CheatsManager> Instance;

    /// The decoration-catalogue version that the furniture shop is held to, if any.
    static std::optional<int> ForcedIsoFurnitureVersionId() { return *forcedIsoFurnitureVersionId; }
    /// Called at every first completion of a level; replaces the record and saves nothing.
    static void RecordLastCompletedLevel(std::string bookGUID, std::string levelGUID, int levelIndex,
                                         int bookLevelCount);
    static void ClearLastCompletedLevelHistory() { lastCompletedLevelHistory->Clear(); }
    static const CompletedLevelHistory& LastCompletedLevel() { return *lastCompletedLevelHistory; }
    /// Whether the panel's list is open, over which the rooms neither pan nor pinch.
    static bool IsListOpen();

    /// The buttons in their order in the list.
    static std::span<const ButtonEntry> Buttons();

    /// The tree that the last load made.
    SaveManager::Data* data = nullptr;
    engine::Ref<engine::Object> debugScrollView;
    engine::Ref<ui::Button> toggleScrollViewButton;
    engine::Ref<ui::RectTransform> content;
    /// A button whose first text is its label.
    engine::Template buttonPrefab;
    engine::Color unlockBookButtonTextColor{0.62f, 0.34f, 0.12f, 1};
    std::vector<engine::Ref<engine::Object>> spawnedElements;
    engine::Ref<ui::CanvasGroup> debugLogManagerCanvasGroup;
    bool consoleState = true;

    void ToggleScrollView();
    void ToggleConsole();

    // The buttons.
    void SaveGame();
    void LoadGame();
    void DeleteSave();
    void Reload();
    void AddFurnitureToBag();
    void ForceIsoShopVersion2() { SetForcedIsoFurnitureVersion(2); }
    void ForceIsoShopVersion1() { SetForcedIsoFurnitureVersion(1); }
    void ResetForcedIsoShopVersion() { SetForcedIsoFurnitureVersion(std::nullopt); }
    void GiveGold();
    void UnlockUpToChildhoodFriends() { UnlockBookProgress(ChildhoodFriendsBookGuid); }
    void UnlockUpToDailyLife() { UnlockBookProgress(DailyLifeBookGuid); }
    void UnlockUpToEchoesOfTheWind() { UnlockBookProgress(EchoesOfTheWindBookGuid); }
    void UnlockUpToMysteryParcel() { UnlockBookProgress(MysteryParcelBookGuid); }
    void UnlockUpToSomeonesCalling() { UnlockBookProgress(SomeonesCallingBookGuid); }
    void SimulateBook1LastStage();
    void ChangeEnergyTimeOA();
    void SkipIntroductionTutorial();
    void CompleteAllTutorials();
    void StageEnergyTutorial();
    void StageBookTutorial();
    void StageTownTutorial();
    void StageTownHomeTutorial();
    void StageIsoRoomTutorial();
    void StageIsoShopTutorial();
    void SimulateFullStaminaRegen();
    void PlaceNextPiece();
    void SkipToLastPiece();
    void ResetLastCompletedLevel();
    void ResetCurrentLevel();
    void SimulateBackButton();

private:
    static inline engine::Resettable<std::optional<int>> forcedIsoFurnitureVersionId;
    static inline engine::Resettable<CompletedLevelHistory> lastCompletedLevelHistory;

    /// Each camera drag's `control` flag from before the list opened: the levels' and the rooms'.
    std::vector<std::pair<engine::Ref<DragCamera>, bool>> dragCameraControlStates;
    std::vector<std::pair<engine::Ref<IsoDragCamera>, bool>> roomCameraControlStates;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GenerateList();
    void AddButton(const ButtonEntry& entry);
    void BlockCameras();
    void RestoreCameras();
    void SetForcedIsoFurnitureVersion(std::optional<int> version);
    /// Leaves for the boot scene, which sees the save anew.
    static void ReloadGame();

    // Book progress and tutorial staging.
    void UnlockBookProgress(std::string_view targetBookGuid);
    std::vector<const LevelData::BookData*> GetBookUnlockChain(const LevelData& levelData,
                                                               const LevelData::BookData& targetBook) const;
    static void MarkBookFullyCompleted(const LevelData::BookData& bookConfig);
    static void ResetBookToFirstLevel(const LevelData::BookData& bookConfig);
    static std::vector<int> GetCompletedPlacedIds(const LevelData::BookData::Level& levelConfig);
    static void RefreshBookUI(const std::string& selectedBookGuid);
    bool TryStageBook1BeforeFinalLevelForGameModeSelectorTutorial();
    /// One column of the staging table: the flags it writes, and whether it clears the decoration.
    struct TutorialStage;
    void StageTutorial(const TutorialStage& stage);
};

}  // namespace Pemblenook
