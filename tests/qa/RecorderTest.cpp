/*
 * Feeds touches to the macro recorder and compares the lines that it writes. The fixture provides
 * its own device, file system and clock before it starts the recording, then runs past the
 * recorder's delay; each test makes its gestures and reads the macro from the holder. A tap, swipe
 * or pinch is written as a Wait line and then the action, which is why the tests look at odd
 * indexes.
 */
#include "../engine/ui/UiTest.h"
#include "engine/core/Strings.h"
#include "engine/ui/InputField.h"
#include "platform/desktop/DiskFolder.h"
#include "playtest/ControlledClock.h"
#include "playtest/ControlledDevice.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/WriteReplayInputs.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Velomark::VeloFramework::ReplayInputsSystem;
using testing::ElementsAre;
using testing::StartsWith;

/// The recorder on a bare screen, fed with touches frame by frame.
class RecorderTest : public UiTest {
protected:
    RecorderTest() {
        app.AllPorts().Provide<engine::Device>(std::make_shared<playtest::ControlledDevice>(playtest::Options{}));
        app.AllPorts().Provide<engine::FileSystem>(std::make_shared<platform::DiskFolder>(folder.Path()));
        app.AllPorts().Provide<engine::Clock>(
            std::make_shared<playtest::ControlledClock>(engine::DateTime(2030, 1, 1), engine::TimeSpan{}));
        recorder.StartRecording();
        RunSeconds(1.1f);  // the recorder starts a second after it is asked
    }
    /// The macro's lines after the Resolution line, the empty last one left out.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines = engine::Split(holder.GetReplayAsString(), '\n');
        EXPECT_EQ(lines.back(), "");
        lines.pop_back();
        // With no lines left there is no Resolution line to check or remove, and the result stays
        // empty.
        if (!lines.empty()) {
            EXPECT_EQ(lines.front(), "Resolution 1080 x 1920 @ 60Hz");
            lines.erase(lines.begin());
        }
        return lines;
    }
    // Both fingers are down before either moves, and both have moved before either lifts, so the
    // two paths belong to one gesture.
    void TwoFingers(Vec2 zeroFrom, Vec2 zeroTo, Vec2 oneFrom, Vec2 oneTo) {
        Down(zeroFrom, 0);
        Down(oneFrom, 1);
        Move(zeroTo, 0);
        Move(oneTo, 1);
        Up(0);
        Up(1);
    }

    TemporaryFolder folder;
    WriteReplayInputs& recorder = stage.Add<WriteReplayInputs>();
    SaveReplayInputs& holder = stage.Add<SaveReplayInputs>();
};

TEST_F(RecorderTest, WritesATapWithTheWaitThatLedToIt) {
    RunSeconds(2.5f);
    Tap({540, 960});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_THAT(lines[0], StartsWith("Wait "));
    // The 2.633 s are the 2.5 s run here, the 0.1 s that the fixture ran past the one-second
    // delay, and two frames of a sixtieth each.
    EXPECT_NEAR(std::stof(lines[0].substr(5)), 2.5 + 0.1 + 2.0 / 60, 0.02);  // and the rest of the notice's frames
    EXPECT_EQ(lines[1], "Tap 540 960");
}

TEST_F(RecorderTest, TellsASwipeFromATapByTheChangeOfDistanceFromTheCorner) {
    // The start lies 500 px from the corner. The ends lie at 550, about 516 and 550.8 px, changes
    // of 50, 16 and 50.8, and just the last is more than a tap allows. A tap is written at the
    // point where the finger lifts.
    Drag({300, 400}, {330, 440});                              // 50 px further from the corner
    Drag({300, 400}, {400, 400 - 100.0f * 300 / 400 + 0.5f});  // 100 px away, but as far from the corner
    Drag({300, 400}, {330, 441});                              // 50.8 px further
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "Tap 330 440");
    EXPECT_THAT(lines[3], StartsWith("Tap 400 "));
    EXPECT_EQ(lines[5], "Swipe 300 400 330 441");
}

TEST_F(RecorderTest, APinchNeedsBothFingersToMove) {
    // The second finger moves by (5, 5), too little to count, and the whole gesture is dropped:
    // the first finger's path is not written as a swipe either.
    TwoFingers({100, 100}, {150, 150}, {900, 900}, {905, 905});  // only one finger moved
    EXPECT_THAT(Lines(), ElementsAre());
    TwoFingers({100, 100}, {150, 150}, {900, 900}, {800, 800});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Pinch 100 100 150 150 900 900 800 800");
}

TEST_F(RecorderTest, ThreeFingersAndCancelledTouchesWriteNothing) {
    Down({100, 100}, 0);
    Down({500, 500}, 1);
    Down({900, 900}, 2);
    // Lifting one finger after another leaves two and then one on the screen, and these must not
    // pass for a pinch or a tap.
    Up(0);
    Up(1);
    Up(2);
    Down({100, 100}, 0);
    engine::Input().CancelTouches();
    RunFrames(2);
    EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(RecorderTest, WritesWhatIsTypedIntoAFieldThatARecordedTapOpened) {
    auto& well = AddBox(root, {400, 400}, {400, 120}, "field");
    auto& field = ui::MakeInputField(well, {10, 10, 10, 10});
    Tap({500, 450});
    field.SetText("a\nb");
    // The end of the edit writes the Field line. It has no Wait of its own, so the tap and the
    // text make three lines.
    field.EndEditing();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Tap 500 450");
    EXPECT_EQ(lines[2], "Field a\\nb");
}

TEST_F(RecorderTest, StopsAndKeepsTheMacro) {
    Tap({10, 10});
    recorder.StopRecording();
    Tap({20, 20});
    // The two lines are the Wait and the Tap of the first touch; the one made after the stop adds
    // nothing.
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(recorder.GetActualTimer(), "0:00");
}

}  // namespace
