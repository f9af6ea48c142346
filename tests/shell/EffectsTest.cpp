/*
 * Runs small interface effects and pointer checks frame by frame on a test stage, then checks date
 * and hour requirements without one. The effect tests advance time with RunSeconds or RunFrames
 * and read the object's state between steps, so the exact durations are part of what they check.
 */
#include "engine/ui/UiTest.h"
#include "shell/effects/FeedbackEffects.h"
#include "shell/effects/HorizontalScrollToTarget.h"
#include "shell/effects/NotifyEffect.h"
#include "shell/pointer/CheckInputUI.h"
#include "shell/pointer/DebounceWrapper.h"
#include "shell/pointer/DetectButtonLongPress.h"
#include "shell/utility/Requirement.h"

namespace {

using Effects = UiTest;
using PointerChecks = UiTest;

// The content is 3000 wide in a view of 1000, which leaves 2000 to scroll. Centring x = 1500 needs
// an offset of 1000, or 0.5; 2700 would need 2200 and stops at 1, and 300 would need -200 and
// stops at 0.
TEST_F(Effects, ScrollingCentresTheLastItemAskedForAsFarAsTheStripAllows) {
    auto& scroller = root.Add<HorizontalScrollToTarget>();
    engine::Build([&] {
        scroller.scrollRect = ui::AddScrollView(root, "strip", ui::kHorizontal);
        scroller.horizontalScrollbar = root.AddChild("bar").Add<ui::Scrollbar>();
        scroller.scrollRect->horizontalScrollbar = scroller.horizontalScrollbar;
    });
    ui::ScrollView& view = *scroller.scrollRect;
    view.Rectangle().Place({0, 0}, {0, 0}, {1000, 300});
    view.content->SetSize(ui::kHorizontal, 3000);
    const auto itemAt = [&](float x) -> ui::RectTransform& {
        return ui::RectOf(AddBox(view.content->GetObject(), {x, 0}, {1, 1}));
    };

    for (const auto& [x, expected] : {std::pair{1500.0f, 0.5f}, {2700, 1}, {300, 0}}) {
        // This scroll is still under way when the next call comes, and must not win over it.
        scroller.ScrollTo(itemAt(2000));
        scroller.ScrollTo(itemAt(x));
        RunSeconds(0.3f);
        // The box is 1 wide, which can shift the result by at most 0.0005, inside the tolerance.
        EXPECT_NEAR(view.NormalizedPosition(ui::kHorizontal), expected, 1e-3) << x;
    }
}

// The second cross starts at 1.5 s. At 3.4 s it must still show, although the first one's two
// seconds ran out at 2 s, and at 3.6 s its own have passed.
TEST_F(Effects, ASecondCrossStaysForItsOwnTwoSeconds) {
    auto& effect = stage.Add<CrossEffectController>();
    effect.rb2D = stage.AddChild("cross").Add<engine::RigidBody>();
    effect.Activate({0, 0});
    RunSeconds(1.5f);
    effect.Activate({5, 5});
    RunSeconds(0.4f);
    // The cross started at height 5 and has risen by more than half a unit in 0.4 s.
    EXPECT_GT(effect.rb2D->GetObject().Position().y, 5.5f);
    RunSeconds(1.5f);
    EXPECT_TRUE(effect.rb2D->GetObject().ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(effect.rb2D->GetObject().ActiveSelf());
}

TEST_F(Effects, TheWiggleRunsFiveTimesAndLeavesItsObjectAsItWas) {
    engine::Object& badge = stage.AddChild("badge");
    // A scale other than 1 shows that the effect restores the scale it found, not a default.
    badge.SetLocalScale(2);
    badge.Add<NotifyEffect>();
    int wiggles = 0;
    bool wasTurned = false;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        RunFrames();
        const bool isTurned = badge.LocalRotation() > 40;
        // Counts only the frame on which the turn first passes 40, so a wiggle lasting several
        // frames counts once.
        if (isTurned && !wasTurned) ++wiggles;
        wasTurned = isTurned;
    }
    EXPECT_EQ(wiggles, 5);
    EXPECT_EQ(badge.LocalRotation(), 0);
    EXPECT_EQ(badge.LocalScale(), Vec2(2));
}

TEST_F(PointerChecks, OnlyTheTopmostMarkerCounts) {
    AddBox(root, {0, 0}, {400, 400}).Add<RaycastDetector>().id = "bag";
    AddBox(root, {200, 0}, {200, 400}).Add<RaycastDetector>().id = "bar";
    // This box has no marker and covers both marked ones, yet the points at 100 and 300 still
    // count as marked; at 500 it is the only box.
    AddBox(root, {0, 0}, {600, 400});
    struct Case {
        float x;
        bool isUi, isMarked, isBag;
    };
    for (const auto [x, isUi, isMarked, isBag] : {Case{100, true, true, true},
                                                  {300, true, true, false},
                                                  {500, true, false, false},
                                                  {700, false, false, false}}) {
        // Puts the pointer in place for the checks that take no position.
        Tap({x, 100});
        EXPECT_EQ(Detection::IsPointerOverUIObject(), isUi) << x;
        EXPECT_EQ(CheckInputUI::IsMouseOverUIWithIgnore({x, 100}), isMarked) << x;
        // A single space as the id accepts any marker, while "bag" accepts only the topmost marker
        // with that id, so x = 300 fails because bar lies over it.
        EXPECT_EQ(CheckInputUI::IsMouseOverUserInterfaceWithIgnore(" "), isMarked) << x;
        EXPECT_EQ(CheckInputUI::IsMouseOverUserInterfaceWithIgnore("bag"), isBag) << x;
    }
}

TEST_F(PointerChecks, ALongPressRepeatsUntilReleaseEvenOffTheButton) {
    auto& press = AddBox(root, {0, 0}, {200, 200}).Add<DetectButtonLongPress>();
    std::string heard;
    press.onLongPressDo.Add(app, [&] { heard += '.'; });
    press.afterLongPressDo.Add(app, [&] { heard += '!'; });
    Down({100, 100});
    // The pointer leaves the 200-wide button while held down, and the repeats must go on.
    Move({500, 100});
    RunSeconds(1.33f);
    Up();
    RunSeconds(1);
    // Four repeats fit in 1.33 s, and the release adds one closing call. The extra second after it
    // shows that nothing repeats any more.
    EXPECT_EQ(heard, "....!");
}

TEST_F(PointerChecks, ADebounceRunsOutWhileItsOwnerIsHidden) {
    DebounceWrapper debounce(canvas, 1);
    EXPECT_TRUE(debounce.ExecuteDebounced());
    root.SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(debounce.ExecuteDebounced());
    RunSeconds(0.7f);
    EXPECT_TRUE(debounce.ExecuteDebounced());
}

TEST(Requirements, DateWindowsIncludeBothEndsAndHourRangesOnlyTheirStart) {
    struct Case {
        // Written as day, month, day, month: {10, 3, 20, 5} is 10 March to 20 May. 30 April passes
        // although 30 is above 20, so day and month are compared together. A window that ends
        // before it starts doesn't wrap over the new year.
        Requirement::Date window;
        int month, day;
        bool passes;
    };
    for (const auto [window, month, day, passes] : {Case{{10, 3, 20, 5}, 3, 10, true},
                                                    {{10, 3, 20, 5}, 3, 9, false},
                                                    {{10, 3, 20, 5}, 4, 30, true},
                                                    {{10, 3, 20, 5}, 5, 20, true},
                                                    {{10, 3, 20, 5}, 5, 21, false},
                                                    {{20, 12, 5, 1}, 12, 25, false}}) {
        // The default requirement in front carries no condition and must not change the answer.
        const Requirement requirements[] = {{}, {Requirement::RequirementType::DateCheck, window}};
        EXPECT_EQ(Requirement::RequirementCheck(requirements, {2030, month, day}), passes) << month << "/" << day;
    }
    const engine::IVec2 hours[] = {{8, 12}, {18, 20}};
    // The minute is 59 throughout and plays no part: 8:59 is inside 8 to 12, and 12:59 is outside.
    for (const auto& [hour, passes] : {std::pair{7, false}, {8, true}, {12, false}, {19, true}})
        EXPECT_EQ(TimeRange::CheckTime(hours, {2030, 1, 1, hour, 59}), passes) << hour;
}

}  // namespace
