#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/Json.h"
#include "home/town/TownData.h"

namespace scenes {

/// A building of data/town/buildings.json, in design pixels from the middle of the town.
struct BuildingPlan {
    TownData::TownMapBuilding record;
    std::string interior, interiorScene, sprite;
    engine::Vec2 position{0}, tag{0};
    std::vector<engine::Vec2> outline;

    static BuildingPlan FromJson(const engine::Json& json);
};

/// data/town/map.json: the scenery and the traffic.
struct TownMapPlan {
    struct Sprite {
        std::string sprite;
        engine::Vec2 position{0};
    };
    struct Path {
        bool isHorizontal = false;
        engine::Vec2 start{0}, end{0};
    };
    struct Junction {
        engine::Vec2 position{0};
        std::vector<engine::Vec2> trigger;
        int verticalPath = 0, horizontalPath = 0;
    };
    struct Colour {
        std::string vertical, horizontal;
    };
    struct Circuit {
        int cars = 0;
        engine::Vec2 duration{0}, timePerCar{0};
        std::vector<engine::Vec2> carOutline;
        std::vector<Colour> carColours;
        std::vector<Path> paths;
        std::vector<Junction> junctions;
    };

    engine::Vec2 boundsMin{0}, boundsMax{0};
    engine::Color grass, sea;
    float seaAbove = 0;
    std::vector<Sprite> ground, props;
    std::vector<Circuit> traffic;

    static TownMapPlan FromJson(const engine::Json& json);
};

const std::vector<BuildingPlan>& BuildingPlans();
const TownMapPlan& MapPlan();
/// The catalogue of the buildings, for the hub.
const TownData& TownCatalogue();
/// The building whose interior this is, or null.
const BuildingPlan* BuildingWithInterior(std::string_view interior);
engine::Color ReadColour(const engine::Json& json);

}  // namespace scenes
