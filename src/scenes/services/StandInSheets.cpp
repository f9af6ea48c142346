/*
 * Builds the screens that take the place of a real video and a real store. Nothing here counts
 * down, closes or buys: the builders return the countdown label and the buttons, and the caller
 * supplies the behaviour. The video covers the screen with an opaque-style backdrop, while the
 * purchase sheet only dims what is behind it.
 */
#include "scenes/services/StandInSheets.h"

#include "scenes/hub/Counters.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace theme;

TestAdParts BuildTestAd(engine::Object& layer) {
    const ScreenParts screen = Screen(layer, "testAd", sorting::kSystem);
    Backdrop(screen.canvas, kDusk);
    auto& card = Panel(screen.safe, "card", Center({0, 40}, {820, 760}));
    auto& badge = Picture(card, "badge", "ui/circle", Top({0, -170}, {220, 220}), kButter);
    Picture(badge, "icon", "icons/video", Size(140, 140));
    Label(card, "label", "TEST AD", TopBand(-350, 110, 60), kHeading.Sized(84));
    Label(card, "notice", "A stand-in video. No real advertisement is shown, and nothing is sent anywhere.",
          Fill({70, 420, 70, 90}));
    Character(card, "character", kPembleDelighted, BottomRight({-40, -40}), 0.55f);

    // The text is blank until the caller writes the time left into the returned label.
    auto& timer = Pill(screen.safe, "countdown", "", TopLeft({230, kTopBarY}, {380, 92}), Light(kSky));
    Picture(timer, "icon", "icons/timer", Left({40, 4}, {56, 56}));
    // The icon is 56 wide around x = 40, so it ends at 68; the label's left inset of 80 keeps the
    // digits clear of it.
    Place(LabelOf(timer), Fill({80, 6, 24, 14}));
    auto& close = IconButton(screen.safe, "closeButton", "icons/close", TopRight({-106, kTopButtonY}));
    return {layer, LabelOf(timer), close};
}

PurchaseSheetParts BuildPurchaseSheet(engine::Object& layer, const std::string& title, const std::string& price) {
    const ScreenParts screen = Screen(layer, "testPurchase", sorting::kSystem);
    Dimmer(screen.canvas);
    auto& sheet = Panel(screen.canvas, "sheet", BottomBand(450, 840, 30));
    Pill(sheet, "label", "Test purchase", Top({0, -90}, {420, 92}), kRose);
    auto& product = Card(sheet, "product", TopBand(-290, 260, 60), Light(kButter));
    auto& icon = Picture(product, "badge", "ui/circle", Left({140, 0}, {180, 180}), kCream);
    Picture(icon, "icon", "icons/shop", Size(116, 116));
    // Title and price share the left inset of 260, past the badge, which ends at 140 + 90 = 230.
    // In the 260 high card the title spans 30 to 140 from the top and the price 130 to 230.
    Label(product, "title", title, Fill({260, 30, 40, 120}), kHeading.Aligned(TextAlign::Left));
    Label(product, "price", price, Fill({260, 130, 40, 30}), kBody.Sized(48).Aligned(TextAlign::Left));
    Label(sheet, "notice", "A stand-in for the store: no money moves.", TopBand(-490, 80, 60), kBody);
    auto& buttons = Row(sheet, "buttons", BottomBand(150, 150), 40);
    auto& cancel = Button(buttons, "cancelButton", "Cancel", Size(380, 142), Tone::Cream);
    auto& confirm = Button(buttons, "confirmButton", "Buy", Size(380, 142), Tone::Butter);
    // Confirm comes before cancel, the reverse of the order on screen. Both have the same type, so
    // the compiler would not notice a swap.
    return {layer, confirm, cancel};
}

}  // namespace scenes
