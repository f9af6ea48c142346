// The framework clock's tasks on the device's own timer threads, built with ThreadSanitizer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "framework/time/NTimeManager.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/SystemClock.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::TimeSpan;
using Velomark::TimeManager::NamedAction;
using Velomark::TimeManager::NTimeManager;

// The clock under test lives in a real application, on the system clock and a disk folder, so that
// timers fire in real time while the test's own thread runs the frames.
class TimerHandOver : public testing::Test {
protected:
    TimerHandOver() : app(Options(folder)) {}

    /// Frames in real time until `condition` holds, or for at most `seconds`.
    void RunUntil(const std::function<bool()>& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is looked at before each frame, so none runs when it already holds.
        // Running out of time is not reported; the tests have to check the outcome themselves.
        while (!condition() && std::chrono::steady_clock::now() < end) {
            app.RunFrame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Members are built in this order: Options reads the folder's path while app is being built,
    // and the folder is removed only after app is gone.
    TemporaryFolder folder;
    engine::Application app;
    NTimeManager& clock = engine::Object::Create("clock").Add<NTimeManager>();
    const std::thread::id mainThread = std::this_thread::get_id();

private:
    static engine::AppOptions Options(const TemporaryFolder& folder) {
        engine::AppOptions options;
        options.ports.Provide<engine::Clock>(std::make_shared<platform::SystemClock>());
        options.ports.Provide<engine::FileSystem>(std::make_shared<platform::DiskFolder>(folder.Path()));
        return options;
    }
};

TEST_F(TimerHandOver, RunsDueTasksOnTheMainThreadAndNeverOneRevokedAsItsTimerFires) {
    constexpr int kTasks = 24;
    std::vector<int> ran;
    bool isOnMainThread = true;
    // Two calls with the same number give the same clock and name, so the removal below can refer
    // to a task scheduled earlier without keeping its action.
    const auto action = [&](int number) -> NamedAction {
        return {&clock, std::to_string(number), [&, number] {
                    // Both variables are plain, without a lock, which is right only as long as the
                    // tasks run on the thread that reads them afterwards.
                    isOnMainThread = isOnMainThread && std::this_thread::get_id() == mainThread;
                    ran.push_back(number);
                }};
    };
    for (int number = 0; number < kTasks; ++number)
        clock.ScheduleNewTask(action(number), NTimeManager::CurrentTime() + TimeSpan::FromSeconds(1.5));

    // The odd ones are revoked around the moment their timers fire, some before and some after.
    std::this_thread::sleep_for(std::chrono::milliseconds(990));
    // Twelve removals, each followed by a 2 ms pause, spread over 24 ms or more. No frame is run
    // between them.
    for (int number = 1; number < kTasks; number += 2) {
        clock.RemoveActiveTask(action(number));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    RunUntil([&] { return clock.PendingTaskCount() == 0; }, 5);

    EXPECT_TRUE(isOnMainThread);
    std::vector<int> expected;
    for (int number = 0; number < kTasks; number += 2) expected.push_back(number);
    // The order in which tasks run is not checked. A lost task, one run twice or a revoked one
    // still makes the lists differ.
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, expected);
}

TEST_F(TimerHandOver, TakesActionsFromManyThreadsWhileTheMainThreadDrains) {
    constexpr int kThreads = 4, kEach = 500;
    // Only the actions raise this, so a plain int is enough while they run on one thread. The
    // senders share the other counter, which must be atomic.
    int ran = 0;
    std::atomic<int> queued = 0;
    std::vector<std::jthread> senders;
    for (int i = 0; i < kThreads; ++i)
        senders.emplace_back([&] {
            for (int j = 0; j < kEach; ++j) {
                NTimeManager::ExecuteInUpdate([&ran] { ++ran; });
                // Raised after the hand-over, so that a count of 2000 means every action has been
                // passed on.
                ++queued;
            }
        });
    RunUntil([&] { return queued == kThreads * kEach; }, 10);
    // Clearing the vector joins the threads. The frame after it picks up actions that came in too
    // late for the last frame of RunUntil.
    senders.clear();
    app.RunFrame(1.0f / 60);
    EXPECT_EQ(ran, kThreads * kEach);
}

TEST_F(TimerHandOver, LetsAClockGoWhileItsTimersAreRunning) {
    bool ran = false;
    auto& other = engine::Object::Create("other").Add<NTimeManager>();
    // The action names the fixture's clock, which lives on, but is scheduled on the one that is
    // destroyed.
    other.ScheduleNewTask({&clock, "never", [&] { ran = true; }},
                          NTimeManager::CurrentTime() + TimeSpan::FromSeconds(1.5));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    other.GetObject().Destroy();
    app.RunFrame(1.0f / 60);
    // The condition never holds, so frames go on for a full second. With the 500 ms before, that
    // passes the 1.5 s at which the task was due.
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(ran);
}

}  // namespace
