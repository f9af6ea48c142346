/*
 * Builds the town map from MapPlan and BuildingPlans: the ground, the buildings with their tags,
 * the traffic and the controls on the screen. Plans are in design pixels and the world in units,
 * so positions pass through World, while the tags' canvas is scaled to match instead. BuildTown
 * makes the TownController before the buildings and the screen, as both fill in its fields. Each
 * building gets a TownUnlock, which its picture, tags and tap area share.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "home/town/TownController.h"
#include "home/town/Traffic.h"
#include "scenes/home/HomeScenes.h"
#include "scenes/home/TownPlan.h"
#include "scenes/hub/Counters.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/story/ScreenTouches.h"
#include "scenes/theme/Theme.h"
#include "shell/boot/QuobStudio.h"
#include "story/flow/LevelController.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using namespace theme;

/// One pixel of the map is one pixel of the design.
constexpr float kUnit = 192, kCameraSize = 5;
constexpr Vec2 kTagSize{236, 128};
constexpr float kTagFadeSeconds = 0.3f, kTagOutSeconds = 0.25f;

// Turns design pixels into world units: (384, -192) becomes (2, -1).
Vec2 World(Vec2 pixels) { return pixels / kUnit; }

// The world height doubles as the depth. A sprite at pixel height -384 gets z -2 and one at 192
// gets z 1, so the first is closer to the camera at z -100 and covers the second.
engine::SpriteRenderer& AddSprite(Object& parent, std::string name, const std::string& sprite, Vec2 position) {
    Object& object = parent.AddChild(std::move(name));
    // Upright things sort by the height of their feet: the lower, the nearer.
    object.SetPosition(engine::Vec3{World(position), World(position).y});
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.sprite = engine::LoadSprite(sprite);
    renderer.pixelsPerUnit = kUnit;
    return renderer;
}

void AddGround(Object& root, const TownMapPlan& map) {
    Object& ground = root.AddChild("ground");
    auto& sea = ground.AddChild("sea").Add<engine::MeshRenderer>();
    // The sea spans the map's full width, from seaAbove up to the top edge. Below it the camera's
    // clear colour shows, which is the grass.
    const Vec2 low = World({map.boundsMin.x, map.seaAbove}), high = World(map.boundsMax);
    // Four corners going round from the lower left, split into two triangles along the diagonal
    // from low to high.
    sea.mesh = {.name = "sea",
                .vertices = {low, {high.x, low.y}, high, {low.x, high.y}},
                .uv = {},
                .triangles = {0, 1, 2, 0, 2, 3}};
    sea.color = map.sea;
    sea.sortingLayer = engine::SortingLayer::Background;
    // Counts up through the list, so each flat piece lies over the ones before it. Without it they
    // would share one order in the same layer.
    int order = 1;
    for (const TownMapPlan::Sprite& flat : map.ground) {
        auto& renderer = AddSprite(ground, "flat", flat.sprite, flat.position);
        renderer.sortingLayer = engine::SortingLayer::Background;
        renderer.sortingOrder = order++;
    }
    Object& props = root.AddChild("props");
    // Props stay off the background layer, so they sort by depth among the buildings and not by
    // their place in the list.
    for (const TownMapPlan::Sprite& prop : map.props) AddSprite(props, "prop", prop.sprite, prop.position);
}

/// A tag that hangs under a building: its name over its price, or over "Owned".
ui::Button& AddTag(Node canvas, std::string name, const BuildingPlan& plan, bool owned, ui::Text** price) {
    auto& card = Card(canvas, std::move(name), Center(plan.position + plan.tag, kTagSize), owned ? kMint : kCream);
    Label(card, "name", plan.record.name, TopBand(-38, 44, 16), kCaption.Sized(34));
    auto& row = Row(card, "row", Bottom({0, 40}), 8);
    Picture(row, "icon", owned ? "icons/tick" : "icons/gold", Size(48, 48));
    auto& words = Label(row, owned ? "owned" : "priceTMP", owned ? Words(Text("home.owned")) : Words(""),
                        Size(owned ? 130 : 110, 52), kBody.Sized(40).Aligned(TextAlign::Left));
    // Only the purchase tag's caller asks for this label, to hand it to the building. The owned
    // tag passes null.
    if (price) *price = &words;
    return MakeButton(card);
}

// One animator on the shared holder moves both tags, so a single state can scale the two together
// or pass from one to the other.
engine::Animator& AddTagMotion(Object& holder, ui::Button& purchase, ui::Button& enter, TownUnlock& building) {
    auto& animator = holder.Add<engine::Animator>();
    animator.AddState("ButtonFadeIn")
        .Scale(purchase.GetObject(), {{0, 0.6f}, {kTagFadeSeconds, 1, engine::Ease::OutBack}})
        .Scale(enter.GetObject(), {{0, 0.6f}, {kTagFadeSeconds, 1, engine::Ease::OutBack}});
    // Once the purchase tag has shrunk to nothing, at 0.25 seconds, the building is told to bring
    // in the enter button. The call sits at the end of the track so that the two tags don't
    // overlap on the way.
    animator.AddState("PurchaseButtonOut")
        .Scale(purchase.GetObject(), {{0, 1}, {kTagOutSeconds, 0, engine::Ease::InBack}})
        .At(kTagOutSeconds, {&building, [&building] { building.ActivateInteractBtn(); }});
    // Grows from 0, not from the 0.6 of ButtonFadeIn, because it follows a tag that has just
    // shrunk away.
    animator.AddState("InteractbuttonIn")
        .Scale(enter.GetObject(), {{0, 0}, {kTagFadeSeconds, 1, engine::Ease::OutBack}});
    return animator;
}

/// The building itself can be tapped too: it does what its tag does.
void AddPlot(Node canvas, const BuildingPlan& plan, TownUnlock& building) {
    // Starts with the extremes the wrong way round, so that the first point replaces both.
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec2& point : plan.outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // A clear rectangle around the outline's bounds. If the outline runs from -100 to 300 across,
    // the plot is 400 wide and its middle lies 100 to the right of the building's position.
    auto& plot = Solid(canvas, "plot " + plan.record.guid, engine::kClear,
                       Center(plan.position + (low + high) / 2.0f, high - low));
    const Vec2 middle = plan.position + (low + high) / 2.0f;
    // The filter narrows the rectangle to the outline itself. It gets points measured from the
    // plot's middle, while the outline is measured from the building, so the offset shifts them
    // back: in the example above it is -100, and a point at 0 becomes 100. The outline is copied
    // because the filter outlives this function.
    plot.raycastFilter = [outline = plan.outline, offset = plan.position - middle](Vec2 point) {
        const Vec2 local = point - offset;
        bool inside = false;
        // Counts the edges that cross the point's height to its right; an odd number means inside.
        // In a square from 0 to 10, the point (5, 5) lies left of the edge at 10 but not of the
        // one at 0, so it flips once. Level edges fail the first test, which also keeps the
        // division from meeting a zero. j trails i by one and starts at the last point, to close
        // the shape.
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
            if ((outline[i].y > local.y) != (outline[j].y > local.y) &&
                local.x < (outline[j].x - outline[i].x) * (local.y - outline[i].y) / (outline[j].y - outline[i].y) +
                              outline[i].x)
                inside = !inside;
        return inside;
    };
    // Asks at each tap whether the building is unlocked, so the same plot offers the purchase
    // before and the way in afterwards.
    MakeButton(plot).onClick.Add(
        &building, [&building] { building.IsUnlocked() ? building.GoToHome() : building.PurchasePopUp(); });
}

void AddBuildings(Object& root, TownController& town) {
    // With a scale of 1/192 one canvas unit is one design pixel, so tags and plots use the plan's
    // numbers as they are and still line up with the sprites placed through World.
    ui::Canvas& canvas = ui::AddWorldCanvas(root, "buildingTags", 1 / kUnit);
    for (const BuildingPlan& plan : BuildingPlans()) {
        auto& picture = AddSprite(root, plan.record.guid, plan.sprite, plan.position);
        auto& building = picture.GetObject().Add<TownUnlock>();
        building.ID = plan.record.guid;
        building.interiorScene = plan.interiorScene;
        Object& tags = Box(canvas, "tags " + plan.record.guid);
        AddPlot(tags, plan, building);
        ui::Text* price = nullptr;
        // Both tags are made for each building, at the same spot and whatever its state. This call
        // sets price, which the next line reads.
        building.purchaseButton = AddTag(tags, "purchaseButton", plan, false, &price);
        building.priceTMP = *price;
        building.enterButton = AddTag(tags, "enterButton", plan, true, nullptr);
        // Needs both buttons, so it comes after the two tags.
        building.m_Animator = AddTagMotion(tags, *building.purchaseButton, *building.enterButton, building);
        town.townUnlocks.emplace_back(building);
    }
}

Car& AddCar(Object& parent, const TownMapPlan::Circuit& circuit) {
    Object& object = parent.AddChild("car");
    // Reading the circuit has made sure that there is at least one path.
    object.SetPosition(World(circuit.paths.front().start));
    auto& hull = object.Add<engine::SpriteRenderer>();
    hull.pixelsPerUnit = kUnit;
    auto& outline = object.Add<engine::PolygonCollider>();
    // The resize makes the single loop at the first point and changes nothing after that, so an
    // empty outline leaves the collider without a loop.
    for (const Vec2& point : circuit.carOutline) outline.paths.resize(1), outline.paths[0].push_back(World(point));
    // The map is seen from above, so gravity must not pull the cars down the screen.
    object.Add<engine::RigidBody>().gravityScale = 0;
    auto& car = object.Add<Car>();
    car.carHull = hull;
    for (const TownMapPlan::Colour& colour : circuit.carColours)
        car.carColours.push_back({engine::LoadSprite(colour.vertical), engine::LoadSprite(colour.horizontal)});
    auto& animator = object.Add<engine::Animator>();
    // A short squash and stretch in height, to 0.88 and then 1.06, that ends at the size it began
    // with.
    animator.AddState("CarTurn").ScaleY(object, {{0, 1}, {0.1f, 0.88f}, {0.22f, 1.06f}, {0.32f, 1}});
    car.carAnim = animator;
    return car;
}

void AddTraffic(Object& root, const TownMapPlan& map) {
    for (const TownMapPlan::Circuit& circuit : map.traffic) {
        Object& holder = root.AddChild("traffic");
        auto& spawner = holder.Add<CarSpawner>();
        spawner.duration = circuit.duration;
        spawner.timePerCar = circuit.timePerCar;
        for (const TownMapPlan::Path& road : circuit.paths) {
            auto& path = holder.AddChild("path").Add<Path>();
            path.pathType = road.isHorizontal ? Path::PathType::Horizontal : Path::PathType::Vertical;
            path.start = World(road.start);
            path.end = World(road.end);
            // Kept in the plan's order, because the junctions below find their paths by index.
            spawner.paths.emplace_back(path);
        }
        for (const TownMapPlan::Junction& crossing : circuit.junctions) {
            Object& object = holder.AddChild("junction");
            object.SetPosition(World(crossing.position));
            auto& trigger = object.Add<engine::PolygonCollider>();
            // A trigger notices the cars without pushing them off their path.
            trigger.isTrigger = true;
            trigger.paths = {{}};
            // These points are relative to the junction's own position, which the object already
            // has.
            for (const Vec2& point : crossing.trigger) trigger.paths[0].push_back(World(point));
            auto& junction = object.Add<Junction>();
            junction.trigger = trigger;
            // Both indices were checked against the number of paths when the circuit was read, and
            // the loop above adds one path for each.
            junction.verticalPath = spawner.paths[size_t(crossing.verticalPath)];
            junction.horizontalPath = spawner.paths[size_t(crossing.horizontalPath)];
        }
        for (int i = 0; i < circuit.cars; ++i) spawner.cars.emplace_back(AddCar(holder, circuit));
    }
}

void AddTownScreen(Object& root, engine::Camera& camera, TownController& town) {
    const ScreenParts screen = Screen(root, "canvas", camera, sorting::kSceneControls);
    // The home button, gold and settings stand where they do in a room, so they keep their places
    // between the scenes.
    town.homeButton = AddRoundButton(screen.safe, "homeButton", "icons/home", TopLeft({108, kTopButtonY}));
    const CounterParts gold = Counter(screen.safe, "currencyButton", "icons/gold", TopLeft({402, kTopBarY}));
    gold.amount.GetObject().name = "currencyTMP";
    Shield(gold.root);
    town.currencyButton = gold.button;
    town.currencyTMP = gold.amount;
    town.settingsButton =
        AddRoundButton(screen.safe, "settingsButton", "icons/settings", TopRight({-108, kTopButtonY}));
}

void BuildTown(Object& root) {
    const TownMapPlan& map = MapPlan();
    Object& cameraObject = root.AddChild("mainCamera");
    // Far in front of the map, whose sprites take their depth from their height in the world.
    cameraObject.SetPosition(engine::Vec3{0, 0, -100});
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.orthographicSize = kCameraSize;
    camera.clearColor = map.grass;
    AddGround(root, map);
    Object& controller = root.AddChild("TownController");
    auto& town = controller.Add<TownController>();
    controller.Add<LevelController>();
    AddBuildings(root, town);
    AddTraffic(root, map);
    AddTownScreen(root, camera, town);
    AddTownMapLesson(root);
}

}  // namespace

void RegisterTownScene(engine::SceneManager& list) {
    // The building function runs for the scene itself; the second one names the atlases to prepare
    // for it.
    list.Register({"Town", BuildTown, [] { return engine::PrepareAtlases({"town", "hud"}); }});
}

}  // namespace scenes
