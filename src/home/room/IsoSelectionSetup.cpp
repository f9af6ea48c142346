// The room's start, its four buttons and its gold counter.

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "home/bag/IsoBagPaginator.h"
#include "home/grid/SceneCamera.h"
#include "home/room/IsoGridVisualizer.h"
#include "home/room/IsoSelectionManager.h"
#include "home/tutorials/TutorialTownUI.h"
#include "shell/audio/AudioManager.h"
#include "shell/hub/GameManager.h"
#include "shell/popups/Buttons.h"
#include "story/flow/LevelController.h"

// Brings the room up in two stages. Awake claims the single instance, finds the camera, wires the
// buttons and registers the static grids; Start then rebuilds the occupancy tables, loads the
// saved layout and fills in the gold counter. The rebuild has to come before the load, since it
// wipes the tables that placed pieces are recorded in. The button handlers share one gate that
// ignores them during the room and shop tutorials.
void IsoSelectionManager::Awake() {
    // A second manager destroys itself before it wires any button or registers a grid, leaving the
    // first one in charge.
    if (Instance && Instance != this) return GetObject().Destroy();
    Instance = this;
    _cam = SceneCamera(GetObject());
    SetOnClick(homeButton, this, [this] { GoToMain(); });
    SetOnClick(settingsButton, this, [this] { GoToSetting(); });
    SetOnClick(furnitureShopButton, this, [this] { GoToShop(); });
    SetOnClick(currencyButton, this, [this] { GoToCurrency(); });
    for (const auto& surface : staticRoomGrids) RegisterSurface(surface.Get());
}

void IsoSelectionManager::Start() {
    if (IsoBagPaginator::Instance) IsoBagPaginator::Instance->Refresh();
    RebuildRegistry();
    for (const auto& surface : _surfaceGrids) {
        engine::Object& gridObject = surface->surfaceGrid->GetObject();
        if (!gridObject.Get<IsoGridVisualizer>()) gridObject.Add<IsoGridVisualizer>().grid = surface->surfaceGrid;
    }
    LoadPlacedFurniture();
    UpdateGold();
    if (TutorialTownUI::instance) TutorialTownUI::instance->SetupRoom();
}

namespace {

/// The lesson holds the player in the room while it runs.
bool IsNavigationGated() { return TutorialTownUI::IsRoomTutorialActive() || TutorialTownUI::IsShopTutorialActive(); }

}  // namespace

void IsoSelectionManager::OnDestroy() { HideAllGrids(); }

void IsoSelectionManager::RebuildRegistry() {
    _occupiedCells.clear();
    _carpetOccupiedCells.clear();
    // Must be emptied together with the two tables: RegisterCells refuses a piece that is still
    // listed here, and its cells would then be missing from the fresh tables.
    _registeredGroups.clear();
    for (const auto& surface : staticRoomGrids) RegisterSurface(surface.Get());
    for (const auto& piece : _allFurniture) {
        if (!piece) continue;
        // Comes before RegisterCells, which freezes the cells computed from the piece's origin and
        // size.
        piece->RecalculateGroupBoundsUV();
        RegisterCells(*piece);
    }
    RefreshOccupancyDebugView();
}

// Sets the text once per call, so a later change of gold needs another call.
void IsoSelectionManager::UpdateGold() {
    if (currencyTMP) currencyTMP->SetText(std::to_string(SaveManager::data->gold));
}

void IsoSelectionManager::GoToMain() {
    if (IsNavigationGated()) return;
    engine::log::Info("GoToMain called");
    if (LevelController::instance) LevelController::instance->GoToMain();
}

void IsoSelectionManager::GoToSetting() {
    if (IsNavigationGated()) return;
    engine::log::Info("GoToSetting called");
    if (LevelController::instance) LevelController::GoToSetting();
}

void IsoSelectionManager::GoToShop() {
    if (IsNavigationGated()) return;
    engine::log::Info("GoToShop called");
    AudioManager::PlaySFX("select");
    if (GameManager::instance) GameManager::instance->OpenShop();
}

void IsoSelectionManager::GoToCurrency() {
    if (IsNavigationGated()) return;
    engine::log::Info("GoToCurrencyShop called");
    if (GameManager::instance) GameManager::instance->GoToCurrencyShop();
}

void IsoSelectionManager::ClearAllPlacedFurniture() {
    for (auto piece = _allFurniture.rbegin(); piece != _allFurniture.rend(); ++piece)
        if (*piece) (*piece)->GetObject().Destroy();
    _allFurniture.clear();
    // The kept records of pieces missing from the catalogue go too; otherwise they would outlive
    // the reset.
    _unknownRecords.clear();
    // The layout is emptied before SaveGame, so that the empty room is what gets written.
    SaveManager::GetOrCreateRoomLayout(roomName).placedFurniture.clear();
    SaveManager::SaveGame();
}
