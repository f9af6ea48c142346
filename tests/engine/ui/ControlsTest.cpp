/*
 * Drives toggles, toggle groups and sliders with simulated touches and records what their
 * listeners hear. Each test compares that record with the visible state, so a change that is shown
 * but not reported, or reported twice, fails.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"

namespace ui {
namespace {

using testing::ElementsAre;
using Controls = UiTest;

TEST_F(Controls, AToggleShowsAndReportsEachChange) {
    auto& toggle = AddBox(root, {0, 0}, {200, 200}).Add<Toggle>();
    toggle.checkmark = AddBox(toggle.GetObject(), {50, 50}, {100, 100});
    std::vector<bool> reported;
    toggle.onValueChanged.Add(app, [&](bool on) { reported.push_back(on); });

    // Turns it on silently, so the first tap turns it off and reports false. The later SetOn(true)
    // finds it already on and reports nothing.
    toggle.SetOnWithoutNotify(true);
    Tap({100, 100});
    EXPECT_FALSE(toggle.checkmark->ActiveSelf());
    Tap({100, 100});
    toggle.SetOn(true);
    EXPECT_TRUE(toggle.checkmark->ActiveSelf());
    EXPECT_THAT(reported, ElementsAre(false, true));
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    auto& group = root.Add<ToggleGroup>();
    auto& first = AddBox(root, {0, 0}, {200, 200}).Add<Toggle>();
    auto& second = AddBox(root, {300, 0}, {200, 200}).Add<Toggle>();
    first.JoinGroup(group);
    second.JoinGroup(group);

    Tap({100, 100});
    Tap({400, 100});
    // Tapping the toggle that is already on leaves it on, until allowSwitchOff is set below.
    Tap({400, 100});
    EXPECT_FALSE(first.IsOn());
    EXPECT_EQ(group.ActiveToggle(), &second);

    group.allowSwitchOff = true;
    Tap({400, 100});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(Controls, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
    auto& slider = AddBox(root, {100, 100}, {650, 100}).Add<Slider>();
    slider.fillRect = AddRect(slider.GetObject(), "fill").Stretch();
    slider.handleRect = AddRect(slider.GetObject(), "handle");
    // The track is 650 wide for 65 steps, so a step is 10 pixels: 222 lies 12.2 steps in, snaps to
    // 12 and puts the handle at 220.
    slider.maxValue = 65;
    slider.wholeNumbers = true;
    std::vector<float> reported;
    slider.onValueChanged.Add(app, [&](float value) { reported.push_back(value); });

    Down({222, 150});
    EXPECT_THAT(slider.fillRect->ScreenRect(), Spans(100, 100, 220, 200));
    EXPECT_THAT(slider.handleRect->WorldCenter(), IsNear(220, 150));
    // 224 still rounds to 12 and is not reported, 229 gives 13, and the last two are held to 65
    // and 0. The finger is above the slider by then, yet the drag goes on.
    for (float x : {224.0f, 229.0f, 1000.0f, 0.0f}) Move({x, 400});
    Up();
    slider.interactable = false;
    Tap({400, 150});
    EXPECT_THAT(reported, ElementsAre(12, 13, 65, 0));
}

}  // namespace
}  // namespace ui
