/*
 * Lets a tester open two cash shop popups from a demonstration card. The card and the popups have
 * separate screens; both popups are built along with the scene, and each button then calls the one
 * it captured by reference.
 */
#include "scenes/services/ShopPopUpsDemo.h"

#include "engine/render/Sprite.h"
#include "scenes/services/CashShopParts.h"
#include "scenes/services/DemoCard.h"
#include "services/shop/ShopPopUps.h"

namespace scenes {
namespace {

using namespace theme;

// The amount handed to the reward popup on each press.
constexpr int kOfferwallGold = 250;

void Build(engine::Object& root) {
    auto& card = DemoCard(root, "shopPopUpsCard", "Shop popups",
                          "Two popups of the cash shop: the gold that the offerwall credits, and a card that tells "
                          "what a pack holds.",
                          {.backdrop = kButter, .card = kCream, .height = 760});
    // DemoCard opens its screen at kPopUp, so one step higher puts these popups over the card.
    const ScreenParts popUps = Screen(root, "popUps", sorting::kPopUp + 1);
    auto& reward = shop::AddOfferwallReward(popUps.canvas);
    auto& information = shop::AddInformationPopUp(popUps.canvas);
    Button(card, "showRewardButton", "icons/gold", "The offerwall's gold", Bottom({0, 290}, {680, 142}), Tone::Leaf)
        .onClick.Add(reward, [&reward] { reward.Show(kOfferwallGold); });
    Button(card, "showInformationButton", "icons/infinity", "The energy pass", Bottom({0, 110}, {680, 142}),
           Tone::Lilac)
        .onClick.Add(information, [&information] {
            // The picture and text go in before Show, so the card never appears with blank or
            // earlier content. They are set again on each press.
            information.Populate(engine::LoadSprite("icons/infinity"),
                                 "With the energy pass, energy never runs out: play every level as often as you like.");
            information.Show();
        });
}

}  // namespace

engine::SceneDefinition ShopPopUpsDemoScene() { return {std::string(kShopPopUpsDemoScene), Build}; }

}  // namespace scenes
