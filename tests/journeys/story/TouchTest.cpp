/*
 * Plays a level with simulated fingers on three screen shapes and checks where pieces, the room
 * and the tries end up. SetUp brings the game from the menu into a level that is ready for play,
 * so a test can pick from the pouch at once. Finger 0 holds and drags; finger 1 joins it for a
 * button press or a zoom. After a release the tests wait for the piece to fly or settle before
 * they look.
 */
#include "journeys/story/StoryJourney.h"

namespace {

using engine::Vec2;

/// The room under a finger, on the screens of a phone, a tall phone and a tablet.
class Touch : public StoryJourney, public testing::WithParamInterface<engine::ScreenInfo> {
protected:
    void SetUp() override {
        options.screen = GetParam();
        // Index 1 is the second level of the catalogue, the one the play button leads this player
        // to. It has to be known before its scene can be awaited.
        room_ = AllLevels().at(1).room;
        StartAtMenu(ReturningPlayer(1));
        Tap("playButton");
        WaitForScene(room_.id);
        WaitForPlay();
    }

    /// A place of the room that no piece takes: high up on the screen, over the sky beside the room.
    Vec2 Nowhere() const { return {options.screen.width * 0.08f, options.screen.height * 0.8f}; }
    engine::Rect SomePlace() const { return *Find("layout/room").rect; }
    // A mark counts only when it is all but opaque, so one that is still fading no longer counts,
    // nor does one without an alpha.
    int TriesLeft() const {
        int left = 0;
        for (const ScreenObject& mark : FindAll("tries/marks/try")) left += mark.alpha.value_or(0) > 0.99f;
        return left;
    }
};

TEST_P(Touch, AMissFloatsHighUpFliesBackLowDownAndCanBePickedUpAgain) {
    const ScreenObject listing = PouchListings().front();
    PickUp(listing.rect->Center());
    Lift();
    Wait(1.6);
    EXPECT_TRUE(Find("pouch/" + listing.id + "/furnitureImage").alpha.value_or(0) > 0) << "back in the pouch";
    EXPECT_FALSE(Has("Float_" + listing.id));

    PickUp(listing.rect->Center());
    CarryTo(Nowhere());
    Lift();
    Wait(0.5);
    ASSERT_TRUE(Has("Float_" + listing.id)) << "floating where it was left";
    EXPECT_FALSE(Has("pouch/" + listing.id + "/furnitureImage")) << "its place in the pouch stays empty";
    EXPECT_TRUE(Saved().bookData[0].levelData.back().placedID.empty());

    // A bare press instead of PickUp, whose upward drag would hide whether the touch alone is
    // enough. It sets finger_, so that DropOnItsPlace can carry on from there.
    Game().Down(0, finger_ = CenterOf("Float_" + listing.id));
    EXPECT_EQ(Find("decorateHand").id, listing.id) << "a touch picks a floating piece up again, without a drag";
    DropOnItsPlace();
    EXPECT_EQ(Saved().bookData[0].levelData.back().placedID.size(), 1u);
}

TEST_P(Touch, AHoldWhoseFingerLeftUnderTheSettingsEndsWithThePieceBackInThePouch) {
    const ScreenObject listing = PouchListings().front();
    PickUp(listing.rect->Center());
    // Finger 1 opens the settings while finger 0 still holds the piece, so the lift that follows
    // happens under the pop-up.
    Game().Down(1, CenterOf("settingButton"));
    Game().Up(1);
    WaitFor("settingsPopUp");
    Lift();
    Game().Back();
    WaitUntilGone("settingsPopUp");
    Wait(0.1);
    EXPECT_TRUE(Find("decorateHand").id.empty());
    EXPECT_TRUE(Has("pouch/" + listing.id + "/furnitureImage")) << "the piece is back in the pouch";

    PickUp(listing.rect->Center());
    EXPECT_EQ(Find("decorateHand").id, listing.id);
    DropOnItsPlace();
}

TEST_P(Touch, ATimeTrialMissCostsATryUnlessItIsDroppedOnThePouch) {
    Tap("homeButton");
    WaitForScene("Main");
    OpenMode(AllLevels().at(0), "timeTrialButton");
    ASSERT_EQ(TriesLeft(), 3);

    PickUp(CenterOf("furnitureBag"));
    // Moves the finger itself, where CarryTo would bring the piece to that point.
    Game().Move(0, {60, CenterOf("furnitureBag").y});  // the finger on the pouch's cloth, the piece off the room
    Lift();
    Wait(1.6);
    EXPECT_EQ(TriesLeft(), 3) << "dropped back on the pouch";

    // The count falls to 2 and then 1; the third miss brings up the result instead.
    for (int miss = 1; miss <= 3; ++miss) {
        PickUp(CenterOf("furnitureBag"));
        CarryTo(Nowhere());
        Lift();
        Wait(1.6);
        if (miss < 3) {
            EXPECT_EQ(TriesLeft(), 3 - miss);
        }
    }
    WaitFor("gameMode2IncompleteObj");
    EXPECT_TRUE(Shows("You ran out of tries"));
    EXPECT_TRUE(CanTap("retryButton"));
}

TEST_P(Touch, OneFingerPansTwoFingersZoomAndAHeldPieceScrollsTheRoomAtTheEdge) {
    const engine::Rect before = SomePlace();
    const Vec2 middle = before.Center();
    Game().Drag(middle, middle + Vec2{80, -60}, 0.3);
    EXPECT_NEAR(SomePlace().Center().x - before.Center().x, 80, 6);
    EXPECT_NEAR(SomePlace().Center().y - before.Center().y, -60, 6);

    Tap("centerResizeButton");
    Wait(0.2);
    EXPECT_NEAR(SomePlace().Center().x, before.Center().x, 1);

    // The fingers go from 200 to 240 pixels apart.
    Game().Down(0, middle - Vec2{100, 0});
    Game().Down(1, middle + Vec2{100, 0});
    Game().Move(0, middle - Vec2{120, 0});
    Game().Move(1, middle + Vec2{120, 0});
    Game().Up(0);
    Game().Up(1);
    EXPECT_NEAR(SomePlace().Width() / before.Width(), 1.2f, 0.02f) << "40 pixels apart zoom in by 0.2";
    Tap("centerResizeButton");

    PickUp(PouchListings().front().rect->Center());
    CarryTo({20, options.screen.height * 0.6f});
    Wait(1);
    EXPECT_GT(SomePlace().Center().x, before.Center().x + 20) << "the room moves right, to show its left";
    CarryTo(PouchListings().front().rect->Center());
    Lift();
    Wait(1.6);
}

// The size becomes the end of the test's name, such as 1080x2400, so no two screens here may share
// one.
INSTANTIATE_TEST_SUITE_P(Screens, Touch,
                         testing::Values(engine::ScreenInfo{.width = 1080, .height = 1920},
                                         engine::ScreenInfo{.width = 1080, .height = 2400},
                                         engine::ScreenInfo{.width = 1536, .height = 2048, .dpi = 264}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
