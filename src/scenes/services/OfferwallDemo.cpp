/*
 * Sets up a card with one button that asks the popup component to show the offerwall, and gives
 * that component the pill and label for the reported credit. The component lives on its own
 * object, so it stays active while the pill is hidden.
 */
#include "scenes/services/OfferwallDemo.h"

#include "scenes/services/DemoCard.h"
#include "services/ads/AdDemonstrations.h"

namespace scenes {
namespace {

using namespace theme;

void Build(engine::Object& root) {
    auto& card = DemoCard(root, "offerwallCard", "Offerwall", "The credit that the offerwall reports shows here.",
                          {.backdrop = kRose, .card = kMint, .height = 760});
    auto& popUp = root.AddChild("OfferwallRewardPopup").Add<OfferwallRewardPopup>();
    Button(card, "showOfferwallButton", "icons/gift", "Open the offerwall", Bottom({0, 120}, {640, 142}), Tone::Lilac)
        .onClick.Add(popUp, [&popUp] { popUp.ShowOfferwall(); });
    // The credit, once there is some, covers the pill that says there is none.
    const Spot slot = Center({0, -20}, {420, 92});
    Pill(card, "noCredit", "No credit yet", slot, Light(kMint));
    // Added after the "No credit yet" pill and in the same slot, so it draws on top once switched
    // on.
    auto& credit = Pill(card, "offerwallRewardGO", "", slot, kCream);
    Picture(credit, "icon", "icons/gift", Left({50, 4}, {70, 70}));
    // The amount's label is blank until the popup fills it.
    popUp.rewardText = LabelOf(credit);
    popUp.offerwallRewardGO = credit.GetObject();
    credit.GetObject().SetActive(false);
}

}  // namespace

engine::SceneDefinition OfferwallDemoScene() { return {std::string(kOfferwallDemoScene), Build}; }

}  // namespace scenes
