/*
 * Checks what the game reports to the analytics, attribution, ad and offerwall services, by
 * reading the recorded calls. PlayThrough produces the same ad and the same replay for minors,
 * opted-out adults and other adults, so the tests differ in the player and not in what is done.
 * Events and MetadataValues pick the calls of one name or key out of the record. The record grows
 * until ForgetCalls empties it, so a test that counts calls over several starts has to clear it in
 * between.
 */
#include "journeys/services/ServicesJourney.h"
#include "qa/cheats/CheatsManager.h"

namespace {

using engine::Json;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Analytics : public ServicesJourney {
protected:
    /// Watches a refill in the shop, then replays the first level from the book's pages and leaves it.
    void PlayThrough() {
        OpenCurrencyShop();
        ScrollTo("energyAdsButton/button");
        Tap("energyAdsButton/button");
        // No outcome is set here, so the video must run to its end with the one in force after the
        // start.
        SeeAdThrough(Ending::Completed);
        Tap("closeButton");
        WaitForTransition();
        Tap("b1");
        WaitForTransition();
        Tap("page/button");
        Tap("replayStoryButton");
        WaitForTransition();
        // Leaving before the level is finished is what makes the second story event an abandoned
        // level.
        Tap("homeButton");
        WaitForTransition();
    }

    /// The parameters of each event of that name, oldest first.
    std::vector<Json> Events(std::string_view name) {
        std::vector<Json> found;
        for (const auto& call : Calls("analytics", "event"))
            if (call.args.Get<std::string>("name") == name) found.push_back(call.args["parameters"]);
        return found;
    }

    // Gives one value for each call with that key, in the order of the calls, and an empty list if
    // the key was never sent. Matching the list against a single value therefore also proves that
    // it was sent once.
    std::vector<std::string> MetadataValues(std::string_view key) {
        std::vector<std::string> values;
        for (const auto& call : Calls("ads", "metadata"))
            if (call.args.Get<std::string>("key") == key) values.push_back(call.args.Get<std::string>("value"));
        return values;
    }
};

TEST_F(Analytics, NothingIsSentForAMinorOrAnAdultWhoOptedOut) {
    for (const char* prefs :
         {R"({"PlayerAge": 12, "HasShownGDPR": 1})", R"({"PlayerAge": 30, "HasShownGDPR": 1, "GDPROut": 1})"}) {
        SCOPED_TRACE(prefs);
        // The game has to be down before the prefs are written, so that it reads them at its next
        // start and does not write its own over them. The calls are forgotten because the counts
        // below are for one start.
        Kill();
        ForgetCalls();
        WritePrefs(prefs);
        StartAtMenu(PlayerFor(Ending::Completed, 2));
        PlayThrough();

        // These empty lists mean something because AnAdultsEventsArriveWithTheirNamesAndParameters
        // plays the same way and does get events.
        EXPECT_THAT(Calls("analytics", "event"), IsEmpty());
        EXPECT_THAT(Calls("analytics", "userProperty"), IsEmpty());
        EXPECT_THAT(Calls("attribution", "stopAllTracking"), Not(IsEmpty()));
        EXPECT_THAT(Calls("attribution", "resumeAllTracking"), IsEmpty());
        EXPECT_THAT(Calls("attribution", "adRevenue"), IsEmpty());
        // The adult of 30 who opted out is reported to the ad service just as the child of 12 is.
        EXPECT_THAT(MetadataValues("is_child_directed"), testing::ElementsAre("true"));
        EXPECT_THAT(MetadataValues("HyprMX_ageRestricted"), testing::ElementsAre("true"));
        // An assertion rather than an expectation: it ends the test here, before the next line
        // indexes the first element.
        ASSERT_EQ(Calls("ads", "segment").size(), 1u);
        EXPECT_EQ(Calls("ads", "segment")[0].args.Get<std::string>("name"), "minorUsers");
        EXPECT_THAT(Calls("ads", "userId"), IsEmpty());
        EXPECT_EQ(Calls("ads", "consent").at(0).args.Get<bool>("consent"), false);
        // Reads 1 in both passes, as each set of prefs written above starts without a counter.
        EXPECT_EQ(ReadPrefs().Get<int>("Analytics.User.Total_Ads_Watched"), 1)
            << "the local counter counts for everybody";
    }
}

TEST_F(Analytics, AnAdultsEventsArriveWithTheirNamesAndParameters) {
    StartAtMenu(PlayerFor(Ending::Completed, 2));
    PlayThrough();

    // Compares the whole list: the event must come exactly once and carry an empty object.
    EXPECT_EQ(Events("AppStart"), std::vector{Json::Object()});
    EXPECT_EQ(Events("ad_impression").at(0), Json::Object({{"ad_platform", "mediation"},
                                                           {"ad_source", "TestNetwork"},
                                                           {"placement_name", ""},
                                                           {"ad_format", "rewarded_video"},
                                                           {"currency", "USD"},
                                                           {"value", 0.0125},
                                                           {"ad_name", "Test ad"}}));
    // The error and status numbers are sent as text, not as JSON numbers.
    EXPECT_EQ(Events("AdPlacement_Video").at(0),
              Json::Object({{"PlacementName", ""}, {"Error", "0"}, {"Status", "Completed"}, {"StatusID", "1"}}));
    EXPECT_EQ(Events("AdWatched").at(0), Json::Object({{"placement", ""}}));
    EXPECT_EQ(Events("AdRevenue").at(0), Json::Object({{"Micros", 1}}));
    EXPECT_EQ(Events("gamemode").at(0),
              Json::Object({{"eventType", "gamemode"}, {"eventName", "Mode_Enter"}, {"eventParams", "mode:Replay"}}));
    // A replay that is left gives two story events, the start and then the leaving. The size is
    // asserted before both are indexed.
    const auto story = Events("story");
    ASSERT_EQ(story.size(), 2u);
    // The parameters travel as one string of key:value parts joined by a bar.
    EXPECT_EQ(
        story[0],
        Json::Object({{"eventType", "story"}, {"eventName", "Level_Started"}, {"eventParams", "mode:Replay|b:1|l:1"}}));
    EXPECT_EQ(story[1].Get<std::string>("eventName"), "Level_Abandoned");
    // For an adult the first key is sent with the value false, while the second is not sent at
    // all.
    EXPECT_THAT(MetadataValues("is_child_directed"), testing::ElementsAre("false"));
    EXPECT_THAT(MetadataValues("HyprMX_ageRestricted"), IsEmpty());
    EXPECT_EQ(Calls("ads", "segment").at(0).args.Get<std::string>("name"), "adultUsers");
    EXPECT_EQ(Calls("ads", "userId").size(), 1u);
    EXPECT_THAT(Calls("attribution", "resumeAllTracking"), Not(IsEmpty()));
    const auto revenue = Calls("attribution", "adRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].args.Get<std::string>("adPlatform"), "mediation");
    EXPECT_EQ(revenue[0].args.Get<std::string>("adType"), "rewarded_video");
    EXPECT_EQ(revenue[0].args.Get<double>("amount"), 0.0125);
}

TEST_F(Analytics, AVideoThatDoesNotPayIsReportedAsCancelledOrAsAnError) {
    StartAtMenu(PlayerFor(Ending::Completed));
    OpenCurrencyShop();
    ScrollTo("goldAdsButton/button");
    // One start serves the three endings, since none of them uses up an attempt. Their order fixes
    // the indexes below: 0 is closed, 1 failed and 2 none ready.
    for (const Ending ending : {Ending::Closed, Ending::Failed, Ending::NoneReady}) {
        SetOutcomeFor(ending);
        Tap("goldAdsButton/button");
        SeeAdThrough(ending);
    }
    const auto videos = Events("AdPlacement_Video");
    ASSERT_EQ(videos.size(), 3u);
    EXPECT_EQ(videos[0],
              Json::Object({{"PlacementName", ""}, {"Error", "0"}, {"Status", "Cancelled"}, {"StatusID", "0"}}));
    EXPECT_EQ(videos[1].Get<std::string>("Status"), "Error");
    EXPECT_EQ(videos[1].Get<std::string>("StatusID"), "-1");
    // Only a video that broke off carries a reason in this field; the closed one has "0".
    EXPECT_EQ(videos[1].Get<std::string>("Error"), "Show Fail: the test video broke off");
    // With no video ready the report is still made, and it counts as cancelled, not as an error.
    EXPECT_EQ(videos[2].Get<std::string>("Status"), "Cancelled");
    EXPECT_THAT(Events("AdWatched"), IsEmpty());
    EXPECT_THAT(Events("AdRevenue"), IsEmpty());
}

}  // namespace

namespace {

TEST_F(Analytics, TheTestersVideoReportsItsOwnPlacementName) {
    StartAtMenu(PlayerFor(Ending::Completed));
    Game().LoadScene("AdsDemo");
    Tap("callAdButton");
    WaitFor("TestAd");
    WaitUntilGone("TestAd");
    Wait(2);
    EXPECT_TRUE(Logged("Video Success, reward!"));
    // The demo scene names its placement, whereas the shop's videos are reported with an empty
    // one.
    EXPECT_EQ(Events("AdPlacement_Video").at(0).Get<std::string>("PlacementName"), "testAd");

    // The first video ended by the outcome in force after the start; from here on the same button
    // must give no reward.
    Game().SetOutcome(platform::AdOutcome::Closed);
    Tap("callAdButton");
    Wait(4);
    EXPECT_TRUE(Logged("Video Not Finished, no reward"));
}

TEST_F(Analytics, TheTestersOfferwallAsksForItsPlacementAndShowsNoCreditWithoutOne) {
    StartAtMenu(PlayerFor(Ending::Completed));
    Game().LoadScene("OfferwallDemo");
    EXPECT_FALSE(Has("TestAdScript")) << "the test video keeps a scene of its own";
    // The connection comes first and the calls are forgotten after it, so that the single request
    // counted below can be put down to the button.
    WaitUntil([&] { return !Calls("offerwall", "connect").empty(); }, "the offerwall's connection");
    Wait(1);
    ForgetCalls();
    Tap("showOfferwallButton");
    Wait(1);
    const auto requests = Calls("offerwall", "requestPlacement");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].args.Get<std::string>("placement"), "offerwall_unit");
    EXPECT_TRUE(Calls("offerwall", "showPlacement").empty()) << "the stand-in has no offers";
    EXPECT_FALSE(Has("offerwallRewardGO"));
}

}  // namespace

namespace {

TEST_F(Analytics, ATestersSubscribedDeviceGetsTheAdServicesTestSuite) {
    StartAtMenu(PlayerFor(Ending::Completed));
    EXPECT_THAT(MetadataValues("is_test_suite"), IsEmpty());

    const std::string code = VeloFramework::Cheats::CheatsManager::AccessCode();
    Kill();
    ForgetCalls();
    // Read after the kill, when the game can no longer change them, and then added to, so that the
    // player's other prefs survive.
    Json prefs = ReadPrefs();
    // The value of CEMS is itself JSON kept as text, which is why the inner object is dumped to a
    // string.
    prefs.Set("CEMS", Json::Object({{code, 1}}).Dump()).Set("dUIToServer", 1);
    WritePrefs(prefs);
    // Starts on the save as it stands. The metadata is checked on a fresh start because the prefs
    // were changed while the game was down.
    Start();
    WaitForBoot();
    EXPECT_THAT(MetadataValues("is_test_suite"), testing::ElementsAre("enable"));
}

}  // namespace
