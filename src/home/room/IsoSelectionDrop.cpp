// Where a drag ends: a piece placed, or a piece and its riders sent back to the bag; and pieces from the bag.

#include "engine/core/Log.h"
#include "home/bag/IsoBagManager.h"
#include "home/bag/IsoBagPaginator.h"
#include "home/room/IsoSelectionManager.h"
#include "home/tutorials/TutorialTownUI.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/HapticManager.h"
#include "shell/hub/GameManager.h"

namespace {

constexpr float kSmokeDepth = -9;
constexpr float kSwellSeconds = 0.12f, kShrinkSeconds = 0.2f, kSwell = 1.2f;

}  // namespace

// Needs a selected piece. A piece that is off the grid or would overlap another goes to the bag,
// also when it was dragged from a place in the room rather than drawn from the bag. The flag
// changes only what is logged.
void IsoSelectionManager::Drop(bool onFinalize) {
    HideAllGrids();
    IsoPrefabFurniture& piece = *_selected;
    const bool inside = piece.AllCornersInsideGrid();
    if (!onFinalize)
        engine::log::Info("[SpawnDrag] Ended isDragging=true snapped={} isSpawnedFromBag={} guid={}", inside,
                          _isSpawnedFromBag, _spawnGuid);
    // The cell the corner rounds to, which is the one to test for overlap, since the piece has not
    // been snapped yet.
    const engine::IVec2 cell = piece.OriginCell();
    if (!inside) {
        if (onFinalize)
            engine::log::Info("[SpawnDrag] Outside grid on finalize, returning to bag guid={}", _spawnGuid);
        else
            engine::log::Info("[SpawnDrag] Outside grid, returning to bag guid={}", _spawnGuid);
        return ReturnToBag(piece);
    }
    if (WouldOverlap(piece, cell.x, cell.y)) {
        engine::log::Info("[SpawnDrag] Overlap detected at ({},{}), returning to bag guid={}", cell.x, cell.y,
                          _spawnGuid);
        return ReturnToBag(piece);
    }
    Place();
}

void IsoSelectionManager::Place() {
    IsoPrefabFurniture& piece = *_selected;
    // Snapping comes before registering, so that the cells held are those where the piece ends up;
    // riders follow once their carrier has its final place.
    piece.SnapToGrid();
    HapticManager::Play(HapticManager::Type::Medium);
    RegisterCells(piece);
    SnapAndRegisterRiders();
    if (piece.isOnSurface)
        if (const IsoPrefabFurniture* carrier = CarrierOf(piece.gridCellCalc.Get()))
            piece.ApplySortingOrder(piece.CalculateStackedSortOrder(*carrier), true);
    if (!_spawnGuid.empty()) {
        // Set before the save below, which writes each piece's own guid into the layout.
        piece.furnitureGuid = _spawnGuid;
        if (_isSpawnedFromBag && IsoBagManager::Instance) {
            // The bag gives up its copy only now, on a successful placement, so an abandoned draw
            // has nothing to undo.
            IsoBagManager::Instance->RemoveBagItem(_spawnGuid, 1);
            engine::log::Info("[SpawnDrag] Removed from bag guid={}", _spawnGuid);
        }
    }
    piece.AnimatePop();
    AudioManager::PlaySFX("select");
    engine::log::Info("[SpawnDrag] Placed successfully guid={}", _spawnGuid);
    _isSpawnedFromBag = false;
    _spawnGuid.clear();
    HapticManager::Play(HapticManager::Type::Heavy);
    SavePlacedFurniture();
    // Uses the piece's own guid, as the spawn guid has just been cleared.
    SwitchBagTabToGuid(piece.furnitureGuid);
    OnFurniturePlaced->Invoke();
    _isDragging = false;
}

/// Takes a piece out of the room for good: it can no longer be picked, registered or saved.
void IsoSelectionManager::Retire(IsoPrefabFurniture& group) {
    UnregisterCells(group);
    UnregisterFurniture(group);
    if (group.isoSurfaceGrid) UnregisterSurface(group.isoSurfaceGrid.Get());
}

// Riders go back under their own guid, without the animation their carrier gets. One without a
// guid is still destroyed, but the bag gains nothing.
void IsoSelectionManager::ReturnRider(IsoPrefabFurniture& rider) {
    engine::log::Info("[SpawnDrag] ReturnToBag rider guid={} group={}", rider.furnitureGuid, rider.GetObject().name);
    Retire(rider);
    rider.SetEnabled(false);
    rider.GetObject().Destroy();
    if (rider.furnitureGuid.empty())
        engine::log::Warning("[SpawnDrag] ReturnToBag rider - no guid found, item lost");
    else if (IsoBagManager::Instance)
        IsoBagManager::Instance->AddBagItem(rider.furnitureGuid, 1, false);
}

void IsoSelectionManager::ReturnToBag(IsoPrefabFurniture& group) {
    HideAllGrids();
    HapticManager::Play(HapticManager::Type::Light);
    // Copied, because the spawn guid is cleared below while the tab switch still needs it. A
    // freshly drawn piece is known by the spawn guid, as Place is what writes that into the piece.
    const std::string guid = !_spawnGuid.empty() ? _spawnGuid : group.furnitureGuid;
    engine::log::Info("[SpawnDrag] ReturnToBag guid={} group={}", guid, group.GetObject().name);
    std::vector<IsoPrefabFurniture*> riders = RidersOf(group);
    // Riders being carried along in a drag are added to those found on the piece. One present in
    // both lists must appear once, or it would be destroyed twice and counted twice in the bag.
    for (const RiderEntry& rider : _riders)
        if (rider.group && std::ranges::find(riders, rider.group.Get()) == riders.end())
            riders.push_back(rider.group.Get());
    // Goes through a list of its own, gathered before the carrier is retired.
    for (IsoPrefabFurniture* rider : riders) ReturnRider(*rider);
    _riders.clear();

    Retire(group);
    // The piece stays in the scene while it shrinks, and must not be hit by touches in that time.
    for (engine::Collider* collider : group.GetObject().GetAllInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
    group.SetEnabled(false);
    // A piece still being drawn from the bag never took its copy out. The popup lets go of the selection before it
    // sends the piece back, so an open draw with nothing selected is this piece's too.
    const bool cameFromBag = _isSpawnedFromBag && (!_selected || _selected == &group);
    if (guid.empty()) {
        engine::log::Warning("[SpawnDrag] ReturnToBag - no guid found, item lost");
    } else {
        engine::log::Info("_isSpawnedFromBag: {}", cameFromBag);
        // With 3 in the bag, drawing one and dropping it outside leaves 3, so nothing is added.
        // Placing it makes 2, and sending it back later makes 3 again.
        if (!cameFromBag && IsoBagManager::Instance) IsoBagManager::Instance->AddBagItem(guid, 1, false);
        engine::log::Info("[SpawnDrag] AddBagItem called for guid={}", guid);
    }
    AnimateAway(group);

    // Cleared only after the guid and the bag decision have been taken from them.
    _isSpawnedFromBag = false;
    _spawnGuid.clear();
    if (_selected == &group) _selected = nullptr;
    _isDragging = false;
    ShowBag(true);
    // The piece and its riders are already retired, so the layout is written without them although
    // the piece is still shrinking on screen.
    SavePlacedFurniture();
    SwitchBagTabToGuid(guid);
    OnFurnitureReturnedToBag->Invoke();
}

void IsoSelectionManager::AnimateAway(IsoPrefabFurniture& group) {
    engine::Object& object = group.GetObject();
    if (smokeParticle && content) {
        engine::Object& smoke = engine::Instantiate(smokeParticle, content.Get());
        smoke.SetPosition(engine::Vec3{engine::Vec2(object.Position()), kSmokeDepth});
    }
    AudioManager::PlaySFX("deselect");
    if (group.selected) group.selected->SetActive(false);
    if (group.range) group.range->SetActive(false);
    // A pop still running on this object would fight the new animation over its scale.
    engine::CancelTweens(object);
    // The object may be destroyed before a tween completes, for instance with its room, so each
    // callback checks this reference first.
    const engine::Ref<engine::Object> handle = object;
    Animate(object)
        .Scale(object.LocalScale() * kSwell, kSwellSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, handle] {
            if (!handle) return;
            Animate(*handle).Scale(0, kShrinkSeconds).SetEase(engine::Ease::InQuad).OnComplete([handle] {
                if (handle) handle->Destroy();
            });
        });
}

// Returns false, with nothing changed, while a tutorial locks the room. Otherwise the piece
// becomes the selection and the drag is marked as a draw from the bag, though the bag's count
// stays as it is until Place.
bool IsoSelectionManager::BeginSpawnDrag(IsoPrefabFurniture& group, const std::string& guid, engine::Vec2 screenPos) {
    if (TutorialTownUI::IsIsoInteractionLocked()) return false;
    if (_selected && _selected != &group) _selected->OnDeselected();
    _selected = group;
    group.OnSelected();
    _spawnGuid = guid;
    _isDragging = true;
    _justSelected = false;
    _isSpawnedFromBag = true;
    _tracksTouch = true;
    _touchStartScreen = screenPos;
    // Bounds are in cells of the piece's current grid, so they are worked out once before the
    // search for a grid and again after a switch. If no grid is found, the piece keeps the one it
    // had.
    group.RecalculateGroupBoundsUV();
    if (IsometricGrid* grid = FindBestGrid(group, engine::Vec2(ScreenToWorld(screenPos)))) {
        group.SetActiveGrid(grid);
        group.RecalculateGroupBoundsUV();
    }
    _dragOffset = {0, 0};
    _riders.clear();
    ShowGridsForFurniture(group);
    ShowBag(false);
    engine::log::Info("[SpawnDrag] BeginSpawnDrag guid={} group={} screenPos={},{}", guid, group.GetObject().name,
                      screenPos.x, screenPos.y);
    return true;
}

void IsoSelectionManager::FinalizeSpawnedFurniture(IsoPrefabFurniture& group) {
    if (_selected != &group)
        return engine::log::Warning("[SpawnDrag] FinalizeSpawnedFurniture called but group != _selected");
    // Place and ReturnToBag both clear this flag, so a drag that has already been settled is not
    // dropped a second time.
    if (!_isSpawnedFromBag) return;
    engine::log::Info("[SpawnDrag] FinalizeSpawnedFurniture inside={} guid={}", group.AllCornersInsideGrid(),
                      _spawnGuid);
    _tracksTouch = false;
    Drop(true);
}

void IsoSelectionManager::SwitchBagTabToGuid(const std::string& guid) {
    if (!IsoBagPaginator::Instance || !GameManager::instance || !GameManager::instance->isoFurnitureData) return;
    // A guid that the catalogue does not know leaves the tab as it is.
    if (const auto* entry = GameManager::instance->isoFurnitureData->GetByGuid(guid))
        IsoBagPaginator::Instance->SetFilter(entry->furnitureType);
}
