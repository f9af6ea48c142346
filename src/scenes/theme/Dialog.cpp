#include "scenes/theme/Dialog.h"

#include "scenes/theme/Motion.h"

namespace theme {
namespace {

constexpr ui::Insets kPadding{70, 112, 70, 56};
/// More than any notch takes.
constexpr float kDimmerOverhang = 400;

engine::Object& AddRoot(Node parent, std::string name, int sortingOrder) {
    if (ui::Canvas::Of(*parent)) return Box(parent, std::move(name));
    return ui::AddOverlayCanvas(*parent, std::move(name), sortingOrder).GetObject();
}

/// The sheet is a child of the column, so that the character can stand behind it.
engine::Object& AddPanel(Node root, const DialogOptions& options) {
    const bool hasCharacter = !options.character.empty();
    auto& panel = Column(root, "panel", Center({0, hasCharacter ? -70 : -20}, {options.width, 0}), 32);
    panel.SetPadding(kPadding);
    if (hasCharacter) IgnoreLayout(Character(panel, "character", options.character, Top({0, 6}), 0.9f));
    IgnoreLayout(Panel(panel, "sheet"));
    return panel.GetObject();
}

}  // namespace

ui::Image& Dimmer(Node parent) { return Solid(parent, "dimmer", kDim, Fill(-kDimmerOverhang)); }

DialogParts Dialog(Node parent, std::string name, const Words& title, const DialogOptions& options) {
    auto& root = AddRoot(parent, std::move(name), options.sortingOrder);
    auto& dimmer = Dimmer(root);
    auto& panel = AddPanel(root, options);
    auto& ribbon = Ribbon(panel, "title", title, Top({0, -14}, {options.width - 170, 0}));
    IgnoreLayout(ribbon);
    const Spot inner = Size(options.width - kPadding.Total(ui::kHorizontal));
    auto& content = Column(panel, "content", inner).GetObject();
    auto& buttons = Row(panel, "buttons", inner, 32).GetObject();
    ui::Button* closeButton = options.hasCloseButton ? &CloseButton(panel) : nullptr;
    root.SetActive(false);
    return {root, PopAnimator(root, panel), dimmer, panel, LabelOf(ribbon), content, buttons, closeButton};
}

}  // namespace theme
