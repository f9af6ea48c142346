#include "journeys/story/StoryJourney.h"

namespace {

class SupportAd : public StoryJourney {};

/// The gold offer comes every two minutes of a level; one that runs out while the offer is still up starts afresh.
TEST_F(SupportAd, AnIntervalThatEndsUnderTheOfferBeginsAgainWhenItCloses) {
    auto save = ReturningPlayer(1);
    save.adsReady = true;
    StartAtMenu(save);
    Tap("playButton");
    WaitForTransition();
    Wait(119);
    EXPECT_FALSE(Has("adGold"));
    Wait(2);
    ASSERT_TRUE(Has("adGold"));

    Wait(125);  // a second interval runs out while the first offer is up
    Tap("adGold/closeButton");
    WaitUntilGone("adGold");
    Wait(110);
    EXPECT_FALSE(Has("adGold")) << "no offer right after the first";
    Wait(12);
    EXPECT_TRUE(Has("adGold"));
}

}  // namespace
