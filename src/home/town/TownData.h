#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/text/StringT.h"

/// The buildings of the town map, held by the hub as `GameManager::gameData`.
struct TownData {
    struct TownMapBuilding {
        /// The key of its save record; blank counts as none.
        std::string guid;
        StringT name, description;
        /// Gold; below 0 it cannot be bought.
        int pricing = -1;
        bool unlockByDefaultOnFirstInitialization = false;

        std::string GetConfiguredID() const;
        bool MatchesID(std::string_view id) const;
        /// For lists: the English name and the guid.
        std::string _elementName() const;
    };

    std::vector<TownMapBuilding> townUnlocks;

    /// Null for a blank id.
    const TownMapBuilding* GetTownUnlock(std::string_view id) const;
};
