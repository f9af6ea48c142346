/*
 * Plays fresh installs by touch and checks what the lessons leave behind: tips on their targets,
 * flags in the save, beds owned and the exact list of onboarding events. In the long test the
 * order matters, because each lesson is set off by the progress made before it. The events are
 * compared as a whole list at several points, so one that is missing, doubled or out of order
 * fails at once.
 */
#include "journeys/lessons/LessonJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEnergyTip = "Onboarding_EnergyTip_Shown step:1";
constexpr const char* kPlayTip = "Onboarding_PlayTip_Shown step:2";
constexpr const char* kEnergyDone = "Onboarding_Energy_Done step:3";
// Thirteen events, steps 10 to 22 without a gap. With the three above, which end at step 3, a full
// run gives sixteen.
constexpr std::array kTownLesson{
    "Onboarding_TownTip_Shown step:10", "Onboarding_Town_Done step:11",       "Onboarding_HouseTip_Shown step:12",
    "Onboarding_House_Done step:13",    "Onboarding_IsoRoom_Started step:14", "Onboarding_Bed_Granted step:15",
    "Onboarding_BedDrag_Shown step:16", "Onboarding_Bed_Placed step:17",      "Onboarding_IsoRoom_Done step:18",
    "Onboarding_IsoShop_Shown step:19", "Onboarding_IsoShop_Done step:20",    "Onboarding_RandomTip_Shown step:21",
    "Onboarding_Random_Done step:22"};

/// A new install, played by touch: the guide hand, the hint lesson, the energy and play tips, every level of the
/// first book with the town lesson once the town opens, and the lesson of the book menu at its end.
TEST_F(LessonJourney, LeadANewPlayerThroughTheFirstBook) {
    StartNewInstall();
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
    // The piece under the guide hand goes first, since placing it is what completes the hand's
    // lesson. PlayFirstLevel then carries on with the rest of the same level.
    PickUp(PieceTheHandShows().rect->Center());
    DropOnItsPlace();
    EXPECT_TRUE(Saved().tutorialLevelHand);
    PlayFirstLevel();
    EXPECT_TRUE(Saved().tutorialLevelHand);
    EXPECT_TRUE(Saved().tutorialLevelShowHintFTUE);

    WaitForTip("energyTip");
    ExpectTipOn("energyTip", "energyUI");
    EXPECT_THAT(OnboardingEvents(), ElementsAre(kEnergyTip));
    FollowTip("energyTip");
    WaitForTip("playTip");
    ExpectTipOn("playTip", "playUI");
    EXPECT_THAT(OnboardingEvents(), ElementsAre(kEnergyTip, kPlayTip));
    FollowTip("playTip");
    // The third event comes with the press on the play tip, not with the press on the energy tip:
    // the list above still had two entries after that one.
    EXPECT_THAT(OnboardingEvents(), ElementsAre(kEnergyTip, kPlayTip, kEnergyDone));

    const auto levels = AllLevels();
    bool hadTownLesson = false;
    // Level 0 has been played above, so the count starts at 1. It stops at the first level that
    // belongs to another book.
    for (size_t level = 1; level < levels.size() && levels[level].bookIndex == 0; ++level) {
        WaitForTransition();
        // A reward may lead straight into the next level. Otherwise the player is in the menu and
        // has to press play, and there the town lesson may come first.
        if (!HasScene(levels[level].room.id)) {
            Wait(0.5);
            if (Has("townTip")) {
                ExpectTownTipsInPlace();
                GoHome();
                hadTownLesson = true;
            }
            Tap("playButton");
        }
        PlayLevel(levels[level].room.id);
    }
    // The branch above is optional on each round, so without this a run in which the town tip
    // never came would pass.
    EXPECT_TRUE(hadTownLesson);
    EXPECT_EQ(Beds(), 1);
    std::vector<std::string> expected{kEnergyTip, kPlayTip, kEnergyDone};
    expected.insert(expected.end(), kTownLesson.begin(), kTownLesson.end());
    EXPECT_EQ(OnboardingEvents(), expected);
    WaitForScene("Main");
    WaitForTip("bookTip");
    ExpectTipOn("bookTip", "simpleScrollSnap/" + levels.front().bookGuid);
    FollowTip("bookTip");
    WaitForTip("pageTip");
    ExpectTipOn("pageTip", "bookLevels/page/button");
    FollowTip("pageTip");
    WaitFor("gameModeSelector");
    EXPECT_TRUE(Saved().tutorialBook);
    EXPECT_EQ(OnboardingEvents(), expected) << "the book lesson sends none";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// The hand waits while another piece is held, comes back when that one floats, and leaves for good with its own.
TEST_F(LessonJourney, TheGuideHandWaitsForThePieceItShows) {
    StartNewInstall();
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
    const ScreenObject shown = PieceTheHandShows();
    const auto listings = PouchListings();
    // Any listing but the one shown will do; the pouch must hold at least two for the search to
    // find it.
    const ScreenObject other =
        *std::ranges::find_if(listings, [&](const auto& listing) { return listing.id != shown.id; });

    PickUp(BringIntoView(other).rect->Center());
    EXPECT_FALSE(Has("handObject")) << "while another piece is held";
    // The piece is let go away from its place, so that it floats and is not set down.
    CarryTo(ScreenMiddle() + engine::Vec2{0, 300});
    Lift();
    WaitFor("handObject");

    // Found again by its id, because the position kept in `shown` was read before the other piece
    // was taken out.
    PickUp(Find("pouch/" + shown.id).rect->Center());
    DropOnItsPlace();
    EXPECT_TRUE(Saved().tutorialLevelHand);
    // Four seconds give the hand time to come back if its lesson were not over.
    Wait(4);
    EXPECT_FALSE(Has("handObject"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
