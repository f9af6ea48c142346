#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"

/// Lets one finger drag the view, within a box if it is given one.
class DragCamera : public engine::Component {
public:
    static constexpr int kNoFinger = -1;

    bool control = false;
    /// The main camera, unless it is set.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::BoxCollider> boundaryCollider;
    bool engaged = false;
    int fingerId = kNoFinger;
    engine::Vec2 lastWorld{0};

    /// Takes the control away and puts the camera there.
    void SetPosition(engine::Vec2 position);
    void ReturnControl() { control = true; }
    void HandleTouchEnded(const engine::Touch& touch);

private:
    void Start() override;
    void Update() override;

    engine::Camera& View();
    void MoveTo(engine::Vec2 position);
    void Follow(const engine::Touch& touch);
    void Disengage();
};
