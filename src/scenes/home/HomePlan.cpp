/*
 * Turns the home's JSON into plain structs, decorations with their footprints and interiors with
 * their grids, which the scene builders then read. The accessors at the end load their file on the
 * first call and keep the result for the whole run, so references into it stay good.
 */
#include "scenes/home/HomePlan.h"

#include <array>

#include "engine/storage/Assets.h"
#include "scenes/home/TownPlan.h"

namespace scenes {
namespace {

using engine::Json;

// A name's place in the list becomes the enum's value, so each list must keep the order of its
// enum: "WallLeft" is at 1 in kGridTypes and gives GridType(1).
template <class Enum, size_t N>
Enum ReadName(const Json& json, const std::array<std::string_view, N>& names) {
    const auto found = std::ranges::find(names, json.AsString());
    if (found == names.end()) json.Fail("not a name this member takes");
    return Enum(found - names.begin());
}

constexpr std::array<std::string_view, 3> kGridTypes{"Floor", "WallLeft", "WallRight"};
constexpr std::array<std::string_view, 6> kFilters{"Any", "Floor", "Surface", "WallLeft", "WallRight", "Carpet"};

}  // namespace

GridPlan GridPlan::FromJson(const Json& json) {
    const Json& corners = json["corners"];
    GridPlan grid{.gridGuid = json.Get("gridGuid", ""),
                  .cells = json.Get<engine::IVec2>("cells"),
                  .bottomLeft = corners.Get<engine::Vec2>("bottomLeft"),
                  .bottomRight = corners.Get<engine::Vec2>("bottomRight"),
                  .topRight = corners.Get<engine::Vec2>("topRight"),
                  .topLeft = corners.Get<engine::Vec2>("topLeft")};
    // The type may be left out; the grid then keeps the Floor of its declaration.
    if (const Json* type = json.Find("gridType")) grid.gridType = ReadName<GridType>(*type, kGridTypes);
    return grid;
}

DecorationPlan DecorationPlan::FromJson(const Json& json) {
    DecorationPlan plan{.guid = json.Get<std::string>("guid"),
                        .sprite = json.Get<std::string>("sprite"),
                        .placementFilter = ReadName<FurniturePlacementFilter>(json["placementFilter"], kFilters),
                        .footprint = json.Get<GridPlan>("footprint"),
                        .outline = json.Get<std::vector<engine::Vec2>>("outline")};
    // The pivot is written inside the footprint object, but GridPlan has no field for it, so it is
    // read separately.
    plan.pivot = json["footprint"].Get<engine::Vec2>("pivot");
    if (const Json* top = json.Find("top")) plan.top = top->As<GridPlan>();
    return plan;
}

InteriorPlan InteriorPlan::FromJson(const Json& json) {
    // Filled by position: id, scene and sprite are all strings, so a swap here or in the struct
    // would still compile.
    return {json.Get<std::string>("id"), json.Get<std::string>("scene"), json.Get<std::string>("sprite"),
            ReadColour(json["backdrop"]), json.Get<std::vector<GridPlan>>("grids")};
}

const std::vector<DecorationPlan>& DecorationPlans() {
    static const auto plans =
        engine::assets::LoadJson("catalogue/decorations")["decorations"].As<std::vector<DecorationPlan>>();
    return plans;
}

const std::vector<InteriorPlan>& InteriorPlans() {
    static const auto plans = engine::assets::LoadJson("town/interiors")["interiors"].As<std::vector<InteriorPlan>>();
    return plans;
}

}  // namespace scenes
