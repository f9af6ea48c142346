#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "home/grid/IsoRules.h"

namespace scenes {

/// Design pixels for each world unit in the rooms: a view of size 5 is the design's height.
inline constexpr float kPixelsPerRoomUnit = 192;

/// A grid as the home's files write it (docs/home-content.md), in design pixels from its owner's origin.
struct GridPlan {
    std::string gridGuid;
    GridType gridType = GridType::Floor;
    engine::IVec2 cells{1, 1};
    engine::Vec2 bottomLeft{0}, bottomRight{0}, topRight{0}, topLeft{0};

    static GridPlan FromJson(const engine::Json& json);
};

/// How a decoration piece stands: what a room needs beyond its catalogue entry.
struct DecorationPlan {
    std::string guid, sprite;
    FurniturePlacementFilter placementFilter = FurniturePlacementFilter::Floor;
    GridPlan footprint;
    /// Where the piece's own point lies on its footprint, in cells from its corner.
    engine::Vec2 pivot{0};
    std::vector<engine::Vec2> outline;
    /// Only carriers have one.
    std::optional<GridPlan> top;

    static DecorationPlan FromJson(const engine::Json& json);
};

struct InteriorPlan {
    std::string id, scene, sprite;
    engine::Color backdrop;
    std::vector<GridPlan> grids;

    static InteriorPlan FromJson(const engine::Json& json);
};

const std::vector<DecorationPlan>& DecorationPlans();
const std::vector<InteriorPlan>& InteriorPlans();

}  // namespace scenes
