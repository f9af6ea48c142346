/*
 * Changes the decoration bag in the save data and then has the paginator, if there is one, rebuild
 * its view from that data. The change must therefore come before the refresh.
 */
#include "home/bag/IsoBagManager.h"

#include "home/bag/IsoBagPaginator.h"
#include "shell/currency/LootController.h"
#include "shell/hub/GameManager.h"
#include "shell/save/SaveManager.h"

namespace {

void RefreshBar() {
    if (IsoBagPaginator::Instance) IsoBagPaginator::Instance->Refresh();
}

}  // namespace

void IsoBagManager::Awake() {
    // The first instance stays, and a later one removes itself.
    if (Instance && Instance != this) return DestroyComponent();
    Instance = this;
}

void IsoBagManager::Start() { RefreshBar(); }

void IsoBagManager::AddBagItem(const std::string& guid, int amount, bool showLoot) {
    SaveManager::AddIsoFurniture(guid, amount);
    RefreshBar();
    if (!showLoot || !GameManager::instance || !GameManager::instance->lootController) return;
    // A guid that the catalogue lacks is still announced, with an empty sprite.
    const auto* entry = isoFurnitureData ? isoFurnitureData->GetByGuid(guid) : nullptr;
    GameManager::instance->NewLoot().ShowFurniture(entry ? entry->icon : engine::Sprite{});
}

bool IsoBagManager::RemoveBagItem(const std::string& guid, int amount) {
    if (!SaveManager::RemoveIsoFurniture(guid, amount)) return false;
    RefreshBar();
    return true;
}
