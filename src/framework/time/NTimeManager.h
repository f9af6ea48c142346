#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Resettable.h"
#include "engine/scene/Component.h"
#include "framework/time/TimeConfiguration.h"
#include "framework/time/TimeScheduler.h"

namespace Velomark::TimeManager {

/// An action that can be revoked: two are the same when they have the same owner and name.
struct NamedAction {
    const engine::Tracked* owner = nullptr;
    std::string name;
    std::function<void()> run;
};

/// The framework's clock, which testers can shift, and the way from a timer thread back to the main thread.
/// The game's own timing reads the device's clock instead.
class NTimeManager final : public engine::Component, public ITimeHandler {
public:
    static constexpr std::string_view assetPath = "TimeConfig/TimeConfig";
    static constexpr std::string_view kSnapShotTimeKey = "SnapShotDateTime";
    static constexpr std::string_view kSnapShotRealTimeKey = "SnapShotRealTime";

    /// The testers' offset.
    static inline engine::Resettable<engine::TimeSpan> overwrittenTime;

    /// Local time; while a snapshot is in force, its date moved on by the time since it was restored.
    static engine::DateTime CurrentTime();
    /// Counts only the offset's whole days, so it need not be the date of `CurrentTime`.
    static engine::DateTime Today();
    /// The minimum date when no snapshot is in force.
    static engine::DateTime SnapShotTime();
    static engine::DateTime SnapShotRealTime();
    static engine::TimeSpan OverwrittenTime() { return overwrittenTime; }
    static void OverwriteCurrentTime(engine::TimeSpan offset) { overwrittenTime = offset; }

    static TimeConfiguration& Config();
    static int DayLenght() { return Config().dayDuration; }

    /// Runs an action in the next frame of any enabled clock. Safe from any thread; from another than the main one,
    /// the action must not capture a `Ref`.
    static void ExecuteInUpdate(std::function<void()> action);
    void OnTimeUp(std::function<void()> action) override { ExecuteInUpdate(std::move(action)); }

    /// Runs the action on the main thread at a date of this clock, or at once when that is less than a second away.
    /// While an action is pending, scheduling it again adds a run that cannot be revoked.
    void ScheduleNewTask(NamedAction action, engine::DateTime dateOfExecution);
    /// The revoked run never happens, even when its timer has already fired.
    void RemoveActiveTask(const NamedAction& action);
    /// The runs still to come, and those of them that `RemoveActiveTask` can reach. A run leaves both once it has
    /// happened or been revoked.
    size_t PendingTaskCount() const { return pending_.size(); }
    size_t RecordedTaskCount() const { return tasks.size(); }

private:
    using TaskKey = std::pair<const engine::Tracked*, std::string>;
    struct Task {
        TaskKey key;
        engine::Action action;
        TimeScheduler scheduler;
    };

    void Update() override;
    /// No timer may hand anything to a clock that is gone.
    void OnDestroy() override;
    void Retire(const std::shared_ptr<Task>& task);

    static inline engine::Resettable<std::unique_ptr<TimeConfiguration>> config;
    static inline std::mutex queueMutex_;
    static inline engine::Resettable<std::vector<std::function<void()>>> actionQueuesUpdateFunc;
    static inline std::atomic<bool> noActionQueueToExecuteUpdateFunc = true;

    std::vector<std::function<void()>> actionCopiedQueueUpdateFunc;
    std::map<TaskKey, std::shared_ptr<Task>> tasks;
    std::vector<std::shared_ptr<Task>> pending_;
};

}  // namespace Velomark::TimeManager
