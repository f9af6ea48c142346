/*
 * Finds buildings by guid; the pointer returned leads into `townUnlocks` and holds only while that
 * list is unchanged.
 */
#include "home/town/TownData.h"

#include "engine/core/Strings.h"

std::string TownData::TownMapBuilding::GetConfiguredID() const { return engine::IsBlank(guid) ? "" : guid; }

bool TownData::TownMapBuilding::MatchesID(std::string_view id) const {
    // Without the blank test, an empty id would match a building that has no guid.
    return !engine::IsBlank(id) && GetConfiguredID() == id;
}

std::string TownData::TownMapBuilding::_elementName() const { return name.EN + " [" + GetConfiguredID() + "]"; }

const TownData::TownMapBuilding* TownData::GetTownUnlock(std::string_view id) const {
    if (engine::IsBlank(id)) return nullptr;
    for (const TownMapBuilding& building : townUnlocks)
        if (building.MatchesID(id)) return &building;
    return nullptr;
}
