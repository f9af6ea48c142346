/*
 * Checks when routines run, wait and end. The runner's routines note their progress in its list of
 * steps or in counters, and the tests advance them by whole frames of 1/60 s, comparing what was
 * reached by then.
 */
#include "engine/EngineTest.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Runner : Component {
    std::vector<std::string> steps;

    Routine Step(std::string name, float seconds) {
        steps.push_back(name);
        AWAIT(WaitSeconds(seconds));
    }
    Routine Story() {
        AWAIT(Step("begun", 0.5f));
        steps.emplace_back("waited");
        AWAIT(WaitEndOfFrame());
        AWAIT(Step("frame end", 0));
        // Asked again until true. The story adds just three steps itself, so it hangs here until
        // the test enlarges the list to five.
        AWAIT(WaitUntil([count = 5U, this] { return steps.size() >= count; }));
        steps.emplace_back("ended");
    }
    Routine Count(int* frames) {
        for (;; ++*frames) AWAIT(NextFrame());
    }
    static Routine Fail() {
        // Waiting first makes the failure happen on a later frame, not inside StartRoutine.
        AWAIT(NextFrame());
        throw std::runtime_error("inner");
    }
    Routine AwaitFailure() {
        AWAIT(Fail());
        steps.emplace_back("went on");
    }
    Routine HideSelf() {
        // The routine runs on after hiding its own object and stops at its next wait, inside Step.
        GetObject().SetActive(false);
        AWAIT(Step("to the next wait", 0));
        steps.emplace_back("beyond it");
    }
};

class Routines : public EngineTest {
protected:
    Runner& runner = Object::Create("runner").Add<Runner>();
};

TEST_F(Routines, RunAtOnceUpToEachWait) {
    const RoutineHandle handle = runner.StartRoutine(runner.Story());
    // The wait of 0.5 s takes 30 frames, so it is one short here.
    RunFrames(29);
    EXPECT_THAT(runner.steps, ElementsAre("begun"));
    RunFrames();
    EXPECT_THAT(runner.steps, ElementsAre("begun", "waited", "frame end"));
    RunFrames(5);
    EXPECT_TRUE(handle);
    runner.steps.resize(5);
    RunFrames();
    EXPECT_EQ(runner.steps.back(), "ended");
    EXPECT_FALSE(handle);
}

TEST_F(Routines, StopWithTheirObjectWhileTasksAndTweensGoOnUntilItIsDestroyed) {
    int routineFrames = 0, taskFrames = 0, tweenFrames = 0;
    runner.StartRoutine(runner.Count(&routineFrames));
    StartTask(runner, runner.Count(&taskFrames));
    runner.Animate().Progress(10, [&](float) { ++tweenFrames; });
    RunFrames(2);
    runner.GetObject().SetActive(false);
    RunFrames();
    runner.GetObject().SetActive(true);
    runner.GetObject().Destroy();
    RunFrames(5);
    // Hiding stops the routine for good, as activating the object again does not resume it. Task
    // and tween also run in the hidden frame and in the one at whose end the object is destroyed:
    // 2 + 1 + 1.
    EXPECT_EQ(routineFrames, 2);
    EXPECT_EQ(taskFrames, 4);
    EXPECT_EQ(tweenFrames, 4);
    EXPECT_EQ(app.Service<RoutineScheduler>().Count() + TweenCount(), 0);
}

TEST_F(Routines, EndOnAFailureOrOnStoppingThemselves) {
    runner.StartRoutine(runner.AwaitFailure());
    RunFrames(3);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("inner")));
    runner.StartRoutine(runner.HideSelf());
    RunFrames(3);
    EXPECT_THAT(runner.steps, ElementsAre("to the next wait"));
}

}  // namespace
}  // namespace engine
