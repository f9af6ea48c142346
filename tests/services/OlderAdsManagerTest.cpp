// The older ad component alone on a scene, over the ad service's stand-in.

#include "engine/ports/Device.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "services/oldads/AdsManager.h"
#include "support/Journey.h"

namespace {

using platform::AdOutcome;
using testing::ElementsAre;
using Velomark::Ads::AdsManager;

// What a test keeps of one end-of-video event. The error is reduced to whether there was one, so
// that expected values can be written out and compared with ==.
struct End {
    bool completed;
    std::string placementName;
    bool hasError;

    bool operator==(const End&) const = default;
};

class OlderAdsManager : public Journey {
protected:
    // Subscribes in the same callback that adds the component, so that no end of a video can come
    // before the listener is there.
    void StartManager(const char* prefs) {
        WritePrefs(prefs);
        StartWith([this](engine::Object& root) {
            auto& ads = root.AddChild("AdsManager").Add<AdsManager>();
            ads.onVideoAdHasEnded.Add(ads, [this](const engine::AdPlacement&, bool completed, const std::string& name,
                                                  const std::optional<engine::AdError>& error) {
                ends.push_back({completed, name, error.has_value()});
            });
            manager = ads;
        });
    }

    std::vector<End> ends;
    engine::Ref<AdsManager> manager;
};

// The manager keeps looking for an age instead of reading it once: three seconds pass without a
// start, then storing 99 is enough to begin within one second.
TEST_F(OlderAdsManager, WaitsForAStoredAgeBeforeItStartsTheService) {
    StartManager("{}");
    Wait(3);
    EXPECT_THAT(Calls("ads", "initialize"), testing::IsEmpty()) << "no age is stored";
    engine::Prefs().SetInt("PlayerAge", 99);
    Wait(1);
    ASSERT_THAT(Calls("ads", "initialize"), testing::SizeIs(1));
    EXPECT_EQ(Calls("ads", "initialize")[0].args.Dump(),
              R"({"appKey":"7c94ae3f2","formats":["rewardedVideo","interstitial"]})");
    EXPECT_EQ(Calls("ads", "segment")[0].args.Dump(), R"({"name":"adultUsers","level":0,"age":99,"paying":0})");
}

TEST_F(OlderAdsManager, TellsTheServiceThatAMinorsAdsAreChildDirected) {
    StartManager(R"({"PlayerAge": 12})");
    Wait(1);
    EXPECT_EQ(Calls("ads", "consent")[0].args.Dump(), R"({"consent":false})");
    // Entry 0 is the rating, so the privacy keys begin at entry 1; the order of the calls matters
    // here.
    EXPECT_EQ(Calls("ads", "metadata")[1].args.Dump(), R"({"key":"is_child_directed","value":"true"})");
    EXPECT_THAT(Calls("ads", "metadata"), testing::SizeIs(18)) << "the rating, sixteen privacy keys and the cache flag";
    EXPECT_EQ(Calls("ads", "segment")[0].args.Get<std::string>("name"), "minorUsers");
    // A minor's start passes no user id to the service, whereas an adult's does.
    EXPECT_THAT(Calls("ads", "userId"), testing::IsEmpty());
}

TEST_F(OlderAdsManager, GivesAnAdultConsentAndAnIdFromTheDevice) {
    StartManager(R"({"PlayerAge": 30})");
    Wait(1);
    EXPECT_EQ(Calls("ads", "consent")[0].args.Dump(), R"({"consent":true})");
    EXPECT_EQ(Calls("ads", "userId")[0].args.Get<std::string>("userId"),
              AdsManager::UserIdFrom(engine::ThisDevice().Info().uniqueId));
    EXPECT_EQ(Calls("ads", "metadata")[1].args.Dump(), R"({"key":"is_child_directed","value":"false"})");
    EXPECT_EQ(ReadPrefs().Get<std::string>("ADID"), "");
}

TEST_F(OlderAdsManager, RunsAVideoThroughEachOutcome) {
    struct Case {
        AdOutcome outcome;
        std::vector<End> ends;
    };
    // Closing a video early reports no end at all, a failure reports one with an error, and a
    // missing ad reports the name "AdNotReady" in place of the placement, without an error.
    for (const auto& [outcome, expected] :
         {Case{AdOutcome::Completed, {{true, "bonus", false}}}, Case{AdOutcome::Closed, {}},
          Case{AdOutcome::Failed, {{false, "bonus", true}}},
          Case{AdOutcome::Unavailable, {{false, "AdNotReady", false}}}}) {
        SCOPED_TRACE(int(outcome));
        // The fixture outlives each start, so the ends of the previous case would otherwise be
        // counted again.
        ends.clear();
        StartManager(R"({"PlayerAge": 30})");
        // Set before the wait, so that it applies while the manager starts up as well as to the
        // show.
        Game().SetOutcome(outcome);
        Wait(2);
        manager->ShowVideo("bonus");
        Wait(4);
        EXPECT_EQ(ends, expected);
        // Whatever the outcome, the manager must be ready for another video and the screen upright
        // again.
        EXPECT_FALSE(manager->adPlaying);
        EXPECT_EQ(engine::ThisDevice().ScreenOrientation(), engine::Orientation::Portrait);
        Kill();
    }
}

TEST_F(OlderAdsManager, ASecondRequestDuringAVideoShowsNothing) {
    StartManager(R"({"PlayerAge": 30})");
    Wait(2);
    manager->ShowVideo("first");
    // The second call starts no video but does replace the placement name, so the running video
    // ends under "second".
    manager->ShowVideo("second");
    EXPECT_EQ(manager->placementName, "second");
    Wait(4);
    EXPECT_THAT(Calls("ads", "showRewardedVideo"), testing::SizeIs(1));
    EXPECT_THAT(ends, ElementsAre(End{true, "second", false}));
}

TEST_F(OlderAdsManager, ShowsInterstitialsToEveryPlayerAndReportsAShowWithoutAnAdAsAFailedClose) {
    for (const char* prefs : {R"({"PlayerAge": 30})", R"({"PlayerAge": 12})"}) {
        StartManager(prefs);
        // The listener holds a reference to this local list, so the game has to be killed before
        // the loop body ends.
        std::vector<bool> closes;
        manager->onInterstitialClosed.Add(*manager,
                                          [&closes](bool normal, const std::optional<engine::AdError>& error) {
                                              closes.push_back(normal && !error);
                                          });
        Wait(2);
        // Only one interstitial is loaded. The first show uses it up and closes normally; the
        // second finds none and is reported as a failed close.
        manager->LoadInterstitial();
        Wait(2);
        manager->ShowInsterstitial("menu");
        Wait(4);
        manager->ShowInsterstitial("menu");
        Wait(1);
        // Both shows reach the service, also the one without an ad.
        EXPECT_EQ(Calls("ads", "showInterstitial").size(), 2u) << prefs;
        EXPECT_THAT(closes, ElementsAre(true, false)) << prefs;
        EXPECT_TRUE(Logged("InterstitialAdShowFailedEvent")) << prefs;
        Kill();
        // The calls outlast the kill, and the next player would otherwise be checked against four
        // shows instead of two.
        ForgetCalls();
    }
}

TEST(OlderAdsManagerUserId, TakesTheIdentifiersCharactersInAShuffleWithoutDashes) {
    struct Case {
        const char* identifier;
        const char* id;
    };
    // Characters at even positions come first, then those at odd ones: "abcdef" gives "ace" and
    // "bdf". Dashes are dropped, so an identifier made only of them gives an empty id.
    for (const auto [identifier, id] : {Case{"abcdef", "acebdf"}, Case{"---", ""}, Case{"a-b", "ab"}, Case{"", ""}})
        EXPECT_EQ(AdsManager::UserIdFrom(identifier), id) << identifier;
}

}  // namespace
