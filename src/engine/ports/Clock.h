#pragma once

#include <functional>
#include <memory>

#include "engine/core/DateTime.h"

namespace engine {

/// A running one-shot timer. Destroying it cancels it and waits for an action that is under way on another thread;
/// the action itself may destroy it too.
class Timer {
public:
    virtual ~Timer() = default;
};

/// The device's clock. Unlike engine time it goes on while the application is paused. Safe from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;
    /// The time since the application started. Setting the device's clock does not move it.
    virtual TimeSpan Monotonic() const = 0;
    /// Runs `action` once after `delay`, possibly on another thread: it must hand its work to the main thread.
    [[nodiscard]] virtual std::unique_ptr<Timer> StartTimer(TimeSpan delay, std::function<void()> action) = 0;

    DateTime Now() const { return ToLocal(UtcNow()); }
    TimeSpan UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffsetAt(utc); }
    DateTime ToUtc(DateTime local) const { return local - UtcOffsetAt(local - UtcOffsetAt(local)); }
};

/// The running application's clock, and its local and universal time.
Clock& DeviceClock();
inline DateTime Now() { return DeviceClock().Now(); }
inline DateTime UtcNow() { return DeviceClock().UtcNow(); }

}  // namespace engine
