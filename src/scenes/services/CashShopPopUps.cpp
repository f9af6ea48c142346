#include "scenes/services/CashShopParts.h"
#include "scenes/text/Texts.h"
#include "services/shop/ShopPopUps.h"

namespace scenes::shop {

using namespace theme;

namespace {

/// A hidden overlay whose dim backdrop takes every touch, the panel's too; the panel goes on `backdrop`.
engine::Object& Overlay(Node canvas, std::string name, engine::Ref<ui::Button>& block, engine::Object*& backdrop) {
    auto& overlay = Box(canvas, std::move(name));
    auto& dimmer = Dimmer(overlay);
    block = MakeButton(dimmer);
    backdrop = &dimmer.GetObject();
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

OfferwallReward& AddOfferwallReward(Node canvas) {
    engine::Ref<ui::Button> block;
    engine::Object* backdrop = nullptr;
    auto& overlay = Overlay(canvas, "offerwallReward", block, backdrop);
    auto& popUp = overlay.Add<OfferwallReward>();
    popUp.block = block;
    auto& panel = Panel(*backdrop, "panel", Center({0, 0}, {760, 620}));
    Ribbon(panel, "title", Text("shop.rewards"), Top({0, 50}, {620, 128}));
    AddDisc(panel, "gold", "icons/gold", Center({0, 30}, {230, 230}), kButter, 150);
    popUp.amountTMP = Label(panel, "amountTMP", "", BottomBand(70, 110, 40), kHeading.Sized(88));
    return popUp;
}

InformationPopUp& AddInformationPopUp(Node canvas) {
    engine::Ref<ui::Button> block;
    engine::Object* backdrop = nullptr;
    auto& overlay = Overlay(canvas, "informationPopUp", block, backdrop);
    auto& popUp = overlay.Add<InformationPopUp>();
    popUp.block = block;
    auto& panel = Panel(*backdrop, "panel", Center({0, 0}, {820, 640}));
    popUp.icon = Picture(panel, "icon", "icons/gift", Top({0, -60}, {220, 220}));
    popUp.descriptionTMP = Label(panel, "descriptionTMP", "", Fill({60, 320, 60, 60}));
    return popUp;
}

}  // namespace scenes::shop
