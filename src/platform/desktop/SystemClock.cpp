/*
 * Tells the time in engine ticks and runs delayed actions. Wall time comes from the system clock
 * and may jump when that is set; Monotonic counts from the making of this object and never goes
 * back.
 */
#include "platform/desktop/SystemClock.h"

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// Longer waits would overflow the standard clocks, which count nanoseconds.
constexpr Ticks kLongestDelay = std::chrono::years(100);

// Rounds towards zero to whole ticks of 100 nanoseconds, so 250 nanoseconds become 2 ticks.
TimeSpan ToSpan(std::chrono::nanoseconds duration) {
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(duration).count());
}

// The predicate is always false, so only the delay or a stop request ends the wait, and a stop
// skips the action.
void WaitAndRun(const std::stop_token& stop, Ticks delay, const std::function<void()>& action) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, delay, [] { return false; });
    if (!stop.stop_requested()) action();
}

class ThreadTimer : public engine::Timer {
public:
    ThreadTimer(Ticks delay, std::function<void()> action) : thread_(WaitAndRun, delay, std::move(action)) {}

    ~ThreadTimer() override {
        // This happens when the action destroys its own timer. Otherwise the jthread requests a
        // stop and joins, so destruction waits for an action already running.
        if (thread_.get_id() == std::this_thread::get_id()) thread_.detach();  // a thread cannot wait for itself
    }

private:
    std::jthread thread_;
};

}  // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixSeconds(0) + ToSpan(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    // The offset is in seconds east of UTC, with daylight saving at that moment included: 7200
    // means two hours ahead.
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

TimeSpan SystemClock::Monotonic() const { return ToSpan(std::chrono::steady_clock::now() - start_); }

std::unique_ptr<engine::Timer> SystemClock::StartTimer(TimeSpan delay, std::function<void()> action) {
    return std::make_unique<ThreadTimer>(std::clamp(Ticks(delay.Ticks()), Ticks(0), kLongestDelay), std::move(action));
}

}  // namespace platform
