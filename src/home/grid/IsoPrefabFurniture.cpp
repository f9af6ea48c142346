/*
 * Keeps a furniture piece's footprint, position and depth in step with the grid it stands on.
 * World points of its parts become a footprint through the iso rules; the fit test, the snap and
 * the cell indices all read that stored footprint, so it must be recalculated after the piece or
 * its grid changes. Depth is written into z, where smaller is nearer. The room controller supplies
 * thresholds, overlap tests and depths, with fallbacks for some of them when a scene has none.
 */
#include "home/grid/IsoPrefabFurniture.h"

#include "engine/core/Log.h"
#include "home/room/IsoSelectionManager.h"

namespace {

/// Used where a scene has no room controller.
constexpr float kFallbackThreshold = 0.5f, kFallbackRiderOffset = 0.03f;
/// Riders of one carrier share its depth; among them the lower on the screen is the nearer, by far less than the gap
/// between a carrier and its riders.
constexpr float kRiderTieBreak = 0.004f;

IsoSelectionManager* Room() { return IsoSelectionManager::Instance.Get(); }

}  // namespace

// Parts that are null or have no outline are skipped; if none is left the list is empty and
// FootprintOf yields no footprint.
std::vector<engine::Vec2> IsoPrefabFurniture::PartPoints() const {
    std::vector<engine::Vec2> points;
    for (const auto& part : children) {
        const engine::PolygonCollider* outline = part ? part->Outline() : nullptr;
        if (!outline) continue;
        const engine::Affine& toWorld = part->GetObject().LocalToWorld();
        for (const auto& path : outline->paths)
            for (const engine::Vec2& point : path) points.push_back(toWorld.Apply(point));
    }
    return points;
}

bool IsoPrefabFurniture::RecalculateGroupBoundsUV() {
    if (!gridCellCalc) return false;
    gridCellCalc->Calculate();
    const std::vector<engine::Vec2> points = PartPoints();
    const auto footprint = iso::FootprintOf(gridCellCalc->Frame(), points,
                                            useManualGroupSize ? std::optional(manualGroupSize) : std::nullopt);
    // Leaves before any field is written, so the last valid footprint survives a failure.
    if (!footprint) return false;
    gridMinUV = footprint->minUV;
    gridMaxUV = footprint->maxUV;
    groupSizeCells = footprint->sizeCells;
    // Points are the grid lines' crossings: 2 by 1 cells span 3 by 2 points.
    groupSizePoints = groupSizeCells + 1;
    const IsometricGrid& grid = *gridCellCalc;
    // The middle of the footprint along both grid axes: from (2, 1) to (4, 2) it lies 3 cell
    // widths and 1.5 cell heights from the bottom left corner.
    groupCenterWorld = grid.bottomLeft + grid.cellWidthVector * (gridMinUV.x + gridMaxUV.x) / 2.0f +
                       grid.cellHeightVector * (gridMinUV.y + gridMaxUV.y) / 2.0f;
    ApplyRangeShaderGridInternal(groupSizeCells.x, groupSizeCells.y);
    return true;
}

// Judges the footprint of the last recalculation, not the present position of the parts.
bool IsoPrefabFurniture::AllCornersInsideGrid() const {
    if (!gridCellCalc) return false;
    const float threshold = Room() ? Room()->snapProximityThreshold : kFallbackThreshold;
    return iso::FitsInside(gridCellCalc->Frame(), Footprint(), threshold);
}

// Moves the piece by the shift its footprint needs, so the pivot may lie anywhere relative to the
// cells. If the target cell would overlap another piece, the present position is returned and no
// snap happens.
engine::Vec3 IsoPrefabFurniture::ClampedSnappedWorldPos() const {
    const engine::Vec3 position = GetObject().Position();
    if (!gridCellCalc) return position;
    const iso::GridFrame frame = gridCellCalc->Frame();
    const engine::IVec2 cell = iso::ClampedOrigin(frame, Footprint());
    if (Room() && Room()->WouldOverlap(*this, cell.x, cell.y)) return position;
    return {engine::Vec2(position) + iso::ShiftToCell(frame, Footprint(), cell), position.z};
}

void IsoPrefabFurniture::SnapToGrid() {
    if (!RecalculateGroupBoundsUV() || !AllCornersInsideGrid()) return;
    GetObject().SetPosition(ClampedSnappedWorldPos());
    // Comes after the move because it recalculates the footprint and takes the new origin cell
    // from it.
    SyncChildrenCellIndices();
    ApplySortingOrder(CalculateSortOrder(), isOnSurface);
}

// The first part's cell stands for the whole piece. It is later compared with OriginCell, so the
// shift is right only if that part sits at the footprint's minimum corner.
void IsoPrefabFurniture::CacheCellAtDragStart() {
    if (!children.empty() && children.front() && children.front()->isoCellQuadFitter) {
        const IsoCellQuadFitter& fitter = *children.front()->isoCellQuadFitter;
        cellAtDragStart = {fitter.cellX, fitter.cellY};
    }
    RecalculateGroupBoundsUV();
}

// Adds the distance moved since CacheCellAtDragStart: from (2, 3) to (5, 3), a part at (3, 3) goes
// to (6, 3). The start cell is not advanced here, so each move needs it cached anew.
void IsoPrefabFurniture::SyncChildrenCellIndices() {
    if (!RecalculateGroupBoundsUV()) return;
    const engine::IVec2 delta = OriginCell() - cellAtDragStart;
    for (const auto& part : children) {
        if (!part || !part->isoCellQuadFitter) continue;
        part->isoCellQuadFitter->cellX += delta.x;
        part->isoCellQuadFitter->cellY += delta.y;
    }
}

void IsoPrefabFurniture::SetWorldPosition(engine::Vec3 worldPos, bool onSurface,
                                          const IsoPrefabFurniture* surfaceParent) {
    engine::Object& object = GetObject();
    object.SetPosition(engine::Vec2(worldPos));
    // The footprint has to follow the finger before the fit is tested. Where it does not fit, the
    // piece stays unsnapped at the given position.
    RecalculateGroupBoundsUV();
    if (AllCornersInsideGrid()) object.SetPosition(ClampedSnappedWorldPos());
    // Taken after the snap, since the depth depends on the final position.
    const float depth = onSurface && surfaceParent ? CalculateStackedSortOrder(*surfaceParent) : CalculateSortOrder();
    ApplySortingOrder(depth, onSurface);
}

float IsoPrefabFurniture::CalculateSortOrder() const {
    if (!gridCellCalc) return 0;
    const engine::Vec3 position = GetObject().Position();
    if (!Room()) return position.y;
    return Room()->GetNormalObjectSortDepth(position.x, position.y);
}

// A rider takes its depth from the carrier's, not from its own height on the screen; the fallback
// puts it 0.03 nearer.
float IsoPrefabFurniture::CalculateStackedSortOrder(const IsoPrefabFurniture& parent) const {
    const float carrier = parent.CalculateSortOrder();
    return Room() ? Room()->GetCarrierRiderSortDepth(carrier) : carrier - kFallbackRiderOffset;
}

void IsoPrefabFurniture::ApplySortingOrder(float gridPointY, bool onSurface) {
    // Recorded for carpets too, although their z and their children's depths stay untouched.
    isOnSurface = onSurface;
    if (IsCarpet()) return;
    const engine::Vec3 position = GetObject().Position();
    GetObject().SetPosition(engine::Vec3{position.x, position.y, gridPointY});
    BreakRiderTie();
}

// Riders at y 2 and y 1 get 0.008 and 0.004, so the lower one is nearer. The offset is set afresh
// from the depth saved in Awake, so repeated calls do not add up, and it returns to 0 off a
// surface.
void IsoPrefabFurniture::BreakRiderTie() {
    const float tie = isOnSurface ? kRiderTieBreak * GetObject().Position().y : 0;
    if (picture) picture->SetLocalPosition(engine::Vec3{engine::Vec2(picture->LocalPosition()), tie});
    if (selected)
        selected->SetLocalPosition(engine::Vec3{engine::Vec2(selected->LocalPosition()), selectedDepth_ + tie});
}

void IsoPrefabFurniture::OnSelected() {
    // A piece without a highlight does not show its range overlay either.
    if (!selected) return;
    selected->SetActive(true);
    SetRangeToggle(true);
}

void IsoPrefabFurniture::OnDeselected() {
    if (!selected) return;
    selected->SetActive(false);
    SetRangeToggle(false);
}

void IsoPrefabFurniture::SetRangeToggle(bool state) {
    if (range) range->SetActive(state);
}

void IsoPrefabFurniture::AnimatePop() {
    engine::log::Info("[AnimatePop] name={}", GetObject().name);
    if (animator) animator->Play("Pop");
}

// Falls back to the manual size when there is no footprint; that size is in points, so (3, 2)
// gives 2 by 1 cells, and at least 1 each way.
void IsoPrefabFurniture::ApplyRangeShaderGrid() {
    engine::IVec2 size;
    if (RecalculateGroupBoundsUV())
        size = groupSizeCells;
    else if (useManualGroupSize)
        size = glm::max(manualGroupSize - 1, engine::IVec2{1});
    else
        return engine::log::Warning("[ApplyRangeShaderGrid] Could not determine grid size.");
    engine::log::Info("[ApplyRangeShaderGrid] Applying gridX={}, gridY={} to range material for {}", size.x, size.y,
                      GetObject().name);
    ApplyRangeShaderGridInternal(size.x, size.y);
}

void IsoPrefabFurniture::ApplyRangeShaderGridInternal(int gridX, int gridY) {
    auto* overlay = range ? range->Get<engine::MeshRenderer>() : nullptr;
    if (!overlay) return;
    // Every renderer owns its material, so the copy is this piece's own from the start.
    if (!std::exchange(hasRangeMaterial_, true)) overlay->material.name += "_" + GetObject().name;
    overlay->material.SetFloat("_GridX", float(gridX));
    overlay->material.SetFloat("_GridY", float(gridY));
}

void IsoPrefabFurniture::Awake() {
    if (selected) selectedDepth_ = selected->LocalPosition().z;
}

void IsoPrefabFurniture::Start() {
    IsoSelectionManager* room = Room();
    if (room) {
        room->RegisterFurniture(*this);
        if (isoSurfaceGrid) room->RegisterSurface(isoSurfaceGrid.Get());
        RecalculateGroupBoundsUV();
        // A piece just drawn out of the bag stands on no grid yet: its overlay takes its size from the first grid
        // that the drag finds, and until then there is none to tell.
        if (gridCellCalc || useManualGroupSize) ApplyRangeShaderGrid();
        // Needs the footprint calculated above. A piece being drawn from the bag claims no cells
        // yet.
        if (!room->IsSpawningFromBag(*this)) room->RegisterCells(*this);
        if (!suppressStartSort) ApplySortingOrder(CalculateSortOrder(), isOnSurface);
    }
    // Cleared even without a room, so the skip holds for this start only.
    suppressStartSort = false;
}

void IsoPrefabFurniture::OnDestroy() {
    // The room may be gone first when a scene closes; then there is nothing to unregister from.
    IsoSelectionManager* room = Room();
    if (!room) return;
    room->UnregisterCells(*this);
    room->UnregisterFurniture(*this);
    if (isoSurfaceGrid) room->UnregisterSurface(isoSurfaceGrid.Get());
}
