#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Scene;

/// A named node of a scene's tree, with a transform and components. Its parent owns it.
/// Transforms are 2D; z only orders drawing, adds up along the tree, and is further away when larger.
class Object final : public Tracked {
public:
    /// A new top-level object of the active scene.
    static Object& Create(std::string name);
    ~Object() override;

    std::string name;
    /// The physics layer, 0 to 31.
    int layer = 0;

    // The tree.
    Object& AddChild(std::string childName);
    /// Null for a top-level object.
    Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    /// A null parent makes this a top-level object of its scene.
    void SetParent(Object* parent, bool keepWorldTransform = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the ancestor itself too.
    bool IsChildOf(const Object& ancestor) const;
    /// The first descendant of that name, depth first, active or not; null when there is none.
    Object* Find(std::string_view descendantName) const;
    Scene& GetScene() const { return *scene_; }
    /// The scene's name and every ancestor's, joined by "/".
    std::string Path() const;

    // Life.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool isActive);
    /// Destroys this object and all below it at the end of the frame.
    void Destroy();
    void Destroy(float afterSeconds);
    bool IsDoomed() const { return isDoomed_; }
    /// Makes this a top-level object that no scene change destroys.
    void KeepAcrossScenes();

    // Components. `T` may be any base or interface of one.
    /// Inside a scene's or a template's builder the component wakes when that is complete, otherwise at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        for (const Object* object = this; object; object = object->parent_)
            if (T* found = object->Get<T>()) return found;
        return nullptr;
    }
    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (T* found = child->template GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : children_)
            if (includeInactive || child->activeSelf_) child->CollectInChildren(found, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The transform. The 2D setters keep z; rotations are degrees, counter-clockwise.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position) {
        if (position.z != position_.z) TouchDepths();
        position_ = position;
        Moved();
    }
    void SetLocalPosition(Vec2 position) {
        position_.x = position.x;
        position_.y = position.y;
        Moved();
    }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }

    Vec3 Position() const { return {LocalToWorld().origin, Depth()}; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the top of the tree down to here.
    Vec2 WorldScale() const;
    /// The world z.
    float Depth() const {
        if (isWorldStale_) RefreshWorld();
        return depth_;
    }
    const Affine& LocalToWorld() const {
        if (isWorldStale_) RefreshWorld();
        return world_;
    }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    Object(std::string name, Scene& scene, Object* parent);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> LeaveParent();
    void MoveUnder(Object& parent);
    void SetScene(Scene& scene);
    void RefreshActivity();
    void TellChildrenChanged() const;
    void Moved() {
        if (isWorldStale_) return;
        isWorldStale_ = true;
        if (!children_.empty()) MarkChildrenStale();
    }
    void MarkWorldStale() {
        isWorldStale_ = true;
        MarkChildrenStale();
    }
    void MarkChildrenStale();
    static void TouchDepths();
    void RefreshWorld() const;

    Object* parent_;
    Vec3 position_{0};
    float rotation_ = 0;
    Vec2 scale_{1};
    mutable Affine world_;
    mutable float depth_ = 0;
    mutable bool isWorldStale_ = true;
    bool activeSelf_ = true, activeInHierarchy_ = true, isDoomed_ = false;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_;
};

/// The invisible roots of the loaded scenes, oldest first, and last that of the objects kept across scenes.
const std::vector<Object*>& SceneRoots();

/// Grows whenever an object or a component is made, destroyed, moved in the tree, or switched on or off.
uint64_t TreeVersion();
/// Grows whenever an object's own z changes. Between two readings in which neither this nor the tree's version has
/// changed, no object has a new world z.
uint64_t DepthVersion();

}  // namespace engine
