// Who holds which cells, which grids a piece may stand on, and the room's surfaces.

#include <algorithm>

#include "engine/core/Log.h"
#include "home/room/IsoGridVisualizer.h"
#include "home/room/IsoSelectionManager.h"

// Keeps two occupancy tables per grid, one for carpets and one for everything else, so a carpet
// and a chair can share cells. A piece takes its cells through RegisterCells, which also stores a
// snapshot of what it took, and UnregisterCells frees from that snapshot. WouldOverlap reads the
// same tables, while FindBestGrid picks the grid under a point from the registered surfaces.
// Carrying is derived from grids: a piece rides on another when its grid is the other's top.
engine::Ref<IsoSelectionManager> IsoSelectionManager::Instance;
engine::Resettable<engine::Event<>> IsoSelectionManager::OnFurniturePlaced,
    IsoSelectionManager::OnFurnitureReturnedToBag;

namespace {

// Compares addresses. A null item would match an empty entry, so RegisterSurface tests for null
// before asking.
template <class T>
bool Lists(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::ranges::any_of(list, [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
}

// Sweeps out empty references along with the item, so the list also sheds entries whose object is
// gone.
template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const engine::Ref<T>& entry) { return entry == item || !entry; });
}

}  // namespace

void IsoSelectionManager::RegisterFurniture(IsoPrefabFurniture& group) {
    if (!Lists(_allFurniture, &group)) _allFurniture.emplace_back(group);
}

void IsoSelectionManager::UnregisterFurniture(IsoPrefabFurniture& group) { Forget(_allFurniture, &group); }

void IsoSelectionManager::RegisterSurface(IsometricSurface* surface) {
    // Repeated registration is harmless, which lets Awake and RebuildRegistry both pass the static
    // grids.
    if (!surface || !surface->surfaceGrid || Lists(_surfaceGrids, surface)) return;
    _surfaceGrids.emplace_back(surface);
    engine::Object& gridObject = surface->surfaceGrid->GetObject();
    if (!gridObject.Get<IsoGridVisualizer>()) gridObject.Add<IsoGridVisualizer>().grid = surface->surfaceGrid;
}

void IsoSelectionManager::UnregisterSurface(IsometricSurface* surface) { Forget(_surfaceGrids, surface); }

// The lookup creates an empty table for a grid not seen before, so the result is always valid to
// use. That is also why WouldOverlap, which only reads, is not const.
CellOccupancy& IsoSelectionManager::GetOccupied(const IsometricGrid& grid, bool isCarpet) {
    return (isCarpet ? _carpetOccupiedCells : _occupiedCells)[&grid];
}

std::vector<engine::IVec2> IsoSelectionManager::GetGroupCells(const IsoPrefabFurniture& group) const {
    return iso::CellsAt(group.OriginCell(), group.groupSizeCells);
}

// Returns false when the piece has no grid or already holds cells. A piece that has moved must
// therefore go through UnregisterCells first, or its old cells stay on record. Overlap is not
// tested here; the caller has to ask WouldOverlap beforehand.
bool IsoSelectionManager::RegisterCells(IsoPrefabFurniture& group) {
    if (!group.gridCellCalc || _registeredGroups.contains(&group)) return false;
    // The grid, the carpet flag and the cells are frozen together, because the piece's own grid
    // and origin can change during a drag before the cells are freed.
    HeldCells held{group.gridCellCalc, group.IsCarpet(), GetGroupCells(group)};
    GetOccupied(*held.grid, held.isCarpet).Add(held.cells);
    _registeredGroups.emplace(&group, std::move(held));
    RefreshOccupancyDebugView();
    return true;
}

// Does nothing for a piece that holds no cells, so it can be called twice. If the grid reference
// has become empty, just the piece's record is dropped.
void IsoSelectionManager::UnregisterCells(IsoPrefabFurniture& group) {
    const auto found = _registeredGroups.find(&group);
    if (found == _registeredGroups.end()) return;
    const HeldCells& held = found->second;
    if (held.grid) GetOccupied(*held.grid, held.isCarpet).Remove(held.cells);
    _registeredGroups.erase(found);
    RefreshOccupancyDebugView();
}

// Tests the whole footprint from its lowest corner: a 2 by 3 piece at (4, 1) checks x 4 to 5 and y
// 1 to 3. The piece's own cells count as taken while it is registered, so free them before testing
// a new spot. Without a grid the answer is false.
bool IsoSelectionManager::WouldOverlap(const IsoPrefabFurniture& group, int snappedU, int snappedV) {
    if (!group.gridCellCalc) return false;
    const CellOccupancy& taken = GetOccupied(*group.gridCellCalc, group.IsCarpet());
    for (int x = 0; x < group.groupSizeCells.x; ++x)
        for (int y = 0; y < group.groupSizeCells.y; ++y)
            if (taken.Contains({snappedU + x, snappedV + y})) return true;
    return false;
}

bool IsoSelectionManager::IsPointInsideGrid(engine::Vec2 worldPos, IsometricGrid& grid) {
    // The frame is recalculated first because a grid on a piece of furniture moves with it.
    grid.Calculate();
    return iso::ContainsPoint(grid.Frame(), worldPos);
}

/// Not a top on the piece itself, nor one on a piece that rides on another, and one that takes it.
bool IsoSelectionManager::IsOffered(const IsometricSurface& surface, const IsoPrefabFurniture& group,
                                    bool onFurniture) const {
    const engine::Object &at = surface.GetObject(), &piece = group.GetObject();
    // Callers dereference surfaceGrid once this returns true, so the null test has to stay.
    if (!surface.surfaceGrid || at.IsChildOf(piece) || piece.IsChildOf(at)) return false;
    return surface.Accepts(group.placementFilter, onFurniture);
}

// Tries the other surfaces before the room's main grid, so a table top wins over the floor beneath
// it. Among overlapping tops the one registered first wins. Null means that no grid takes the
// piece at this point.
IsometricGrid* IsoSelectionManager::FindBestGrid(const IsoPrefabFurniture& group, engine::Vec2 worldPos) {
    // With no surfaces registered the room grid is returned without testing the point or the
    // placement filter.
    if (_surfaceGrids.empty()) return roomSurfaceGrid ? roomSurfaceGrid->surfaceGrid.Get() : nullptr;
    for (const auto& surface : _surfaceGrids) {
        if (!surface || surface == roomSurfaceGrid || !IsOffered(*surface, group, true)) continue;
        const auto* owner = surface->Get<IsoPrefabFurniture>();
        // Stacking stops at one level: the top of a piece that itself stands on a surface is
        // passed over.
        if (owner && owner->isOnSurface) continue;
        if (IsPointInsideGrid(worldPos, *surface->surfaceGrid)) return surface->surfaceGrid.Get();
    }
    if (roomSurfaceGrid && IsOffered(*roomSurfaceGrid, group, false) &&
        IsPointInsideGrid(worldPos, *roomSurfaceGrid->surfaceGrid))
        return roomSurfaceGrid->surfaceGrid.Get();
    return nullptr;
}

IsoPrefabFurniture* IsoSelectionManager::CarrierOf(const IsometricGrid* grid) const {
    if (!grid) return nullptr;
    for (const auto& surface : _surfaceGrids)
        if (surface && surface->surfaceGrid == grid) return surface->GetObject().GetInParent<IsoPrefabFurniture>();
    return nullptr;
}

// Matches by grid and not by scene parent, so it still finds riders whose cells have been freed,
// as long as they keep their gridCellCalc.
std::vector<IsoPrefabFurniture*> IsoSelectionManager::RidersOf(const IsoPrefabFurniture& carrier) const {
    std::vector<IsoPrefabFurniture*> riders;
    const IsometricGrid* top = carrier.TopGrid();
    if (!top) return riders;
    for (const auto& piece : _allFurniture)
        if (piece && piece != &carrier && piece->gridCellCalc == top) riders.push_back(piece.Get());
    return riders;
}

bool IsoSelectionManager::HasRiders(const IsoPrefabFurniture& carrier) const { return !RidersOf(carrier).empty(); }

void IsoSelectionManager::RefreshOccupancyDebugView() {
    if (!showOccupancyDebug) return;
    occupancyDebugView.clear();
    // Carpet cells are not part of this view.
    for (const auto& [grid, cells] : _occupiedCells) {
        GridOccupancyDebugEntry entry{grid ? grid->GetObject().name : "null", {}};
        for (const engine::IVec2& cell : cells.Cells())
            entry.occupiedCells.push_back("(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
        std::ranges::sort(entry.occupiedCells);
        occupancyDebugView.push_back(std::move(entry));
    }
}

void IsoSelectionManager::ShowGridsForFurniture(const IsoPrefabFurniture& group) {
    // Hiding first empties _activeVisualizers, so lines shown for an earlier piece do not stay on.
    HideAllGrids();
    for (const auto& surface : _surfaceGrids) {
        if (!surface || !IsOffered(*surface, group, surface != roomSurfaceGrid)) continue;
        auto* lines = surface->surfaceGrid->GetObject().Get<IsoGridVisualizer>();
        if (!lines) continue;
        lines->Show();
        _activeVisualizers.emplace_back(lines);
    }
}

void IsoSelectionManager::HideAllGrids() {
    for (const auto& lines : _activeVisualizers)
        if (lines) lines->Hide();
    _activeVisualizers.clear();
}
