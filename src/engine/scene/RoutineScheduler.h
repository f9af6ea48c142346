#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

enum class Phase;

/// One started routine, with the routines that it is waiting for stacked on top of it.
struct RoutineRun {
    RoutineRun(Owner owner, Routine routine, bool isTask);

    bool IsOver() const { return isStopped || stack.empty() || !owner; }
    void Push(Routine& routine);
    void BeginWait(const Wait& next);
    bool IsDue(Phase phase) const;
    void Resume();

    Owner owner;
    Routine root;
    bool isTask = false, isStopped = false;
    std::vector<Routine::Frame> stack;
    Wait wait;
    double dueTime = 0;
    int64_t waitFrame = 0;
};

/// Steps every started routine, in the order in which they were started.
class RoutineScheduler : public Tracked {
public:
    RoutineScheduler();

    RoutineHandle Start(Owner owner, Routine routine, bool isTask);
    /// Stops an owner's routines, but not its tasks.
    void StopRoutinesOf(const Tracked* owner);
    int Count() const;

private:
    void Step(Phase phase);

    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace engine
