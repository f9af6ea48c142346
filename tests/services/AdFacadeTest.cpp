// The ad facade alone on a scene, over the ad service's stand-in: its interstitials and banners.

#include "engine/ports/AdMediation.h"
#include "engine/scene/Application.h"
#include "services/ads/ToolAdsManager.h"
#include "support/Journey.h"

namespace {

using platform::AdOutcome;
using testing::ElementsAre;
using VeloFramework::ToolManagers::Ads::MediationAds;

// Starts a scene that holds just the facade and records in `heard` the callbacks' names in the
// order they arrive. `facade` is set while the scene is built, so StartFacade has to come before
// any other use of it.
class AdFacade : public Journey {
protected:
    void StartFacade(const char* prefs, bool withBanner = false, std::optional<AdOutcome> outcome = {}) {
        WritePrefs(prefs);
        StartWith([this, withBanner](engine::Object& root) {
            auto& ads = root.AddChild("Ads").Add<ToolAdsManager>();
            ads._enableBanner = withBanner;
            facade = ads;
        });
        // Set before the wait below, so that the first load already meets this outcome.
        if (outcome) Game().SetOutcome(*outcome);
        WaitUntil([] { return MediationAds::Initialized(); }, "the ad service's start");
    }

    static engine::AdMediation& Service() { return engine::App().Port<engine::AdMediation>(); }

    /// The interstitial's events as the facade's one-shot callbacks hear them.
    void ListenToInterstitials() {
        facade->LoadInterstitial({*facade, [this] { heard.push_back("loaded"); }},
                                 {*facade, [this] { heard.push_back("showed"); }},
                                 {*facade, [this] { heard.push_back("closed"); }});
        facade->SetInterstitialClickAction({*facade, [this] { heard.push_back("clicked"); }});
    }

    engine::Ref<ToolAdsManager> facade;
    std::vector<std::string> heard;
};

TEST_F(AdFacade, AnInterstitialsCallbacksAreEachHeardOnce) {
    StartFacade(R"({"PlayerAge": 30})");
    EXPECT_EQ(facade->BannerManager(), nullptr) << "banners are off by default";
    ListenToInterstitials();
    Wait(0.5);
    ASSERT_TRUE(facade->IsInterstitialAvaible());
    // This callback and the close callback given with the load both write "closed", yet the list
    // below holds the word once: a single showing may report its closing through only one of them.
    facade->ShowInterstitial({*facade, [this](bool closed) { heard.push_back(closed ? "closed" : "refused"); }},
                             "menu");
    Wait(0.1);
    // Two clicks in a row must give one "clicked", since the click action is used up by the first.
    Service().onInterstitialClicked.Invoke();
    Service().onInterstitialClicked.Invoke();
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("loaded", "showed", "clicked", "closed"));
    EXPECT_TRUE(Logged("InterstitialAdClickedEvent"));
    EXPECT_TRUE(Logged("InterstitialAdClosedEvent"));
}

TEST_F(AdFacade, InterstitialsAreRefusedToOptedOutAdultsAndMinors) {
    // Either reason is enough alone: the first player is 30 but opted out, the second is 12 with
    // no opt-out stored.
    for (const char* prefs : {R"({"PlayerAge": 30, "GDPROut": 1})", R"({"PlayerAge": 12})"}) {
        StartFacade(prefs);
        ListenToInterstitials();
        facade->ShowInterstitial({*facade, [this](bool closed) { heard.push_back(closed ? "closed" : "refused"); }},
                                 "menu");
        // Checked before any waiting, so the refusal has to come from within the call itself; the
        // second check, 2 s later, catches a callback that was kept and heard late.
        EXPECT_THAT(heard, ElementsAre("refused")) << prefs << ": at once, and nothing was stored";
        Wait(2);
        EXPECT_THAT(Calls("ads", "showInterstitial"), testing::IsEmpty()) << prefs;
        EXPECT_THAT(heard, ElementsAre("refused")) << prefs;
        // The next round starts the game again in the same fixture, so what was heard and the
        // recorded calls must not carry over.
        heard.clear();
        Kill();
        ForgetCalls();
    }
}

TEST_F(AdFacade, AFailedInterstitialLoadIsTriedAgainAfterDoublingWaitsThatASuccessResets) {
    StartFacade(R"({"PlayerAge": 30})", false, AdOutcome::Unavailable);
    // Counts only the loads requested within its own window, because earlier calls are forgotten
    // first. Consecutive windows form one timeline: the first four end at 0.5, 2.3, 6.0 and 6.6 s,
    // which pins the second retry between 6.0 and 6.6 s.
    const auto loadsAfter = [this](double seconds) {
        ForgetCalls();
        Wait(seconds);
        return Calls("ads", "loadInterstitial").size();
    };
    EXPECT_EQ(loadsAfter(0.5), 0u) << "the first load has failed";
    EXPECT_EQ(loadsAfter(1.8), 1u) << "2 s after the first failure";
    EXPECT_EQ(loadsAfter(3.7), 0u);
    EXPECT_EQ(loadsAfter(0.6), 1u) << "4 s after the second";
    Game().SetOutcome(AdOutcome::Completed);
    Wait(7.5);
    ASSERT_TRUE(facade->IsInterstitialAvaible()) << "the third try, 8 s later, succeeds";
    // Drops the errors of the failures so far, so that the last check sees only those of the new
    // one.
    TakeErrors();
    Game().SetOutcome(AdOutcome::Unavailable);
    facade->InterstitialManager()->LoadInterstitial();
    Wait(0.5);
    // This window ends 2.3 s after the load was requested, too early for a wait that had stayed at
    // 8 s or doubled to 16.
    EXPECT_EQ(loadsAfter(1.8), 1u) << "the wait starts again at 2 s";
    EXPECT_FALSE(TakeErrors().empty()) << "a failed load is logged as an error";
}

TEST_F(AdFacade, ABannersEventsAreLoggedByName) {
    StartFacade(R"({"PlayerAge": 30})", true);
    ASSERT_NE(facade->BannerManager(), nullptr);
    int clicks = 0;
    facade->BannerManager()->OnBannerClicked.Add(*facade, [&clicks] { ++clicks; });
    facade->ConfigureBanner(engine::BannerPosition::BottomCenter, "", "shop", true, true);
    facade->LoadBanner();
    facade->ShowBanner();
    // Gives the banner time to load and show before the events below are raised by hand on the
    // service.
    Wait(0.5);
    Service().onBannerClicked.Invoke("tap");
    Service().onBannerCollapsed.Invoke("closed");
    Service().onBannerLoadFailed.Invoke("no fill");
    for (const char* line : {"[MediationBannerManager]: BannerOnAdLoadedEvent test banner",
                             "[MediationBannerManager]: BannerOnAdDisplayedEvent test banner",
                             "[MediationBannerManager]: BannerOnAdClickedEvent tap",
                             "[MediationBannerManager]: BannerOnAdCollapsedEvent closed"})
        EXPECT_TRUE(Logged(line)) << line;
    // Exactly one error is allowed: the failed load is logged as such, and the other banner events
    // must not be.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("BannerOnAdLoadFailedEvent no fill")));
    EXPECT_EQ(clicks, 1);
    const auto created = Calls("ads", "createBanner");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].args.Get<std::string>("size"), "BANNER") << "an empty size is the standard banner";

    facade->DestroyBanner();
    Service().onBannerClicked.Invoke("tap");
    EXPECT_EQ(clicks, 1) << "a destroyed banner hears nothing";
    // The calls are not forgotten in this test, so the single one counted is the showing before
    // the banner was destroyed; this request must not reach the service.
    facade->ShowBanner();
    EXPECT_THAT(Calls("ads", "showBanner"), testing::SizeIs(1));
}

}  // namespace
