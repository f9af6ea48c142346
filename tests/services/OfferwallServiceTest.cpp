// The offerwall component alone on a scene, over the offerwall's stand-in.

#include "engine/ports/Offerwall.h"
#include "engine/scene/Application.h"
#include "services/ads/OfferwallService.h"
#include "support/Journey.h"

namespace {

class OfferwallServiceTest : public Journey {
protected:
    void SetUp() override {
        WritePrefs("{}");
        // The component is created inside the start callback, so the reference is kept in the
        // fixture for the tests to call it later.
        StartWith([this](engine::Object& root) { service = root.AddChild("Offerwall").Add<OfferwallService>(); });
    }

    engine::Ref<OfferwallService> service;

    // Looks the port up on each call, so it belongs to the application that is running at that
    // time.
    static engine::Offerwall& Wall() { return engine::App().Port<engine::Offerwall>(); }
};

// The events are raised directly on the port, without a placement being shown. Each of the two
// requests has to be completed, hence two calls.
TEST_F(OfferwallServiceTest, CompletesActionRequestsWithoutGrantingAnything) {
    Wall().onPurchaseRequest.Invoke("offerwall_unit");
    Wall().onRewardRequest.Invoke("offerwall_unit");
    EXPECT_TRUE(Logged("WGPlacement. HandleOnPurchaseRequest"));
    EXPECT_TRUE(Logged("WGPlacement. HandleOnRewardRequest"));
    EXPECT_THAT(Calls("offerwall", "completeActionRequest"), testing::SizeIs(2));
}

TEST_F(OfferwallServiceTest, MakesItsPlacementOnceItHasConnectedAndKeepsIt) {
    // Asked before the connection exists, this show only logs; it makes no placement and so does
    // not add to the counts below.
    service->ShowOfferwall();
    EXPECT_TRUE(Logged("Wallgate. Can't show OfferWall, not yet connected"));
    Wait(3.5);
    ASSERT_TRUE(Wall().IsConnected());
    service->ShowOfferwall();
    Wait(0.1);
    service->ShowOfferwall();
    Wait(0.1);
    // Of the two shows after connecting, the first creates the placement and the second uses it
    // again, so there are two requests for one creation.
    EXPECT_THAT(Calls("offerwall", "createPlacement"), testing::SizeIs(1));
    EXPECT_THAT(Calls("offerwall", "requestPlacement"), testing::SizeIs(2));
    // The two messages appear once each, so the two shows took different branches.
    EXPECT_EQ(CountLogged("OPEN OFFER WALL 2"), 1);
    EXPECT_EQ(CountLogged("OPEN OFFER WALL 1"), 1);
    EXPECT_EQ(CountLogged("WGPlacement. No content available for offerwall_unit"), 2);
}

TEST_F(OfferwallServiceTest, LogsEveryCurrencyAnswer) {
    Wall().onAwarded.Invoke("credits", 12);
    Wall().onSpent.Invoke("credits", 7);
    Wall().onAwardFailed.Invoke("no network");
    Wall().onSpendFailed.Invoke("too few");
    Wall().onBalanceFailed.Invoke("timed out");
    // The value false makes this one event write two lines: the general one with the placement's
    // name and the one about missing content.
    Wall().onContentReady.Invoke("offerwall_unit", false);
    for (const char* line :
         {"Wallgate. HandleAwardCurrencySucceeded: currencyName: credits, balance: 12",
          "Wallgate. HandleSpendCurrencyResponse: currencyName: credits, balance: 7",
          "Wallgate. HandleAwardCurrencyResponseFailure: no network",
          "Wallgate. HandleSpendCurrencyResponseFailure: too few",
          "Wallgate. HandleGetCurrencyBalanceResponseFailure: timed out",
          "WGPlacement. HandlePlacementContentReady for placement: offerwall_unit", "WGPlacement. no content"})
        EXPECT_TRUE(Logged(line)) << line;
}

}  // namespace
