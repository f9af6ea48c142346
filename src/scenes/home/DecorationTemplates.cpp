/*
 * Turns the plan of a decoration into the object that a room places. DecorationTemplate wraps a
 * plan in a template, and BuildPiece later adds the picture, the colliders, the grid on top if the
 * plan has one, the highlight and the pop, with IsoPrefabFurniture on the root pointing to the
 * parts. Plans are measured in design pixels and rooms in units, so points pass through World on
 * the way.
 */
#include "scenes/home/DecorationTemplates.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "home/grid/IsoPrefabFurniture.h"
#include "home/room/IsoPopUp.h"
#include "scenes/story/ScreenTouches.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;

// Small steps along z that keep the highlight and the overlay from sharing the picture's depth.
constexpr float kHighlightDepth = 0.0005f, kOverlayDepth = 0.002f;
constexpr float kPopSeconds = 0.26f, kPopSwell = 1.08f;
/// Above the piece's outline, in design pixels.
constexpr float kPopUpLift = 70;

Vec2 World(Vec2 designPixels) { return designPixels / kPixelsPerRoomUnit; }

// The order is a rule: the overlay's triangles 0, 1, 2 and 0, 2, 3 index these corners and share
// the diagonal from bottom left to top right.
std::vector<Vec2> Corners(const GridPlan& grid) {
    return {World(grid.bottomLeft), World(grid.bottomRight), World(grid.topRight), World(grid.topLeft)};
}

// Makes the piece's picture and also its rim, so the two match in sprite, scale and, for carpets,
// sorting order. The scale is the one World divides by, which keeps the sprite in line with the
// outline.
engine::SpriteRenderer& AddPicture(Object& parent, std::string name, const DecorationPlan& plan) {
    auto& picture = parent.AddChild(std::move(name)).Add<engine::SpriteRenderer>();
    picture.sprite = engine::LoadSprite(plan.sprite);
    picture.pixelsPerUnit = kPixelsPerRoomUnit;
    if (plan.placementFilter == FurniturePlacementFilter::Carpet) picture.sortingOrder = kCarpetSortingOrder;
    return picture;
}

/// The footprint's overlay, shown while the piece is selected; it is also the cell quad of the footprint's part.
IsoCellQuadFitter& AddRange(Object& root, IsoPrefabFurniture& piece, const DecorationPlan& plan) {
    Object& range = root.AddChild("range");
    range.SetLocalPosition(engine::Vec3{0, 0, kOverlayDepth});
    auto& overlay = range.Add<engine::MeshRenderer>();
    overlay.mesh = {
        .name = "footprint", .vertices = Corners(plan.footprint), .uv = {}, .triangles = {0, 1, 2, 0, 2, 3}};
    overlay.color = theme::kButter.WithAlpha(0.45f);
    overlay.material.name = "range";
    overlay.sortingOrder = kFootprintOverlayOrder;
    range.SetActive(false);
    piece.range = range;
    return range.Add<IsoCellQuadFitter>();
}

/// The footprint's one part, whose collider the template tools derive from the overlay's quad.
void AddFootprint(Object& root, IsoPrefabFurniture& piece, IsoCellQuadFitter& quad) {
    Object& part = root.AddChild("footprint");
    part.layer = kFootprintPhysicsLayer;
    auto& footprint = part.Add<IsoNudgeByGrid>();
    footprint.isoCellQuadFitter = quad;
    // Comes after the quad has been set, as the collider is derived from it.
    footprint.UpdatePolygonCollider();
    piece.children.emplace_back(footprint);
}

// The corners are converted to room units; width and height are counts of cells and stay as they
// are.
void AddTop(Object& root, IsoPrefabFurniture& piece, const GridPlan& plan) {
    auto& grid = root.Add<IsometricGrid>();
    grid.gridGuid = plan.gridGuid;
    grid.width = plan.cells.x;
    grid.height = plan.cells.y;
    grid.offsetBottomLeft = World(plan.bottomLeft);
    grid.offsetBottomRight = World(plan.bottomRight);
    grid.offsetTopRight = World(plan.topRight);
    grid.offsetTopLeft = World(plan.topLeft);
    auto& surface = root.Add<IsometricSurface>();
    surface.surfaceGrid = grid;
    piece.isoSurfaceGrid = surface;
}

/// The highlight of a selected piece: its picture rimmed in butter, and the button that puts it back.
void AddSelection(Object& root, IsoPrefabFurniture& piece, const DecorationPlan& plan) {
    Object& selected = root.AddChild("selected");
    selected.SetLocalPosition(engine::Vec3{0, 0, kHighlightDepth});
    auto& rim = AddPicture(selected, "rim", plan);
    rim.material.outlineFade = 1;
    rim.material.outlineColor = theme::kButter;

    // Finds the outline's highest point, but never goes below 0. With a highest point of 200 the
    // popup sits at 270 design pixels; with an empty outline it sits at 70.
    float top = 0;
    for (const Vec2& point : plan.outline) top = std::max(top, point.y);
    ui::Canvas& canvas = ui::AddWorldCanvas(selected, "isoPopUp", 1 / kPixelsPerRoomUnit);
    canvas.GetObject().SetLocalPosition(Vec2{0, (top + kPopUpLift) / kPixelsPerRoomUnit});
    auto& popUp = canvas.GetObject().Add<IsoPopUp>();
    popUp.isoGroupCenter = piece;
    popUp.keepFurniturebutton = AddRoundButton(canvas, "keepFurniturebutton", "icons/bag", theme::Size(132, 142));
    selected.SetActive(false);
    piece.selected = selected;
}

void AddPop(Object& root, IsoPrefabFurniture& piece) {
    auto& animator = root.Add<engine::Animator>();
    // Swells to 1.08 at 0.13 seconds and is back at 1 by 0.26, so a finished pop leaves the piece
    // at its own size.
    animator.AddState("Pop").Scale(
        root, {{0, 1}, {kPopSeconds / 2, kPopSwell, engine::Ease::OutQuad}, {kPopSeconds, 1, engine::Ease::InOutSine}});
    piece.animator = animator;
}

void BuildPiece(Object& root, const DecorationPlan& plan) {
    auto& piece = root.Add<IsoPrefabFurniture>();
    piece.placementFilter = plan.placementFilter;
    engine::SpriteRenderer& picture = AddPicture(root, "picture", plan);
    piece.picture = picture.GetObject();
    piece.furnitureSpriteRenderer = picture;
    piece.polygonCollider2D = root.Add<engine::PolygonCollider>();
    // The whole outline becomes a single path, converted point by point.
    piece.polygonCollider2D->paths = {[&plan] {
        std::vector<Vec2> outline;
        for (const Vec2& point : plan.outline) outline.push_back(World(point));
        return outline;
    }()};
    // AddRange runs first, as an argument, so the overlay's quad exists by the time the footprint
    // derives its collider from it.
    AddFootprint(root, piece, AddRange(root, piece, plan));
    if (plan.top) AddTop(root, piece, *plan.top);
    AddSelection(root, piece, plan);
    AddPop(root, piece);
}

}  // namespace

engine::Template DecorationTemplate(const DecorationPlan& plan) {
    // The plan is captured by reference and read when a piece is built, so it has to outlive the
    // template.
    return {plan.guid, [&plan](Object& root) { BuildPiece(root, plan); }};
}

// An entry that already has a prefab keeps it, and one whose guid matches no plan stays without.
// Entries that share a guid all get the template; if plans share one, the first wins.
void SupplyDecorationTemplates(IsoFurnitureData& catalogue) {
    for (const DecorationPlan& plan : DecorationPlans())
        for (IsoFurnitureData::Data& entry : catalogue.data)
            if (entry.guid == plan.guid && !entry.prefab) entry.prefab = DecorationTemplate(plan);
}

}  // namespace scenes
