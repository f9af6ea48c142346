#include "engine/scene/Object.h"

#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

void Object::TouchDepths() { App().Components().TouchDepths(); }

void Object::SetLocalRotation(float degrees) {
    rotation_ = degrees;
    Moved();
}

void Object::SetLocalScale(Vec2 scale) {
    scale_ = scale;
    Moved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Vec3{parent_->InverseTransformPoint(position), position.z - parent_->Depth()});
}

void Object::SetPosition(Vec2 position) { SetLocalPosition(parent_->InverseTransformPoint(position)); }

float Object::Rotation() const { return parent_ ? parent_->Rotation() + rotation_ : rotation_; }

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - parent_->Rotation()); }

Vec2 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

/// Below a stale object all are stale, so the walk can stop at one.
void Object::MarkChildrenStale() {
    for (const auto& child : children_) child->Moved();
}

/// A scene's root never moves, so a top-level object's world transform is its own.
void Object::RefreshWorld() const {
    world_ = Affine::From(position_, rotation_, scale_);
    depth_ = position_.z;
    if (const Object* parent = Parent()) {
        world_ = parent->LocalToWorld() * world_;
        depth_ += parent->depth_;
    }
    isWorldStale_ = false;
}

}  // namespace engine
