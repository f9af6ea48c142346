/*
 * Turns touches into movement and zoom of the room's camera. Each frame Update first rules out the
 * cases where the touch belongs to something else, then hands one finger to Began and Moved, or
 * two to Pinch. The static gate is set along the way and has to be cleared on the paths that give
 * the touch up, since other code reads it.
 */
#include "home/room/IsoDragCamera.h"

#include "home/grid/SceneCamera.h"
#include "home/grid/WorldTouch.h"
#include "home/room/IsoSelectionManager.h"
#include "home/tutorials/TutorialTownUI.h"

void IsoDragCamera::Awake() {
    if (!mainCamera) mainCamera = SceneCamera(GetObject());
    CameraInputGate::Clear();
}

void IsoDragCamera::OnDestroy() {
    // The gate is static and outlives this component: a pan cut off here would otherwise still
    // count in the next room.
    CameraInputGate::Clear();
    if (mainCamera) mainCamera->GetObject().SetPosition(engine::Vec3{0, -1, zValue});
}

engine::Vec2 IsoDragCamera::WorldPoint(engine::Vec2 screen) const { return mainCamera->ScreenToWorldPoint(screen); }

void IsoDragCamera::Update() {
    if (!control || !mainCamera || TutorialTownUI::IsRoomTutorialActive() || TutorialTownUI::IsShopTutorialActive()) {
        Release();
        return CameraInputGate::Clear();
    }
    const auto touches = engine::Input().Touches();
    const engine::Vec2 pointer = touches.empty() ? engine::Input().PointerPosition() : touches[0].position;
    const IsoSelectionManager* room = IsoSelectionManager::Instance.Get();
    // Only the gate is cleared; the finger stays remembered, so a pan that crosses a control
    // resumes once it is back over the world.
    if (!IsWorldTouch(GetObject(), pointer) || (room && room->Selected())) return CameraInputGate::Clear();
    if (touches.size() == 2) return Pinch(touches[0], touches[1]);
    if (touches.size() != 1) {
        Release();
        return CameraInputGate::Clear();
    }
    const engine::Touch& touch = touches[0];
    switch (touch.phase) {
        case engine::TouchPhase::Began: return Began(touch);
        case engine::TouchPhase::Moved: return Moved(touch);
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (touch.fingerId == fingerId) Release();
            return;
        case engine::TouchPhase::Stationary: return;
    }
}

void IsoDragCamera::Began(const engine::Touch& touch) {
    engaged = true;
    fingerId = touch.fingerId;
    _panConfirmed = false;
    _touchDownScreen = touch.position;
    _lastWorld = WorldPoint(touch.position);
    CameraInputGate::SetPinching(false);
}

void IsoDragCamera::Moved(const engine::Touch& touch) {
    if (!engaged || touch.fingerId != fingerId) return;
    if (!_panConfirmed) {
        if (glm::distance(touch.position, _touchDownScreen) < panThreshold) return;
        _panConfirmed = true;
        // Measured afresh, so the view does not jump by the distance the finger covered before the
        // threshold.
        _lastWorld = WorldPoint(touch.position);
    }
    CameraInputGate::SetPanning(true);
    engine::Object& view = mainCamera->GetObject();
    const engine::Vec2 moved = engine::Vec2(view.Position()) - (WorldPoint(touch.position) - _lastWorld);
    view.SetPosition(engine::Vec3{moved, zValue});
    // Taken before clamping, so overshoot is remembered: dragged to 1.75 with a limit of 1.25, the
    // view stays put until the finger has come back by 0.5.
    _lastWorld = WorldPoint(touch.position);
    const engine::Vec2 clamped{std::clamp(moved.x, horizontalRange.x, horizontalRange.y),
                               std::clamp(moved.y, verticalRange.x, verticalRange.y)};
    if (clamped != moved) view.SetPosition(engine::Vec3{clamped, zValue});
}

void IsoDragCamera::Pinch(const engine::Touch& first, const engine::Touch& second) {
    // The finger left after a pinch cannot pan: Moved ignores it until a new touch begins.
    engaged = false;
    fingerId = -1;
    _panConfirmed = false;
    CameraInputGate::SetPanning(false);
    CameraInputGate::SetPinching(true);
    const float now = glm::distance(first.position, second.position);
    const float before = glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    // Fingers going from 200 to 300 apart take 100 * 0.005 = 0.5 off the size, which zooms in.
    mainCamera->orthographicSize =
        std::clamp(mainCamera->orthographicSize - (now - before) * pinchZoomSpeed, minOrthoSize, maxOrthoSize);
}

void IsoDragCamera::Release() {
    engaged = false;
    fingerId = -1;
    _panConfirmed = false;
    CameraInputGate::SetPanning(false);
}
