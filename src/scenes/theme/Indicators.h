#pragma once

#include "scenes/theme/Buttons.h"

namespace theme {

struct CounterParts {
    engine::Object& root;
    ui::Image& icon;
    ui::Text& amount;
    /// The whole counter, when it has a plus.
    engine::Ref<ui::Button> button;
};

/// An amount beside its icon, naturally 330 x 92. With a plus at its end, `root` is a button.
CounterParts Counter(Node parent, std::string name, std::string_view icon, Spot spot = {}, bool hasPlus = true);
/// A coral dot with a number or a sign, on the parent's top right corner unless placed.
ui::Image& Badge(Node parent, std::string name, const Words& words, Spot spot = TopRight({-12, -12}));
/// Returns the bar itself, an image called `name` whose `fillAmount` is the progress; its parent is the track.
ui::Image& ProgressBar(Node parent, std::string name, Spot spot = {}, Color color = kLeaf);
/// A row of dots that follows a carousel; add it once the panels are in.
engine::Object& PageDots(Node parent, ui::Carousel& carousel, Spot spot);
/// A turning ring of dots, for a wait.
ui::Image& Spinner(Node parent, std::string name, Spot spot = {});

}  // namespace theme
