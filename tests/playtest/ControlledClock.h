#pragma once

#include <map>

#include "engine/ports/Clock.h"

namespace playtest {

/// A clock that moves only when it is told to. Its timers fire inside `Advance`, on the caller's thread.
class ControlledClock : public engine::Clock {
public:
    ControlledClock(engine::DateTime localNow, engine::TimeSpan utcOffset)
        : utc_(localNow - utcOffset), offset_(utcOffset) {}

    /// A negative span sets the clock back, which neither the timers nor the monotonic time notice.
    void Advance(engine::TimeSpan span);

    engine::DateTime UtcNow() const override { return utc_; }
    engine::TimeSpan UtcOffsetAt(engine::DateTime /*utc*/) const override { return offset_; }
    engine::TimeSpan Monotonic() const override { return elapsed_; }
    std::unique_ptr<engine::Timer> StartTimer(engine::TimeSpan delay, std::function<void()> action) override;

private:
    void MoveTo(engine::TimeSpan elapsed);

    engine::DateTime utc_;
    engine::TimeSpan offset_, elapsed_;
    std::multimap<engine::TimeSpan, std::weak_ptr<std::function<void()>>> timers_;  // by due time
};

}  // namespace playtest
