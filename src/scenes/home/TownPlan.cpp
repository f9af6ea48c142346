/*
 * Reads the town's buildings and map from JSON into plan structs and checks them while reading, so
 * that the scene builders can use indices and first elements without checks of their own. Each
 * accessor builds its data on the first call and keeps it for the whole run. TownCatalogue and
 * BuildingWithInterior both draw on BuildingPlans, the one copying its records and the other
 * pointing into it.
 */
#include "scenes/home/TownPlan.h"

#include "engine/storage/Assets.h"

namespace scenes {
namespace {

using engine::Json;
using engine::Vec2;

TownMapPlan::Sprite ReadSprite(const Json& json) {
    return {json.Get<std::string>("sprite"), json.Get<Vec2>("position")};
}

TownMapPlan::Path ReadPath(const Json& json) {
    const std::string& type = json["pathType"].AsString();
    // Checked first because the test below would take any other word for Vertical.
    if (type != "Vertical" && type != "Horizontal") json["pathType"].Fail("expected Vertical or Horizontal");
    return {type == "Horizontal", json.Get<Vec2>("start"), json.Get<Vec2>("end")};
}

TownMapPlan::Circuit ReadCircuit(const Json& json) {
    TownMapPlan::Circuit circuit{.cars = json.Get<int>("cars"),
                                 .duration = json.Get<Vec2>("duration"),
                                 .timePerCar = json.Get<Vec2>("timePerCar"),
                                 .carOutline = json.Get<std::vector<Vec2>>("carOutline")};
    for (const Json& colour : json.Items("carColours"))
        circuit.carColours.push_back({colour.Get<std::string>("vertical"), colour.Get<std::string>("horizontal")});
    // The paths must be read before the junctions, whose indices are checked against how many
    // there are.
    for (const Json& path : json.Items("paths")) circuit.paths.push_back(ReadPath(path));
    for (const Json& junction : json.Items("junctions")) {
        TownMapPlan::Junction crossing{junction.Get<Vec2>("position"), junction.Get<std::vector<Vec2>>("trigger"),
                                       junction.Get<int>("verticalPath"), junction.Get<int>("horizontalPath")};
        // With two paths, 0 and 1 pass while -1 and 2 fail. AddTraffic later indexes its own list
        // with these numbers unchecked.
        for (const int path : {crossing.verticalPath, crossing.horizontalPath})
            if (path < 0 || size_t(path) >= circuit.paths.size()) junction.Fail("names a path that is not there");
        circuit.junctions.push_back(std::move(crossing));
    }
    // AddCar starts each car at the first path, so an empty list must not get through.
    if (circuit.cars < 1 || circuit.paths.empty() || circuit.carColours.empty())
        json.Fail("a circuit needs a car, a path and a colour");
    return circuit;
}

}  // namespace

engine::Color ReadColour(const Json& json) {
    const std::string& text = json.AsString();
    if (text.size() != 7 || text[0] != '#') json.Fail("expected a colour such as #9ADBD0");
    // The hash is dropped and the rest read in base 16: "#9ADBD0" becomes 0x9ADBD0.
    return engine::Color::Hex(uint32_t(std::stoul(text.substr(1), nullptr, 16)));
}

BuildingPlan BuildingPlan::FromJson(const Json& json) {
    // The record inside is filled by position, so its values must keep the order of
    // TownMapBuilding's fields: guid and texts, then the price, then whether it starts unlocked.
    BuildingPlan plan{
        .record = {json.Get<std::string>("guid"), json.Get<StringT>("name"), json.Get<StringT>("description"),
                   json.Get<int>("pricing"), json.Get<bool>("unlockByDefaultOnFirstInitialization")},
        .interior = json.Get<std::string>("interior"),
        .interiorScene = json.Get<std::string>("interiorScene"),
        .sprite = json.Get<std::string>("sprite"),
        .position = json.Get<Vec2>("position"),
        .tag = json.Get<Vec2>("tag"),
        .outline = json.Get<std::vector<Vec2>>("outline")};
    return plan;
}

TownMapPlan TownMapPlan::FromJson(const Json& json) {
    TownMapPlan plan{.boundsMin = json["bounds"].Get<Vec2>("min"),
                     .boundsMax = json["bounds"].Get<Vec2>("max"),
                     .grass = ReadColour(json["grass"]),
                     .sea = ReadColour(json["sea"]["colour"]),
                     .seaAbove = json["sea"].Get<float>("above")};
    // The order in the file is kept, and it matters for the ground: AddGround lays later pieces
    // over earlier ones.
    for (const Json& sprite : json.Items("ground")) plan.ground.push_back(ReadSprite(sprite));
    for (const Json& sprite : json.Items("props")) plan.props.push_back(ReadSprite(sprite));
    for (const Json& circuit : json.Items("traffic")) plan.traffic.push_back(ReadCircuit(circuit));
    return plan;
}

const std::vector<BuildingPlan>& BuildingPlans() {
    static const auto plans = engine::assets::LoadJson("town/buildings")["buildings"].As<std::vector<BuildingPlan>>();
    return plans;
}

const TownMapPlan& MapPlan() {
    static const auto plan = engine::assets::LoadJson("town/map").As<TownMapPlan>();
    return plan;
}

const TownData& TownCatalogue() {
    static const TownData catalogue = [] {
        TownData data;
        // Keeps the order of the buildings file. Calling BuildingPlans here loads that file if
        // nothing has asked for it yet.
        for (const BuildingPlan& building : BuildingPlans()) data.townUnlocks.push_back(building.record);
        return data;
    }();
    return catalogue;
}

// Takes the first match in file order. The pointer leads into the list BuildingPlans keeps, so it
// stays good and the caller must not free it.
const BuildingPlan* BuildingWithInterior(std::string_view interior) {
    for (const BuildingPlan& building : BuildingPlans())
        if (building.interior == interior) return &building;
    return nullptr;
}

}  // namespace scenes
