// The room's touch handling: picking, selecting, and dragging the selected piece with its riders.

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Physics.h"
#include "home/bag/IsoBagPaginator.h"
#include "home/grid/WorldTouch.h"
#include "home/room/IsoDragCamera.h"
#include "home/room/IsoSelectionManager.h"
#include "home/tutorials/TutorialTownUI.h"

// Turns the first touch of each frame into selecting, dragging or deselecting a piece. A touch
// that picks a piece only selects it; a later touch drags the selection once it passes
// DragThreshold, or deselects it if it ends as a tap. When a touch begins with a selection, the
// piece and its riders give up their cells, and the end of a drag or tap has to settle them again.
// Riders follow their carrier by offsets stored at the start of the touch. An empty touch list
// counts as a cancelled touch.
void IsoSelectionManager::Update() {
    const auto touches = engine::Input().Touches();
    if (touches.empty()) {
        // A touch that vanished, cut off by a pause, still ends the drag it carried.
        if (_tracksTouch && _selected) OnTouchEnded({.phase = engine::TouchPhase::Canceled});
        _tracksTouch = false;
        return;
    }
    HandleTouch(touches[0]);
}

void IsoSelectionManager::HandleTouch(const engine::Touch& touch) {
    if (touch.phase != engine::TouchPhase::Began) {
        // A touch is the room's from its start to its end, or not at all. One that began on a control, over another
        // scene or while the room was closed leaves every piece as it is; the end of one that the room took is always
        // its own, wherever the finger lifts, so that its drag is settled.
        if (!_tracksTouch) return;
        // Handled ahead of the camera, tutorial and UI checks below, which would otherwise swallow
        // the end and leave the piece without its cells.
        if (touch.IsOver()) {
            _tracksTouch = false;
            return OnTouchEnded(touch);
        }
    }
    // A tracked touch stays tracked while these gates hold; its moves are merely skipped, and
    // dragging resumes when they open.
    if (CameraInputGate::IsCameraConsuming() || TutorialTownUI::IsIsoInteractionLocked()) return;
    const bool overUI = !IsWorldTouch(GetObject(), touch.position);
    if (debugInput && touch.phase == engine::TouchPhase::Began)
        engine::log::Info("[Input] PreCheck phase=Began pos={},{} overUI={} isoLocked={} camConsuming={}",
                          touch.position.x, touch.position.y, overUI, TutorialTownUI::IsIsoInteractionLocked(),
                          CameraInputGate::IsCameraConsuming());
    if (overUI) return;
    switch (touch.phase) {
        // Set only after all the gates have passed, so a touch that began while one was closed
        // stays ignored until the finger lifts.
        case engine::TouchPhase::Began: _tracksTouch = true; return OnTouchBegan(touch);
        case engine::TouchPhase::Moved: return OnTouchMoved(touch);
        default: return;
    }
}

// The depth is that of the selected piece, or 0 without a selection, so a dragged piece keeps its
// z. Without a camera the screen position is passed through unchanged.
engine::Vec3 IsoSelectionManager::ScreenToWorld(engine::Vec2 screenPos) const {
    const engine::Vec2 world = _cam ? _cam->ScreenToWorldPoint(screenPos) : screenPos;
    return {world, _selected ? _selected->GetObject().Position().z : 0};
}

// Picks one piece from all colliders under the point. A piece with the Surface filter wins at
// once, then the first other furniture, then the first carpet. Hits on a carpet, a chair and a
// vase with that filter give the vase; without the vase, the chair.
IsoPrefabFurniture* IsoSelectionManager::RaycastForGroup(engine::Vec2 screenPos) {
    const engine::Vec2 world = engine::Vec2(ScreenToWorld(screenPos));
    engine::Physics().OverlapPoint(world, _hits, furnitureMask);
    IsoPrefabFurniture *furniture = nullptr, *carpet = nullptr;
    _lastRaycastHit = !_hits.empty();
    _lastHitCollider = _hits.empty() ? "none"
                                     : fmt::format("{} ({}) +{} more", _hits.front()->GetObject().name,
                                                   engine::TypeName(typeid(*_hits.front())), _hits.size() - 1);
    _lastHitLayer = _hits.empty() ? "none" : std::to_string(_hits.front()->GetObject().layer);
    if (debugInput && _hits.empty()) engine::log::Info("[Raycast] MISS world={},{}", world.x, world.y);
    for (size_t i = 0; i < _hits.size(); ++i) {
        engine::Collider* hit = _hits[i];
        auto* piece = hit->GetObject().GetInParent<IsoPrefabFurniture>();
        if (debugInput)
            engine::log::Info("[Raycast] [{}] {} ({}) layer={} hasGroup={}", i, hit->GetObject().name,
                              engine::TypeName(typeid(*hit)), hit->GetObject().layer, piece != nullptr);
        // Colliders that belong to no piece, and pieces that are disabled, do not block what lies
        // under them.
        if (!piece || !piece->IsEnabled()) continue;
        if (piece->placementFilter == FurniturePlacementFilter::Surface) return piece;
        // Refers to the slot for this kind of piece, so the assignment below fills either
        // furniture or carpet, and later hits of the same kind leave it alone.
        IsoPrefabFurniture*& candidate = piece->IsCarpet() ? carpet : furniture;
        if (!candidate) candidate = piece;
    }
    IsoPrefabFurniture* resolved = furniture ? furniture : carpet;
    if (debugInput) engine::log::Info("[Raycast] resolved={}", resolved ? resolved->GetObject().name : "none");
    return resolved;
}

void IsoSelectionManager::OnTouchBegan(const engine::Touch& touch) {
    _lastTouchPhase = "Began";
    _touchStartScreen = touch.position;
    _touchWorldPos = engine::Vec2(ScreenToWorld(touch.position));
    _isDragging = _justSelected = false;
    IsoPrefabFurniture* picked = RaycastForGroup(touch.position);
    _touchStartedOnObject = picked != nullptr;
    _lastHitObject = picked ? picked->GetObject().name : "none";
    if (debugInput)
        engine::log::Info(
            "[Input] Began world={},{} hit={} selected={} → willSelect={} alreadySelected={} "
            "blockedBySelected={}",
            _touchWorldPos.x, _touchWorldPos.y, _lastHitObject, _selected ? _selected->GetObject().name : "none",
            picked && !_selected, picked && _selected == picked, picked && _selected && _selected != picked);
    // With a piece already selected the picked one is ignored: the touch drags the selection
    // wherever it begins, even on another piece or on bare floor.
    if (picked && !_selected) {
        Select(*picked);
        _justSelected = true;
    }
    if (!_selected) return;
    _selected->CacheCellAtDragStart();
    // Freed for the length of the drag, so that the piece does not collide with its own old place
    // in WouldOverlap.
    UnregisterCells(*_selected);
    // Keeps the grabbed point under the finger. A piece at (3, 2) touched at (2.5, 2) gives (0.5,
    // 0), so a finger at (4, 5) asks for (4.5, 5).
    _dragOffset = engine::Vec2(_selected->GetObject().Position()) - engine::Vec2(ScreenToWorld(touch.position));
    CollectAndLiftRiders();
}

void IsoSelectionManager::OnTouchMoved(const engine::Touch& touch) {
    _lastTouchPhase = "Moved";
    // The touch that made the selection does not drag; the finger has to lift and touch again.
    if (!_selected || _justSelected) return;
    _dragDistance = glm::distance(touch.position, _touchStartScreen);
    // Measured in screen units and strictly greater: 10 is still a tap, 11 starts the drag. Once
    // started, the drag goes on even if the finger returns to within the threshold.
    if (_dragDistance > DragThreshold) {
        if (!_isDragging) ShowGridsForFurniture(*_selected);
        _isDragging = true;
    } else if (!_isDragging) {
        return;
    }
    _touchWorldPos = engine::Vec2(ScreenToWorld(touch.position));
    engine::Vec3 desired = ScreenToWorld(touch.position) + engine::Vec3{_dragOffset, 0};
    // Added before the grid search, so the grid is chosen where the raised piece is and not under
    // the finger.
    if (_isSpawnedFromBag) desired.y += bagDragYOffset;
    IsometricGrid* grid = FindBestGrid(*_selected, engine::Vec2(desired));
    _activeGridName = grid ? grid->GetObject().name : "none";
    const IsoPrefabFurniture* carrier = CarrierOf(grid);
    if (debugInput)
        engine::log::Info("[Input] Moved world={},{} dragDist={:.1f} activeGrid={} onSurface={} surfaceParent={}",
                          _touchWorldPos.x, _touchWorldPos.y, _dragDistance, _activeGridName, carrier != nullptr,
                          carrier ? carrier->GetObject().name : "none");
    // The grid is set before the position, so SetWorldPosition works with the grid now under the
    // piece. It is null when no grid takes the piece there.
    _selected->SetActiveGrid(grid);
    _selected->SetWorldPosition(desired, carrier != nullptr, carrier);
    // Reads the position back instead of using desired, so riders follow where the carrier really
    // ended up.
    MoveRiders(engine::Vec2(_selected->GetObject().Position()));
}

void IsoSelectionManager::OnTouchEnded(const engine::Touch& /*touch*/) {
    _lastTouchPhase = "Ended";
    if (debugInput)
        engine::log::Info("[Input] Ended isDragging={} justSelected={} dragDist={:.1f} selected={}", _isDragging,
                          _justSelected, _dragDistance, _selected ? _selected->GetObject().name : "none");
    if (!_selected) return;
    if (_isDragging) return Drop(false);
    // The piece stays selected, with its own and its riders' cells still free. The next touch
    // collects the riders afresh, and freeing cells twice does no harm.
    if (_justSelected) return void(_isDragging = false);
    if (debugInput) engine::log::Info("[Input] Ended → tap-deselect selected={}", _selected->GetObject().name);
    // Nothing moved in a tap, so the carrier and its riders simply take back the cells freed when
    // the touch began. This comes before Deselect, which clears _selected.
    RegisterCells(*_selected);
    for (const RiderEntry& rider : _riders)
        if (rider.group) RegisterCells(*rider.group);
    _riders.clear();
    Deselect(nullptr);
}

void IsoSelectionManager::Select(IsoPrefabFurniture& target) {
    if (_selected && _selected != &target) _selected->OnDeselected();
    _selected = target;
    target.OnSelected();
    // The bag state is reset on each selection, so code that selects a piece drawn from the bag
    // must set these two after this call.
    _spawnGuid.clear();
    _isSpawnedFromBag = false;
    ShowBag(false);
}

// Null drops whatever is selected; a piece other than the selected one is ignored. Cells are not
// registered here, so the caller must have settled them already.
void IsoSelectionManager::Deselect(IsoPrefabFurniture* target) {
    if (target && _selected != target) return;
    if (_selected) _selected->OnDeselected();
    engine::log::Info("[SpawnDrag] Deselecting group={}", target ? target->GetObject().name : "null");
    _selected = nullptr;
    _activeGridName.clear();
    _isDragging = false;
    ShowBag(true);
}

void IsoSelectionManager::ShowBag(bool visible) const {
    if (IsoBagPaginator::Instance) IsoBagPaginator::Instance->SetVisible(visible);
}

// Stores each rider's offset from the carrier and frees its cells: a carrier at (2, 1) and a rider
// at (2.5, 1.75) give (0.5, 0.75). The cells have to be freed because RegisterCells would refuse
// the rider after the move.
void IsoSelectionManager::CollectAndLiftRiders() {
    _riders.clear();
    if (!_selected) return;
    const engine::Vec2 carrier = engine::Vec2(_selected->GetObject().Position());
    for (IsoPrefabFurniture* rider : RidersOf(*_selected)) {
        UnregisterCells(*rider);
        _riders.push_back({rider, engine::Vec2(rider->GetObject().Position()) - carrier});
    }
}

// Positions are rebuilt from the stored offset on every move, so no error adds up over a long
// drag. Riders take their depth from the carrier and hold no cells meanwhile.
void IsoSelectionManager::MoveRiders(engine::Vec2 carrierDesiredWorld) {
    const float depth = _selected ? _selected->CalculateStackedSortOrder(*_selected) : 0;
    for (const RiderEntry& rider : _riders) {
        if (!rider.group) continue;
        rider.group->GetObject().SetPosition(carrierDesiredWorld + rider.offsetFromCarrier);
        rider.group->ApplySortingOrder(depth, true);
    }
}

// Must run while the carrier is still selected and already in its final place; without a selection
// it just empties the list.
void IsoSelectionManager::SnapAndRegisterRiders() {
    if (!_selected) return _riders.clear();
    const engine::Vec2 carrier = engine::Vec2(_selected->GetObject().Position());
    const float depth = _selected->CalculateStackedSortOrder(*_selected);
    for (const RiderEntry& rider : _riders) {
        if (!rider.group) continue;
        rider.group->GetObject().SetPosition(carrier + rider.offsetFromCarrier);
        // Bounds and cell indices are refreshed after the move and before RegisterCells, which
        // records the cells as they stand at that moment.
        rider.group->RecalculateGroupBoundsUV();
        rider.group->SyncChildrenCellIndices();
        RegisterCells(*rider.group);
        rider.group->ApplySortingOrder(depth, true);
        rider.group->AnimatePop();
    }
    _riders.clear();
}
