/*
 * Checks the two places where a story level pays gold for a video: the end screen, where the ad
 * doubles the reward, and the way out of a long replay. FinishTheKitchen builds a save that stands
 * in the last stage, plays that stage and stops at the end screen. The outcome is set after it and
 * before the reward button is pressed. Each ending starts from the same 1000 gold, so the checks
 * can use fixed sums.
 */
#include "engine/storage/Assets.h"
#include "journeys/services/ServicesJourney.h"
#include "journeys/story/StoryJourney.h"

namespace {

using Ending = ServicesJourney::Ending;

/// The end screen of the second level, reached from its last stage.
class EndReward : public StoryJourney {
protected:
    static constexpr int kGold = 1000, kReward = 50, kAdReward = 100;

    void FinishTheKitchen(Ending ending) {
        room_ = RoomOf("kitchen");
        SaveManager::Data save = ReturningPlayer(1);
        save.gold = kGold;
        save.adsTicket = ending == Ending::Ticket ? 3 : 0;
        save.premiumData.hasNoAds = ending == Ending::NoAds;
        const engine::Json level = engine::assets::LoadJson("levels/kitchen");
        // Stages count from 0, so with 3 as the current one the pieces of stages 0, 1 and 2 are
        // recorded as placed. The two must agree, and what is left to place is the last stage.
        SaveManager::LevelData record{.guid = room_.guid, .energyPaid = true, .currentStage = 3};
        for (const engine::Json& piece : level.Items("pieces"))
            if (piece.Get<int>("stage") < 3) record.placedID.push_back(piece.Get<int>("layer"));
        save.bookData.front().levelData.push_back(record);
        StartAtMenu(save);
        Tap("playButton");
        WaitForScene(room_.id);
        WaitForPlay();
        // The end screen comes after the last piece and the dialogs that follow it, in this order.
        PlaceEveryPiece();
        ReadTheDialogs();
    }

    void SetOutcomeFor(Ending ending) {
        using platform::AdOutcome;
        // Indexed by the ending's number, so the entries must keep the order of Ending: the
        // fourth, NoneReady, gives Unavailable. Ticket and NoAds have entries too, since the index
        // must not run past the end.
        const AdOutcome outcomes[] = {AdOutcome::Completed,   AdOutcome::Closed,    AdOutcome::Failed,
                                      AdOutcome::Unavailable, AdOutcome::Completed, AdOutcome::Completed};
        Game().SetOutcome(outcomes[size_t(ending)]);
    }
};

TEST_F(EndReward, TheAdDoublesTheGoldOnlyWhenItPaysAndOtherwiseBothWaysStayOpen) {
    for (const Ending ending :
         {Ending::Completed, Ending::Closed, Ending::Failed, Ending::NoneReady, Ending::Ticket, Ending::NoAds}) {
        SCOPED_TRACE(int(ending));
        FinishTheKitchen(ending);
        SetOutcomeFor(ending);
        Tap("adsRewardButton");
        if (ending == Ending::Ticket) Tap("popUpYesButton");
        Wait(3);
        const bool pays = ending == Ending::Completed || ending == Ending::Ticket || ending == Ending::NoAds;
        if (pays) {
            // A paid ad moves on by itself, without a press on the plain reward. The gold is then
            // 1000 + 100 = 1100, the doubled sum in place of the 50 and not on top of it.
            WaitUntil([&] { return !HasScene(room_.id); }, "the way on");
            EXPECT_EQ(Saved().gold, kGold + kAdReward);
            EXPECT_EQ(Saved().adsTicket, ending == Ending::Ticket ? 2 : 0);
            continue;
        }
        EXPECT_EQ(Saved().gold, kGold);
        EXPECT_TRUE(CanTap("adsRewardButton"));
        // After an ad that did not pay, the plain reward still brings 1000 + 50 = 1050.
        TakeReward();
        EXPECT_EQ(Saved().gold, kGold + kReward) << "the plain reward is still there";
    }
}

TEST_F(EndReward, LeavingALongReplayPlaysTheExitAdAndLeavesWhateverItsEnd) {
    const Level first = AllLevels().front();
    for (const Ending ending : {Ending::Completed, Ending::Closed, Ending::Failed, Ending::NoneReady}) {
        SCOPED_TRACE(int(ending));
        SaveManager::Data save = ReturningPlayer(1);
        save.gold = kGold;
        save.adsReady = true;
        StartAtMenu(save);
        SetOutcomeFor(ending);
        OpenMode(first, "replayStoryButton");
        // Makes the replay long enough for the exit ad. The calls are forgotten after this wait
        // and before the home button, so the count below covers the leaving alone.
        Wait(61);
        ForgetCalls();
        Tap("homeButton");
        WaitForScene("Main");
        WaitForTransition();
        EXPECT_FALSE(HasScene(first.room.id));
        EXPECT_EQ(Saved().gold, kGold + (ending == Ending::Completed ? kReward : 0));
        EXPECT_TRUE(CanTap("playButton"));
        // With none ready no video is asked for; the other three endings ask for exactly one,
        // whether it pays or not.
        EXPECT_EQ(Calls("ads", "showRewardedVideo").size(), ending == Ending::NoneReady ? 0u : 1u);
    }
}

}  // namespace
