#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// The way onto the main thread: filled from any thread, drained in order at the start of each frame.
/// A `Ref` must not be copied or dropped on another thread, so what is posted from one cannot capture any.
class MainQueue {
public:
    void Post(std::function<void()> action);
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine
