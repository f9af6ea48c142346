#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace platform {

/// Sleeps between frames to keep to a frame rate. Time lost to a slow frame is not made up for.
class FramePacer {
public:
    /// Returns the seconds since the last frame began.
    float WaitForFrame(int framesPerSecond) {
        const auto period =
            Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kUsualRate);
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);
        const auto now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int kUsualRate = 60;

    /// The first frame is due at once: a window waits for nothing before its first picture.
    Clock::time_point due_ = Clock::time_point::min(), lastFrame_ = Clock::now();
};

}  // namespace platform
