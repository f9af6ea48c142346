/*
 * Lays out the controls over a room and hands them to the components that run them. The top bar's
 * buttons and gold count go to the IsoSelectionManager, while the tabs, slots and page controls go
 * to an IsoBagPaginator made here. No click handlers are added in this code; it only fills in the
 * fields. The bag's parts are all placed from kBarHeight, so they move together when it changes.
 */
#include "scenes/home/RoomScreen.h"

#include "home/bag/IsoBagSlot.h"
#include "home/bag/IsoBagTabButton.h"
#include "scenes/home/TypeTabs.h"
#include "scenes/hub/Counters.h"
#include "scenes/story/ScreenControls.h"
#include "scenes/story/ScreenTouches.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using FurnitureType = IsoFurnitureData::Data::FurnitureType;

constexpr float kSideX = 108;
// The tabs sit 54 above the bar's top edge, at 354.
constexpr float kBarHeight = 300, kTabRowY = kBarHeight + 54;
constexpr int kSlotCount = 4;
constexpr Vec2 kSlotSize{184, 184};

// Matched by index with kTypeTabs, so both must keep the same order, and kTypeTabs must not grow
// past these four names, as the lookup in AddTabs is unchecked.
constexpr std::array<std::string_view, 4> kTabNames{"groundTab", "surfaceTab", "propsTab", "wallTab"};

void AddTopBar(IsoSelectionManager& room, Node safe, const StringT& title) {
    auto& top = Box(safe, "topGroup");
    room.homeButton = AddRoundButton(top, "homeButton", "icons/home", TopLeft({kSideX, kTopButtonY}));
    const CounterParts gold = Counter(top, "currencyButton", "icons/gold", TopLeft({402, kTopBarY}));
    gold.amount.GetObject().name = "currencyTMP";
    Shield(gold.root);
    room.currencyButton = gold.button;
    room.currencyTMP = gold.amount;
    // Measured from the right edge, like the settings button, whose centre is 158 further right.
    room.furnitureShopButton = AddRoundButton(top, "furnitureShopButton", "icons/shop", TopRight({-266, kTopButtonY}));
    room.settingsButton = AddRoundButton(top, "settingsButton", "icons/settings", TopRight({-kSideX, kTopButtonY}));
    Ribbon(top, "title", title, Top({0, -196}, {600, 0}));
}

IsoBagSlot& AddSlot(Node row, int index) {
    auto& card = Card(row, "slot" + std::to_string(index), Size(kSlotSize.x, kSlotSize.y), kCream);
    // The card takes the touches while the mark and the icon let them through, so a touch on
    // either reaches the object that holds the IsoBagSlot.
    card.raycastTarget = true;
    auto& slot = card.GetObject().Add<IsoBagSlot>();
    auto& mark = Picture(card, "emptyMark", "ui/empty-slot", Fill(20));
    mark.raycastTarget = false;
    slot.emptyMark = mark.GetObject();
    auto& holder = Box(card, "iconHolder", Fill(18));
    slot.iconImage = Picture(holder, "iconImage", "", Fill());
    // Pieces differ in shape, so the icon keeps its proportions inside the holder instead of
    // stretching to fill it.
    slot.iconImage->preserveAspect = true;
    slot.iconImage->raycastTarget = false;
    slot.iconRectTransform = ui::RectOf(holder);
    auto& badge = Badge(card, "Quantity", "");
    slot.quantityObject = badge.GetObject();
    slot.amountText = LabelOf(badge);
    return slot;
}

void AddTabs(IsoBagPaginator& bar, Node bag) {
    auto& row = Row(bag, "tabs", BottomLeft({430, kTabRowY}), 8);
    for (size_t i = 0; i < kTypeTabs.size(); ++i) {
        const TypeTab& look = kTypeTabs[i];
        const TabParts tab = Tab(row, std::string(kTabNames[i]), look.icon, Text(look.words), Size(196, 128));
        Shield(tab.button);
        auto& button = tab.button.GetObject().Add<IsoBagTabButton>();
        button.button = tab.button;
        button.filterType = look.type;
        button.selectedLook = tab.selected;
        // The paginator's tabs end up in the order of kTypeTabs.
        bar.tabButtons.emplace_back(button);
    }
}

void AddBagBar(engine::Object& root, Node safe) {
    // The paginator lives on its own object beneath the root, apart from the bag box it is given
    // as bagObject.
    auto& bar = root.AddChild("IsoBagPaginator").Add<IsoBagPaginator>();
    auto& frame = AddPouchFrame(safe, "bagFrame");
    // The band is placed by its middle: 215 with a height of 430 covers 0 to 430, which leaves 130
    // above the cloth for the tabs and the page number.
    auto& bag = Box(frame, "bagObject", BottomBand((kBarHeight + 130) / 2, kBarHeight + 130));
    bar.bagObject = bag;
    auto& cloth = AddGingham(bag, kBarHeight);
    // The cloth takes touches too, so those that fall between the slots stop at the bag.
    cloth.raycastTarget = true;
    Shield(cloth, "bag");
    AddTabs(bar, bag);

    // The slots' middle is at 136, so with a height of 184 they reach from 44 to 228, inside the
    // 300 of the cloth. The arrows below use the same height to line up with them.
    auto& row = Row(bag, "slots", BottomBand(kBarHeight / 2 - 14, kSlotSize.y), 18);
    for (int i = 0; i < kSlotCount; ++i) bar.slots.emplace_back(AddSlot(row, i));
    bar.prevButton = AddRoundButton(bag, "prevButton", "icons/left", BottomLeft({70, kBarHeight / 2 - 14}, {100, 120}));
    bar.nextButton =
        AddRoundButton(bag, "nextButton", "icons/right", BottomRight({-70, kBarHeight / 2 - 14}, {100, 120}));
    auto& page = Pill(bag, "page", "", BottomRight({-92, kTabRowY}, {150, 80}));
    bar.pageLabel = LabelOf(page);
    bar.defaultFilter = FurnitureType::Ground;
}

}  // namespace

ScreenParts AddRoomScreen(engine::Object& root, engine::Camera& camera, IsoSelectionManager& room,
                          const StringT& title) {
    const ScreenParts screen = Screen(root, "canvas", camera, sorting::kSceneControls);
    AddTopBar(room, screen.safe, title);
    // Pemble looks on from beside the room's front corner, clear of the bag.
    Character(screen.safe, "pemble", kPemble, BottomRight({-150, kBarHeight + 150}), 0.72f);
    AddBagBar(root, screen.safe);
    return screen;
}

}  // namespace scenes
