/*
 * Plays macros on a small stage and watches what comes out: clicks, text in a field, virtual
 * touches, drag ends, the camera's size and the log. A macro begins with its resolution line, and
 * its waits and pinches take game time, so the tests run frames or seconds between checks. The
 * fixture notes the reading event in order, true when a macro starts and false when it ends.
 */
#include "../engine/ui/UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/VirtualTouch.h"

namespace {

using namespace Velomark::VeloFramework::ReplayInputsSystem;
using testing::ElementsAre;

constexpr const char* kResolution = "Resolution 1080 x 1920 @ 60Hz\n";

/// The player on a bare screen with one button at the bottom left.
class PlayerTest : public UiTest {
protected:
    PlayerTest() {
        AddButton(root, {0, 0});
        ReadReplayInputs::OnReading->Add(app, [this](bool reading) { heard.push_back(reading); });
    }
    // The resolution put in front is that of the test screen, so points in a macro played this way
    // are not scaled.
    void Play(const std::string& macro) { player.StartReadingFile(std::string(kResolution) + macro); }

    // Members are made before the constructor's body runs, so the player and the list both exist
    // when the listener is added.
    ReadReplayInputs& player = stage.Add<ReadReplayInputs>();
    std::vector<bool> heard;
};

TEST_F(PlayerTest, TapsWithoutWaitsPlayAtOnceAndTheEndIsToldLast) {
    // No frame is run here: both clicks and the end event must come from within this call.
    Play("Tap 100 100\nTap 100 100\n");
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(player.IsReading());
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(PlayerTest, WaitsInGameTimeAndScalesFromTheRecordingScreen) {
    player.StartReadingFile("Resolution 2160 x 3840 @ 60Hz\nWait 0.5\nTap 300 300\n");
    // The checks fall at 0.4 s, inside the wait of 0.5 s, and at 0.6 s, past it.
    RunSeconds(0.4f);
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(clicks, 1);  // (150, 150) on this screen, inside the button
}

TEST_F(PlayerTest, AWaitThatIsNoTimeOrTooLongIsHeldToTheLongestWait) {
    struct Case {
        const char* wait;
        int clicksAfterASecond;
    };
    // NaN and -3 let the tap through within the second; 1e10 and Infinity still hold it back.
    for (auto [wait, expected] : {Case{"NaN", 1}, {"-3", 1}, {"1e10", 0}, {"Infinity", 0}}) {
        const int before = clicks;
        Play(std::string("Wait ") + wait + "\nTap 100 100\n");
        RunSeconds(1);
        EXPECT_EQ(clicks - before, expected) << "Wait " << wait;
        // Ends a wait that is still pending, so that the next case begins with a player at rest.
        player.StopReadingFile();
    }
}

TEST_F(PlayerTest, ALoopRepeatsItsBodyAndAnInstantRunYieldsEachFrame) {
    Play("While 2\nTap 100 100\nEnd\n");
    EXPECT_EQ(clicks, 3);
    Play("While 1000\nTap 100 100\nEnd\n");
    // The loop makes 1 + 1000 clicks. The call itself may play no more than one frame's share of
    // them, and 20 frames must be enough for the rest.
    EXPECT_LE(clicks, 3 + ReadReplayInputs::kInstantActionsPerFrame);  // the rest waits for the next frames
    RunFrames(20);
    EXPECT_EQ(clicks, 3 + 1001);
    EXPECT_FALSE(player.IsReading());
}

TEST_F(PlayerTest, FillsTheFieldThatAPlayedTapSelected) {
    auto& well = AddBox(root, {400, 400}, {400, 120}, "field");
    auto& field = ui::MakeInputField(well, {10, 10, 10, 10});
    Play("Tap 500 450\nField hello world\\nagain\n");
    EXPECT_EQ(field.GetText(), "hello world\nagain");
    // This tap hits no field, so nothing is selected any more and the text that follows it has
    // nowhere to go.
    Play("Tap 1000 1800\nField dropped\n");
    EXPECT_EQ(field.GetText(), "hello world\nagain");
}

/// Notes where the drags that reach it end.
struct DragEnds : engine::Component, ui::DragHandler {
    std::vector<engine::Vec2> ends;
    void OnEndDrag(const ui::PointerEvent& event) override { ends.push_back(event.position); }
};

TEST_F(PlayerTest, APinchMovesTwoFingersSideBySideAndLiftsBoth) {
    auto& left = AddBox(root, {200, 800}, {200, 200}, "left").Add<DragEnds>();
    auto& right = AddBox(root, {700, 800}, {200, 200}, "right").Add<DragEnds>();
    // The points come as start and end of the first finger, then of the second: one goes from x
    // 300 to 100, the other from 800 to 1000.
    Play("Pinch 300 900 100 900 800 900 1000 900\n");
    RunFrames(2);
    EXPECT_EQ(*VirtualTouch::touchCount, 2);
    EXPECT_THAT(heard, ElementsAre(true));
    RunSeconds(1.1f);
    EXPECT_EQ(*VirtualTouch::touchCount, 0);
    EXPECT_THAT(heard, ElementsAre(true, false)) << "the macro goes on once both fingers are up";
    ASSERT_EQ(left.ends.size(), 1u) << "each finger keeps its own drag";
    ASSERT_EQ(right.ends.size(), 1u);
    EXPECT_LT(left.ends[0].x, 150);
    EXPECT_GT(right.ends[0].x, 950);
    for (int finger : {0, 1}) {
        EXPECT_EQ(VirtualTouch::GetTouch(finger).phase, engine::TouchPhase::Ended);
        EXPECT_EQ(VirtualTouch::GetTouch(finger).radius, 1) << "a lifted finger is left with the radius of one";
    }
}

TEST_F(PlayerTest, TheCameraFollowsAPlayedPinchAndNoFingersOnceTheMacroIsStopped) {
    auto& camera = stage.AddChild("camera").Add<engine::Camera>();
    stage.Add<PanZoom>();
    Play("Pinch 400 900 100 900 600 900 1000 900\nPinch 400 900 100 900 600 900 1000 900\n");
    RunFrames(10);
    const float pinched = camera.orthographicSize;
    EXPECT_LT(pinched, 5) << "fingers that part zoom in";
    player.StopReadingFile();
    // Two touches are still counted after the stop, so an unchanged size below means that the
    // camera ignores them, not that they are gone.
    ASSERT_EQ(*VirtualTouch::touchCount, 2);
    RunFrames(10);  // the fingers go on to their ends, unread
    EXPECT_EQ(camera.orthographicSize, pinched);
}

TEST_F(PlayerTest, ALongLineThatCannotBePlayedIsLoggedInPart) {
    std::vector<std::string> lines;
    engine::log::Listen(app, [&lines](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
    const std::string word(100'000, 'w');
    for (const std::string& line : {word + " 1 2", "Tap " + word + " 1", "Wait " + word}) {
        // Emptied for each case, so that a line logged for an earlier one cannot satisfy the
        // check.
        lines.clear();
        Play(line + "\n");
        RunFrames(2);
        EXPECT_FALSE(player.IsReading());
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(std::string(900, 'w') + "… ("))) << line.substr(0, 12);
        for (const std::string& logged : lines) EXPECT_LT(logged.size(), 1100u) << line.substr(0, 12);
    }
}

TEST_F(PlayerTest, AStopDropsTheWaitThatWasPending) {
    Play("Wait 0.2\nTap 100 100\n");
    // The stop falls inside the wait of 0.2 s. The half second run afterwards is longer than that,
    // so a wait left alive would show as a click.
    player.StopReadingFile();
    RunSeconds(0.5f);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
