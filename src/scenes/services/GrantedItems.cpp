/*
 * Builds the granted-items popup once, switched off, and wires its parts into the component that
 * runs it. The component sits on its own object and the canvas hangs beneath, so hiding the canvas
 * leaves the component's object active. No card is made here: the popup receives a template whose
 * builder makes one blank card each time it is used.
 */
#include "scenes/services/GrantedItems.h"

#include "engine/ui/CanvasGroup.h"
#include "scenes/text/Texts.h"
#include "scenes/theme/Theme.h"
#include "services/shop/GrantedItemsPopUp.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{260, 300};

/// One card: the piece's sticker on a tile, its name under it, and a "new" badge on its corner.
void BuildCard(engine::Object& object) {
    // The grid places the outer object, while the visible parts hang on the inner "root". Moving
    // or scaling rootTransform therefore leaves the grid's layout alone, and the group on the
    // outer object fades the whole card.
    auto& card = object.Add<IsoFurniturePurchaseGroup>();
    Place(object, Size(kCardSize.x, kCardSize.y));
    card.canvasGroup = object.Add<ui::CanvasGroup>();
    auto& root = Box(object, "root");
    card.rootTransform = &ui::RectOf(root);
    Card(root, "tile", Fill(), Light(kButter));
    card.iconImage = Picture(root, "iconImage", "", Top({0, -115}, {190, 190}));
    auto& name = Label(root, "nameTMP", "", BottomBand(50, 80, 14), kCaption);
    card.nameTMP = name;
    card.nameTransform = &name.Rectangle();
    // The badge is reached through two fields: newObject to switch it and newTransform to move or
    // scale it.
    auto& badge = Picture(root, "newObject", "ui/pill", TopRight({-56, -26}, {120, 58}), kCoral);
    Label(badge, "label", Text("shop.new"), Fill({10, 4, 10, 10}), kOnColor.Sized(32));
    card.newObject = badge.GetObject();
    card.newTransform = &badge.Rectangle();
}

}  // namespace

IsoFurniturePurchasePopUp& AddGrantedItems(engine::Object& holder) {
    auto& popUp = holder.AddChild("GrantedItems").Add<IsoFurniturePurchasePopUp>();
    const ScreenParts screen = Screen(popUp, "isoFurniturePurchasePopUp", sorting::kGrantedItems);
    popUp.baseObject = screen.canvas;
    popUp.popupCanvasGroup = screen.canvas.Add<ui::CanvasGroup>();
    Dimmer(screen.safe);

    auto& panel = Panel(screen.safe, "panel", Center({0, -40}, {1000, 1360}));
    popUp.rootTransform = &panel.Rectangle();
    Character(panel, "character", kPembleDelighted, TopLeft({120, 30}), 0.7f).GetObject().SetAsLastSibling();
    auto& ribbon = Ribbon(panel, "title", Text("shop.grantedTitle"), Top({40, -10}, {720, 128}));
    popUp.titleTransform = &ribbon.Rectangle();

    // Three columns take 3 x 260 + 2 x 24 = 828 of the 900 width, and three rows take 3 x 300 + 2
    // x 24 = 948 of the 960 height. A larger card or gap must still fit a page of nine.
    auto& grid = Grid(panel, "purchaseGroupContent", 3, kCardSize, Center({0, 10}, {900, 960}), 24);
    popUp.purchaseGroupContent = &ui::RectOf(grid.GetObject());
    popUp.contentCanvasGroup = grid.GetObject().Add<ui::CanvasGroup>();
    popUp.purchaseGroupTemplate = {"purchaseGroup", BuildCard};

    auto& button = Button(panel, "closeButton", Text("shop.next"), Bottom({0, 110}, {420, 142}));
    popUp.closeButton = button;
    popUp.closeButtonTMP = LabelOf(button);
    popUp.buttonTransform = &ui::RectOf(button.GetObject());
    // The button above is built with the first of these two texts.
    popUp.uiText = AddTextList(popUp.GetObject(), {"shop.next", "shop.done"});
    screen.canvas.SetActive(false);
    return popUp;
}

}  // namespace scenes
