/*
 * Builds the cash shop under a holder that carries the IAPManager, with the panel in a canvas
 * below it. The helpers run from back to front and store what they make on the manager or on a bar
 * that the manager points to. At the end the canvas is hidden while the holder stays active. The
 * granted-items popup hangs on the holder instead of the canvas, so hiding the panel does not hide
 * it.
 */
#include "scenes/services/CashShop.h"

#include "scenes/hub/Counters.h"
#include "scenes/services/CashShopParts.h"
#include "scenes/services/GrantedItems.h"
#include "scenes/text/Texts.h"
#include "services/shop/GrantedItemsPopUp.h"
#include "services/shop/IAPManager.h"
#include "services/shop/ShopWidgets.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kCounterWidth = 236;

// Gives back two things: the counter's rectangle as the result, and its number text through
// `amount`.
engine::Ref<ui::RectTransform> AddCounter(Node safe, std::string name, std::string_view icon, float x,
                                          engine::Ref<ui::Text>& amount) {
    const CounterParts counter =
        Counter(safe, std::move(name), icon, TopLeft({x, kTopBarY}, {kCounterWidth, 92}), false);
    amount = counter.amount;
    return &ui::RectOf(counter.root);
}

void AddTopBar(IAPManager& shop, Node safe) {
    auto& bar = safe->Add<ShopTopBar>();
    // Positions are centres: the first is 90 + 118 = 208 and the pitch 280, so the counters stand
    // at 208, 488 and 768 with gaps of 44 between them.
    constexpr float kFirst = 90 + kCounterWidth / 2, kPitch = kCounterWidth + 44;
    bar.energyPanel = AddCounter(safe, "energyPanel", "icons/energy", kFirst, bar.energyTMP);
    bar.goldPanel = AddCounter(safe, "goldPanel", "icons/gold", kFirst + kPitch, bar.goldTMP);
    bar.ticketPanel = AddCounter(safe, "ticketPanel", "icons/ticket", kFirst + 2 * kPitch, bar.ticketTMP);
    shop.topBar = bar;
    shop.closeButton = AddTopBarButton(safe, "closeButton", "icons/close");
}

void AddGreeting(Node safe) {
    Character(safe, "character", kPembleDelighted, TopLeft({160, -420}), 0.72f);
    Bubble(safe, "greeting", Text("shop.greeting"), TopLeft({640, -250}, {700, 150}), Side::Left, -10);
}

/// A tab button of the bottom bar, with the highlight that moves onto the open one.
ui::Button& AddTabButton(Node bar, std::string name, std::string_view icon, const Words& words, float x, float width,
                         engine::Ref<ui::Image>& image, engine::Ref<ui::Image>& highlight,
                         engine::Ref<ui::Text>& label) {
    // Added before the button so that it is drawn behind it, and 15 wider on both sides so that
    // its edge shows. It is parked at -400, below the screen's edge. This line also needs `name`
    // before the button's call moves it away.
    auto& glow = Picture(bar, name + "Highlight", "ui/button-butter", Bottom({x, -400}, {width + 30, 168}), kButter);
    highlight = glow;
    auto& button = Button(bar, std::move(name), icon, words, Bottom({x, 86}, {width, 142}), Tone::Cream);
    // The picture, highlight and label go out through references, so that the caller can place
    // them straight in the bar's fields.
    image = button.GetObject().Get<ui::Image>();
    label = LabelOf(button);
    glow.Rectangle().SetAnchoredPosition({x, -400});
    return button;
}

void AddBottomBar(IAPManager& shop, Node safe) {
    auto& bar = safe->Add<ShopBottomBar>();
    // Centred at -340 and 320 wide, this tab ends at -180; the next, centred at 90 and 520 wide,
    // starts at -170. A change of width therefore needs a new x as well.
    shop.promoTabButton = AddTabButton(safe, "promoTabButton", "icons/gift", Text("shop.promoTab"), -340, 320,
                                       bar.promoImage, bar.promoImage1, bar.promoTMP);
    shop.currencyTabButton = AddTabButton(safe, "currencyTabButton", "icons/gold", Text("shop.currencyTab"), 90, 520,
                                          bar.tixImage, bar.tixImage1, bar.currencyTMP);
    bar.mainMenuButton = IconButton(safe, "mainMenuButton", "icons/home", Bottom({430, 86}));
    shop.bottomBar = bar;
}

void AddSpinner(IAPManager& shop, Node canvas) {
    auto& overlay = Box(canvas, "purchasedLoading");
    auto& loading = overlay.Add<PurchasedLoading>();
    auto& dimmer = Dimmer(overlay);
    // Turning the full-size dimmer into a button makes it take the touches meant for the shop
    // beneath while the spinner shows.
    loading.block = MakeButton(dimmer);
    // High enough that a store's sheet, which rises from the bottom, leaves the whole disc in sight.
    auto& disc = Picture(overlay, "disc", "ui/circle", Center({0, 300}, {260, 260}), kCream);
    loading.loadingImage = Picture(disc, "loadingImage", "icons/spinner", Size(170, 170));
    overlay.SetActive(false);
    shop.purchasedLoading = loading;
}

}  // namespace

void AddCashShop(const HubParts& parts) {
    auto& holder = parts.root.AddChild("CashShop");
    auto& shop = holder.Add<IAPManager>();
    const ScreenParts screen = Screen(holder, "cashShop", sorting::kCashShop);
    Backdrop(screen.canvas, kLagoon);
    shop.baseObject = screen.canvas;
    shop.uiText =
        AddTextList(holder, {"shop.energy", "shop.gold", "shop.tickets", "shop.restore", "shop.rewards", "shop.watch"});
    AddTopBar(shop, screen.safe);
    AddGreeting(screen.safe);
    // Leaves 430 above for the counters and the greeting, and 200 below for the bottom bar, whose
    // buttons, 142 high and centred at 86, reach up to 157.
    auto& tabs = Box(screen.safe, "tabs", Fill({0, 430, 0, 200}));
    shop::AddPromotionTab(shop, tabs);
    shop::AddCurrencyTab(shop, tabs);
    AddBottomBar(shop, screen.safe);
    shop::AddOfferwallReward(screen.canvas);
    shop::AddInformationPopUp(screen.canvas);
    // Added after the tabs, bars and popups of this canvas, so that it covers them.
    AddSpinner(shop, screen.canvas);
    shop.isoFurniturePurchasePopUp = AddGrantedItems(holder);
    screen.canvas.SetActive(false);
}

}  // namespace scenes
