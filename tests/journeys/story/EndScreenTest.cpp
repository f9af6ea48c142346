/*
 * Plays one level to its end screen, then taps reward, reward, ad reward and menu with no wait
 * between them, and compares the save with the one from before the taps.
 */
#include "journeys/story/StoryJourney.h"

namespace {

class EndScreen : public StoryJourney {};

/// Quick fingers on the end screen: the reward once, and only the first way on.
TEST_F(EndScreen, PaysOnceAndTakesOnlyTheFirstWayOn) {
    const auto levels = AllLevels();
    // The level must have a successor in the same book, which makes onward + 1 valid below, and
    // must not be the very first one.
    const auto onward = std::ranges::find_if(levels, [](const Level& level) {
        return level.room.autoNextLevel && !level.isLastOfBook && level.levelsBefore > 0;
    });
    ASSERT_NE(onward, levels.end()) << "a level that leads straight on";
    room_ = onward->room;
    StartAtMenu(ReturningPlayer(int(onward->levelsBefore)));
    Tap("playButton");
    WaitForScene(room_.id);
    WaitForPlay();
    PlaceEveryPiece();
    ReadTheDialogs();
    const SaveManager::Data before = Saved();

    Game().Tap(CenterOf("rewardButton"));
    Game().Tap(CenterOf("rewardButton"));
    Game().Tap(CenterOf("adsRewardButton"));
    Game().Tap(CenterOf("menuButton"));
    WaitForScene("Main");
    Wait(5);
    EXPECT_FALSE(HasScene((onward + 1)->room.id)) << "the way home was taken first";
    EXPECT_EQ(Saved().gold, before.gold + 50);
    EXPECT_EQ(Saved().energy, before.energy) << "no next level was entered";
}

}  // namespace
