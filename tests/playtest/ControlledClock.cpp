/*
 * Moves time by hand and runs the due timers in order, each at its own due time. The map holds
 * actions weakly and the returned timer owns them, so destroying a timer cancels it.
 */
#include "playtest/ControlledClock.h"

#include <algorithm>

namespace playtest {
namespace {

using engine::TimeSpan;

struct HeldAction : engine::Timer {
    std::shared_ptr<std::function<void()>> action;
};

}  // namespace

void ControlledClock::Advance(TimeSpan span) {
    if (span < TimeSpan()) {
        utc_ += span;
        return;
    }
    // The step is cut short where the UTC time would pass the largest date.
    const TimeSpan end = elapsed_ + std::min(span, engine::DateTime::Max() - utc_);
    while (!timers_.empty() && timers_.begin()->first <= end) {
        // The entry leaves the map before its action runs, so the action may start timers; one due
        // by `end` still fires in this call.
        const auto due = timers_.extract(timers_.begin());
        MoveTo(due.key());
        // The lock keeps the action alive even if it destroys its own timer.
        if (const auto action = due.mapped().lock()) (*action)();
    }
    MoveTo(end);
}

void ControlledClock::MoveTo(TimeSpan elapsed) {
    utc_ += elapsed - elapsed_;
    elapsed_ = elapsed;
}

std::unique_ptr<engine::Timer> ControlledClock::StartTimer(TimeSpan delay, std::function<void()> action) {
    auto timer = std::make_unique<HeldAction>();
    timer->action = std::make_shared<std::function<void()>>(std::move(action));
    timers_.emplace(elapsed_ + std::max(delay, TimeSpan()), timer->action);
    return timer;
}

}  // namespace playtest
