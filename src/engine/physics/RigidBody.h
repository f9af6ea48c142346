#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Flies and spins its object under gravity. Bodies pass through each other; their colliders set off triggers.
class RigidBody : public Component {
public:
    static constexpr float kGravity = -9.81f;

    Vec2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    float gravityScale = 1;
    float mass = 1;
    float inertia = 1;

    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
    void AddTorqueImpulse(float impulse) { angularVelocity += glm::degrees(impulse / inertia); }

private:
    void Update() override;
};

}  // namespace engine
