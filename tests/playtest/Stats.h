#pragma once

#include <functional>
#include <vector>

#include "engine/storage/Json.h"

namespace playtest {

/// What a stretch of frames cost, and how much the application holds at its end.
struct Stats {
    int frames = 0;
    double medianMs = 0, p99Ms = 0, maxMs = 0;
    int drawCalls = 0;         ///< the highest
    int allocations = 0;       ///< the median of a frame
    int totalAllocations = 0;  ///< of all frames together
    int objects = 0, tweens = 0, routines = 0;
    double rssMb = 0;

    engine::Json ToJson() const;
};

/// Measures the running application's frames.
class FrameMeter {
public:
    void Measure(const std::function<void()>& runFrame);
    /// The figures since the last time.
    Stats Take();

private:
    std::vector<double> milliseconds_;
    std::vector<int> allocations_;
    int drawCalls_ = 0;
};

}  // namespace playtest
