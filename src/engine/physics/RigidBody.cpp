#include "engine/physics/RigidBody.h"

#include "engine/scene/Time.h"

namespace engine {

/// Free flight has an exact solution, so it moves with every frame and not in the fixed steps, which would judder.
void RigidBody::Update() {
    const float seconds = Time().deltaTime;
    const Vec2 before = std::exchange(velocity, velocity + Vec2{0, kGravity * gravityScale * seconds});
    const Vec2 step = (before + velocity) * (seconds / 2);

    Object& object = GetObject();
    if (step != Vec2{0, 0}) object.SetPosition(Vec2(object.Position()) + step);
    if (angularVelocity != 0) object.SetLocalRotation(object.LocalRotation() + angularVelocity * seconds);
}

}  // namespace engine
