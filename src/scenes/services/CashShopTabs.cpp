// The two tabs of the cash shop: the packs, and the currencies with the ad refills.

#include "scenes/services/CashShopParts.h"
#include "scenes/text/Texts.h"
#include "services/shop/IAPManager.h"
#include "services/shop/ShopWidgets.h"

namespace scenes::shop {
namespace {

using namespace theme;

// The height is a default; the starter pack asks for 430 to fit its row of contents.
constexpr float kPackWidth = 980, kPackHeight = 330;

// What sets one pack's card apart. `title` and `note` are text keys, not the words shown. The
// strings are not copied, so they must outlive the call, as literals do. The callers fill the
// fields by position, so their order matters.
struct PackLook {
    const char* name;
    const char* title;
    const char* note;
    std::string_view icon;
    Color color;
    float height = kPackHeight;
};

/// A card of the promotion tab; its art floats in `art`.
IAPPackButton& AddPack(Node column, const PackLook& look, engine::Ref<ui::RectTransform>& art) {
    auto& pack = AddOnPivot<IAPPackButton>(column, look.name, Size(kPackWidth, look.height));
    auto& card = Card(*pack.pivot, "card", Fill(), Light(look.color));
    // The disc gets a group of its own, so that it can float while the card and its texts stay
    // still.
    auto& group = Box(card, "art", Left({160, 0}, {240, 240}));
    AddDisc(group, "disc", look.icon, Fill(), kCream, 170);
    art = &ui::RectOf(group);
    // The bottom inset follows the height, so that the title stays 70 tall on any card: at 330 it
    // is 226, and 330 - 34 - 226 = 70. The note below works the same way and stays 60 tall.
    pack.titleTMP = Label(card, "titleTMP", Text(look.title), Fill({300, 34, 40, look.height - 104}),
                          kHeading.Aligned(TextAlign::Left));
    Label(card, "note", Text(look.note), Fill({300, 110, 40, look.height - 170}), kCaption.Aligned(TextAlign::Left));
    pack.button = AddPriceButton(card, BottomRight({-190, 78}, {320, 130}));
    pack.costTMP = LabelOf(*pack.button);
    return pack;
}

ui::Text& AddContent(Node row, std::string name, std::string_view icon) {
    auto& pill = Picture(row, std::move(name), "ui/pill", Size(170, 76), kCream);
    Picture(pill, "icon", icon, Left({18, 4}, {70, 70}));
    // The icon, centred at 18 and 70 wide, hangs over the pill's left end and reaches to 53, so
    // the text starts at 58.
    return Label(pill, "amount", "", Fill({58, 4, 12, 12}), kCaption.Sized(34)).SetWrap(false);
}

void AddStarterContents(IAPManager& shop, Node card) {
    // Three pills of 170 and two gaps of 30 make 570. Centred at 585, the row starts at 300, in
    // line with the title and the note.
    auto& row = Row(card, "contents", TopLeft({585, -230}, {570, 90}), 30);
    auto& starter = card->Add<StarterPackButton>();
    starter.energyTMP = AddContent(row, "energy", "icons/energy");
    starter.goldTMP = AddContent(row, "gold", "icons/gold");
    starter.adsTixTMP = AddContent(row, "tickets", "icons/ticket");
    shop.starterPackAnim = starter;
}

}  // namespace

void AddPromotionTab(IAPManager& shop, Node tabs) {
    auto& tab = Box(tabs, "promoTab");
    shop.promoTab = &ui::RectOf(tab);
    auto& view = ScrollColumn(tab, "promoScroll", Fill(), 30);
    Node column = view.content;

    // Shared by the packs: AddPack overwrites it, so a pack's art has to be stored before the next
    // one is added.
    engine::Ref<ui::RectTransform> art;
    shop.starterPack =
        AddPack(column, {"starterPack", "shop.starterPack", "shop.starterPackNote", "icons/gift", kApricot, 430}, art);
    // "card" is the name AddPack gives the card; the two must change together.
    AddStarterContents(shop, *shop.starterPack->GetObject().Find("card"));
    // Needs AddStarterContents to have run, since that is what sets starterPackAnim.
    shop.starterPackAnim->characterGroup = art;

    shop.infiniteEnergyPack =
        AddPack(column, {"infiniteEnergyPack", "shop.energyPass", "shop.energyPassNote", "icons/infinity", kSky}, art);
    shop.infiniteEnergyPack->GetObject().Add<EnergyPackButton>().teslaGroup = art;

    shop.megaStickerPack = AddPack(
        column, {"megaStickerPack", "shop.megaStickerPack", "shop.megaStickerPackNote", "icons/stickers", kLilac}, art);
    auto& mega = shop.megaStickerPack->GetObject().Add<MegaStickerPackButton>();
    mega.packGroup = art;
    for (const auto& [icon, where] :
         {std::pair{"icons/heart", Vec2{-100, 90}}, std::pair{"icons/furniture", Vec2{100, -80}}})
        mega.props.push_back(&ui::RectOf(Picture(art->GetObject(), "prop", icon, Center(where, {70, 70})).GetObject()));
    // Two entries for the two props pushed above, with opposite signs.
    mega.propMultipliers = {1, -1};

    // No animation component is added for this pack, so the value it leaves in `art` goes unused.
    shop.noAdsPack = AddPack(column, {"noAdsPack", "shop.noAds", "shop.noAdsNote", "icons/no-ads", kMint}, art);
    shop.restoreButtonPromo = AddRestore(column, "restoreButtonPromo");
    auto& snap = tab.Add<ScrollViewSnapTo>();
    snap.scrollRect = view;
    snap.contentPanel = view.content;
    shop.promoScrollViewSnapTo = snap;
}

}  // namespace scenes::shop
