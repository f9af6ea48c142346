/*
 * Builds the furniture shop and the dialog that confirms a purchase for the town, both for the
 * hub. AddHomePopUps gives the hub the town's catalogue and then calls the two builders, which end
 * by storing their component in the hub. The code lays out widgets and wires them into the fields
 * of IsometricShopManager and TownPurchasePopUp; it binds no clicks itself. Texts and pictures
 * that depend on an offer start out blank.
 */
#include "home/shop/IsometricShopManager.h"
#include "home/town/TownPurchasePopUp.h"
#include "scenes/home/HomeScenes.h"
#include "scenes/home/TownPlan.h"
#include "scenes/home/TypeTabs.h"
#include "scenes/hub/Counters.h"
#include "scenes/hub/HubScene.h"
#include "scenes/story/ScreenTouches.h"
#include "scenes/theme/Theme.h"
#include "shell/hub/GameManager.h"

namespace scenes {
namespace {

using namespace theme;
constexpr Vec2 kCardSize{290, 280};
// The height that shows below the canvas's top edge. The band is made 400 taller and its centre is
// raised by 200, so it is 700 high around a point 50 above the edge: it reaches from 400 above to
// 300 below.
constexpr float kAwningHeight = 300;

// In the order of kTypeTabs and of the fields in AddTabs. One index reads all three, so a tab that
// moves in one has to move in the others.
constexpr std::array<std::string_view, 4> kTabNames{"buttonGround", "buttonSurface", "buttonProps", "buttonWall"};

void AddTownPurchasePopUp(const HubParts& parts) {
    auto& holder = parts.root.AddChild("TownPurchasePopUp");
    const auto dialog =
        Dialog(holder, "townPurchasePopUp", "", {.character = kPemble, .sortingOrder = sorting::kPopUp});
    // Dialog makes the title itself, so it gets the name of its field here; the other texts get
    // theirs when they are made.
    dialog.title.GetObject().name = "titleTMP";
    auto& popUp = holder.Add<TownPurchasePopUp>();
    popUp.baseObject = dialog.root;
    popUp.animator = dialog.animator;
    popUp.titleTMP = dialog.title;
    popUp.descriptionTMP = Paragraph(dialog.content, "descriptionTMP", "");
    auto& price = Pill(dialog.content, "cost", "", Size(300, 100), kPaper);
    Picture(price, "icon", "icons/gold", Left({60, 0}, {70, 70}));
    popUp.costTMP = Label(price, "costTMP", "", Fill({110, 10, 30, 10}), kHeading);
    popUp.closeButton = Button(dialog.buttons, "closeButton", Text("home.cancel"), {}, Tone::Cream);
    popUp.confirmButton = Button(dialog.buttons, "confirmButton", Text("home.buy"));
    parts.hub.townPurchasePopUp = popUp;
}

IsoShopFurniture& AddOffer(Node grid, int index) {
    auto& card = Card(grid, "offer" + std::to_string(index), {}, kPaper);
    auto& cell = card.GetObject().Add<IsoShopFurniture>();
    cell.icon = Picture(card, "icon", "", Fill({26, 24, 26, 104}));
    // Furniture comes in many shapes; this fits each picture into the same frame without
    // stretching it.
    cell.icon->preserveAspect = true;
    cell.button = PriceButton(card, "buyButton", "", Bottom({0, 58}, {220, 96}));
    // The price is the button's own label, so a text written to costTMP appears on the button.
    cell.costTMP = LabelOf(*cell.button);
    cell.boughtLabel = Text("home.bought");
    return cell;
}

void AddTabs(IsometricShopManager& shop, Node sheet) {
    auto& row = Row(sheet, "tabs", Top({0, 44}), 10);
    IgnoreLayout(row);
    // Pointers to the manager's fields let the loop fill them by index. The loop runs to the size
    // of kTypeTabs, so neither this array nor kTabNames may be shorter than that.
    const std::array<engine::Ref<IsoShopTabButton>*, 4> fields{&shop.buttonGround, &shop.buttonSurface,
                                                               &shop.buttonProps, &shop.buttonWall};
    for (size_t i = 0; i < kTypeTabs.size(); ++i) {
        const TypeTab& look = kTypeTabs[i];
        const TabParts tab = Tab(row, std::string(kTabNames[i]), look.icon, Text(look.words), Size(236, 142));
        auto& button = tab.button.GetObject().Add<IsoShopTabButton>();
        button.button = tab.button;
        button.selectedLook = tab.selected;
        *fields[i] = button;
    }
}

void AddHeader(IsometricShopManager& shop, Node safe) {
    Character(safe, "shopkeeper", kBurdock, TopLeft({190, -420}), 0.8f);
    Bubble(safe, "greeting", Text("home.shopGreeting"), TopLeft({650, -300}, {640, 130}), Side::Left);
    const CounterParts gold = Counter(safe, "currencyButton", "icons/gold", TopLeft({245, kTopBarY}));
    // The counter comes with a label of its own, which takes the name of the field that will hold
    // it.
    gold.amount.GetObject().name = "currencyTMP";
    shop.currencyButton = gold.button;
    shop.currencyTMP = gold.amount;
    shop.closeButton = IconButton(safe, "closeButton", "icons/close", TopRight({-108, kTopButtonY}), Tone::Coral);
}

/// The free piece of the tab, for an ad: it takes the last row's two free cells.
void AddRandomPiece(IsometricShopManager& shop, Node offers) {
    // Two cells and the gap between them: 290 * 2 + 22 = 602 wide and 280 high. Below, the offset
    // of 156 is half a cell with its gap, which moves the card from the grid's middle to the
    // second and third columns. Its centre lies 2 * 302 + 140 = 744 down, the middle of the third
    // row.
    const Vec2 cellsLeft{kCardSize.x * 2 + 22, kCardSize.y};
    // The cells fill from the top, so the card keeps to the third row however tall the sheet grows.
    auto& card = Card(offers, "randomFurnitureButton",
                      Top({156, -(2 * (kCardSize.y + 22) + kCardSize.y / 2)}, cellsLeft), kMint);
    // Otherwise the grid would give the card a cell, as it does the offers, and override the size
    // and place worked out above.
    IgnoreLayout(card);
    shop.randomFurnitureButton = MakeButton(card);
    Picture(card, "gift", "icons/gift", Left({110, 0}, {170, 170}));
    shop.randomFurnitureIcon = Picture(card, "randomFurnitureIcon", "", Left({180, -60}, {110, 110}));
    shop.randomFurnitureIcon->preserveAspect = true;
    Label(card, "title", Text("home.randomPiece"), TopRight({-174, -50}, {300, 52}), kBody.Sized(40));
    Label(card, "surprise", Text("home.surprise"), TopRight({-174, -96}, {300, 40}), kCaption);
    // White on the Leaf, as the words of every coloured button are.
    auto& free = Picture(card, "free", "ui/pill", BottomRight({-150, 60}, {250, 90}), kLeaf);
    Label(free, "label", Text("home.free"), Fill({28, 6, 28, 14}), kOnColor.Sized(40));
    Picture(free, "video", "icons/video", Left({8, 34}, {56, 56}));
}

void AddFooter(IsometricShopManager& shop, Node sheet) {
    auto& pill = Pill(sheet, "refresh", "", BottomLeft({300, 70}, {540, 96}), kPaper);
    // The label and the time share a pill 540 wide: insets of 24 and 236 give the label 24 to 304,
    // and the time runs from 320 to 520.
    Label(pill, "label", Text("home.newOffers"), Fill({24, 10, 236, 10}), kCaption.Sized(32));
    shop.refreshTimeTMP = Label(pill, "refreshTimeTMP", "", Fill({320, 10, 20, 10}), kBody);
    auto& refresh = Button(sheet, "refreshTabButton", "icons/refresh", Text("home.refresh"),
                           BottomRight({-180, 70}, {320, 112}), Tone::Coral);
    Picture(refresh, "video", "icons/video", TopRight({-6, -4}, {56, 56}));
    shop.refreshTabButton = refresh;
    shop.uiText = AddTextList(*sheet, {"home.bought", "home.newOffersNow"});
}

void AddShopPanel(const HubParts& parts) {
    auto& holder = parts.root.AddChild("IsometricShopManager");
    auto& shop = holder.Add<IsometricShopManager>();
    const ScreenParts screen = Screen(holder, "furnitureShop", sorting::kFurnitureShop);
    auto& root = screen.canvas;
    // Behind the safe area that the screen already holds.
    Tiles(root, "awning", "backdrops/awning-stripes", TopBand(-kAwningHeight / 2 + 200, kAwningHeight + 400))
        .GetObject()
        .SetSiblingIndex(0);
    // Also put at index 0, after the awning, which moves up to 1. From back to front that makes
    // backdrop, awning, safe area; in the other order the backdrop would hide the awning. The
    // inset of -400 carries it 400 past the canvas on all sides.
    Solid(root, "backdrop", kTeal, Fill(-400)).GetObject().SetSiblingIndex(0);
    AddHeader(shop, screen.safe);

    // The inset of 560 at the top leaves room for the shopkeeper, the greeting and the counter.
    auto& sheet = Panel(screen.safe, "sheet", Fill({30, 560, 30, 40}), kCream);
    AddTabs(shop, sheet);
    auto& grid = Grid(sheet, "offers", 3, kCardSize, Fill({40, 130, 40, 160}), 22);
    // The manager's own count decides how many cards there are, and a card's number in its name is
    // its index in shopFurnitureList.
    for (int i = 0; i < shop.ListingCount; ++i) shop.shopFurnitureList.emplace_back(AddOffer(grid, i));
    AddRandomPiece(shop, grid);
    AddFooter(shop, sheet);

    shop.baseObject = root;
    shop.animator = PopAnimator(root, sheet);
    // The shop starts closed. Only the canvas is switched off; the manager sits on the holder,
    // which stays active and can open it again.
    root.SetActive(false);
    parts.hub.isometricShopManager = shop;
}

}  // namespace

void AddHomePopUps(const HubParts& parts) {
    // The hub gets a pointer and not a copy, so the catalogue has to stay alive as long as the hub
    // uses it.
    parts.hub.gameData = &TownCatalogue();
    AddShopPanel(parts);
    AddTownPurchasePopUp(parts);
}

}  // namespace scenes
