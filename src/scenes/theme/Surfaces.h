#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "scenes/theme/Labels.h"

namespace theme {

/// A sprite that touches pass through: a nine-slice is stretched, any other keeps its shape. The sprite may be "",
/// for one that game code sets.
ui::Image& Picture(Node parent, std::string name, std::string_view sprite, Spot spot = {}, Color tint = kWhite);
/// A sprite repeated over the spot.
ui::Image& Tiles(Node parent, std::string name, std::string_view sprite, Spot spot = Fill(), Color tint = kWhite);
/// A plain colour that stops touches.
ui::Image& Solid(Node parent, std::string name, Color color, Spot spot = Fill());

/// A stitched sheet with a shadow, which stops touches. Keep what is on it 40 from its edges.
ui::Image& Panel(Node parent, std::string name, Spot spot = Fill(), Color color = kCream);
/// An outlined tile for one item of a list; pale colours suit it.
ui::Image& Card(Node parent, std::string name, Spot spot = Fill(), Color color = kPaper);
/// A small rounded plate for a few words, naturally 92 high.
ui::Image& Pill(Node parent, std::string name, const Words& words, Spot spot = {}, Color color = kCream);
/// A title on a coral banner; each tail takes 66 of the width.
ui::Image& Ribbon(Node parent, std::string name, const Words& words, Spot spot = {});

enum class Side { Left, Top, Right, Bottom };
/// A speech bubble. Its "tail" is on one side, `along` from the middle of that side.
ui::Image& Bubble(Node parent, std::string name, const Words& words, Spot spot = {}, Side tail = Side::Left,
                  float along = 0);

/// The picture on a button, a tab or a counter: the child called "icon".
ui::Image& IconOf(Node node);

}  // namespace theme
