/*
 * Derives a shiftable clock from CastleTime, the stored snapshot and the testers' offset, and runs
 * actions on the main thread at dates of that clock. A scheduled task's timer fires on its own
 * thread and queues a closure through ExecuteInUpdate; Update later runs it. The queue is static
 * and guarded by queueMutex_, while the task lists belong to one clock and are touched on the main
 * thread.
 */
#include "framework/time/NTimeManager.h"

#include "engine/storage/Preferences.h"
#include "framework/time/CastleTime.h"

namespace Velomark::TimeManager {
namespace {

using engine::DateTime;
using engine::TimeSpan;

std::optional<DateTime> StoredTime(std::string_view key) {
    return engine::Prefs().HasKey(key) ? DateTime::Parse(engine::Prefs().GetString(key)) : std::nullopt;
}

}  // namespace

DateTime NTimeManager::SnapShotTime() { return StoredTime(kSnapShotTimeKey).value_or(DateTime::Min()); }

DateTime NTimeManager::SnapShotRealTime() { return StoredTime(kSnapShotRealTimeKey).value_or(CastleTime::Now()); }

DateTime NTimeManager::CurrentTime() {
    const DateTime now = CastleTime::Now(), snapshot = SnapShotTime();
    if (snapshot == DateTime::Min()) return now + overwrittenTime;
    // With a snapshot of 1 May 10:00 restored on 3 May at 09:00, 09:30 that day reads as 1 May
    // 10:30, plus the offset.
    return snapshot + (now - SnapShotRealTime()) + overwrittenTime;
}

DateTime NTimeManager::Today() {
    const DateTime today = CastleTime::Now().Date(), snapshot = SnapShotTime();
    const int extraDays = overwrittenTime->Days();
    if (snapshot == DateTime::Min()) return today.AddDays(extraDays);
    return (snapshot.Date() + (today - SnapShotRealTime().Date())).AddDays(extraDays);
}

TimeConfiguration& NTimeManager::Config() {
    if (!*config) config = std::make_unique<TimeConfiguration>(TimeConfiguration::Load(assetPath));
    return **config;
}

void NTimeManager::ExecuteInUpdate(std::function<void()> action) {
    if (!action) return;
    const std::lock_guard lock(queueMutex_);
    actionQueuesUpdateFunc->push_back(std::move(action));
    noActionQueueToExecuteUpdateFunc = false;
}

void NTimeManager::Update() {
    if (noActionQueueToExecuteUpdateFunc) return;
    // Cleared before the swap, which would otherwise put actions already run back into the shared
    // queue.
    actionCopiedQueueUpdateFunc.clear();
    {
        const std::lock_guard lock(queueMutex_);
        actionCopiedQueueUpdateFunc.swap(*actionQueuesUpdateFunc);
        // Set under the lock: an action queued between the swap and a later store would be left
        // waiting behind a true flag.
        noActionQueueToExecuteUpdateFunc = true;
    }
    // Runs without the lock, because an action may call ExecuteInUpdate, or revoke a timer whose
    // thread is waiting for queueMutex_.
    for (const auto& action : actionCopiedQueueUpdateFunc) engine::Guard(action);
}

void NTimeManager::ScheduleNewTask(NamedAction action, DateTime dateOfExecution) {
    const int64_t seconds = (dateOfExecution - CurrentTime()).Ticks() / TimeSpan::kTicksPerSecond;
    if (seconds <= 0) return action.run();

    const auto task = pending_.emplace_back(std::make_shared<Task>());
    task->key = {action.owner, std::move(action.name)};
    task->action = {action.owner, std::move(action.run)};
    // Keeps an earlier task with the same key; the new one is then held by pending_ alone.
    tasks.try_emplace(task->key, task);

    // The timer's thread only passes this on; whether the task is still wanted is settled on the main thread.
    const auto runIfPending = [this, weakTask = std::weak_ptr(task)] {
        // Fails once Retire or OnDestroy has dropped the task, so a closure already queued does
        // nothing and never touches a destroyed clock.
        const auto due = weakTask.lock();
        if (!due) return;
        // Retired before it runs, so that the action can schedule itself again under the same key.
        Retire(due);
        due->action();
    };
    task->scheduler.Execute(runIfPending, *this, seconds);
}

void NTimeManager::OnDestroy() {
    for (const auto& task : std::exchange(pending_, {})) task->scheduler.Revoke();
    tasks.clear();
}

void NTimeManager::RemoveActiveTask(const NamedAction& action) {
    const auto found = tasks.find({action.owner, action.name});
    // Passes a copy, since Retire erases the map entry that a reference would point into.
    if (found != tasks.end()) Retire(std::shared_ptr(found->second));
}

void NTimeManager::Retire(const std::shared_ptr<Task>& task) {
    task->scheduler.Revoke();
    std::erase_if(tasks, [&](const auto& entry) { return entry.second == task; });
    std::erase(pending_, task);
}

}  // namespace Velomark::TimeManager
