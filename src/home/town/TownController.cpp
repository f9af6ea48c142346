/*
 * Runs the town map from its start to the player's departure. On start it first settles the save's
 * list of buildings, then has the buildings show themselves, because their locked or open state is
 * read from that list. Later the buttons lead to other screens unless an icon transition holds
 * them locked, and each new press is checked against the cars under it.
 */
#include "home/town/TownController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "home/grid/SceneCamera.h"
#include "home/grid/WorldTouch.h"
#include "home/town/Traffic.h"
#include "home/tutorials/TutorialTownUI.h"
#include "shell/hub/GameManager.h"
#include "shell/navigation/IconTransition.h"
#include "shell/popups/Buttons.h"
#include "shell/save/SaveManager.h"
#include "story/flow/LevelController.h"

namespace {

// Drops blank ids and repeats, and keeps the order in which ids were first met.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!engine::IsBlank(id) && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

bool HasRecord(std::string_view id) {
    return std::ranges::any_of(SaveManager::data->townMapUnlocks, [id](const auto& record) { return record.ID == id; });
}

}  // namespace

void TownController::Start() {
    SetOnClick(homeButton, this, [this] { GoToMain(); });
    SetOnClick(settingsButton, this, [this] { GoToSetting(); });
    SetOnClick(currencyButton, this, [this] { GoToCurrency(); });
    // An empty list counts as a first run. Only that path applies the buildings' unlock-by-default
    // flag; a building added to an existing save starts locked.
    if (SaveManager::data->townMapUnlocks.empty())
        InitializeSave();
    else
        CheckForSaveUpdate();
    UpdateTown();
    UpdateGold();
}

// The scene's buildings take precedence; the catalogue is consulted only when they give no usable
// id at all.
std::vector<std::string> TownController::GetConfiguredTownUnlockIDs() const {
    std::vector<std::string> ids;
    for (const auto& building : townUnlocks)
        if (building) AddOnce(ids, building->GetBuildingSaveID());
    if (ids.empty() && GameManager::instance && GameManager::instance->gameData)
        for (const auto& building : GameManager::instance->gameData->townUnlocks)
            AddOnce(ids, building.GetConfiguredID());
    return ids;
}

void TownController::InitializeSave() {
    engine::log::Info("No town save, Creating new");
    std::deque<SaveManager::TownUnlockSave> records;
    std::vector<std::string> seen;
    for (const auto& building : townUnlocks) {
        // When two buildings share an ID, the first one decides the record. Blank IDs are skipped
        // here without the warning that GetBuildingSaveID logs.
        if (!building || engine::IsBlank(building->ID) || std::ranges::find(seen, building->ID) != seen.end()) continue;
        seen.push_back(building->ID);
        records.push_back({building->ID, building->ShouldUnlockByDefaultOnFirstInitialization()});
    }
    // Reached when no building in the scene has an ID, so the ids come from the catalogue and
    // start out locked.
    if (records.empty())
        for (const std::string& id : GetConfiguredTownUnlockIDs()) records.push_back({id, false});
    SaveManager::data->townMapUnlocks = std::move(records);
    SaveManager::SaveGame();
}

// Only adds records: a save with A and a town with A and B gains a locked B, while A keeps its
// state. Records whose building is no longer configured stay as well.
void TownController::CheckForSaveUpdate() {
    for (const std::string& id : GetConfiguredTownUnlockIDs())
        if (!HasRecord(id)) SaveManager::data->townMapUnlocks.push_back({id, false});
    SaveManager::SaveGame();
}

void TownController::UpdateTown() {
    for (const auto& building : townUnlocks)
        if (building) building->Initialize();
}

void TownController::UpdateGold() {
    if (currencyTMP) currencyTMP->SetText(std::to_string(SaveManager::data->gold));
}

void TownController::GoToHome(const std::string& homeName) {
    // The GameManager check has to come before the flag is set, or a request that nobody could
    // carry out would block the later ones.
    if (IconTransition::IsLocked() || isLeaving || !GameManager::instance) return;
    isLeaving = true;
    GameManager::instance->GoToHome(homeName);
}

void TownController::GoToMain() {
    if (IconTransition::IsLocked() || TutorialTownUI::IsTownHomeTutorialActive()) return;
    engine::log::Info("GoToMain called");
    if (LevelController::instance) LevelController::instance->GoToMain();
}

void TownController::GoToSetting() {
    if (IconTransition::IsLocked()) return;
    engine::log::Info("GoToSetting called");
    LevelController::GoToSetting();
}

void TownController::GoToCurrency() {
    if (IconTransition::IsLocked()) return;
    engine::log::Info("GoToCurrencyShop called");
    if (GameManager::instance) GameManager::instance->GoToCurrencyShop();
}

void TownController::Update() {
    // Acts only in the frame where the pointer goes down, so holding or dragging does not tap a
    // car again.
    if (!engine::Input().PointerWentDown()) return;
    engine::Camera* camera = SceneCamera(GetObject());
    if (!camera) return;
    if (!IsWorldTouch(GetObject(), engine::Input().Touches()[0].position)) return;
    const engine::Vec2 world = camera->ScreenToWorldPoint(engine::Input().Touches()[0].position);
    engine::Physics().OverlapPoint(world, _hits);
    // Trigger colliders are passed over, and the collider may sit on a child of the car. The first
    // car found takes the tap, so overlapping cars give one reaction.
    for (engine::Collider* hit : _hits)
        if (Car* car = hit->isTrigger ? nullptr : hit->GetObject().GetInParent<Car>()) return car->CarTapped();
}
