/*
 * Builds two hidden pop-ups on a shared frame. AddPopUp makes the overlay, the dimmer that doubles
 * as a button, and the animated panel, and returns the component with the panel. The functions
 * then draw on the panel and link to the component the parts that change.
 */
#include "scenes/services/CashShopParts.h"
#include "scenes/text/Texts.h"
#include "services/shop/ShopPopUps.h"

namespace scenes::shop {

using namespace theme;

namespace {

/// A hidden pop-up over a dim backdrop that takes every touch, the panel's too, and a panel of `size` that pops in.
template <class PopUp>
std::pair<PopUp&, ui::Image&> AddPopUp(Node canvas, std::string name, Vec2 size) {
    auto& overlay = Box(canvas, std::move(name));
    auto& dimmer = Dimmer(overlay);
    const engine::Ref<ui::Button> block = MakeButton(dimmer);
    // Hidden before the component is added, so that the pop-up is not active while half built.
    overlay.SetActive(false);
    auto& popUp = overlay.Add<PopUp>();
    popUp.block = block;
    // The panel is a child of the dimmer, so touches on it go up to the dimmer's button; as a
    // sibling on top it would block them.
    auto& panel = Panel(dimmer, "panel", Center({0, 0}, size));
    PopAnimator(overlay, panel);
    return {popUp, panel};
}

}  // namespace

OfferwallReward& AddOfferwallReward(Node canvas) {
    // The pair holds references, so both names stand for the objects in the scene, and returning
    // popUp does not return a local.
    auto [popUp, panel] = AddPopUp<OfferwallReward>(canvas, "offerwallReward", {760, 700});
    Rays(panel, Center({0, 90}, {620, 620}));
    AddDisc(panel, "gold", "icons/gold-pile", Center({0, 90}, {250, 250}), kButter, 170);
    Sparkle(panel, Center({-170, 200}, {60, 60}), 1.8f);
    Sparkle(panel, Center({175, 20}, {48, 48}), 2.3f);
    Ribbon(panel, "title", Text("shop.rewards"), Top({0, 50}, {620, 128}));
    auto& amount = Pill(panel, "amount", "", Bottom({0, 150}, {360, 110}), kButter);
    Picture(amount, "icon", "icons/gold", Left({58, 2}, {84, 84}));
    popUp.amountTMP = LabelOf(amount);
    // The coin is centred at 58 and 84 wide, so it ends at 100, where the text now begins.
    Place(*popUp.amountTMP, Fill({100, 0, 24, 0}));
    popUp.amountTMP->SetAutoSize(32, 64);
    Label(panel, "hint", Text("shop.tapToCollect"), BottomBand(64, 60, 60), kCaption.Colored(kWalnut));
    return popUp;
}

InformationPopUp& AddInformationPopUp(Node canvas) {
    auto [popUp, panel] = AddPopUp<InformationPopUp>(canvas, "informationPopUp", {820, 660});
    auto& disc = AddDisc(panel, "disc", "icons/info", Top({0, -160}, {220, 220}), kButter, 150);
    popUp.icon = IconOf(disc);
    // The disc reaches 270 below the top edge, so the inset of 300 leaves 30 between it and the
    // text.
    popUp.descriptionTMP = Label(panel, "descriptionTMP", "", Fill({70, 300, 70, 130}), kBody);
    Label(panel, "hint", Text("shop.tapToClose"), BottomBand(64, 60, 60), kCaption.Colored(kWalnut));
    return popUp;
}

}  // namespace scenes::shop
