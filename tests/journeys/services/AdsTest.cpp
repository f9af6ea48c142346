/*
 * Plays rewarded videos in the running game and checks what each ending pays, what it spends and
 * whether play goes on. A typical test builds a save with PlayerFor, starts the game on it,
 * settles how the coming ad ends, presses a button and reads the result back with Saved. The
 * outcome has to be in place before the press that opens the ad. PlayLevel leads to the offers
 * inside a level, while the shop's refills are reached from the menu.
 */
#include "engine/storage/Assets.h"
#include "journeys/services/ServicesJourney.h"

namespace {

constexpr ServicesJourney::Ending kAllEndings[] = {
    ServicesJourney::Ending::Completed, ServicesJourney::Ending::Closed, ServicesJourney::Ending::Failed,
    ServicesJourney::Ending::NoneReady, ServicesJourney::Ending::Ticket, ServicesJourney::Ending::NoAds};

class Ads : public ServicesJourney {
protected:
    /// Opens the second level, whose first stage is done, and waits until its hint button can be pressed: the
    /// pieces of the second stage are to be guessed.
    void PlayLevel(SaveManager::Data save) {
        const engine::Json level = engine::assets::LoadJson("levels/kitchen");
        // Stages count from 0, so 1 is the second stage. The number has to agree with the pieces
        // recorded below, which are those of stage 0.
        SaveManager::LevelData record{.guid = level.Get<std::string>("guid"), .energyPaid = true, .currentStage = 1};
        // A placed piece is recorded by its layer number, read from the level's own data so that
        // the record follows changes to the level.
        for (const engine::Json& piece : level.Items("pieces"))
            if (piece.Get<int>("stage") == 0) record.placedID.push_back(piece.Get<int>("layer"));
        // The save must already hold a book, since front() of an empty list is undefined. The
        // record goes into this method's own copy, so the caller's save stays as it was.
        save.bookData.front().levelData.push_back(record);
        StartAtMenu(save);
        Tap("playButton");
        WaitForTransition();
        WaitUntil([&] { return CanTap("showAdHintButton"); }, "the hint button");
    }
};

TEST_F(Ads, TheShopsRefillsPayOnlyForAWatchedVideoATicketOrTheNoAdsPack) {
    struct Refill {
        const char* button;
        const char* key;
    };
    for (const Refill refill : {Refill{"energyAdsButton", "adsEnergy"}, Refill{"goldAdsButton", "adsGold"}}) {
        for (const Ending ending : kAllEndings) {
            SCOPED_TRACE(testing::Message() << refill.button << ", " << NameOf(ending));
            // Kept to compare with: the checks below are differences from this save, so they hold
            // whatever energy and gold PlayerFor gives.
            const SaveManager::Data before = PlayerFor(ending);
            StartAtMenu(before);
            SetOutcomeFor(ending);
            OpenCurrencyShop();
            const std::string press = std::string(refill.button) + "/button";
            ScrollTo(press);
            EXPECT_EQ(TextOf(std::string(refill.button) + "/attempts"), "3/3");
            Tap(press);
            SeeAdThrough(ending);

            const SaveManager::Data after = Saved();
            // The string_view makes this a comparison of characters; two plain char pointers would
            // be compared by address.
            const bool isEnergy = refill.key == std::string_view("adsEnergy");
            // Serves as a factor in the checks below. A completed gold video gives 50 * 1 more
            // gold and 3 - 1 = 2 attempts left; a closed one gives 50 * 0 and leaves 3.
            const int paid = Pays(ending) ? 1 : 0;
            EXPECT_EQ(after.energy, before.energy + (isEnergy ? paid : 0));
            EXPECT_EQ(after.gold, before.gold + (isEnergy ? 0 : 50 * paid));
            EXPECT_EQ(isEnergy ? after.premiumData.energyAds : after.premiumData.goldAds, 3 - paid);
            EXPECT_EQ(RecordsOf(after, refill.key), paid);
            // A ticket ending starts with three tickets and spends one; the other endings leave
            // the number alone, paid or not.
            EXPECT_EQ(after.adsTicket, ending == Ending::Ticket ? 2 : before.adsTicket);
            EXPECT_EQ(TextOf(std::string(refill.button) + "/attempts"), paid ? "2/3" : "3/3");
            EXPECT_TRUE(CanTap(press)) << "the shop goes on";
        }
    }
}

TEST_F(Ads, AHintIsGivenForAWatchedVideoOrATicketAndOtherwiseThePopUpWaits) {
    for (const Ending ending : kAllEndings) {
        SCOPED_TRACE(NameOf(ending));
        PlayLevel(PlayerFor(ending));
        SetOutcomeFor(ending);
        Tap("showAdHintButton");
        Tap("getHintButton");
        SeeAdThrough(ending);
        if (Pays(ending)) {
            WaitUntilGone("adHint");
            EXPECT_FALSE(Has("showAdHintButton")) << "the hint is showing";
            EXPECT_EQ(Saved().adsTicket, ending == Ending::Ticket ? 2 : 0);
            continue;
        }
        // An ending that does not pay must leave the offer open. Closing and reopening it then
        // shows that the hint can still be had and that the level takes input again.
        EXPECT_TRUE(Has("adHint")) << "the offer stays until it is closed";
        Tap("adHint/closeButton");
        WaitUntilGone("adHint");
        Tap("showAdHintButton");
        WaitFor("adHint");
        EXPECT_TRUE(CanTap("getHintButton")) << "the level is not left paused";
    }
}

TEST_F(Ads, TheLevelsGoldOffersPayFiftyForAVideoThatRunsToItsEnd) {
    for (const bool isForced : {false, true}) {
        for (const Ending ending : {Ending::Completed, Ending::Closed, Ending::Failed, Ending::NoneReady}) {
            SCOPED_TRACE(testing::Message() << (isForced ? "forced, " : "offered, ") << NameOf(ending));
            SaveManager::Data save = PlayerFor(ending);
            save.adsReady = true;
            // Two denials in the save bring the forced ad, which starts without a press; with none
            // the player is offered a button instead.
            save.adsDenied = isForced ? 2 : 0;
            PlayLevel(save);
            SetOutcomeFor(ending);
            Wait(120);
            if (isForced) {
                WaitFor("adGoldForced");
                // Read as soon as the pop-up appears, because the countdown is already running and
                // a wait here would show a lower number.
                EXPECT_EQ(TextOf("adsBeginTMP"), "Ads begin in 2");
            } else {
                Tap("getGoldButton");
            }
            SeeAdThrough(ending);
            Wait(2);
            EXPECT_EQ(Saved().gold, save.gold + (Pays(ending) ? 50 : 0));
            EXPECT_FALSE(Has("adGold"));
            EXPECT_FALSE(Has("adGoldForced"));
            Tap("showAdHintButton");
            WaitFor("adHint");
            EXPECT_TRUE(CanTap("getHintButton")) << "play goes on";
        }
    }
}

TEST_F(Ads, TheBackKeyClosesTheTicketPromptAndThenTheOfferWithoutSpendingAnything) {
    PlayLevel(PlayerFor(Ending::Ticket));
    Tap("showAdHintButton");
    Tap("getHintButton");
    WaitFor("adTicketPrompt");
    // Gives the prompt time to cover the offer; the two checks below are about parts of the offer
    // that must be gone by then.
    Wait(0.5);
    EXPECT_FALSE(Has("adHint/closeButton")) << "the offer waits unseen behind the prompt";
    EXPECT_FALSE(Has("adHint/character"));
    Game().Back();
    WaitUntilGone("adTicketPrompt");
    EXPECT_TRUE(Has("adHint"));
    EXPECT_TRUE(CanTap("adHint/closeButton")) << "the offer is back";
    Game().Back();
    WaitUntilGone("adHint");
    EXPECT_EQ(Saved().adsTicket, 3);
    EXPECT_TRUE(Calls("ads", "showRewardedVideo").empty());
    Tap("showAdHintButton");
    EXPECT_TRUE(CanTap("getHintButton")) << "the level is not left paused";
}

TEST_F(Ads, WithNoOutcomeSetThePlayerClosesTheTestAdEarlyOrAfterItsCountdown) {
    StartAtMenu(PlayerFor(Ending::Completed));
    // Must follow the start and come before the press. With the outcome emptied the test ad stays
    // open until its close button is pressed.
    engine::App().Service<platform::Outcomes>().ad.reset();
    OpenCurrencyShop();
    ScrollTo("goldAdsButton/button");
    Tap("goldAdsButton/button");
    WaitFor("TestAd");
    Wait(2);
    // The countdown starts at 5, so after a wait of 2 it stands at 3.
    EXPECT_EQ(TextOf("TestAd/countdown"), "Reward in 3");
    Tap("TestAd/closeButton");
    Wait(2);
    EXPECT_EQ(Saved().gold, 1000) << "closed early";

    Tap("goldAdsButton/button");
    Wait(10);
    EXPECT_EQ(TextOf("TestAd/countdown"), "Reward earned");
    // Earning the reward and being paid are two steps: the 50 gold arrives when the ad is closed,
    // which takes 1000 to 1050.
    EXPECT_EQ(Saved().gold, 1000) << "not before the video has closed";
    Tap("TestAd/closeButton");
    Wait(2);
    EXPECT_EQ(Saved().gold, 1050);
}

TEST_F(Ads, TheOffersWordsFitInEveryLanguage) {
    for (int language = 0; language < StringT::kLanguageCount; ++language) {
        SCOPED_TRACE(StringT::NameOf(StringT::Language(language)));
        SaveManager::Data save = PlayerFor(Ending::Ticket);
        save.settingData.language = StringT::Language(language);
        save.adsReady = true;
        // One denial is there already, so closing the first gold offer below makes it two and the
        // next offer is the forced one. One pass thus shows both pop-ups.
        save.adsDenied = 1;
        PlayLevel(save);
        Tap("showAdHintButton");
        Tap("getHintButton");
        WaitFor("adTicketPrompt");
        Wait(0.6);
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty()) << "the ticket prompt over the hint offer";
        // The first press closes the ticket prompt, the second the hint offer behind it.
        Game().Back();
        Game().Back();
        Wait(120);
        WaitFor("adGold");
        Wait(0.6);
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty()) << "the gold offer";
        Tap("adGold/closeButton");
        Wait(120);
        WaitFor("adGoldForced");
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty()) << "the countdown";
        // Lets the countdown run out before the next language starts the game anew.
        Wait(4);
    }
}

TEST_F(Ads, ASecondPressWhileTheTicketPromptClosesSpendsNothingMore) {
    PlayLevel(PlayerFor(Ending::Ticket));
    Tap("showAdHintButton");
    Tap("getHintButton");
    // The point is taken while the prompt is open. The taps then go to points with no wait between
    // them, so the second Yes and the No land while the prompt is closing. Three tickets must
    // become 2, not 1.
    const engine::Vec2 yes = CenterOf("popUpYesButton");
    Game().Tap(yes);
    Game().Tap(yes);
    Game().Tap(CenterOf("popUpNoButton"));
    Wait(3);
    EXPECT_EQ(Saved().adsTicket, 2);
    EXPECT_TRUE(Calls("ads", "showRewardedVideo").empty());
}

}  // namespace
