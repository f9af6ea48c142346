#pragma once

#include <string>
#include <vector>

// A level's layout as authoring tools exchange it. The game neither reads nor writes these.

struct PlacementSlotData {
    std::string name, spritePath, guid;
    int layer = 0, setIndex = 0;
    std::string placementType, colliderSize;
    int placementPriority = 0;
    bool showShadowOnReveal = false;
    std::vector<std::string> allowedGuids;
};

struct GroupWorldData {
    int set = 0;
    std::vector<PlacementSlotData> worldSet;
};

struct GroupListingData {
    std::vector<std::string> listingGuids;
};

struct SceneLevelData {
    std::string sceneName;
    std::vector<GroupWorldData> levelList;
    std::vector<GroupListingData> levelSet;
};
