// The cash shop's offerwall reward and information popups on a screen of their own.

#include "engine/scene/Application.h"
#include "scenes/services/CashShopParts.h"
#include "services/shop/ShopPopUps.h"
#include "support/Journey.h"

namespace {

// Builds both popups on one canvas for each test and keeps references to them, so a test can call
// the component directly and check the screen by path.
class ShopPopUps : public Journey {
protected:
    void SetUp() override {
        StartWith([this](engine::Object& root) {
            const theme::ScreenParts screen = theme::Screen(root, "shop");
            // Filled in while the screen is being built, so the references are usable only after
            // StartWith has run this function.
            reward = scenes::shop::AddOfferwallReward(screen.canvas);
            information = scenes::shop::AddInformationPopUp(screen.canvas);
        });
    }

    engine::Ref<OfferwallReward> reward;
    engine::Ref<InformationPopUp> information;
};

TEST_F(ShopPopUps, TheOfferwallRewardShowsTheGoldUntilATouchClaimsIt) {
    EXPECT_FALSE(Has("offerwallReward/dimmer/panel")) << "hidden until the offerwall credits gold";
    reward->Show(250);
    // Gives the popup some frames to appear before its texts are read.
    Wait(0.1);
    EXPECT_EQ(TextOf("offerwallReward/dimmer/panel/amount"), "250");
    EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
    Tap("offerwallReward");
    Wait(0.1);
    // Claiming hides the popup and doesn't destroy it, so the reference still works here.
    EXPECT_FALSE(reward->GetObject().ActiveSelf());
}

TEST_F(ShopPopUps, TheInformationPopUpShowsWhatItWasGivenUntilATouchClosesIt) {
    information->Populate({}, "Pieces bought here stay in your pouch.");
    information->Show();
    Wait(0.1);
    EXPECT_TRUE(Shows("Pieces bought here stay in your pouch."));
    // The tap goes to the popup's root, not to a close button.
    Tap("informationPopUp");
    Wait(0.1);
    EXPECT_FALSE(information->GetObject().ActiveSelf());
}

}  // namespace
