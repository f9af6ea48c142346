/*
 * Puts together, from the theme's parts, the pieces that lessons share: a tooltip, the layer it
 * lies on, and the pointing hand.
 */
#include "scenes/lessons/Tooltip.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Vec2 kTooltipSize{1000, 300};
constexpr float kPembleScale = 0.82f;
/// The mitten's picture is drawn in a square of this size, with the fingertip in its middle.
constexpr float kHandBox = 300;

}  // namespace

engine::Object& AddTooltip(Node parent, std::string name, const Words& words, Spot spot) {
    // The standard size only fills in for a spot that brings none.
    engine::Object& tooltip = Box(parent, std::move(name), spot.OrSize(kTooltipSize));
    Character(tooltip, "pemble", kPembleDelighted, BottomLeft({130, 18}), kPembleScale);
    Bubble(tooltip, "bubble", words, Fill({272, 20, 0, 20}), Side::Left, 10);
    return tooltip;
}

ScreenParts AddTooltipLayer(Node parent, std::string name) {
    // The spotlight's canvas sorts at kLesson itself, so these 5 steps lift the tips over its
    // veil.
    return Screen(parent, std::move(name), sorting::kLesson + 5);
}

engine::Object& AddPointingHand(Node parent, std::string name, Spot box) {
    engine::Object& holder = Box(parent, std::move(name), box.OrSize({kHandBox, kHandBox}));
    // The swaying is done by this inner box, so the holder keeps exactly the place that its caller
    // gave it.
    auto& bob = Box(holder, "bob", Center({0, 0}, {kHandBox, kHandBox}));
    Picture(bob, "hand", "ui/hand", Fill());
    Sway(bob, {0, 16}, 1.1f);
    return holder;
}

}  // namespace scenes
