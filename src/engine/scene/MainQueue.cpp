/*
 * Gathers actions under a lock and runs them in the order they were posted.
 */
#include "engine/scene/MainQueue.h"

#include "engine/core/Guard.h"

namespace engine {

void MainQueue::Post(std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex_);
        // Actions run after the lock is released, so one may Post another, which waits for the
        // next Drain.
        batch.swap(actions_);
    }
    for (const auto& action : batch) Guard(action);
}

}  // namespace engine
