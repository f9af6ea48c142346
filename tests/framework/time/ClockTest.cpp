/*
 * Tests the game clock and its scheduled tasks against a device clock that the tests move by hand.
 * The game's time is the device's time, or a stored snapshot moved on by the time since, plus an
 * offset. Tasks wait on timers; a timer that fires hands its action to a queue, which the next
 * frame drains on the main thread. Most tests therefore advance time and then run frames before
 * they look at `ran`.
 */
#include "engine/storage/Preferences.h"
#include "framework/FrameworkTest.h"
#include "framework/time/NTimeManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing::ElementsAre;
using Velomark::TimeManager::NTimeManager;

class Clock : public FrameworkTest {
protected:
    NTimeManager& clock = engine::Object::Create("clock").Add<NTimeManager>();
    std::vector<std::string> ran;

    // The manager knows an action by its name and owner, so a second Note with the same name can
    // revoke the first. Running the action appends the name to `ran`.
    Velomark::TimeManager::NamedAction Note(std::string name) {
        return {&clock, name, [this, name] { ran.push_back(name); }};
    }
    static DateTime DeviceNow() { return engine::Now(); }
};

// In the last case 13:45:30 on 1 May plus 10 minutes and 29 hours is 18:55:30 on 2 May, hence one
// expected day.
TEST_F(Clock, AddsTheOffsetAndMovesASnapshotOnByTheRealTimeSinceItsRestore) {
    const DateTime snapshot(2024, 5, 1, 13, 45, 30);
    const TimeSpan offset = TimeSpan::FromHours(29);  // 1 day 5 hours
    struct Case {
        bool hasSnapshot;
        TimeSpan offset;
        TimeSpan expected;  // from the device's time, or from the snapshot
        int expectedDays;   // from the device's date, or from the snapshot's
    };
    for (const auto& [hasSnapshot, given, expected, expectedDays] :
         {Case{false, {}, {}, 0},
          {false, offset, offset, 1},
          {true, {}, TimeSpan::FromMinutes(10), 0},
          {true, offset, TimeSpan::FromMinutes(10) + offset, 1}}) {
        // The cases share the preferences, so each starts without a snapshot and stores one only
        // if it needs it.
        engine::Prefs().DeleteKey(NTimeManager::kSnapShotTimeKey);
        if (hasSnapshot) {
            engine::Prefs().SetString(NTimeManager::kSnapShotTimeKey, snapshot.ToString());
            // The device's time is stored beside the snapshot, because the time passed is measured
            // from it. The clock must move only after both are written.
            engine::Prefs().SetString(NTimeManager::kSnapShotRealTimeKey, DeviceNow().ToString());
            deviceClock->Advance(TimeSpan::FromMinutes(10));
        }
        NTimeManager::OverwriteCurrentTime(given);
        // Read after the clock has moved, so both sides of the comparison use the same device
        // time.
        const DateTime base = hasSnapshot ? snapshot : DeviceNow();
        EXPECT_EQ(NTimeManager::CurrentTime(), base + expected) << hasSnapshot << " " << given.ToString();
        EXPECT_EQ(NTimeManager::Today(), base.Date().AddDays(expectedDays)) << hasSnapshot << " " << given.ToString();
    }
}

// DateTime::Min() stands for no snapshot, and the current time then falls back to the device's.
TEST_F(Clock, TakesASnapshotTimeThatDoesNotParseForNoSnapshot) {
    engine::Prefs().SetString(NTimeManager::kSnapShotTimeKey, "the first of May");
    EXPECT_EQ(NTimeManager::SnapShotTime(), DateTime::Min());
    EXPECT_EQ(NTimeManager::CurrentTime(), DeviceNow());
}

TEST_F(Clock, RunsWhatTimersHandOverInTheNextFrameInQueueOrder) {
    for (const char* name : {"a", "b", "c"}) NTimeManager::ExecuteInUpdate([this, name] { ran.emplace_back(name); });
    // A null action is ignored: it neither fails nor takes a place among the results.
    NTimeManager::ExecuteInUpdate(nullptr);
    EXPECT_TRUE(ran.empty());
    RunFrames();
    EXPECT_THAT(ran, ElementsAre("a", "b", "c"));

    // An action queued while the queue is being drained waits for the following frame, so actions
    // that queue others cannot hold a frame up for ever. One that throws is logged and the rest
    // still run.
    NTimeManager::ExecuteInUpdate([this] {
        ran.emplace_back("first");
        NTimeManager::ExecuteInUpdate([this] { ran.emplace_back("queued by the first"); });
    });
    NTimeManager::ExecuteInUpdate([] { throw std::runtime_error("a failing action"); });
    NTimeManager::ExecuteInUpdate([this] { ran.emplace_back("after the failure"); });
    ran.clear();
    RunFrames();
    EXPECT_THAT(ran, ElementsAre("first", "after the failure"));
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("a failing action")));
    RunFrames();
    EXPECT_THAT(ran, ElementsAre("first", "after the failure", "queued by the first"));
}

// A task leaves both counts once it has run: the record by which it can be revoked, and the timers
// still pending.
TEST_F(Clock, RunsATaskOnTheMainThreadWhenItIsDueAndThenForgetsIt) {
    clock.ScheduleNewTask(Note("in 90 s"), NTimeManager::CurrentTime().AddSeconds(90));
    EXPECT_EQ(clock.RecordedTaskCount(), 1U);
    RunSeconds(89.9);
    EXPECT_TRUE(ran.empty());
    RunSeconds(0.2);
    EXPECT_THAT(ran, ElementsAre("in 90 s"));
    EXPECT_EQ(clock.RecordedTaskCount(), 0U);
    EXPECT_EQ(clock.PendingTaskCount(), 0U);
}

// No frame is run here, so the action must run inside ScheduleNewTask itself. Times already past
// are treated the same way.
TEST_F(Clock, RunsATaskAtOnceWhenItIsLessThanASecondAway) {
    for (const double seconds : {-60.0, 0.0, 0.9}) {
        clock.ScheduleNewTask(Note(std::to_string(seconds)), NTimeManager::CurrentTime().AddSeconds(seconds));
        EXPECT_EQ(ran.size(), 1U) << seconds;
        ran.clear();
    }
    EXPECT_EQ(clock.PendingTaskCount(), 0U);
}

// Revoking has to work at both stages: while the timer still waits, and after it has put the
// action in the queue.
TEST_F(Clock, NeverRunsARevokedTaskEvenWhenItsTimerHasFired) {
    clock.ScheduleNewTask(Note("revoked early"), NTimeManager::CurrentTime().AddSeconds(5));
    clock.RemoveActiveTask(Note("revoked early"));
    EXPECT_EQ(clock.RecordedTaskCount(), 0U);

    clock.ScheduleNewTask(Note("revoked late"), NTimeManager::CurrentTime().AddSeconds(5));
    deviceClock->Advance(TimeSpan::FromSeconds(6));  // the timer hands it over, and the frame has not drained it yet
    clock.RemoveActiveTask(Note("revoked late"));
    RunSeconds(10);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(clock.PendingTaskCount(), 0U);
}

// The record holds one entry for each action, so the second scheduling adds none. Revoking stops
// the task due at 5 s, and the one due at 8 s still runs.
TEST_F(Clock, RunsASecondSchedulingOfAPendingActionThatOnlyTheFirstCanRevoke) {
    clock.ScheduleNewTask(Note("twice"), NTimeManager::CurrentTime().AddSeconds(5));
    clock.ScheduleNewTask(Note("twice"), NTimeManager::CurrentTime().AddSeconds(8));
    EXPECT_EQ(clock.RecordedTaskCount(), 1U);
    clock.RemoveActiveTask(Note("twice"));
    RunSeconds(10);
    EXPECT_THAT(ran, ElementsAre("twice"));
}

TEST_F(Clock, WaitsForDelaysBeyondTheReachOfAThirtyTwoBitTimer) {
    // 30 days are 2,592,000,000 ms, more than the 2,147,483,647 a signed 32-bit count can hold. A
    // delay that wrapped would fire early, which the check a minute before the end would catch.
    const TimeSpan delay = TimeSpan::FromDays(30);
    clock.ScheduleNewTask(Note("a month on"), NTimeManager::CurrentTime() + delay);
    deviceClock->Advance(delay - TimeSpan::FromMinutes(1));
    RunFrames();
    EXPECT_TRUE(ran.empty());
    deviceClock->Advance(TimeSpan::FromMinutes(1));
    RunFrames();
    EXPECT_THAT(ran, ElementsAre("a month on"));
}

TEST_F(Clock, DropsTheTasksOfAnOwnerThatIsGone) {
    auto& other = engine::Object::Create("other").Add<NTimeManager>();
    clock.ScheduleNewTask(Note("owned by the clock"), NTimeManager::CurrentTime().AddSeconds(5));
    // The action itself belongs to `clock`, which lives on. It is dropped because the manager it
    // was scheduled with is destroyed.
    other.ScheduleNewTask(Note("on a clock that goes"), NTimeManager::CurrentTime().AddSeconds(5));
    other.GetObject().Destroy();
    RunSeconds(6);
    EXPECT_THAT(ran, ElementsAre("owned by the clock"));
}

}  // namespace
