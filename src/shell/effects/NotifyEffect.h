#pragma once

#include "engine/scene/Component.h"

/// Wiggles its object five times to catch the eye, each time it is enabled.
class NotifyEffect : public engine::Component {
public:
    float maxSize = 1.1f;
    engine::Vec2 currentScale{1}, maxScale{1};
    /// Degrees.
    float leftRotate = 60, rightRotate = -60;
    float duration = 0.25f;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { engine::CancelTweens(GetObject()); }

    engine::Routine WiggleLoop();
    void Wiggle();
};
