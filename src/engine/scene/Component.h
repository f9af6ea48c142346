#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

/// A behaviour on an object. Made by `Object::Add`, and destroyed with its object at the latest.
class Component : public Tracked {
public:
    ~Component() override;

    /// The object that this component is on. Not yet known inside the constructor.
    Object& GetObject() const { return *object_; }
    /// Another component on the same object, or null.
    template <class T>
    T* Get() const {
        return object_->Get<T>();
    }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return isEnabled_ && object_->ActiveInHierarchy(); }
    /// Takes this component off its object at the end of the frame.
    void DestroyComponent();

    /// The guid of the content that this component shows (a piece, a book, a building), if any.
    virtual std::string ContentId() const { return {}; }

    /// Runs a routine up to its first wait. It stops when the object is deactivated, and does not start on one that
    /// is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Starts tweens on `target`: `Animate(*panel).Scale(1, 0.3f).SetEase(Ease::OutBack)`. They end when this
    /// component or the target is destroyed, or by `CancelTweens(target)`.
    Tweener Animate(Object& target) const { return {this, target}; }
    Tweener Animate() const { return Animate(*object_); }
    /// A delayed call that is tied to no object: it runs, active or not, unless this component is destroyed first.
    Tween& After(float seconds, std::function<void()> action) const { return Delay(this, seconds, std::move(action)); }

protected:
    /// Once, when the object is first active in its hierarchy and fully built, even if this component is disabled.
    /// All that wake together have their `Awake` before any has its `OnEnable`.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    // The three steps; a component that does not override one is not asked again.
    virtual void FixedUpdate() { takesStep_[kFixedUpdate] = false; }
    virtual void Update() { takesStep_[kUpdate] = false; }
    virtual void LateUpdate() { takesStep_[kLateUpdate] = false; }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    // For every woken component on an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // Changes of the tree, told at once to every component, woken or not.
    /// This component has just been put on its object; none of its fields is set yet.
    virtual void OnAdded() {}
    /// The object has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;
    friend class Object;

    enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };
    static constexpr std::uint32_t kUnlisted = ~std::uint32_t{0};

    Object* object_ = nullptr;
    bool isEnabled_ = true;
    bool isBuilt_ = false, isAwake_ = false, isLive_ = false, isStarted_ = false, isDying_ = false;
    bool hasRoutines_ = false;
    bool takesStep_[kStepCount] = {true, true, true};
    /// Where it stands in each step's list, so that the list forgets it when it is destroyed.
    std::uint32_t stepSlots_[kStepCount] = {kUnlisted, kUnlisted, kUnlisted};
};

/// The first component of a type on an active object of the loaded scenes, or null.
template <class T>
T* FindComponent(bool includeInactive = false) {
    for (Object* root : SceneRoots())
        if (T* found = root->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

/// Every component of a type on the active objects of the loaded scenes, in scene order.
template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> found;
    for (Object* root : SceneRoots()) root->CollectInChildren(found, includeInactive);
    return found;
}

}  // namespace engine
