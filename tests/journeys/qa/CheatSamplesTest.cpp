/*
 * Loads the cheat samples scene over the menu, lists the cheats and runs one sample, then reads
 * the outcome from the scene's texts and the error log.
 */
#include "support/Journey.h"

namespace {

using CheatSamplesTest = Journey;

TEST_F(CheatSamplesTest, TheTestersSampleListsTheCheatsAndRunsOneTwiceThroughTheRegistry) {
    StartAtMenu();
    Game().LoadScene("CheatSamplesDemo");
    WaitFor("listCheatsButton");
    EXPECT_EQ(TextOf("listedPill"), "Nothing listed yet");
    Tap("listCheatsButton");
    EXPECT_EQ(TextOf("listedPill"), "16 cheats listed");
    EXPECT_TRUE(TakeErrors().empty()) << "the scene holds the exported listing, so nothing is logged";

    Tap("runSampleButton");
    Wait(0.2);
    // The sample reports through the error log, so its two lines are expected there, in this
    // order. TakeErrors above had to come before the tap.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"AAA with parameters int: 130, string: Hola prro",
                                                      "AAA with parameters int: 214341, string: Tobug prro"}));
    EXPECT_THAT(TextOf("sampleLog/lines"), testing::HasSubstr("214341, string: Tobug prro"));
    EXPECT_TRUE(BrokenTexts().empty()) << BrokenTexts().front();
}

}  // namespace
