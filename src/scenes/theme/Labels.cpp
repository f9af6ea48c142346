#include "scenes/theme/Labels.h"

#include "engine/ui/ContentFitter.h"

namespace theme {
namespace {

constexpr float kRimShare = 0.2f;
constexpr float kLineHeight = 1.5f;
constexpr float kNaturalWidth = 760;
/// A long translation may shrink to this share of its style's size.
constexpr float kSmallestShare = 0.5f;

ui::Text& AddText(Node parent, std::string name, const Words& words, Spot spot, TextStyle style) {
    auto& label = Box(parent, std::move(name), spot.OrSize({kNaturalWidth, style.size * kLineHeight})).Add<ui::Text>();
    label.color = style.color;
    label.SetFontSize(style.size);
    label.SetAlignment(style.alignment);
    if (style.isRimmed) label.SetStroke(kInk, kRimShare);
    words.WriteTo(label);
    return label;
}

}  // namespace

void Words::WriteTo(ui::Text& label) const {
    if (localised_) {
        scenes::Bind(label, *localised_);
    } else {
        label.SetText(plain_);
    }
}

ui::Text& Label(Node parent, std::string name, const Words& words, Spot spot, TextStyle style) {
    auto& label = AddText(parent, std::move(name), words, spot, style);
    label.SetAutoSize(style.size * kSmallestShare, style.size);
    return label;
}

ui::Text& Paragraph(Node parent, std::string name, const Words& words, float width, TextStyle style) {
    auto& label = AddText(parent, std::move(name), words, Size(width), style);
    label.GetObject().Add<ui::ContentFitter>().FitHeight();
    return label;
}

ui::Text& LabelOf(Node node) { return *engine::Ref(node->GetInChildren<ui::Text>(true)); }

}  // namespace theme
