/*
 * Builds the theme's buttons in layers. BlankButton makes the coloured image, turns it into a
 * button through MakeButton and MakeTouchable, and lays the locked face over it; the other
 * functions add words or an icon afterwards, so these are drawn above the locked face. Sprite,
 * type size and icon size are worked out once from the button's height, so a later resize leaves
 * them as they were. Link does without a face and makes a plain box touchable.
 */
#include "scenes/theme/Buttons.h"

#include "engine/ui/LayoutElement.h"

namespace theme {
namespace {

constexpr Vec2 kButtonSize{360, 142}, kIconButtonSize{132, 142};
/// Below this height a button takes the face with the tighter corners.
constexpr float kSmallBelow = 124;
/// The lip and the shadow, under the part that carries the words.
constexpr float kFoot = 22;
/// Laid over a button that cannot be pressed: it fades toward Paper rather than grey. Opaque, or the rims of the words
/// would show through them.
constexpr Color kLockedTint = kPaper;

/// Covers a button's colour while it cannot be pressed.
class LockedFace : public ui::Image {
public:
    engine::Ref<ui::Button> button;

    // Asks the button at each draw, so code that changes `interactable` has nothing else to
    // update.
    void Draw(ui::Painter& painter) override {
        if (!button->interactable) Image::Draw(painter);
    }
};

// A height of exactly 124 still takes the large face. The close button, 110 high, gets
// "ui/button-small-coral"; a butter button 142 high gets "ui/button-butter".
engine::Sprite FaceSprite(const char* color, float height) {
    return engine::LoadSprite(std::string(height < kSmallBelow ? "ui/button-small-" : "ui/button-") + color);
}

void AddLockedFace(ui::Button& button) {
    auto& face = Box(button, "lockedFace").Add<LockedFace>();
    face.button = button;
    face.type = ui::Image::Type::Sliced;
    // The cover lies in front of the button's own graphic and must not take touches from it.
    face.raycastTarget = false;
    face.SetSprite(FaceSprite("locked", button.Rectangle().Height()));
    // Keeps the cover over the whole button even if a layout is put on the button to arrange its
    // children.
    IgnoreLayout(face);
}

float FaceHeight(const ui::Button& button) { return button.Rectangle().Height() - kFoot; }
Spot FaceSpot(const ui::Button& button) {
    // A button 142 high has a face of 120 and side margins of 31.2; from a height of about 176 on
    // they stay at 40.
    const float side = std::min(FaceHeight(button) * 0.26f, 40.0f);
    return Fill({side, 4, side, kFoot});
}

TextStyle StyleOn(const ui::Button& button, Tone tone) {
    const bool isPale = tone == Tone::Cream || tone == Tone::Mint;
    // A button 96 high has a face of 74, which gives 33.3 and is raised to 36. The clamp needs
    // kDisplay.size to be at least 36.
    return (isPale ? kBody : kOnColor).Sized(std::clamp(FaceHeight(button) * 0.45f, 36.0f, kDisplay.size));
}

void AddIconAndWords(ui::Button& button, std::string_view icon, const Words& words, TextStyle style) {
    const float side = std::min(FaceHeight(button) * 0.5f + 30, 120.0f);
    auto& face = Row(button, "face", FaceSpot(button), 10).ControlChildSize(true, true).ExpandChildren(false, true);
    // The least width equals the preferred one, so long words cannot squeeze the icon. At a height
    // of 142 it is 90 each way.
    Node(Picture(face, "icon", icon))->Add<ui::LayoutElement>().SetMin({side, 0}).SetPreferred({side, side});
    Label(face, "label", words, {}, style);
}

}  // namespace

engine::Sprite ButtonSprite(Tone tone, float height) {
    // Indexed by the tone's value, so the names must keep the order of Tone. A tone added there
    // needs its name here at the same place, or the index runs past the end.
    constexpr const char* kNames[] = {"butter", "leaf", "mint", "cream", "coral", "sky", "lilac", "berry"};
    return FaceSprite(kNames[static_cast<int>(tone)], height);
}

ui::Graphic& MakeTouchable(Node node) {
    ui::Graphic* graphic = node->Get<ui::Graphic>();
    if (!graphic) graphic = &node->Add<ui::HitArea>();
    // Half of what is missing goes on each side: a graphic of 100 x 110 gets 13 left and right and
    // 8 above and below, and a side of 126 or more gets 0. It is measured now, so the node needs
    // its final size first.
    const Vec2 padding = glm::max((kTouchTarget - graphic->Rectangle().Size()) / 2.0f, 0.0f);
    graphic->raycastTarget = true;
    graphic->hitPadding = {padding.x, padding.y, padding.x, padding.y};
    return *graphic;
}

ui::Button& MakeButton(Node node) {
    auto& button = node->Add<ui::Button>();
    button.targetGraphic = MakeTouchable(node);
    button.disabledTint = kLockedTint;
    return button;
}

ui::Button& BlankButton(Node parent, std::string name, Spot spot, Tone tone) {
    auto& image = Box(parent, std::move(name), spot.OrSize(kButtonSize)).Add<ui::Image>();
    image.type = ui::Image::Type::Sliced;
    // The image has its size by now, from the spot or from kButtonSize, and the height picks the
    // sprite.
    image.SetSprite(ButtonSprite(tone, image.Rectangle().Height()));
    auto& button = MakeButton(image);
    AddLockedFace(button);
    return button;
}

ui::Button& Button(Node parent, std::string name, const Words& words, Spot spot, Tone tone) {
    auto& button = BlankButton(parent, std::move(name), spot, tone);
    Label(button, "label", words, FaceSpot(button), StyleOn(button, tone));
    return button;
}

ui::Button& Button(Node parent, std::string name, std::string_view icon, const Words& words, Spot spot, Tone tone) {
    auto& button = BlankButton(parent, std::move(name), spot, tone);
    AddIconAndWords(button, icon, words, StyleOn(button, tone));
    return button;
}

ui::Button& IconButton(Node parent, std::string name, std::string_view icon, Spot spot, Tone tone) {
    auto& button = BlankButton(parent, std::move(name), spot.OrSize(kIconButtonSize), tone);
    // The foot takes up the bottom 22, so the icon is raised by 10 to look centred on the face. At
    // a height of 142 it is 100.8 each way.
    Picture(button, "icon", icon, Center({0, kFoot / 2 - 1}, Vec2{FaceHeight(button) * 0.84f}));
    return button;
}

ui::Button& PriceButton(Node parent, std::string name, const Words& price, Spot spot, std::string_view icon) {
    auto& button = BlankButton(parent, std::move(name), spot.OrSize({224, 96}), Tone::Butter);
    // Prices keep a larger minimum than other words: at the natural height of 96 the 33.3 becomes
    // 40.
    AddIconAndWords(button, icon, price, kBody.Sized(std::max(FaceHeight(button) * 0.45f, 40.0f)));
    return button;
}

ui::Button& CloseButton(Node panel, std::string name) {
    auto& button = IconButton(panel, std::move(name), "icons/close", TopRight({-26, -28}, {100, 110}), Tone::Coral);
    // A panel may lay out its children in a column, as a dialog's does; this leaves the cross in
    // its corner.
    IgnoreLayout(button);
    return button;
}

ui::Button& Link(Node parent, std::string name, const Words& words, Spot spot) {
    auto& link = Box(parent, std::move(name), spot.OrSize({380, 90}));
    Label(link, "label", words, Fill(), kBody.Sized(38).Colored(Shade(Shade(kDenim))));
    // The box has no graphic of its own, so MakeTouchable adds a HitArea to it.
    return MakeButton(link);
}

}  // namespace theme
