#include "journeys/lessons/LessonJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A new install, played by touch: the guide hand, the hint lesson, the energy and play tips, every level of the
/// first book, and the lesson of the book menu at its end.
TEST_F(LessonJourney, LeadANewPlayerThroughTheFirstBook) {
    StartNewInstall();
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
    WaitFor("handObject");
    EXPECT_EQ(Find("handObject").id, "") << "the guide hand carries no piece";
    PlayFirstLevel();
    EXPECT_TRUE(Saved().tutorialLevelHand);
    EXPECT_TRUE(Saved().tutorialLevelShowHintFTUE);

    WaitForTip("energyTip");
    ExpectTipOn("energyTip", "energyUI");
    EXPECT_THAT(OnboardingEvents(), ElementsAre("EnergyTip_Shown"));
    FollowTip("energyTip");
    WaitForTip("playTip");
    ExpectTipOn("playTip", "playUI");
    EXPECT_THAT(OnboardingEvents(), ElementsAre("EnergyTip_Shown", "PlayTip_Shown"));
    FollowTip("playTip");
    EXPECT_THAT(OnboardingEvents(), ElementsAre("EnergyTip_Shown", "PlayTip_Shown", "Energy_Done"));

    const auto levels = AllLevels();
    for (size_t level = 1; level < levels.size() && levels[level].bookIndex == 0; ++level) {
        WaitForTransition();
        if (!HasScene(levels[level].room.id)) Tap("playButton");
        PlayLevel(levels[level].room.id);
    }
    WaitForScene("Main");
    WaitForTip("bookTip");
    ExpectTipOn("bookTip", "simpleScrollSnap/" + levels.front().bookGuid);
    FollowTip("bookTip");
    WaitForTip("pageTip");
    ExpectTipOn("pageTip", "bookLevels/page/button");
    FollowTip("pageTip");
    WaitFor("gameModeSelector");
    EXPECT_TRUE(Saved().tutorialBook);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
