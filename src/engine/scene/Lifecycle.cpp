/*
 * Takes components through waking, enabling, starting, stepping and destruction. New ones gather
 * in unbuilt_ until the outermost build ends, then WakeAndSettle wakes those on active objects and
 * Settle switches them live. Live ones that have not started wait in newcomers_ for
 * StartNewcomers, which puts them on the step lists that RunStep walks. Destruction is queued by
 * Doom and carried out by DestroyDoomed.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Application.h"

namespace engine {

uint64_t TreeVersion() { return App().Components().TreeVersion(); }
uint64_t DepthVersion() { return App().Components().DepthVersion(); }

void Lifecycle::Build(const std::function<void()>& builder) {
    const size_t addedBefore = unbuilt_.size();
    ++buildDepth_;
    try {
        builder();
    } catch (...) {
        --buildDepth_;
        // Cuts off only what this builder added: with 3 waiting before and 2 added, the 3 remain.
        // Those cut keep isBuilt_ false, so a later change of activity does not wake them either.
        unbuilt_.resize(addedBefore);
        throw;
    }
    if (--buildDepth_ > 0) return;

    // Emptied before any callback runs, so that an Awake which adds components builds a batch of
    // its own.
    const Batch batch = std::exchange(unbuilt_, {});
    // All are marked first, because an Awake may activate another object of the batch and so wake
    // its components early; isAwake_ then keeps them from waking twice.
    for (const auto& component : batch) component->isBuilt_ = true;
    WakeAndSettle(batch);
}

void Lifecycle::Welcome(Component& component) {
    TouchTree();
    // Outside any builder this is itself the outermost build, so the component wakes before
    // Welcome returns, provided its object is active.
    Build([&] { unbuilt_.emplace_back(component); });
}

void Lifecycle::RefreshActivity(Object& object) {
    Batch affected;
    ApplyActivity(object, affected);
    WakeAndSettle(affected);
}

// Sets the flags of the whole subtree before any wake or enable callback runs. The object must
// have a parent.
void Lifecycle::ApplyActivity(Object& object, Batch& affected) {
    const bool isActive = object.activeSelf_ && object.parent_->activeInHierarchy_;
    // Nothing below can change either, so a child switched off by itself shields its subtree when
    // the parent is switched on.
    if (object.activeInHierarchy_ == isActive) return;
    object.activeInHierarchy_ = isActive;
    for (const auto& component : object.components_) {
        if (!isActive) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : object.children_) ApplyActivity(*child, affected);
}

// Works in two passes, so that an OnEnable finds the others of its batch already awake if their
// objects are active.
void Lifecycle::WakeAndSettle(const Batch& batch) {
    for (const auto& handle : batch) {
        Component& component = *handle;
        if (component.isAwake_ || !component.isBuilt_ || component.isDying_) continue;
        if (!component.object_->activeInHierarchy_) continue;
        component.isAwake_ = true;
        Guard([&] { component.Awake(); });
    }
    for (const auto& component : batch) Settle(*component);
}

void Lifecycle::Settle(Component& component) {
    const bool isLive = component.isAwake_ && !component.isDying_ && component.IsActiveAndEnabled();
    if (component.isLive_ == isLive) return;
    // Set before the callback, so that a callback which switches the component again compares with
    // the new state.
    component.isLive_ = isLive;
    TouchTree();
    if (!isLive) {
        Guard([&] { component.OnDisable(); });
        return;
    }
    // One that has started goes straight back to its steps; a new one must pass through Start
    // first.
    if (component.isStarted_) {
        List(component);
    } else {
        newcomers_.emplace_back(component);
    }
    Guard([&] { component.OnEnable(); });
}

void Lifecycle::StartNewcomers() {
    // The size is read anew each time, so newcomers that a Start adds are started in this same
    // pass.
    for (size_t i = 0; i < newcomers_.size(); ++i) {
        Component* component = newcomers_[i].Get();
        // One that was disabled and enabled again before starting is queued twice; isStarted_
        // skips the second entry.
        if (!component || !component->isLive_ || component->isStarted_) continue;
        component->isStarted_ = true;
        List(*component);
        Guard([&] { component->Start(); });
    }
    newcomers_.clear();
}

void Lifecycle::List(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        // Disabling does not unlist at once, so a component enabled again before the next run
        // still has its slot and must not be added twice.
        if (!component.takesStep_[step] || component.stepSlots_[step] != Component::kUnlisted) continue;
        component.stepSlots_[step] = std::uint32_t(stepping_[step].size());
        stepping_[step].push_back(&component);
    }
}

void Lifecycle::Unlist(Component& component, Component::Step step) {
    // Leaves a null instead of erasing, as a step may be walking the list and the other
    // components' slots must stay right.
    stepping_[step][std::exchange(component.stepSlots_[step], Component::kUnlisted)] = nullptr;
}

void Lifecycle::Forget(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step)
        if (component.stepSlots_[step] != Component::kUnlisted) Unlist(component, Component::Step(step));
}

template <class Function>
void Lifecycle::RunStep(Component::Step step, Function run) {
    std::vector<Component*>& list = stepping_[step];
    bool hasLeavers = false;
    // The count is fixed at the start, so components listed during the run take their first step
    // in the next one. Indexing survives the list growing meanwhile.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->isLive_ && component->takesStep_[step]) {
            Guard([&] { run(*component); });
            continue;
        }
        if (component) Unlist(*component, step);
        hasLeavers = true;
    }
    if (!hasLeavers) return;
    std::erase(list, nullptr);
    // Erasing shifts the places: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->stepSlots_[step] = std::uint32_t(i);
}

void Lifecycle::FixedUpdate() {
    RunStep(Component::kFixedUpdate, [](Component& component) { component.FixedUpdate(); });
}

void Lifecycle::Update() {
    RunStep(Component::kUpdate, [](Component& component) { component.Update(); });
}

void Lifecycle::LateUpdate() {
    RunStep(Component::kLateUpdate, [](Component& component) { component.LateUpdate(); });
}

template <class Function>
void Lifecycle::TellAll(Function tell) {
    // The test asks for an awake component on an active object, not for an enabled or started one.
    for (Component* component : FindComponents<Component>())
        if (component->isAwake_ && component->object_->activeInHierarchy_) Guard([&] { tell(*component); });
}

void Lifecycle::TellFocus(bool hasFocus) {
    TellAll([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::TellPause(bool isPaused) {
    TellAll([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Lifecycle::TellQuit() {
    TellAll([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::Doom(Object& object) {
    // A scene's root has no parent and is ignored; dooming an object twice queues it once.
    if (object.parent_ && !std::exchange(object.isDoomed_, true)) doomedObjects_.emplace_back(object);
}

void Lifecycle::Doom(Component& component) { doomedComponents_.emplace_back(component); }

void Lifecycle::DestroyDoomed() {
    // Last callbacks may doom more, so this repeats until both queues are empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {}))
            if (component) DestroyNow(*component);

        // All say goodbye before any is gone, so that one's last callbacks can still reach another.
        const auto objects = std::exchange(doomedObjects_, {});
        Batch components;
        // When a parent and its child are both doomed, the child's components are collected twice,
        // but Retire takes each once. The child's handle is null by the time its turn to be
        // destroyed comes.
        for (const auto& object : objects)
            if (object) Collect(*object, components);
        Retire(components);
        for (const auto& object : objects)
            if (object) DestroyNow(*object);
    }
}

void Lifecycle::Collect(const Object& object, Batch& components) {
    for (const auto& component : object.components_) components.emplace_back(*component);
    for (const auto& child : object.children_) Collect(*child, components);
}

// Marks all as dying before the first callback, so that none can be woken or enabled again. Every
// due OnDisable comes before the first OnDestroy, and components that never woke get neither.
void Lifecycle::Retire(const Batch& batch) {
    std::vector<Component*> retiring;
    for (const auto& component : batch)
        if (!std::exchange(component->isDying_, true)) retiring.push_back(component.Get());
    for (Component* component : retiring) Settle(*component);
    for (Component* component : retiring)
        if (component->isAwake_) Guard([&] { component->OnDestroy(); });
}

void Lifecycle::DestroyNow(Object& object) {
    Batch latecomers;  // added by the last callbacks of the others
    Collect(object, latecomers);
    Retire(latecomers);

    // Fetched first, since the object is gone after the reset.
    const Object& parent = *object.parent_;
    object.LeaveParent().reset();
    parent.TellChildrenChanged();
}

void Lifecycle::DestroyNow(Component& component) {
    Retire({component});
    component.Expire();
    auto& siblings = component.object_->components_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& one) { return one.get() == &component; });
    // Keeps the component alive until the function ends, so its destructor runs once the list has
    // closed up.
    const auto owned = std::move(*place);
    siblings.erase(place);
    TouchTree();
}

}  // namespace engine
