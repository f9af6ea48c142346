/*
 * Runs a one-shot timer that passes its action to the handler.
 */
#include "framework/time/TimeScheduler.h"

namespace Velomark::TimeManager {

TimeTask::TimeTask(int64_t timeoutMs, std::function<void()> taskComplete) : taskComplete(std::move(taskComplete)) {
    timer = engine::DeviceClock().StartTimer(engine::TimeSpan::FromMilliseconds(double(timeoutMs)),
                                             [this] { TimerElapsed(); });
}

void TimeScheduler::Execute(std::function<void()> act, ITimeHandler& caller, int64_t timeoutSeconds) {
    // Stops the old timer before _action and _caller change, since its thread reads both. The
    // caller must outlive the timer.
    Revoke();
    _action = std::move(act);
    _caller = &caller;
    task = std::make_unique<TimeTask>(timeoutSeconds * 1000, [this] { RemoveTask(); });
}

}  // namespace Velomark::TimeManager
