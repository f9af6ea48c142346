/*
 * Builds a scrolling list of debug buttons from one static table and runs the game cheats behind
 * them. `Start` turns each table entry into a button that calls a member function on the panel.
 * While the list is open, the drag cameras are held still, and their former settings are put back
 * when it closes or the panel goes away. Many cheats edit the data in `SaveManager` directly, so
 * they save it, refresh the display or reload the game as their change requires. Level cheats need
 * a live level controller and otherwise only log a message.
 */
#include "qa/panel/CheatPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "home/bag/IsoBagManager.h"
#include "home/room/IsoDragCamera.h"
#include "home/shop/IsometricShopManager.h"
#include "shell/boot/QuobStudio.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveRanges.h"
#include "story/flow/DragCamera.h"
#include "story/guess/GuessStoryController.h"
#include "story/replay/StoryController.h"

namespace Pemblenook {
namespace {

using Entry = CheatsManager::ButtonEntry;
using P = CheatsManager;

/// The list, in its order on the screen.
const Entry kButtons[] = {
    {{"Save Game"}, "SaveGame", &P::SaveGame},
    {{"Load Game"}, "LoadGame", &P::LoadGame},
    {{"Delete Save"}, "DeleteSave", &P::DeleteSave},
    {{"Reload Scene"}, "Reload", &P::Reload},
    {{"Add Furniture To Bag"}, "AddFurnitureToBag", &P::AddFurnitureToBag},
    {{"Force Iso Shop Version 2"}, "ForceIsoShopVersion2", &P::ForceIsoShopVersion2},
    {{"Force Iso Shop Version 1"}, "ForceIsoShopVersion1", &P::ForceIsoShopVersion1},
    {{"Reset Iso Shop Version"}, "ResetForcedIsoShopVersion", &P::ResetForcedIsoShopVersion},
    {{"Give 10000 Gold"}, "GiveGold", &P::GiveGold},
    {{"Unlock Up To Childhood Friends"}, "UnlockUpToChildhoodFriends", &P::UnlockUpToChildhoodFriends},
    {{"Unlock Up To Daily Life"}, "UnlockUpToDailyLife", &P::UnlockUpToDailyLife},
    {{"Unlock Up To Echoes of the Wind"}, "UnlockUpToEchoesOfTheWind", &P::UnlockUpToEchoesOfTheWind},
    {{"Unlock Up To Mystery Parcel"}, "UnlockUpToMysteryParcel", &P::UnlockUpToMysteryParcel},
    {{"Unlock Up To Someone's Calling"}, "UnlockUpToSomeonesCalling", &P::UnlockUpToSomeonesCalling},
    {{"Simulate Book 1 Last Stage"}, "SimulateBook1LastStage", &P::SimulateBook1LastStage},
    {{"Energy Time -1h"}, "ChangeEnergyTimeOA", &P::ChangeEnergyTimeOA},
    {{"Skip Introduction Tutorial"}, "SkipIntroductionTutorial", &P::SkipIntroductionTutorial},
    {{"Complete All Tutorials"}, "CompleteAllTutorials", &P::CompleteAllTutorials},
    {{"Stage Energy Tutorial"}, "StageEnergyTutorial", &P::StageEnergyTutorial},
    {{"Stage Book Tutorial"}, "StageBookTutorial", &P::StageBookTutorial},
    {{"Stage Town Tutorial"}, "StageTownTutorial", &P::StageTownTutorial},
    {{"Stage Town Home Tutorial"}, "StageTownHomeTutorial", &P::StageTownHomeTutorial},
    {{"Stage Iso Room Tutorial"}, "StageIsoRoomTutorial", &P::StageIsoRoomTutorial},
    {{"Stage Iso Shop Tutorial"}, "StageIsoShopTutorial", &P::StageIsoShopTutorial},
    {{"Simulate Full Stamina Regen"}, "SimulateFullStaminaRegen", &P::SimulateFullStaminaRegen},
    {{"Place Next Piece"}, "PlaceNextPiece", &P::PlaceNextPiece},
    {{"Skip To Last Piece"}, "SkipToLastPiece", &P::SkipToLastPiece},
    {{"Reset Last Completed Level"}, "ResetLastCompletedLevel", &P::ResetLastCompletedLevel},
    {{"Reset Current Level"}, "ResetCurrentLevel", &P::ResetCurrentLevel},
    {{"Back Button"}, "SimulateBackButton", &P::SimulateBackButton},
    {{"Toggle Console"}, "ToggleConsole", &P::ToggleConsole},
};

/// The level controller that a level cheat goes to: the replay one first.
StageController* LiveLevel() {
    if (StoryController::instance) return &*StoryController::instance;
    if (GuessStoryController::instance) return &*GuessStoryController::instance;
    return nullptr;
}

// `act` is a plain function pointer, so the lambdas passed here cannot capture anything; what they
// need must come through the level argument.
void WithLevel(std::string_view cheat, void (*act)(StageController&)) {
    if (StageController* level = LiveLevel())
        act(*level);
    else
        engine::log::Info(
            "[Cheat] {}: neither StoryController nor GuessStoryController found — must be in a game "
            "level scene",
            cheat);
}

}  // namespace

// Needs both GUIDs to hold more than whitespace and an index of 0 or above, since 0 is the first
// valid index. `bookLevelCount` is not part of the check.
bool CheatsManager::CompletedLevelHistory::HasValue() const {
    const auto blank = [](const std::string& text) { return text.find_first_not_of(" \t\n\r") == std::string::npos; };
    return !blank(bookGUID) && !blank(levelGUID) && levelIndex >= 0;
}

// Replaces the whole record, so only the latest completed level is remembered.
void CheatsManager::RecordLastCompletedLevel(std::string bookGUID, std::string levelGUID, int levelIndex,
                                             int bookLevelCount) {
    *lastCompletedLevelHistory = {std::move(bookGUID), std::move(levelGUID), levelIndex, bookLevelCount};
}

// Asks for the state in the hierarchy, so a list that is switched on under an inactive parent
// counts as closed.
bool CheatsManager::IsListOpen() {
    return Instance && Instance->debugScrollView && Instance->debugScrollView->ActiveInHierarchy();
}

// The span views a static array, so callers may keep it.
std::span<const CheatsManager::ButtonEntry> CheatsManager::Buttons() { return kButtons; }

void CheatsManager::Awake() {
    // The first panel stays the only one. A later copy destroys its own object and returns before
    // it touches `Instance` or `data`.
    if (Instance && Instance.Get() != this) {
        GetObject().Destroy();
        return;
    }
    Instance = *this;
    data = &*SaveManager::data;
}

void CheatsManager::Start() {
    if (toggleScrollViewButton) {
        // Clears the handlers first, so that one click toggles the list once. A leftover handler
        // doing the same would toggle it straight back.
        toggleScrollViewButton->onClick.RemoveAll();
        toggleScrollViewButton->onClick.Add(this, [this] { ToggleScrollView(); });
    }
    // The deferred call flips `consoleState` once, so the console starts in the opposite of that
    // field's initial value.
    After(0, [this] { ToggleConsole(); });
    if (content && buttonPrefab) GenerateList();
}

// The cameras must get their control back here, or they would stay locked with no open list left
// to release them.
void CheatsManager::OnDisable() { RestoreCameras(); }

void CheatsManager::OnDestroy() {
    // Does nothing if `OnDisable` has already run, because the saved states are emptied on
    // release.
    RestoreCameras();
    // A duplicate destroyed by `Awake` also comes through here and must not clear the pointer to
    // the panel in use.
    if (Instance.Get() == this) Instance = {};
}

void CheatsManager::GenerateList() {
    // Removes the buttons of an earlier run, so a rebuild does not double the list. References to
    // objects already gone are skipped.
    for (auto& element : spawnedElements)
        if (element) element->Destroy();
    spawnedElements.clear();
    for (const ButtonEntry& entry : kButtons) AddButton(entry);
}

// Expects `content` and `buttonPrefab` to be set, which `Start` checks before it builds the list.
void CheatsManager::AddButton(const ButtonEntry& entry) {
    engine::Object& made = engine::Instantiate(buttonPrefab, &content->GetObject());
    made.name = std::string(entry.method);
    if (auto* label = made.GetInChildren<ui::Text>(true)) {
        label->SetText(entry.attribute.Label);
        // The color depends on the method name's prefix, so a new unlock cheat gets it by being
        // named "UnlockUpTo...".
        if (entry.method.starts_with("UnlockUpTo")) label->color = unlockBookButtonTextColor;
    }
    // The lambda keeps a reference to `entry`, not a copy. That holds because the entries live in
    // the static `kButtons`; a temporary entry would leave the reference dangling.
    if (auto* button = made.GetInChildren<ui::Button>(true))
        button->onClick.Add(this, [this, &entry] { (this->*entry.invoke)(); });
    made.SetActive(true);
    spawnedElements.emplace_back(made);
}

void CheatsManager::ToggleScrollView() {
    if (debugScrollView) debugScrollView->SetActive(!debugScrollView->ActiveInHierarchy());
    // The state is read back, not assumed: under an inactive parent the list stays hidden even
    // when switched on, and the cameras must then not be blocked.
    const bool active = debugScrollView && debugScrollView->ActiveInHierarchy();
    if (active)
        BlockCameras();
    else
        RestoreCameras();
    engine::log::Info("[Cheat] ToggleScrollView, active: {}", active);
}

namespace {

// Saves each camera's `control` value, then turns it off. Calls must alternate with `Release`: a
// second `Hold` in a row would save false for cameras already held and lose their real settings.
template <class Camera>
void Hold(std::vector<std::pair<engine::Ref<Camera>, bool>>& states) {
    states.clear();
    for (Camera* camera : engine::FindComponents<Camera>(true)) {
        states.emplace_back(*camera, camera->control);
        camera->control = false;
    }
}

// Restores the saved value and not simply true, so a camera that was already off stays off.
// Cameras destroyed in the meantime are skipped, and the emptied list makes a repeated call
// harmless.
template <class Camera>
void Release(std::vector<std::pair<engine::Ref<Camera>, bool>>& states) {
    for (auto& [camera, control] : states)
        if (camera) camera->control = control;
    states.clear();
}

}  // namespace

void CheatsManager::BlockCameras() {
    Hold(dragCameraControlStates);
    Hold(roomCameraControlStates);
}

void CheatsManager::RestoreCameras() {
    Release(dragCameraControlStates);
    Release(roomCameraControlStates);
}

void CheatsManager::ToggleConsole() {
    consoleState = !consoleState;
    if (debugLogManagerCanvasGroup) {
        debugLogManagerCanvasGroup->alpha = consoleState ? 1.0f : 0.0f;
        // Alpha alone would leave an invisible console that still catches touches, so both
        // settings change together.
        debugLogManagerCanvasGroup->blocksRaycasts = consoleState;
    }
    // Without a canvas group the state still flips, and the log then shows alpha 0 and no
    // blocking.
    const float alpha = debugLogManagerCanvasGroup ? debugLogManagerCanvasGroup->alpha : 0.0f;
    const bool blocks = debugLogManagerCanvasGroup && debugLogManagerCanvasGroup->blocksRaycasts;
    engine::log::Info("[Cheat] ToggleConsole, consoleState: {}, alpha: {}, blocksRaycasts: {}", consoleState, alpha,
                      blocks);
}

void CheatsManager::ReloadGame() {
    // Closes an open list through the toggle, so the cameras get their control back before the
    // scene is replaced.
    if (Instance && Instance->debugScrollView && Instance->debugScrollView->ActiveSelf()) Instance->ToggleScrollView();
    engine::Scenes().Load(kLoadingScene, engine::LoadMode::Single);
}

void CheatsManager::SaveGame() {
    SaveManager::SaveGame();
    engine::log::Info("[Cheat] SaveGame");
}

void CheatsManager::LoadGame() {
    SaveManager::LoadGame();
    // Takes the address again, so `data` follows whatever `SaveManager::data` holds after the
    // load.
    data = &*SaveManager::data;
    engine::log::Info("[Cheat] LoadGame");
}

void CheatsManager::DeleteSave() {
    // The save goes first and the reload second, so the game starts over without it.
    SaveManager::DeletePlayerPref();
    engine::log::Info("[Cheat] DeleteSave — reloading");
    ReloadGame();
}

void CheatsManager::Reload() {
    engine::log::Info("[Cheat] Reload, loading LoadingScreen");
    ReloadGame();
}

void CheatsManager::AddFurnitureToBag() {
    int added = 0;
    const GameManager* hub = GameManager::instance.Get();
    if (hub && hub->isoFurnitureData && IsoBagManager::Instance) {
        // A copy, so the pieces added in the loop do not affect the check. A GUID that the bag
        // lacks but the catalog lists twice is therefore added twice.
        const auto bag = SaveManager::data->furnitureBag;  // the pieces that the bag held before
        for (const auto& piece : hub->isoFurnitureData->data) {
            if (std::ranges::any_of(bag, [&](const auto& held) { return held.guid == piece.guid; })) continue;
            IsoBagManager::Instance->AddBagItem(piece.guid, 1, false);
            ++added;
        }
    }
    engine::log::Info("[Cheat] AddFurnitureToBag, added: {}", added);
}

// An empty `version` lifts the override. The order counts: the version is set and the stored tabs
// are dropped before the shop refreshes, so it does not refresh from tabs made for the former
// version.
void CheatsManager::SetForcedIsoFurnitureVersion(std::optional<int> version) {
    *forcedIsoFurnitureVersionId = version;
    SaveManager::data->furnitureShopTabs.clear();
    SaveManager::SaveGame();
    if (GameManager::instance && GameManager::instance->isometricShopManager)
        GameManager::instance->isometricShopManager->RefreshListingsForCheat();
    engine::log::Info("[Cheat] ForceIsoShopVersion, version: {}", version ? std::to_string(*version) : "default");
}

void CheatsManager::GiveGold() {
    constexpr int kAmount = 10000;
    SaveManager::data->gold = SaturatedSum(SaveManager::data->gold, kAmount);
    SaveManager::SaveGame();
    // Only the display depends on the hub; without it the gold is still added and saved.
    if (GameManager::instance) GameManager::instance->UpdateGold();
    engine::log::Info("[Cheat] GiveGold, amount: {}, gold: {}", kAmount, SaveManager::data->gold);
}

void CheatsManager::ChangeEnergyTimeOA() {
    // Sets the start to one hour before now, whatever it was, so repeated taps do not add up to
    // several hours.
    SaveManager::data->energyStartOA = SaveManager::GetDateTimeNow(-1);
    engine::log::Info("[Cheat] ChangeEnergyTimeOA, hours: 1, targetTime: {}", SaveManager::data->energyStartOA);
}

void CheatsManager::SimulateFullStaminaRegen() {
    // Goes back far enough to refill everything: with the fallback of 5 units and an interval of,
    // say, 2 hours, the start moves 5 * 2 = 10 hours back.
    const int maxCount = GameManager::instance ? GameManager::instance->energyMaxCount : 5;
    const int hours = maxCount * *GameManager::energyIntervalHour;
    SaveManager::data->energy = 0;
    SaveManager::data->energyStartOA = SaveManager::GetDateTimeNow(-hours);
    // Must come before the reload, so the save already holds the empty energy and the earlier
    // start time.
    SaveManager::SaveGame();
    engine::log::Info("[Cheat] SimulateFullStaminaRegen, missing: {}, rolled back energyStartOA by {}h, reloading",
                      maxCount, hours);
    ReloadGame();
}

void CheatsManager::PlaceNextPiece() {
    WithLevel("PlaceNextPiece", [](StageController& level) {
        if (auto* replay = dynamic_cast<StoryController*>(&level))
            replay->CheatPlaceNextPiece();
        else
            static_cast<GuessStoryController&>(level).CheatPlaceNextPiece();
    });
}

void CheatsManager::SkipToLastPiece() {
    WithLevel("SkipToLastPiece", [](StageController& level) {
        if (auto* replay = dynamic_cast<StoryController*>(&level))
            replay->CheatSkipToLastPiece();
        else
            static_cast<GuessStoryController&>(level).CheatSkipToLastPiece();
    });
}

void CheatsManager::ResetCurrentLevel() {
    // The reset is called on the base class, so unlike the piece cheats it needs no cast.
    WithLevel("ResetCurrentLevel", [](StageController& level) { level.CheatResetLevel(); });
}

void CheatsManager::SimulateBackButton() {
    // Uses the hub's own back handling, so the cheat takes the hub's path and not a copy of it.
    if (GameManager::instance)
        GameManager::instance->BackButtonFunction();
    else
        engine::log::Info("[Cheat] SimulateBackButton: GameManager not found");
}

}  // namespace Pemblenook
