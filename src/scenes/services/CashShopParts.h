#pragma once

#include "engine/ui/CanvasGroup.h"
#include "scenes/theme/Theme.h"

class IAPManager;
class RestorePurchaseButton;
class OfferwallReward;
class InformationPopUp;

// The pieces of the cash shop's panel, built in CashShop*.cpp.
namespace scenes::shop {

/// The cards of the promotion tab, in a scrolling column.
void AddPromotionTab(IAPManager& shop, theme::Node tabs);
/// The products of the currency tab and the two ad refills.
void AddCurrencyTab(IAPManager& shop, theme::Node tabs);
/// A price button of natural width on a card.
ui::Button& AddPriceButton(theme::Node card, theme::Spot spot, theme::Tone tone = theme::Tone::Butter);
/// A disc with a picture on it.
ui::Image& AddDisc(theme::Node parent, std::string name, std::string_view icon, theme::Spot spot, theme::Color color,
                   float iconSize);
/// The restore link, which the shop hides on this platform.
RestorePurchaseButton& AddRestore(theme::Node column, std::string name);
/// Makes the object a member that the shop's animations move.
ui::RectTransform& AddPivot(theme::Node parent, std::string name, theme::Spot spot);
/// A shop button of kind `Press` on a pivot of its own, with the group that dims it; its card goes on the pivot.
template <class Press>
Press& AddOnPivot(theme::Node parent, std::string name, theme::Spot spot) {
    ui::RectTransform& pivot = AddPivot(parent, std::move(name), spot);
    auto& press = pivot.GetObject().Add<Press>();
    press.pivot = pivot;
    press.canvasGroup = pivot.GetObject().Add<ui::CanvasGroup>();
    return press;
}
/// The popup of gold credited by the offerwall, hidden; nothing in the shop shows it yet.
OfferwallReward& AddOfferwallReward(theme::Node canvas);
/// A popup of an icon and its description, hidden; nothing in the shop shows it yet.
InformationPopUp& AddInformationPopUp(theme::Node canvas);

}  // namespace scenes::shop
