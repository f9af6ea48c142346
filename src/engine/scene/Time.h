#pragma once

#include <cstdint>

namespace engine {

/// The engine's own time, in seconds. It moves once a frame and stands still while the application is paused.
struct FrameTime {
    static constexpr float kFixedDeltaTime = 0.02f;
    /// No frame counts for more than this, however long it really took.
    static constexpr float kMaxDeltaTime = 0.1f;

    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    int64_t frameCount = 0;
};

/// Summed frame steps fall a hair short of round durations; a wait counts as over when it is this near its end.
inline constexpr float kTimeTolerance = 1e-4f;

FrameTime& Time();

}  // namespace engine
