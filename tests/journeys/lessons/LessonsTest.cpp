#include "journeys/lessons/LessonJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEnergyTip = "Onboarding_EnergyTip_Shown step:1";
constexpr const char* kPlayTip = "Onboarding_PlayTip_Shown step:2";
constexpr const char* kEnergyDone = "Onboarding_Energy_Done step:3";

/// A new install, played by touch: the guide hand, the hint lesson, the energy and play tips, every level of the
/// first book, and the lesson of the book menu at its end.
TEST_F(LessonJourney, LeadANewPlayerThroughTheFirstBook) {
    StartNewInstall();
    room_ = RoomOf(AllLevels().front().room.id);
    WaitForScene(room_.id);
    WaitForPlay();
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
    EXPECT_THAT(OnboardingEvents(), ElementsAre(kEnergyTip, kPlayTip, kEnergyDone));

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
    EXPECT_THAT(OnboardingEvents(), ElementsAre(kEnergyTip, kPlayTip, kEnergyDone)) << "the book lesson sends none";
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
    const ScreenObject other =
        *std::ranges::find_if(listings, [&](const auto& listing) { return listing.id != shown.id; });

    PickUp(BringIntoView(other).rect->Center());
    EXPECT_FALSE(Has("handObject")) << "while another piece is held";
    CarryTo(ScreenMiddle() + engine::Vec2{0, 300});
    Lift();
    WaitFor("handObject");

    PickUp(Find("pouch/" + shown.id).rect->Center());
    DropOnItsPlace();
    EXPECT_TRUE(Saved().tutorialLevelHand);
    Wait(4);
    EXPECT_FALSE(Has("handObject"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
