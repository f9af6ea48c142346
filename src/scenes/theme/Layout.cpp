/*
 * Builds the rectangles, canvases, layout groups and scroll views in which the other theme
 * builders put their content. A Spot passes through Place, which turns it into anchors, size and
 * position; Box, the groups, the scroll views and the carousel all go through it. Rows, columns
 * and grids share AddGroup, and the scroll views share AddScroll, so the rules for hugging content
 * are kept in those two helpers.
 */
#include "scenes/theme/Layout.h"

#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SafeArea.h"

namespace theme {
namespace {

constexpr ui::Insets kScreenMargins{.top = 90, .bottom = 45};
constexpr ui::Insets kScrollPadding = ui::Insets::All(16);

ScreenParts PartsOf(ui::Canvas& canvas) { return {canvas.GetObject(), SafeArea(canvas)}; }

template <class Group>
Group& AddGroup(Node parent, std::string name, Spot spot) {
    auto& box = Box(parent, std::move(name), spot);
    auto& group = box.Add<Group>();
    // Tries a natural size of 1 x 1 to learn which axes the spot leaves open: those are the ones
    // OrSize changes. Size(300) becomes 300 x 1, so the width stays fixed and the height hugs the
    // members. Fill changes on neither axis, as its anchors are apart, and gets no fitter.
    const auto isOpen = glm::notEqual(spot.OrSize({1, 1}).size, spot.size);
    if (glm::any(isOpen)) box.Add<ui::ContentFitter>().FitWidth(isOpen.x).FitHeight(isOpen.y);
    return group;
}

ui::ScrollView& AddScroll(Node parent, std::string name, Spot spot, ui::Axis axis) {
    auto& view = ui::AddScrollView(*parent, std::move(name), axis);
    Place(view, spot);
    // The content grows along the scrolling axis alone; its extent across is not fitted to the
    // children.
    Node(view.content)->Add<ui::ContentFitter>().FitWidth(axis == ui::kHorizontal).FitHeight(axis == ui::kVertical);
    return view;
}

}  // namespace

ScreenParts Screen(Node parent, std::string name, int sortingOrder) {
    return PartsOf(ui::AddOverlayCanvas(*parent, std::move(name), sortingOrder));
}

ScreenParts Screen(Node parent, std::string name, engine::Camera& camera, int sortingOrder) {
    return PartsOf(ui::AddCameraCanvas(*parent, std::move(name), camera, sortingOrder));
}

engine::Object& SafeArea(Node parent) { return ui::AddSafeArea(*parent, kScreenMargins).GetObject(); }

engine::Object& Box(Node parent, std::string name, Spot spot) {
    return Place(parent->AddChild(std::move(name)), spot).GetObject();
}

ui::RectTransform& Place(Node node, Spot spot) {
    auto& rect = ui::RectOf(*node);
    // An axis left at 0 keeps the size the rectangle already has, such as that of a sprite. It
    // must be read before the anchors change, since the size depends on them.
    spot = spot.OrSize(rect.Size());
    return rect.SetAnchors(spot.anchorMin, spot.anchorMax).SetSizeDelta(spot.size).SetAnchoredPosition(spot.offset);
}

ui::HorizontalLayout& Row(Node parent, std::string name, Spot spot, float spacing) {
    auto& row = AddGroup<ui::HorizontalLayout>(parent, std::move(name), spot);
    row.SetSpacing(spacing);
    return row;
}

ui::VerticalLayout& Column(Node parent, std::string name, Spot spot, float spacing) {
    auto& column = AddGroup<ui::VerticalLayout>(parent, std::move(name), spot);
    column.SetSpacing(spacing);
    return column;
}

ui::GridLayout& Grid(Node parent, std::string name, int columns, Vec2 cell, Spot spot, float spacing) {
    auto& grid = AddGroup<ui::GridLayout>(parent, std::move(name), spot);
    return grid.SetColumns(columns).SetCellSize(cell).SetSpacing(Vec2{spacing});
}

// Reuses a layout element that is already there, so calling this twice does no harm.
void IgnoreLayout(Node node) { node->GetOrAdd<ui::LayoutElement>().SetIgnoreLayout(); }

ui::ScrollView& ScrollColumn(Node parent, std::string name, Spot spot, float spacing) {
    auto& view = AddScroll(parent, std::move(name), spot, ui::kVertical);
    // The group belongs on the content, where the fitter measures it. Three members 100 high with
    // a spacing of 24 make 300 + 48 + 32 of padding, so 380. The padding scrolls along with the
    // members.
    Node(view.content)->Add<ui::VerticalLayout>().SetSpacing(spacing).SetPadding(kScrollPadding);
    return view;
}

ui::ScrollView& ScrollRow(Node parent, std::string name, Spot spot, float spacing) {
    auto& view = AddScroll(parent, std::move(name), spot, ui::kHorizontal);
    Node(view.content)->Add<ui::HorizontalLayout>().SetSpacing(spacing).SetPadding(kScrollPadding);
    return view;
}

ui::ScrollView& ScrollGrid(Node parent, std::string name, int columns, Vec2 cell, Spot spot, float spacing) {
    auto& view = AddScroll(parent, std::move(name), spot, ui::kVertical);
    // The number of columns is fixed, so more items add rows: seven items in three columns take
    // three rows.
    auto& grid = Node(view.content)->Add<ui::GridLayout>();
    grid.SetColumns(columns).SetCellSize(cell).SetSpacing(Vec2{spacing}).SetPadding(kScrollPadding);
    return view;
}

// The caller adds the panels to `content` afterwards. PageDots counts them once, so it has to come
// after them.
ui::Carousel& Carousel(Node parent, std::string name, Spot spot, float pitch, float sideScale) {
    auto& carousel = ui::AddCarousel(*parent, std::move(name));
    Place(carousel, spot);
    carousel.panelPitch = pitch;
    carousel.sideScale = sideScale;
    return carousel;
}

}  // namespace theme
