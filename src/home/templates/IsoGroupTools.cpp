/*
 * Moves furniture groups across the isometric grid, derives a group's outline from those of its
 * parts, and centres its pivot or cells. For an outline, corner points are picked from the parts'
 * colliders in world space and stored in the root's local space by SetOutline, the one place that
 * writes them. Both centring moves get their target from TryGetCenterForMode and do nothing when
 * it has none. Single objects can also be nudged by half-cell steps that follow their scale.
 */
#include "home/templates/IsoGroupTools.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "home/templates/TemplateGeometry.h"

namespace {

using engine::Vec2;
using engine::Vec3;

Vec2 Flat(Vec3 position) { return {position.x, position.y}; }

// Reads the first path only; a collider without paths gives an empty list.
std::vector<Vec2> WorldPointsOf(const engine::PolygonCollider& collider) {
    std::vector<Vec2> points;
    if (!collider.paths.empty())
        for (const Vec2& point : collider.paths.front()) points.push_back(collider.GetObject().TransformPoint(point));
    return points;
}

}  // namespace

// The bounds are recalculated before the move because the floor clamp needs the current footprint.
// If that fails, nothing moves.
void IsoGroupMover::TryMoveGroup(int gridX, int gridY) {
    if (!_group || !_group->gridCellCalc || !_group->RecalculateGroupBoundsUV()) return;
    const IsometricGrid& grid = *_group->gridCellCalc;
    engine::IVec2 move{gridX, gridY};
    Vec2 shift;
    if (surface == IsoNudgeByGrid::IsoSurface::Floor) {
        // The clamp may shorten the move, and the result replaces the requested one, so the shift
        // and the cell numbers below agree. Wall moves are not clamped.
        move = iso::templates::ClampedGroupMove(grid.Frame(), _group->Footprint(), move);
        if (move == engine::IVec2{0, 0}) return;
        shift = float(move.x) * grid.cellWidthVector + float(move.y) * grid.cellHeightVector;
    } else {
        // On a wall the first direction runs against the height vector and the second goes
        // straight up.
        shift = float(move.x) * -grid.cellHeightVector + float(move.y) * Vec2{0, grid.cellHeightSize};
    }
    engine::Object& root = _group->GetObject();
    root.SetPosition(Flat(root.Position()) + shift);
    for (const auto& part : _group->children)
        if (part && part->isoCellQuadFitter) {
            // Cell numbers are stored apart from positions, so without this a later FitToCell
            // would put the quad back on its old cell.
            part->isoCellQuadFitter->cellX += move.x;
            part->isoCellQuadFitter->cellY += move.y;
        }
}

// A floor footprint is a diamond on screen, so its corners are the lowest, rightmost, highest and
// leftmost points.
void IsoGroupSetup::PresetFloor() {
    snapBottomLeft = ExtremeMode::Down;
    snapBottomRight = ExtremeMode::Right;
    snapTopRight = ExtremeMode::Top;
    snapTopLeft = ExtremeMode::Left;
}

// A wall outline has its corners on the diagonals, so the combined modes are used instead of the
// four plain directions.
void IsoGroupSetup::PresetLeftWall() {
    snapBottomLeft = ExtremeMode::BottomLeft;
    snapBottomRight = ExtremeMode::BottomRight;
    snapTopRight = ExtremeMode::TopRight;
    snapTopLeft = ExtremeMode::TopLeft;
}

Vec2 IsoGroupSetup::GetExtremePoint(const engine::PolygonCollider& collider, ExtremeMode mode) {
    return iso::templates::ExtremePoint(WorldPointsOf(collider), mode, Flat(collider.GetObject().Position()));
}

// Does not check the index; callers compare it with PartCount first. An empty slot gives null.
engine::PolygonCollider* IsoGroupSetup::PartCollider(int index) const {
    const auto& part = _group->children[size_t(index)];
    return part ? part->Outline() : nullptr;
}

// Falls back in steps: the collider's extreme point, then the part's position if it has no
// collider, then the root's position if the slot is empty.
Vec2 IsoGroupSetup::CornerOf(int index, ExtremeMode mode) const {
    if (engine::PolygonCollider* collider = PartCollider(index)) return GetExtremePoint(*collider, mode);
    const auto& part = _group->children[size_t(index)];
    return part ? Flat(part->GetObject().Position()) : Flat(_group->GetObject().Position());
}

void IsoGroupSetup::SetOutline(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topRight, Vec2 topLeft) {
    engine::Object& root = _group->GetObject();
    if (!_group->polygonCollider2D) _group->polygonCollider2D = root.GetOrAdd<engine::PolygonCollider>();
    engine::PolygonCollider& outline = *_group->polygonCollider2D;
    // The corners go round the shape in one direction, which keeps the edges from crossing. They
    // are stored in local space, as the path belongs to the root's collider.
    outline.paths = {{root.InverseTransformPoint(bottomLeft), root.InverseTransformPoint(bottomRight),
                      root.InverseTransformPoint(topRight), root.InverseTransformPoint(topLeft)}};
}

void IsoGroupSetup::UpdateGroupPolygonCollider() {
    if (!_group) return;
    if (PartCount() < 4) {
        engine::log::Warning("UpdateGroupPolygonCollider: need 4 children (BL=0, BR=1, TL=2, TR=3).");
        return;
    }
    // Parts are stored as bottom left, bottom right, top left, top right, while the outline runs
    // round the shape, so part 3 comes before part 2.
    SetOutline(CornerOf(0, snapBottomLeft), CornerOf(1, snapBottomRight), CornerOf(3, snapTopRight),
               CornerOf(2, snapTopLeft));
}

// One part supplies all four corners, each through its own snap mode.
void IsoGroupSetup::UpdateGroupPolygonCollider1Child() {
    if (!_group) return;
    if (oneChildIndex < 0 || oneChildIndex >= PartCount()) {
        engine::log::Warning("UpdateGroupPolygonCollider1Child: index out of range (children={}, index={}).",
                             PartCount(), oneChildIndex);
        return;
    }
    // Without a collider CornerOf would return the part's position four times, and the outline
    // would shrink to a single point.
    if (!PartCollider(oneChildIndex)) {
        engine::log::Warning("UpdateGroupPolygonCollider1Child: selected child has no PolygonCollider2D.");
        return;
    }
    const int i = oneChildIndex;
    SetOutline(CornerOf(i, snapBottomLeft), CornerOf(i, snapBottomRight), CornerOf(i, snapTopRight),
               CornerOf(i, snapTopLeft));
}

void IsoGroupSetup::UpdateGroupPolygonCollider2Child() {
    if (!_group) return;
    const int a = twoChildIndexA, b = twoChildIndexB;
    if (PartCount() < 2) {
        engine::log::Warning("UpdateGroupPolygonCollider2Child: need at least 2 children.");
        return;
    }
    if (a < 0 || b < 0 || a >= PartCount() || b >= PartCount()) {
        engine::log::Warning("UpdateGroupPolygonCollider2Child: index out of range (children={}, A={}, B={}).",
                             PartCount(), a, b);
        return;
    }
    if (!PartCollider(a) || !PartCollider(b)) {
        engine::log::Warning("UpdateGroupPolygonCollider2Child: both selected children need a PolygonCollider2D.");
        return;
    }
    // Stacked vertically, A gives both bottom corners and B both top ones. Otherwise A gives the
    // two left corners and B the two right ones.
    const bool vertical = twoChildLayout == TwoChildLayout::Vertical;
    SetOutline(CornerOf(a, snapBottomLeft), vertical ? CornerOf(a, snapBottomRight) : CornerOf(b, snapBottomRight),
               CornerOf(b, snapTopRight), vertical ? CornerOf(b, snapTopLeft) : CornerOf(a, snapTopLeft));
}

// Finds the middle of the chosen parts in world space, or none if the grid, an index or the
// outlines do not allow it.
std::optional<Vec2> IsoGroupSetup::TryGetCenterForMode() {
    if (!_group || !_group->gridCellCalc) return std::nullopt;
    IsometricGrid& grid = *_group->gridCellCalc;
    grid.Calculate();
    const Vec2 u = grid.cellWidthVector, v = grid.cellHeightVector;
    // This is the cross product of the cell vectors. Near zero they are parallel and a point has
    // no unique cell coordinates; (1, 0.5) and (-1, 0.5) give 1, which is fine.
    if (std::abs(u.x * v.y - u.y * v.x) < 1e-8f) return std::nullopt;
    if (gizmoSourceMode == GizmoSourceMode::FourChild) {
        if (!_group->RecalculateGroupBoundsUV()) return std::nullopt;
        return _group->groupCenterWorld;
    }
    std::vector<int> chosen{oneChildIndex};
    if (gizmoSourceMode == GizmoSourceMode::TwoChild) chosen = {twoChildIndexA, twoChildIndexB};
    // Starts inside out, so the first point sets both bounds. If no point is found, low stays
    // above high, which the check after the loop catches.
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const int index : chosen) {
        // A bad index ends the whole search, while a part without a collider merely adds no
        // points.
        if (index < 0 || index >= PartCount()) {
            engine::log::Warning(gizmoSourceMode == GizmoSourceMode::OneChild
                                     ? "TryGetCenterForMode: oneChildIndex out of range."
                                     : "TryGetCenterForMode: twoChild index out of range.");
            return std::nullopt;
        }
        if (engine::PolygonCollider* collider = PartCollider(index))
            for (const Vec2& point : WorldPointsOf(*collider))
                if (const auto cell = iso::ToCellCoordinates(grid.Frame(), point)) {
                    low = glm::min(low, *cell);
                    high = glm::max(high, *cell);
                }
    }
    if (low.x > high.x) return std::nullopt;
    // The middle is taken in cell coordinates and then turned back into world space: bounds of (1,
    // 2) and (3, 6) give the bottom left plus 2u and 4v.
    return grid.bottomLeft + u * (low.x + high.x) / 2.0f + v * (low.y + high.y) / 2.0f;
}

void IsoGroupSetup::MoveCellGroupToGridCenter() {
    const auto centre = TryGetCenterForMode();
    // The group pointer needs no check of its own, because a centre is returned only when the
    // group exists.
    engine::Object* cells = centre ? _group->totalCellGroup.Get() : nullptr;
    if (!cells) return;
    cells->SetPosition(Vec3{*centre, cells->Position().z});
}

// Shifts the root to the centre while its children keep their places in the world.
void IsoGroupSetup::MovePivotToGridCenter() {
    const auto centre = TryGetCenterForMode();
    if (!centre) return;
    engine::Object& root = _group->GetObject();
    std::vector<std::pair<engine::Object*, engine::Object*>> kept;
    // Each parent is noted too, since a listed child may hang below another object than the root.
    for (const auto& child : _group->childTransforms)
        if (child) kept.emplace_back(child.Get(), child->Parent());
    // With no list set, the root's direct children are used. They are gathered before any is
    // detached, because detaching changes the collection being walked.
    if (_group->childTransforms.empty())
        for (const auto& child : root.Children()) kept.emplace_back(child.get(), &root);
    // Detached first, or moving the root would carry the children along and the pivot would not
    // shift relative to them.
    for (const auto& [child, parent] : kept) child->SetParent(nullptr, true);
    root.SetPosition(Vec3{*centre, root.Position().z});
    for (const auto& [child, parent] : kept) child->SetParent(parent, true);
}

void IsoGroupSetup::RenameToSpriteName() {
    engine::SpriteRenderer* renderer = _group ? _group->furnitureSpriteRenderer.Get() : nullptr;
    if (!renderer || !renderer->sprite) return;
    renderer->GetObject().name = "FurnitureSprite";
    const std::string& name = renderer->sprite.Name();
    // Keeps the part after the last slash: "a/b/chair" becomes "chair". Without a slash rfind
    // gives npos, adding 1 wraps to 0, and the whole name is used.
    _group->GetObject().name = name.substr(name.rfind('/') + 1);
}

// Turns grid directions into a diagonal step sized by the object's scale. At scale (2, 2),
// direction (1, 0) moves it by (1, 0.5) and (1, 1) by (0, 1).
void IsoNudge::MoveIso(float dirX, float dirY) {
    // A mirrored object has a negative scale; the absolute value keeps it from moving the opposite
    // way.
    const Vec2 size = glm::abs(GetObject().LocalScale());
    GetObject().SetPosition(Flat(GetObject().Position()) +
                            Vec2{(dirX - dirY) * size.x * 0.5f, (dirX + dirY) * size.y * 0.25f});
    worldPosition = Flat(GetObject().Position());
    scale = GetObject().LocalScale();
}

void IsoNudge::OnValidate() {
    worldPosition = Flat(GetObject().Position());
    scale = GetObject().LocalScale();
    if (!polygonCollider2D) polygonCollider2D = Get<engine::PolygonCollider>();
    // Rebuilt on every validation, and left empty when there is no collider, so no old points
    // remain.
    worldPoints = polygonCollider2D ? WorldPointsOf(*polygonCollider2D) : std::vector<Vec2>{};
}
