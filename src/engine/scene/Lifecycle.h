#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Calls the components' callbacks: wakes, enables, starts, steps, disables and destroys them.
/// The engine's own business; game code goes through `Object` and `Component`.
class Lifecycle {
public:
    /// Runs a builder; what it adds wakes when the outermost builder has returned, in the order in which it was added.
    /// When the builder throws, what it added never wakes.
    void Build(const std::function<void()>& builder);
    void Welcome(Component& component);
    /// Brings an object and all below it in line with their own and their ancestors' switches.
    void RefreshActivity(Object& object);
    /// Enables or disables a woken component, whichever is due.
    void Settle(Component& component);

    void StartNewcomers();
    void FixedUpdate();
    void Update();
    void LateUpdate();

    void TellFocus(bool hasFocus);
    void TellPause(bool isPaused);
    void TellQuit();

    void Doom(Object& object);
    void Doom(Component& component);
    void DestroyDoomed();

    /// Takes a component that is being destroyed off the step lists.
    void Forget(Component& component);

    void TouchTree() { ++treeVersion_; }
    uint64_t TreeVersion() const { return treeVersion_; }
    void TouchDepths() { ++depthVersion_; }
    uint64_t DepthVersion() const { return depthVersion_; }

private:
    using Batch = std::vector<Ref<Component>>;

    static void ApplyActivity(Object& object, Batch& affected);
    static void Collect(const Object& object, Batch& components);
    template <class Function>
    static void TellAll(Function tell);
    void WakeAndSettle(const Batch& batch);
    void List(Component& component);
    void Unlist(Component& component, Component::Step step);
    template <class Function>
    void RunStep(Component::Step step, Function run);
    void Retire(const Batch& batch);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);

    int buildDepth_ = 0;
    uint64_t treeVersion_ = 0, depthVersion_ = 0;
    Batch unbuilt_, newcomers_, doomedComponents_;
    /// Those that take each step, in the order in which they started. A destroyed one leaves a null behind, which the
    /// next run of the step clears away; the components know their places.
    std::vector<Component*> stepping_[Component::kStepCount];
    std::vector<Ref<Object>> doomedObjects_;
};

}  // namespace engine
