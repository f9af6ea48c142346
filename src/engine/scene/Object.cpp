/*
 * Keeps the tree of objects consistent while they are added, moved, switched and removed. Changes
 * to a child list end in TellChildrenChanged, which raises the tree version and informs the
 * parent's components; activity and destruction are handed to Lifecycle. A scene's root has no
 * parent, so the sibling methods must not be called on it.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {

Object::Object(std::string name, Scene& scene, Object* parent)
    : name(std::move(name)),
      parent_(parent),
      activeInHierarchy_(!parent || parent->activeInHierarchy_),
      scene_(&scene) {}

Object::~Object() {
    // Handles turn null first, so that no destructor below can reach a half-destroyed object.
    Expire();
    for (const auto& component : components_) component->Expire();
    // The member is emptied before the children's destructors run, and this object's components
    // outlive them.
    std::exchange(children_, {});
    std::exchange(components_, {});
}

Object& Object::Create(std::string name) { return Scenes().Active().Root().AddChild(std::move(name)); }

Object& Object::AddChild(std::string childName) {
    Object& child = *children_.emplace_back(new Object(std::move(childName), *scene_, this));
    TellChildrenChanged();
    return child;
}

void Object::SetParent(Object* parent, bool keepWorldTransform) {
    Object& newParent = parent ? *parent : scene_->Root();
    if (&newParent == parent_) return;
    // IsChildOf also holds for the object itself, so this stops every cycle.
    if (newParent.IsChildOf(*this)) throw std::logic_error("'" + name + "' cannot become its own descendant");

    if (keepWorldTransform) {
        const Vec2 parentScale = newParent.WorldScale();
        // World scale 6 under a parent of scale 2 becomes local 3. With a zero in the parent's
        // scale there is no such value, and the local scale stays. All of this must precede
        // MoveUnder, as it reads the world transform under the old parent.
        if (parentScale.x != 0 && parentScale.y != 0) scale_ = WorldScale() / parentScale;
        rotation_ = Rotation() - newParent.Rotation();
        position_ = {newParent.InverseTransformPoint(Position()), Depth() - newParent.Depth()};
    }
    MoveUnder(newParent);
}

void Object::MoveUnder(Object& parent) {
    const Object& oldParent = *parent_;
    // Must come before parent_ changes, because LeaveParent searches the old parent's children.
    parent.children_.push_back(LeaveParent());
    parent_ = &parent;
    SetScene(*parent.scene_);
    MarkWorldStale();
    // Goes by index, since a callback may add components and make the vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnParentChanged();
    oldParent.TellChildrenChanged();
    parent.TellChildrenChanged();
    // Comes last, so that enable and disable callbacks find the object in its new place.
    RefreshActivity();
}

// Hands ownership to the caller, and dropping the result destroys the object. parent_ still points
// to the old parent, which SetSiblingIndex relies on.
std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::SetScene(Scene& scene) {
    // A subtree shares one scene, so nothing below needs a change either.
    if (scene_ == &scene) return;
    scene_ = &scene;
    for (const auto& child : children_) child->SetScene(scene);
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& other) { return other.get() == this; });
    return int(place - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = LeaveParent();
    auto& siblings = parent_->children_;
    // The index counts without this object: moving A in [A, B, C] to 1 gives [B, A, C]. Values out
    // of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
    parent_->TellChildrenChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(int(parent_->children_.size())); }

bool Object::IsChildOf(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Object* Object::Find(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Object::SetActive(bool isActive) {
    if (activeSelf_ == isActive || !parent_) return;
    activeSelf_ = isActive;
    // The parent is told even when an inactive ancestor means that RefreshActivity will change
    // nothing.
    parent_->TellChildrenChanged();
    RefreshActivity();
}

void Object::RefreshActivity() { App().Components().RefreshActivity(*this); }

void Object::Destroy() { App().Components().Doom(*this); }

void Object::Destroy(float afterSeconds) {
    Delay(this, afterSeconds, [this] { Destroy(); });
}

void Object::KeepAcrossScenes() { SetParent(&Scenes().Persistent().Root()); }

void Object::Attach(std::unique_ptr<Component> component) {
    if (!parent_) throw std::logic_error("The root of the scene '" + name + "' takes children, not components");
    // Set before OnAdded, so that it can reach the object. Welcome follows last, as it may run
    // Awake at once.
    component->object_ = this;
    Component& added = *components_.emplace_back(std::move(component));
    added.OnAdded();
    App().Components().Welcome(added);
}

void Object::TellChildrenChanged() const {
    App().Components().TouchTree();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnChildrenChanged();
}

}  // namespace engine
