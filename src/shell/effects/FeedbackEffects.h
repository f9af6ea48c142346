#pragma once

#include "engine/motion/Animator.h"
#include "engine/physics/RigidBody.h"

/// The sparkle of a piece that has found its place. One that is still playing is moved, not restarted.
class StarEffectController : public engine::Component {
public:
    engine::Ref<engine::Object> particleObject;

    void Activate(engine::Vec2 position) const;
};

/// The cross that pops out of a miss and tumbles off the screen.
class CrossEffectController : public engine::Component {
public:
    engine::Ref<engine::RigidBody> rb2D;

    void Activate(engine::Vec2 position);
};

/// The mark on a hidden object that was found; it plays from its start each time.
class MarkEffectController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void Activate(engine::Vec2 position) const;
};
