#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

/// Tosses an energy icon into the air when energy is spent. There is one icon: a second toss takes it over.
class EnergyEffectController : public engine::Component {
public:
    /// The icon, on an overlay canvas so that it shows above every scene.
    engine::Ref<engine::RigidBody> rb2D;
    /// Points and forces are in this camera's units.
    engine::Ref<engine::Camera> camera;
    float directionMultiplier = 1.5f;
    float heightForce = 4;
    float torque = 5;
    float wait = 2;
    float gravityScale = 1;

    void Activate(engine::Vec2 position);
};
