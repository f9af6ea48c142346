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
        StartWith([](engine::Object& root) { root.AddChild("Offerwall").Add<OfferwallService>(); });
    }

    static engine::Offerwall& Wall() { return engine::App().Port<engine::Offerwall>(); }
};

TEST_F(OfferwallServiceTest, CompletesActionRequestsWithoutGrantingAnything) {
    Wall().onPurchaseRequest.Invoke("offerwall_unit");
    Wall().onRewardRequest.Invoke("offerwall_unit");
    EXPECT_TRUE(Logged("WGPlacement. HandleOnPurchaseRequest"));
    EXPECT_TRUE(Logged("WGPlacement. HandleOnRewardRequest"));
    EXPECT_THAT(Calls("offerwall", "completeActionRequest"), testing::SizeIs(2));
}

TEST_F(OfferwallServiceTest, LogsEveryCurrencyAnswer) {
    Wall().onAwarded.Invoke("credits", 12);
    Wall().onSpent.Invoke("credits", 7);
    Wall().onAwardFailed.Invoke("no network");
    Wall().onSpendFailed.Invoke("too few");
    Wall().onBalanceFailed.Invoke("timed out");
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
