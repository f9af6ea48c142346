#pragma once

#include "engine/core/Resettable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"

/// Tells the room that its camera owns the current touch, so that no piece moves with it.
class CameraInputGate {
public:
    static inline engine::Resettable<bool> IsPanning{false}, IsPinching{false};

    static bool IsCameraConsuming() { return IsPanning || IsPinching; }
    static void SetPanning(bool value) { IsPanning = value; }
    static void SetPinching(bool value) { IsPinching = value; }
    static void Clear() {
        IsPanning = false;
        IsPinching = false;
    }
};

/// One finger moves a room's view within its ranges, two zoom it. It leaves every touch alone while a piece is
/// selected or the finger is on the room's controls.
class IsoDragCamera : public engine::Component {
public:
    bool control = true;
    /// The scene's main camera when not set.
    engine::Ref<engine::Camera> mainCamera;
    float zValue = -100;
    engine::Vec2 horizontalRange{-1.25f, 1.25f}, verticalRange{-1.25f, 1.25f};
    float pinchZoomSpeed = 0.005f;
    float minOrthoSize = 3.5f, maxOrthoSize = 6.5f;
    float panThreshold = 12;

    bool engaged = false;
    int fingerId = -1;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Began(const engine::Touch& touch);
    void Moved(const engine::Touch& touch);
    void Pinch(const engine::Touch& first, const engine::Touch& second);
    void Release();
    engine::Vec2 WorldPoint(engine::Vec2 screen) const;

    engine::Vec2 _touchDownScreen{0};
    bool _panConfirmed = false;
    engine::Vec2 _lastWorld{0};
};
