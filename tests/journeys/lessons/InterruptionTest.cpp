/*
 * Breaks off the lessons at a chosen tip and checks that they can still be completed. Each test
 * runs ReachTip, Interrupt and FinishLesson in that order, and the two parameters choose the tip
 * and the kind of interruption. FinishLesson looks at which tip is on the screen, because a lesson
 * may resume at an earlier step than the one broken off.
 */
#include "journeys/lessons/LessonJourney.h"

namespace {

/// Each tip of the lessons, broken off in each way a player can break it off, and then followed to its end.
class Interruption : public LessonJourney,
                     public testing::WithParamInterface<std::tuple<std::string_view, std::string_view>> {
protected:
    const std::string_view tip = std::get<0>(GetParam()), interruption = std::get<1>(GetParam());

    void ReachTip() {
        if (IsTownLesson()) {
            StartAtMenu(BeforeTheTown(ReturningPlayer(4)));
            return FollowTownLessonUntil(tip);
        }
        if (tip == "hintTip") {
            StartNewInstall();
            return PlayFirstLevelUntil("hintTip");
        }
        // Only the lesson under test is marked as not done. The book lesson needs more finished
        // levels than the energy lesson, hence 5 against 1.
        auto save = ReturningPlayer(IsBookLesson() ? 5 : 1);
        (IsBookLesson() ? save.tutorialBook : save.tutorialEnergy) = false;
        StartAtMenu(save);
        // These two tips are the second steps of their lessons, so the first step has to be
        // followed before they appear.
        if (tip == "playTip") FollowTip("energyTip");
        if (tip == "pageTip") FollowTip("bookTip");
        WaitForTip(tip);
    }
    void Interrupt() {
        if (interruption == "kill") {
            Kill();
            Start();
            WaitForBoot();
        } else if (interruption == "away") {
            // A quarter of an hour is long enough for the game part to restart, so the boot has to
            // be awaited as after a kill.
            Game().Away(15 * 60);
            WaitForBoot();
        } else {
            Game().Back();
            // Gives a wrongly opened quit popup, or a tip about to vanish, time to show.
            Wait(1);
            EXPECT_FALSE(Has("exitPopUp/confirmButton")) << "the back key leaves a tip alone";
            EXPECT_TRUE(Has(tip)) << "the back key leaves a tip alone";
        }
    }
    /// Whatever tip the lesson shows again, until its end.
    void FinishLesson() {
        if (IsTownLesson()) {
            FollowTownLessonUntil();
            EXPECT_TRUE(Saved().tutorialIsoRandom);
            // The interruption may fall after the bed was given, and replaying the lesson must not
            // give another.
            EXPECT_EQ(Beds(), 1) << "the bed is granted once";
            return;
        }
        if (tip == "hintTip") {
            // After the back key the tip is still there. After a restart the level may have to be
            // played up to it again.
            if (!Has("hintTip")) PlayFirstLevelUntil("hintTip");
            FollowTip("hintTip");
            EXPECT_TRUE(Saved().tutorialLevelShowHintFTUE);
            return;
        }
        const std::string_view first = IsBookLesson() ? "bookTip" : "energyTip";
        const std::string_view second = IsBookLesson() ? "pageTip" : "playTip";
        // The lesson may resume at either step. From the first, both tips are followed; from the
        // second, only that one.
        WaitUntil([&] { return Has(first) || Has(second); }, "the lesson to show again");
        if (Has(first)) FollowTip(first);
        FollowTip(second);
        if (IsBookLesson()) {
            WaitFor("gameModeSelector");
            EXPECT_TRUE(Saved().tutorialBook);
        } else {
            // The play tip leads into the second level, index 1, since one level was done at the
            // start.
            WaitForScene(AllLevels().at(1).room.id);
            EXPECT_TRUE(Saved().tutorialEnergy);
        }
    }
    bool IsBookLesson() const { return tip == "bookTip" || tip == "pageTip"; }
    bool IsTownLesson() const { return std::ranges::find(kTownTips, tip) != kTownTips.end(); }
};

TEST_P(Interruption, StillLeadsToTheLessonsEnd) {
    ReachTip();
    Interrupt();
    FinishLesson();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Ten tips with three interruptions each make 30 tests, with names such as hintTip_kill. A new tip
// also needs a route in ReachTip and an end in FinishLesson.
INSTANTIATE_TEST_SUITE_P(EveryTip, Interruption,
                         testing::Combine(testing::Values("hintTip", "energyTip", "playTip", "bookTip", "pageTip",
                                                          "townTip", "houseTip", "bedTip", "shopTip", "randomTip"),
                                          testing::Values("kill", "back", "away")),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
