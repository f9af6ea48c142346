#include "../engine/ui/UiTest.h"
#include "engine/ui/InputField.h"
#include "qa/replay/ReadReplayInputs.h"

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
    void Play(const std::string& macro) { player.StartReadingFile(std::string(kResolution) + macro); }

    ReadReplayInputs& player = stage.Add<ReadReplayInputs>();
    std::vector<bool> heard;
};

TEST_F(PlayerTest, TapsWithoutWaitsPlayAtOnceAndTheEndIsToldLast) {
    Play("Tap 100 100\nTap 100 100\n");
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(player.IsReading());
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(PlayerTest, WaitsInGameTimeAndScalesFromTheRecordingScreen) {
    player.StartReadingFile("Resolution 2160 x 3840 @ 60Hz\nWait 0.5\nTap 300 300\n");
    RunSeconds(0.4f);
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(clicks, 1);  // (150, 150) on this screen, inside the button
}

TEST_F(PlayerTest, ALoopRepeatsItsBodyAndAnInstantRunYieldsEachFrame) {
    Play("While 2\nTap 100 100\nEnd\n");
    EXPECT_EQ(clicks, 3);
    Play("While 1000\nTap 100 100\nEnd\n");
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
    Play("Tap 1000 1800\nField dropped\n");
    EXPECT_EQ(field.GetText(), "hello world\nagain");
}

TEST_F(PlayerTest, AStopDropsTheWaitThatWasPending) {
    Play("Wait 0.2\nTap 100 100\n");
    player.StopReadingFile();
    RunSeconds(0.5f);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
