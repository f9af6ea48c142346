/*
 * Draws the surfaces that screens are made of, from bare sprites to panels, ribbons and speech
 * bubbles. Most go through Picture, which loads the sprite, sets the shared defaults and places
 * the image; the others then change what they need and add a label or decoration as children.
 * Decorations that would upset a layout group on their parent are taken out of the layout.
 */
#include "scenes/theme/Surfaces.h"

namespace theme {
namespace {

constexpr float kStitchInset = 15;
constexpr float kPanelDrop = 12;
/// From a bubble's edge to the middle of its outline.
constexpr float kOutlineInset = 3;

void AddTail(Node bubble, Side side, float along) {
    // In the order of Side, whose value is the index. `along` runs upward on the left and right
    // sides, and to the right on the top and bottom.
    const Spot spots[] = {Left({kOutlineInset, along}), Top({along, -kOutlineInset}), Right({-kOutlineInset, along}),
                          Bottom({along, kOutlineInset})};
    const int index = static_cast<int>(side);
    auto& tail = Picture(bubble, "tail", "ui/bubble-tail", spots[index], kCream);
    // The sprite points down, so Bottom makes a full turn of -360, while Left turns it by -90,
    // which is clockwise from down to left.
    tail.GetObject().SetLocalRotation(-90.0f * float(index + 1));
    IgnoreLayout(tail);
}

}  // namespace

ui::Image& Picture(Node parent, std::string name, std::string_view sprite, Spot spot, Color tint) {
    auto& image = ui::AddImage(*parent, std::move(name), engine::LoadSprite(sprite));
    image.color = tint;
    image.preserveAspect = true;
    image.raycastTarget = false;
    // Comes after the sprite is set, because an open axis takes the size that the image has by
    // now.
    Place(image, spot);
    return image;
}

ui::Image& Tiles(Node parent, std::string name, std::string_view sprite, Spot spot, Color tint) {
    auto& image = Picture(parent, std::move(name), sprite, spot, tint);
    image.type = ui::Image::Type::Tiled;
    return image;
}

ui::Image& Solid(Node parent, std::string name, Color color, Spot spot) {
    // Does without Picture, which would let touches through.
    auto& image = Box(parent, std::move(name), spot).Add<ui::Image>();
    image.color = color;
    return image;
}

ui::Image& Panel(Node parent, std::string name, Spot spot, Color color) {
    auto& panel = Picture(parent, std::move(name), "ui/panel", spot, color);
    panel.raycastTarget = true;
    // The bottom margin is larger by the drop. On a panel of 400 x 300 the seam is 370 x 258, with
    // its middle 6 above the panel's.
    const Spot seam = Fill({kStitchInset, kStitchInset, kStitchInset, kStitchInset + kPanelDrop});
    // White stitches would hardly show on cream. The test is for exactly kCream, so any other pale
    // colour gets white ones.
    auto& stitches = Tiles(panel, "stitches", "ui/stitches", seam, color == kCream ? kOak : kWhite);
    // Draws the border alone, so the panel's own colour shows inside the seam.
    stitches.fillCenter = false;
    IgnoreLayout(stitches);
    return panel;
}

ui::Image& Card(Node parent, std::string name, Spot spot, Color color) {
    return Picture(parent, std::move(name), "ui/card", spot, color);
}

ui::Image& Pill(Node parent, std::string name, const Words& words, Spot spot, Color color) {
    auto& pill = Picture(parent, std::move(name), "ui/pill", spot.OrSize({320, 92}), color);
    Label(pill, "label", words, Fill({28, 6, 28, 14}), kBody.Sized(40));
    return pill;
}

ui::Image& Ribbon(Node parent, std::string name, const Words& words, Spot spot) {
    auto& ribbon = Picture(parent, std::move(name), "ui/ribbon", spot.OrSize({680, 128}));
    // At the natural size this leaves 500 x 92 for the title, 10 above the middle and clear of the
    // tails.
    Label(ribbon, "label", words, Fill({90, 8, 90, 28}), kTitle);
    return ribbon;
}

ui::Image& Bubble(Node parent, std::string name, const Words& words, Spot spot, Side tail, float along) {
    auto& bubble = Picture(parent, std::move(name), "ui/bubble", spot.OrSize({660, 180}), kCream);
    AddTail(bubble, tail, along);
    Label(bubble, "label", words, Fill({36, 18, 36, 18}));
    return bubble;
}

// The child must exist under exactly this name, which Counter gives to its picture.
ui::Image& IconOf(Node node) { return *engine::Ref(engine::Ref(node->Find("icon"))->Get<ui::Image>()); }

}  // namespace theme
