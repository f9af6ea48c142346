/*
 * Builds a room scene from its InteriorPlan and registers one such scene for each interior, after
 * the town. BuildRoom sets up the camera and the pictures, then the IsoSelectionManager, which the
 * grids, the screen and the lesson all need and so must come before them. The furniture catalogue
 * is shared: the room only holds a pointer to it.
 */
#include "engine/render/SpriteRenderer.h"
#include "home/bag/IsoBagManager.h"
#include "home/room/IsoDragCamera.h"
#include "scenes/home/DecorationTemplates.h"
#include "scenes/home/HomeScenes.h"
#include "scenes/home/RoomScreen.h"
#include "scenes/home/TownPlan.h"
#include "scenes/lessons/Lessons.h"
#include "scenes/story/LevelRoom.h"
#include "shell/content/Catalogues.h"
#include "story/flow/LevelController.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;

/// Zoomed out a little, so that the whole room is in sight between the top bar and the bag.
constexpr float kRoomCameraSize = 5.75f;
// The view's middle lies 0.6 units, about 115 design pixels, below the origin, which lifts the
// room's picture away from the bag bar.
constexpr engine::Vec3 kCameraStart{0, -0.6f, -100};
// Both the length of the puff's animation and the life of its object, so the two end together.
constexpr float kSmokeSeconds = 0.45f;

engine::Camera& AddCamera(Object& root, engine::Color backdrop) {
    Object& object = root.AddChild("mainCamera");
    object.SetPosition(kCameraStart);
    auto& camera = object.Add<engine::Camera>();
    camera.orthographicSize = kRoomCameraSize;
    camera.clearColor = backdrop;
    auto& drag = root.AddChild("isoDragCamera").Add<IsoDragCamera>();
    drag.mainCamera = camera;
    // The drag works at the depth the camera starts from, so both must use the same z.
    drag.zValue = kCameraStart.z;
    return camera;
}

// Makes one grid with a surface on the same object and adds the surface to the room's list.
void AddGrid(Object& parent, IsoSelectionManager& room, const GridPlan& plan) {
    Object& object = parent.AddChild(plan.gridGuid);
    auto& grid = object.Add<IsometricGrid>();
    grid.gridGuid = plan.gridGuid;
    grid.width = plan.cells.x;
    grid.height = plan.cells.y;
    // The corners come from the plan, so the grid is told not to work them out itself.
    grid.autoCalculate = false;
    // The plan is in design pixels and the grid in world units: an offset of 384 becomes 2.
    grid.offsetBottomLeft = plan.bottomLeft / kPixelsPerRoomUnit;
    grid.offsetBottomRight = plan.bottomRight / kPixelsPerRoomUnit;
    grid.offsetTopRight = plan.topRight / kPixelsPerRoomUnit;
    grid.offsetTopLeft = plan.topLeft / kPixelsPerRoomUnit;
    auto& surface = object.Add<IsometricSurface>();
    surface.surfaceGrid = grid;
    surface.gridType = plan.gridType;
    room.staticRoomGrids.emplace_back(surface);
    // The first floor grid in the plan becomes the room's main surface. Later floors only join the
    // list, so their order in the file matters.
    if (plan.gridType == GridType::Floor && !room.roomSurfaceGrid) room.roomSurfaceGrid = surface;
}

/// A puff of cloud that swells and fades where a piece left the room.
engine::Template SmokeTemplate() {
    return {"smoke", [](Object& smoke) {
                auto& puff = smoke.Add<engine::SpriteRenderer>();
                puff.sprite = engine::LoadSprite("backdrops/cloud");
                // More pixels to a unit make a smaller picture: at 1.6 times the room's density
                // the cloud is drawn at 0.625 of its design size, before the animation scales it.
                puff.pixelsPerUnit = kPixelsPerRoomUnit * 1.6f;
                auto& animator = smoke.Add<engine::Animator>();
                // Names the default state and adds it in one step, so the two names can't differ.
                animator.AddState(animator.defaultState = "Puff")
                    .Scale(smoke, {{0, 0.4f}, {kSmokeSeconds, 1.3f, engine::Ease::OutQuad}})
                    .Track(puff, {{0, 0.9f}, {kSmokeSeconds, 0}}, [&puff](float a) { puff.color.a = a; });
                smoke.Destroy(kSmokeSeconds);
            }};
}

void BuildRoom(Object& root, const InteriorPlan& plan) {
    IsoFurnitureData& catalogue = Catalogues::Get().isoFurnitureData;
    // Done before the bag manager below is given the catalogue.
    SupplyDecorationTemplates(catalogue);
    engine::Camera& camera = AddCamera(root, plan.backdrop);
    AddLevelBackdrop(root, Mood{.backdrop = plan.backdrop});
    auto& picture = root.AddChild("room").Add<engine::SpriteRenderer>();
    picture.sprite = engine::LoadSprite(plan.sprite);
    picture.pixelsPerUnit = kPixelsPerRoomUnit;
    picture.sortingLayer = engine::SortingLayer::Background;
    picture.sortingOrder = 1;

    Object& controller = root.AddChild("IsoSelectionManager");
    auto& room = controller.Add<IsoSelectionManager>();
    room.roomName = plan.scene;
    room.content = root.AddChild("content");
    room.smokeParticle = SmokeTemplate();
    // All layers but the footprints' own.
    room.furnitureMask = ~engine::MaskOf(kFootprintPhysicsLayer);
    Object& grids = root.AddChild("grids");
    for (const GridPlan& grid : plan.grids) AddGrid(grids, room, grid);
    controller.Add<IsoBagManager>().isoFurnitureData = &catalogue;
    controller.Add<LevelController>().forceGoToTown = true;

    const BuildingPlan* building = BuildingWithInterior(plan.id);
    // An interior that no building names still gets a title, its id.
    const theme::ScreenParts screen =
        AddRoomScreen(root, camera, room, building ? building->record.name : StringT(plan.id));
    AddRoomLesson(root, room, screen);
}

}  // namespace

void RegisterHomeScenes(engine::SceneManager& list) {
    RegisterTownScene(list);
    // Ready before a room's first frame: its picture, the furniture, the bars, the backdrop and Pemble on the screen.
    for (const InteriorPlan& plan : InteriorPlans())
        list.Register(
            {plan.scene, [&plan](Object& root) { BuildRoom(root, plan); },
             [&plan] {
                 // The first atlas belongs to this room alone; the other four are the same for
                 // each room.
                 return engine::PrepareAtlases({"interiors/" + plan.id, "decor", "hud", "backdrops", "characters"});
             }});
}

}  // namespace scenes
