#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "scenes/theme/Spot.h"

namespace theme {

/// An object, or anything that stands for one, so that what one builder returns can be the parent in the next.
class Node {
public:
    Node(engine::Object& object) : object_(&object) {}
    Node(const engine::Component& component) : object_(&component.GetObject()) {}
    template <class T>
    Node(const engine::Ref<T>& handle) : Node(*handle) {}

    engine::Object& operator*() const { return *object_; }
    engine::Object* operator->() const { return object_; }

private:
    engine::Object* object_;
};

struct ScreenParts {
    /// The whole screen, for backdrops and dialogs.
    engine::Object& canvas;
    /// What notches and system bars leave free, and never the top 90 or the bottom 45: for controls.
    engine::Object& safe;
};

/// A canvas over everything that cameras draw.
ScreenParts Screen(Node parent, std::string name, int sortingOrder = 0);
/// A canvas in a camera's world.
ScreenParts Screen(Node parent, std::string name, engine::Camera& camera, int sortingOrder = 0);
/// One more safe area, in a parent that covers the screen.
engine::Object& SafeArea(Node parent);

/// An empty rectangle.
engine::Object& Box(Node parent, std::string name, Spot spot = Fill());
ui::RectTransform& Place(Node node, Spot spot);

// Rows and columns centre their members, which keep their sizes. Where the spot gives no size, they hug them.
ui::HorizontalLayout& Row(Node parent, std::string name, Spot spot = {}, float spacing = 24);
ui::VerticalLayout& Column(Node parent, std::string name, Spot spot = {}, float spacing = 24);
ui::GridLayout& Grid(Node parent, std::string name, int columns, Vec2 cell, Spot spot = {}, float spacing = 20);
/// Lets a member of a row, a column or a grid keep its own spot.
void IgnoreLayout(Node node);

// Scroll views whose `content` lays out its children and grows with them.
ui::ScrollView& ScrollColumn(Node parent, std::string name, Spot spot = Fill(), float spacing = 24);
ui::ScrollView& ScrollRow(Node parent, std::string name, Spot spot = Fill(), float spacing = 24);
ui::ScrollView& ScrollGrid(Node parent, std::string name, int columns, Vec2 cell, Spot spot = Fill(),
                           float spacing = 20);
/// Its panels are the children of `content`, `pitch` apart; 0 shows one at a time.
ui::Carousel& Carousel(Node parent, std::string name, Spot spot = Fill(), float pitch = 0, float sideScale = 1);

}  // namespace theme
