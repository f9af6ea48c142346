/*
 * Drives coroutines from three of the application's phases. Start wraps a routine in a RoutineRun
 * and resumes it at once up to its first wait; from then on Step resumes the runs whose wait is
 * due in the current phase. An awaited routine is pushed on its run's stack and the top frame is
 * the one resumed, so a parent goes on only when its child is done.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Application.h"

namespace engine {

void Routine::Awaiter::await_resume() const {
    // The child's frame stays at its final suspend point while the awaited Routine lives, so its
    // promise can still be read here.
    if (child && child->failure) std::rethrow_exception(child->failure);
}

Routine::Awaiter Routine::promise_type::await_transform(Routine& child) const {
    run->Push(child);
    return {.child = &child.frame_.promise()};
}

Routine::Awaiter Routine::promise_type::Begin(const Wait& wait) const {
    if (wait.kind == Wait::Kind::Condition && wait.condition()) return {.isReady = true};
    run->BeginWait(wait);
    return {};
}

bool RoutineHandle::IsDone() const {
    const auto run = run_.lock();
    return !run || run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->isStopped = true;
}

RoutineHandle StartTask(Owner owner, Routine routine) {
    return App().Service<RoutineScheduler>().Start(std::move(owner), std::move(routine), true);
}

RoutineRun::RoutineRun(Owner owner, Routine routine, bool isTask)
    : owner(std::move(owner)), root(std::move(routine)), isTask(isTask) {
    Push(root);
}

void RoutineRun::Push(Routine& routine) {
    routine.frame_.promise().run = this;
    stack.push_back(routine.frame_);
}

void RoutineRun::BeginWait(const Wait& next) {
    wait = next;
    waitFrame = Time().frameCount;
    // A wait of 0.5 s begun at time 2 is due at 2.4999. NextFrame has 0 seconds and is due at
    // once, so only waitFrame holds it back until a later frame.
    dueTime =
        (wait.kind == Wait::Kind::RealSeconds ? Time().unscaledTime : Time().time) + wait.seconds - kTimeTolerance;
}

bool RoutineRun::IsDue(Phase phase) const {
    const bool isLaterFrame = phase == Phase::Routines && Time().frameCount > waitFrame;
    switch (wait.kind) {
        case Wait::Kind::Seconds: return isLaterFrame && Time().time >= dueTime;
        case Wait::Kind::RealSeconds: return isLaterFrame && Time().unscaledTime >= dueTime;
        case Wait::Kind::Condition: return phase == Phase::Routines && wait.condition();
        case Wait::Kind::FixedStep: return phase == Phase::FixedStep;
        case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    }
    return false;
}

void RoutineRun::Resume() {
    // A routine that is stopped while it runs goes on up to its next real wait.
    while (!stack.empty() && owner) {
        const Routine::Frame frame = stack.back();
        frame.resume();
        if (frame.done()) {
            stack.pop_back();
        } else if (stack.back() == frame) {
            // The top frame suspended without pushing a child, so it is in a real wait. Otherwise
            // the loop goes straight on with the child.
            return;
        }
    }
    if (const auto& failure = root.frame_.promise().failure) Guard([&] { std::rethrow_exception(failure); });
}

RoutineScheduler::RoutineScheduler() {
    for (const Phase phase : {Phase::FixedStep, Phase::Routines, Phase::EndOfFrame})
        App().On(phase).Add(this, [this, phase] { Step(phase); });
}

RoutineHandle RoutineScheduler::Start(Owner owner, Routine routine, bool isTask) {
    const auto run = std::make_shared<RoutineRun>(std::move(owner), std::move(routine), isTask);
    runs_.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void RoutineScheduler::StopRoutinesOf(const Tracked* owner) {
    for (const auto& run : runs_)
        if (!run->isTask && run->owner == owner) run->isStopped = true;
}

int RoutineScheduler::Count() const {
    return int(std::count_if(runs_.begin(), runs_.end(), [](const auto& run) { return !run->IsOver(); }));
}

void RoutineScheduler::Step(Phase phase) {
    // Runs started during this step are left for a later one, as Start has already resumed them.
    // The index stays valid when Start reallocates runs_.
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.IsOver()) continue;
        const bool succeeded = Guard([&] {
            if (run.IsDue(phase)) run.Resume();
        });
        // A wait condition that throws ends its run, or it would be tested again every frame.
        if (!succeeded) run.isStopped = true;
    }
    std::erase_if(runs_, [](const auto& run) { return run->IsOver(); });
}

}  // namespace engine
