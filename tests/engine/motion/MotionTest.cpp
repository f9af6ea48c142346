/*
 * Covers the easing curves, damped motion, tweens and the state machine of the Animator. The
 * Motion fixture gives each test one object with an animator and a list of calls; tweens and
 * states write to that list through Note, so the tests can check which callbacks ran and in what
 * order as time is stepped.
 */
#include "engine/EngineTest.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SmoothDamp.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Eases, MatchTheStandardCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected values follow from the formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375,
    // and Smooth at 0.25 is 0.25^2 * (3 - 2 * 0.25) = 0.15625. The Back and Elastic curves may
    // leave the range from 0 to 1.
    for (const auto [ease, t, expected] : {Case{Ease::InSine, 0.5f, 0.29289f},
                                           {Ease::OutSine, 0.5f, 0.70711f},
                                           {Ease::InOutSine, 0.25f, 0.14645f},
                                           {Ease::OutQuad, 0.5f, 0.75f},
                                           {Ease::InCubic, 0.5f, 0.125f},
                                           {Ease::InOutCubic, 0.75f, 0.9375f},
                                           {Ease::OutBack, 0.5f, 1.0877f},
                                           {Ease::InBack, 0.5f, -0.0877f},
                                           {Ease::InOutBack, 0.25f, -0.09968f},
                                           {Ease::OutBounce, 0.5f, 0.76563f},
                                           {Ease::OutElastic, 0.5f, 1.01563f},
                                           {Ease::Smooth, 0.25f, 0.15625f}})
        EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << int(ease);
}

TEST(SmoothDamping, ArrivesWithoutOvershootAndKeepsToItsSpeedLimit) {
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const float next = SmoothDamp(position, 10, velocity, 0.1f, 5, 1.0f / 60);
        // Each step may neither turn back, pass the goal nor exceed 5 units a second. At that
        // speed 10 units take at least 2 seconds, and the loop allows 4.
        ASSERT_TRUE(next >= position && next <= 10 && (next - position) * 60 <= 5) << frame;
        position = next;
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

class Motion : public EngineTest {
protected:
    Object& object = Object::Create("object");
    Animator& animator = object.Add<Animator>();
    std::vector<std::string> calls;

    Action Note(const char* call) {
        // Owned by the application, not by the object, so a call that goes missing was dropped
        // with its tween and not with its callback's owner.
        return {app, [this, call] { calls.emplace_back(call); }};
    }
};

TEST_F(Motion, ATweenStartsFromWhereItsDelayFindsTheObjectAndEndsOnItsGoal) {
    animator.Animate().MoveLocalX(10, 1).SetDelay(0.5f).OnComplete(Note("done"));
    object.SetLocalPosition({2, 3, 4});
    RunSeconds(1);
    // Half a second after the delay the tween is halfway from 2 to 10, at 6. Had it taken its
    // start when it was created, x would be 5.
    EXPECT_NEAR(object.LocalPosition().x, 6, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(10, 3, 4));
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(Motion, CancellingTakesTiedCallsOnlyAndADeadOwnerTakesItsTweens) {
    Object& owner = Object::Create("owner");
    Object& other = Object::Create("other");
    Tweener(owner, other).Call(0.1f, Note("orphan"));
    animator.Animate().Call(0.1f, Note("tied"));
    animator.After(0.1f, Note("untied"));
    animator.After(0.1f, Note("unscaled")).IgnoreTimeScale();
    // Takes "tied", which was made through Animate(), but not the calls made through After().
    // "orphan" goes with its destroyed owner, although its target lives on.
    CancelTweens(object);
    owner.Destroy();
    Time().timeScale = 0;
    // With scaled time at a standstill only "unscaled" can fire. "untied" waits until the scale is
    // 1 again, which fixes the order checked below.
    RunSeconds(1);
    Time().timeScale = 1;
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("unscaled", "untied"));
}

TEST_F(Motion, AStateRaisesItsEventsLeadsOnAndReportsItsExit) {
    animator.AddState("Open")
        .Scale(object, {{0, 0.5f}, {0.5f, 1}})
        .At(0, Note("first"))
        .At(0.5f, Note("last"))
        .Then("Idle");
    animator.FindState("Open")->onExit.Add(Note("exit"));
    animator.AddState("Idle").At(0.25f, Note("tick")).Loop();

    animator.Play("Open");
    // Play applies the first key at once, before a frame has run.
    EXPECT_EQ(object.LocalScale().x, 0.5f);
    RunSeconds(1.1f);
    EXPECT_EQ(object.LocalScale().x, 1);
    // "Open" ends at 0.5 seconds, the time of its last key, and still raises the event placed
    // there before its exit. The 0.6 seconds left hold two rounds of the 0.25 second loop, hence
    // two ticks.
    EXPECT_THAT(calls, ElementsAre("first", "last", "exit", "tick", "tick"));
}

TEST_F(Motion, AnAnimatorRestartsItsDefaultStateUnlessAnotherWasAskedFor) {
    animator.AddState("Show").Scale(object, {{0, 0}, {1, 1}});
    animator.AddState("Other").Scale(object, {{0, 5}});
    animator.defaultState = "Show";
    animator.Play("Other");
    object.SetActive(false);
    object.SetActive(true);
    // Switching the object off forgets "Other", which was asked for before. A Play while the
    // object is off does count and wins over the default state, as the scale of 5 shows.
    EXPECT_TRUE(animator.IsInState("Show"));

    object.SetActive(false);
    animator.Play("Other");
    object.SetActive(true);
    EXPECT_EQ(object.LocalScale().x, 5);
}

}  // namespace
}  // namespace engine
