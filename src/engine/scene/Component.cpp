/*
 * Passes a component's changes of state on to the application's `Lifecycle`, and its routines to
 * the `RoutineScheduler`.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

Component::~Component() {
    const auto isListed = [](std::uint32_t slot) { return slot != kUnlisted; };
    // `App()` throws without an application, which in a destructor would end the process, so it is
    // asked only when a step list holds this component.
    if (std::ranges::any_of(stepSlots_, isListed)) App().Components().Forget(*this);
}

void Component::SetEnabled(bool isEnabled) {
    if (isEnabled_ == isEnabled) return;
    isEnabled_ = isEnabled;
    App().Components().Settle(*this);
}

void Component::DestroyComponent() { App().Components().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->ActiveInHierarchy()) {
        log::Warning("A routine cannot start on the inactive object '{}'", object_->name);
        return {};
    }
    hasRoutines_ = true;
    return App().Service<RoutineScheduler>().Start(this, std::move(routine), false);
}

void Component::StopAllRoutines() {
    // The flag spares a component that never started a routine the call to the scheduler.
    if (std::exchange(hasRoutines_, false)) App().Service<RoutineScheduler>().StopRoutinesOf(this);
}

}  // namespace engine
