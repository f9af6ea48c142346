#pragma once

#include <chrono>

#include "engine/ports/Clock.h"

namespace platform {

/// The computer's clock and time zone. Each timer waits on a thread of its own.
class SystemClock : public engine::Clock {
public:
    engine::DateTime UtcNow() const override;
    engine::TimeSpan UtcOffsetAt(engine::DateTime utc) const override;
    engine::TimeSpan Monotonic() const override;
    std::unique_ptr<engine::Timer> StartTimer(engine::TimeSpan delay, std::function<void()> action) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform
