// The currency tab: three sizes each of energy, gold and tickets, and the day's ad refills.

#include "scenes/services/CashShopParts.h"
#include "scenes/text/Texts.h"
#include "services/shop/IAPManager.h"
#include "services/shop/ShopWidgets.h"

namespace scenes::shop {
namespace {

using namespace theme;

// Three cards of 300 and two gaps of 40 make 980, the width of the row in AddTiers.
constexpr float kItemWidth = 300, kItemHeight = 400;

// The ribbon starts empty; its label is handed to the header component as nameTMP, to be filled in
// later.
ShopSectionHeader& AddHeader(Node column, std::string name) {
    auto& header = Box(column, std::move(name), Size(980, 120)).Add<ShopSectionHeader>();
    header.nameTMP = LabelOf(Ribbon(header, "ribbon", "", Size(600, 116)));
    return header;
}

// The card hangs on the pivot, so what moves the pivot moves the whole product. The amount starts
// empty and the price as a dash pair, until they are written through amountTMP and costTMP.
IAPItemButton& AddItem(Node row, std::string name, std::string_view icon, float iconSize, Color color) {
    auto& item = AddOnPivot<IAPItemButton>(row, std::move(name), Size(kItemWidth, kItemHeight));
    auto& card = Card(*item.pivot, "card", Fill(), Light(color));
    AddDisc(card, "disc", icon, Top({0, -110}, {180, 180}), kCream, iconSize);
    item.amountTMP = Label(card, "amountTMP", "", TopBand(-240, 64, 16), kBody.Sized(38));
    item.button = AddPriceButton(card, Bottom({0, 66}, {250, 112}));
    item.costTMP = LabelOf(*item.button);
    return item;
}

// Takes the addresses of the shop's fields, so that the loop can fill them in place. Names count
// from 1, as in "energyShop1", and the icons grow by 20 a step: 110, 130, 150. The callers here
// give the second and third tier the same picture, so that size is what sets those two apart.
void AddTiers(Node column, std::string_view kind, std::array<engine::Ref<IAPItemButton>*, 3> items,
              std::array<std::string_view, 3> icons, Color color) {
    auto& row = Row(column, std::string(kind) + "Row", Size(980, kItemHeight), 40);
    for (size_t i = 0; i < items.size(); ++i)
        *items[i] = AddItem(row, fmt::format("{}Shop{}", kind, i + 1), icons[i], 110 + 20 * float(i), color);
}

// Two refills of 470 and the gap of 40 fill the row's 980.
AdsShopButton& AddRefill(Node row, std::string name, std::string_view icon, Color color) {
    auto& refill = AddOnPivot<AdsShopButton>(row, std::move(name), Size(470, kItemHeight));
    auto& card = Card(*refill.pivot, "card", Fill(), Light(color));
    AddDisc(card, "disc", icon, TopLeft({120, -120}, {170, 170}), kCream, 120);
    // The left inset of 220 clears the disc, which is centred at 120 and 170 wide and so ends at
    // 205.
    refill.titleTMP = Label(card, "titleTMP", "", Fill({220, 50, 30, 250}), kHeading.Sized(46));
    auto& attempts = Pill(card, "attempts", "", TopRight({-120, -170}, {170, 76}), kCream);
    refill.attemptTMP = LabelOf(attempts);
    refill.button = Button(card, "button", "icons/video", "", Bottom({0, 70}, {380, 112}), Tone::Leaf);
    refill.costTMP = LabelOf(*refill.button);
    // Keeps the badge's whole object, so that the mark and its background can be switched
    // together.
    refill.notifier = Badge(card, "notifier", "!", TopRight({-14, -14})).GetObject();
    return refill;
}

// Uses AddPivot directly, not AddOnPivot, and so gets no canvas group: this button has nothing to
// dim it as a whole.
void AddOfferwall(IAPManager& shop, Node column) {
    ui::RectTransform& pivot = AddPivot(column, "offerwallButton", Size(980, 160));
    auto& offerwall = pivot.GetObject().Add<OfferwallButton>();
    offerwall.pivot = pivot;
    offerwall.button = Button(pivot, "button", "icons/gift", Text("shop.offerwall"), Size(520, 142), Tone::Cream);
    shop.offerwallButton = offerwall;
}

}  // namespace

// The dashes stand in for the price until one is written to the button's label.
ui::Button& AddPriceButton(Node card, Spot spot, Tone tone) { return Button(card, "button", "- -", spot, tone); }

// Returns the disc, not the icon on it; a caller that must change the icon later goes through the
// disc, as AddInformationPopUp does with IconOf.
ui::Image& AddDisc(Node parent, std::string name, std::string_view icon, Spot spot, Color color, float iconSize) {
    auto& disc = Picture(parent, std::move(name), "ui/circle", spot, color);
    Picture(disc, "icon", icon, Size(iconSize, iconSize));
    return disc;
}

// Makes two objects: the outer cell takes the place in the row or column, and the inner pivot is
// returned. An animation can then move the pivot without the layout, which arranges the cells,
// putting it back.
ui::RectTransform& AddPivot(Node parent, std::string name, Spot spot) {
    auto& cell = Box(parent, std::move(name), spot);
    return ui::RectOf(Box(cell, "pivot"));
}

/// The whole cell hides, so that it takes no room in the column.
RestorePurchaseButton& AddRestore(Node column, std::string name) {
    ui::RectTransform& pivot = AddPivot(column, std::move(name), Size(980, 150));
    // The pivot's parent is the cell made by AddPivot. The component goes there, one level above
    // where AddOnPivot would put it.
    auto& restore = pivot.GetObject().Parent()->Add<RestorePurchaseButton>();
    restore.pivot = pivot;
    restore.button = Link(pivot, "button", Text("shop.restore"));
    return restore;
}

void AddCurrencyTab(IAPManager& shop, Node tabs) {
    auto& tab = Box(tabs, "currencyTab");
    shop.currencyTab = &ui::RectOf(tab);
    // The column shows its children in the order they are added, so the calls below set the order
    // of the sections, and a header must come just before its row.
    Node column = ScrollColumn(tab, "currencyScroll", Fill(), 30).content;

    shop.energyHeader = AddHeader(column, "energyHeader");
    AddTiers(column, "energy", {&shop.energyShop1, &shop.energyShop2, &shop.energyShop3},
             {"icons/energy", "icons/energy-pile", "icons/energy-pile"}, kSky);
    shop.goldHeader = AddHeader(column, "goldHeader");
    AddTiers(column, "gold", {&shop.goldShop1, &shop.goldShop2, &shop.goldShop3},
             {"icons/gold", "icons/gold-pile", "icons/gold-pile"}, kButter);
    shop.adsSkipHeader = AddHeader(column, "adsSkipHeader");
    AddTiers(column, "adsSkip", {&shop.adsSkipShop1, &shop.adsSkipShop2, &shop.adsSkipShop3},
             {"icons/ticket", "icons/ticket-pile", "icons/ticket-pile"}, kLilac);

    shop.rewardHeader = AddHeader(column, "rewardHeader");
    auto& refills = Row(column, "refills", Size(980, kItemHeight), 40);
    shop.energyAdsButton = AddRefill(refills, "energyAdsButton", "icons/energy", kMint);
    shop.goldAdsButton = AddRefill(refills, "goldAdsButton", "icons/gold", kMint);
    AddOfferwall(shop, column);

    shop.restoreButtonCurrency = AddRestore(column, "restoreButtonCurrency");
    // The promotion tab is left active, so this one starts hidden to keep the two from lying over
    // each other.
    tab.SetActive(false);
}

}  // namespace scenes::shop
