/*
 * Measures what frames cost in processor time, allocations and draw calls, and sums up a stretch
 * of them. Measure wraps one frame and adds its figures to the meter. Take reduces them to medians
 * and peaks, adds counts of what the application holds at that moment, and empties the meter for
 * the next stretch.
 */
#include "playtest/Stats.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/motion/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/RoutineScheduler.h"
#include "playtest/Allocations.h"

namespace playtest {
namespace {

using engine::Json;

// Counts the time this thread spends on the processor, so sleeping and the work of other threads
// are not in a frame's figure.
double ThreadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    // The first two numbers in statm are counts of pages. If the file cannot be read, both stay 0
    // and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int CountBelow(const engine::Object& object) {
    int count = 0;
    for (const auto& child : object.Children()) count += 1 + CountBelow(*child);
    return count;
}

/// The smallest value that `percent` of the values do not exceed.
template <class T>
T Percentile(std::vector<T>& values, size_t percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Rounds the rank up: with 10 values, 50 percent gives (500 + 99) / 100 = 5, the fifth
    // smallest, at index 4. The percent must be at least 1, or the index wraps below zero.
    return values[(values.size() * percent + 99) / 100 - 1];
}

}  // namespace

Json Stats::ToJson() const {
    return Json::Object({{"frames", frames},
                         {"frameMs", Json::Object({{"p50", medianMs}, {"p99", p99Ms}, {"max", maxMs}})},
                         {"drawCalls", drawCalls},
                         {"allocations", allocations},
                         {"objects", objects},
                         {"tweens", tweens},
                         {"routines", routines},
                         {"rssMb", rssMb}});
}

void FrameMeter::Measure(const std::function<void()>& runFrame) {
    const int64_t allocationsBefore = AllocationCount();
    const double start = ThreadCpuMilliseconds();
    runFrame();
    const double milliseconds = ThreadCpuMilliseconds() - start;
    // The count is read before push_back can grow the vector, so the meter's own allocations stay
    // out of the figure.
    allocations_.push_back(static_cast<int>(AllocationCount() - allocationsBefore));
    milliseconds_.push_back(milliseconds);
    drawCalls_ = std::max(drawCalls_, static_cast<int>(engine::DrawnFrame().Batches().size()));
}

Stats FrameMeter::Take() {
    Stats stats{.frames = static_cast<int>(milliseconds_.size()),
                .medianMs = Percentile(milliseconds_, 50),
                .p99Ms = Percentile(milliseconds_, 99),
                .maxMs = Percentile(milliseconds_, 100),
                .drawCalls = drawCalls_,
                .allocations = Percentile(allocations_, 50),
                .totalAllocations = std::accumulate(allocations_.begin(), allocations_.end(), 0),
                .tweens = engine::TweenCount(),
                .routines = engine::App().Service<engine::RoutineScheduler>().Count(),
                .rssMb = ResidentMegabytes()};
    // CountBelow leaves out the object it is given, so the roots do not count, while inactive
    // children do.
    for (const engine::Object* root : engine::SceneRoots()) stats.objects += CountBelow(*root);
    *this = {};
    return stats;
}

}  // namespace playtest
