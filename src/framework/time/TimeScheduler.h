#pragma once

#include <functional>
#include <memory>

#include "engine/ports/Clock.h"

namespace Velomark::TimeManager {

class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;
    /// Called on a timer thread.
    virtual void OnTimeUp(std::function<void()> action) = 0;
};

/// A one-shot timer that starts as it is made. `taskComplete` runs on the timer's thread.
class TimeTask {
public:
    TimeTask(int64_t timeoutMs, std::function<void()> taskComplete);

    /// Once this has returned, `taskComplete` is not running and never will.
    void Revoke() { timer.reset(); }

private:
    void TimerElapsed() const { taskComplete(); }

    std::function<void()> taskComplete;
    std::unique_ptr<engine::Timer> timer;
};

/// Hands one action to a handler when its time is up.
class TimeScheduler {
public:
    void Execute(std::function<void()> act, ITimeHandler& caller, int64_t timeoutSeconds);
    void Revoke() { task.reset(); }

private:
    void RemoveTask() const { _caller->OnTimeUp(_action); }

    std::function<void()> _action;
    ITimeHandler* _caller = nullptr;
    std::unique_ptr<TimeTask> task;
};

}  // namespace Velomark::TimeManager
