/*
 * Assembles small status displays from the Picture, Label and Row builders. Each builder adds its
 * objects under the parent, sets them up once and returns references, through which the caller
 * later writes amounts or progress. The page dots keep themselves current: a component on their
 * row compares the carousel's selection with the last one it painted in each LateUpdate.
 */
#include "scenes/theme/Indicators.h"

#include "scenes/theme/Motion.h"

namespace theme {
namespace {

/// Lights the child that stands for a carousel's selected panel.
class PageDotLights : public engine::Component {
public:
    engine::Ref<ui::Carousel> carousel;

private:
    void LateUpdate() override {
        if (!carousel || carousel->SelectedPanel() == lit_) return;
        lit_ = carousel->SelectedPanel();
        // Every child of the row must be a dot with an image, as sibling indices are matched with
        // panel indices. With three panels and panel 2 selected, dots 0 and 1 turn cream at 0.75
        // and dot 2 turns butter at full size.
        for (const auto& dot : GetObject().Children()) {
            const bool isLit = dot->SiblingIndex() == lit_;
            dot->Get<ui::Image>()->color = isLit ? kButter : kCream;
            dot->SetLocalScale(isLit ? 1 : 0.75f);
        }
    }

    // Differs from index 0, so the dots are painted even when the carousel starts on its first
    // panel.
    int lit_ = -1;
};

}  // namespace

CounterParts Counter(Node parent, std::string name, std::string_view icon, Spot spot, bool hasPlus) {
    auto& plate = Picture(parent, std::move(name), "ui/pill", spot.OrSize({330, 92}), kCream);
    // Taller than the plate on purpose: at 92 high, the icon stands out 24 above and 16 below. It
    // ends 90 from the left edge.
    auto& picture = Picture(plate, "icon", icon, Left({24, 4}, {132, 132}));
    auto& amount = Label(plate, "amount", "0", Fill({84, 6, hasPlus ? 80.0f : 28.0f, 14}), kBody.Sized(46));
    amount.SetWrap(false);
    if (!hasPlus) return {plate.GetObject(), picture, amount, nullptr};
    auto& plus = Picture(plate, "plus", "ui/button-small-leaf", Right({-36, -1}, {82, 94}));
    Picture(plus, "sign", "icons/plus", Center({0, 9}, {62, 62}));
    // The button is the plate and not the plus, so the whole counter reacts.
    return {plate.GetObject(), picture, amount, MakeButton(plate)};
}

ui::Image& Badge(Node parent, std::string name, const Words& words, Spot spot) {
    auto& badge = Picture(parent, std::move(name), "ui/badge", spot);
    Label(badge, "label", words, Fill(6), kOnColor.Sized(36)).SetWrap(false);
    // Keeps the badge on its corner when the parent lays out its children.
    IgnoreLayout(badge);
    return badge;
}

ui::Image& ProgressBar(Node parent, std::string name, Spot spot, Color color) {
    // `name` is copied here and moved on the next line, so these two must stay in this order.
    auto& track = Picture(parent, name + "Track", "ui/track", spot.OrSize({600, 52}), kCream);
    auto& bar = Picture(track, std::move(name), "ui/fill", Fill(8), color);
    bar.type = ui::Image::Type::Filled;
    // Picture turns this on, which would keep the bar from stretching along its track.
    bar.preserveAspect = false;
    bar.fillAmount = 0;
    return bar;
}

engine::Object& PageDots(Node parent, ui::Carousel& carousel, Spot spot) {
    auto& row = Row(parent, "pageDots", spot, 16).GetObject();
    for (int i = 0; i < carousel.PanelCount(); ++i) Picture(row, "dot", "ui/dot");
    row.Add<PageDotLights>().carousel = carousel;
    return row;
}

ui::Image& Spinner(Node parent, std::string name, Spot spot) {
    auto& spinner = Picture(parent, std::move(name), "icons/spinner", spot);
    Spin(spinner, 1.2f);
    return spinner;
}

}  // namespace theme
