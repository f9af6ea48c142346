// The room's saved layout: written after every drop and return, restored when the room opens.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "home/bag/IsoBagManager.h"
#include "home/room/IsoSelectionManager.h"
#include "shell/hub/GameManager.h"

namespace {

// The bag's catalogue comes before the game's; null when neither is there, which callers must
// check.
const IsoFurnitureData* Catalogue() {
    if (IsoBagManager::Instance && IsoBagManager::Instance->isoFurnitureData)
        return IsoBagManager::Instance->isoFurnitureData;
    return GameManager::instance ? GameManager::instance->isoFurnitureData : nullptr;
}

// Without a bag in the scene, the piece goes straight into the saved inventory, so it is not lost.
void GiveBack(const std::string& guid) {
    if (IsoBagManager::Instance)
        IsoBagManager::Instance->AddBagItem(guid, 1, false);
    else
        SaveManager::AddIsoFurniture(guid, 1);
}

}  // namespace

// Names a grid by the chain of carriers below it, as two tables of one kind share the same
// gridGuid. A top T on a table at cell (2,3) of floor F becomes "T@F:2,3"; a tray's top L at cell
// (0,1) of that table becomes "L@T@F:2,3:0,1". A piece whose own top is also its grid ends the
// chain, which would otherwise never end.
std::string IsoSelectionManager::SavedGuidOf(const IsometricGrid& grid) const {
    const IsoPrefabFurniture* carrier = CarrierOf(&grid);
    if (!carrier || !carrier->gridCellCalc || carrier->gridCellCalc == &grid) return grid.gridGuid;
    const engine::IVec2 cell = carrier->OriginCell();
    return grid.gridGuid + "@" + SavedGuidOf(*carrier->gridCellCalc) + ":" + std::to_string(cell.x) + "," +
           std::to_string(cell.y);
}

void IsoSelectionManager::SavePlacedFurniture() {
    auto& layout = SaveManager::GetOrCreateRoomLayout(roomName).placedFurniture;
    layout.clear();
    for (const auto& piece : _allFurniture) {
        // A piece that stands on no grid has no cell to save and is left out.
        if (!piece || !piece->gridCellCalc) continue;
        const IsometricGrid& grid = *piece->gridCellCalc;
        const engine::IVec2 cell = piece->OriginCell();
        // The object's position measured from its footprint's corner. With the corner at (3,1) and
        // the object at (3.5,1.2) this is (0.5,0.2), which RestoreRecord adds to the cell's world
        // point.
        const engine::Vec2 pivot =
            engine::Vec2(piece->GetObject().Position()) - grid.Frame().PointToWorld(piece->gridMinUV);
        layout.push_back(
            {piece->furnitureGuid, SavedGuidOf(grid), cell.x, cell.y, piece->isOnSurface, pivot.x, pivot.y});
    }
    // The layout is rebuilt from nothing each time, so records that could not be loaded must be
    // put back or they would vanish with the first save.
    layout.insert(layout.end(), _unknownRecords.begin(), _unknownRecords.end());
    SaveManager::SaveGame();
}

// Room grids are matched first, by their plain guid, then carriers' tops by their full saved name.
// A record that holds only a top's plain guid gets the first top that has it; a full name that
// matches no carrier's present cell finds nothing.
IsometricGrid* IsoSelectionManager::FindGridByGuid(const std::string& guid) const {
    for (const auto& surface : staticRoomGrids)
        if (surface && surface->surfaceGrid && surface->surfaceGrid->gridGuid == guid)
            return surface->surfaceGrid.Get();
    IsometricGrid* firstOfTemplate = nullptr;
    for (const auto& surface : _surfaceGrids) {
        if (!surface || !surface->surfaceGrid) continue;
        IsometricGrid& grid = *surface->surfaceGrid;
        if (SavedGuidOf(grid) == guid) return &grid;
        if (!firstOfTemplate && grid.gridGuid == guid) firstOfTemplate = &grid;
    }
    return firstOfTemplate;
}

void IsoSelectionManager::LoadPlacedFurniture() {
    auto& records = SaveManager::GetOrCreateRoomLayout(roomName).placedFurniture;
    if (records.empty()) return;
    // Pieces on the room come first, since a rider's grid exists only once its carrier has been
    // restored. The stable order keeps riders among themselves as they were saved.
    std::stable_partition(records.begin(), records.end(), [](const auto& record) { return !record.isOnSurface; });
    std::vector<engine::Ref<IsoPrefabFurniture>> spawned;
    std::vector<SaveManager::IsoPlacedFurniture> kept;
    bool gaveBack = false;
    for (const SaveManager::IsoPlacedFurniture& record : records) {
        const auto* entry = Catalogue() ? Catalogue()->GetByGuid(record.guid) : nullptr;
        if (!entry || !entry->prefab) {
            engine::log::Warning("[Load] No prefab found for guid={}", record.guid);
            // Remembered for later saves, which rebuild the layout, and kept for the one that may
            // follow this loop.
            _unknownRecords.push_back(record);
            kept.push_back(record);
            continue;
        }
        if (!FindGridByGuid(record.gridGuid)) {
            // Its grid has gone with a carrier or a room change: the piece goes back to the player's bag.
            engine::log::Warning("[Load] Grid not found: {} for guid={}", record.gridGuid, record.guid);
            GiveBack(record.guid);
            gaveBack = true;
            continue;
        }
        RestoreRecord(record, spawned);
        kept.push_back(record);
    }
    // Records given back must leave the save at once, or every opening of the room would add them
    // to the bag again.
    if (gaveBack) {
        records = std::move(kept);
        SaveManager::SaveGame();
    }
    StartRoutine(FinalizeStackedSortNextFrame(std::move(spawned)));
}

// The caller has already made sure that both the grid and the catalogue entry exist; neither is
// checked again here.
void IsoSelectionManager::RestoreRecord(const SaveManager::IsoPlacedFurniture& record,
                                        std::vector<engine::Ref<IsoPrefabFurniture>>& spawned) {
    IsometricGrid& grid = *FindGridByGuid(record.gridGuid);
    // A carrier restored a moment ago may not have had an update yet, so its top's corners are
    // worked out now.
    grid.Calculate();
    const engine::Vec2 position = grid.Frame().PointToWorld({record.cellX, record.cellY}) +
                                  engine::Vec2{record.pivotOffsetX, record.pivotOffsetY};
    const auto& entry = *Catalogue()->GetByGuid(record.guid);
    engine::Object& object = engine::Instantiate(entry.prefab, content.Get());
    object.SetPosition(engine::Vec3{position, 0});
    auto* piece = object.Get<IsoPrefabFurniture>();
    if (!piece) return object.Destroy();
    piece->suppressStartSort = true;
    piece->furnitureGuid = record.guid;
    // The grid must be set before the bounds, which are in its cells, and the bounds before the
    // cells are registered.
    piece->gridCellCalc = grid;
    piece->RecalculateGroupBoundsUV();
    RegisterCells(*piece);
    spawned.emplace_back(piece);
    piece->ApplySortingOrder(piece->CalculateSortOrder(), record.isOnSurface);
    piece->SetRangeToggle(false);
    piece->AnimatePop();
    // Registered now rather than at its start, so that its riders further down the list find their grid.
    RegisterFurniture(*piece);
    if (piece->isoSurfaceGrid) RegisterSurface(piece->isoSurfaceGrid.Get());
}

// Riders get their final depth a frame later, from carriers that have all been restored by then.
// The list is held by value because the routine outlives the load, and a piece may be gone when it
// resumes.
engine::Routine IsoSelectionManager::FinalizeStackedSortNextFrame(
    std::vector<engine::Ref<IsoPrefabFurniture>> spawnedGroups) {
    AWAIT(engine::NextFrame());
    for (const auto& piece : spawnedGroups) {
        if (!piece || !piece->isOnSurface || !piece->gridCellCalc) continue;
        if (const IsoPrefabFurniture* carrier = piece->gridCellCalc->GetFurnitureInParent())
            piece->ApplySortingOrder(piece->CalculateStackedSortOrder(*carrier), true);
    }
}
