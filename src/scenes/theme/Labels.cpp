/*
 * Creates text in two kinds that share AddText: labels, whose font shrinks to suit a given box,
 * and paragraphs, whose box grows to suit the text. The words come from a Words value, which
 * either binds the label to a localised text or writes a plain string once. Labels that stand
 * together can be given a OneSize component, which watches their text and visibility and evens out
 * their sizes.
 */
#include "scenes/theme/Labels.h"

#include <algorithm>
#include <limits>

#include "engine/ui/ContentFitter.h"

namespace theme {
namespace {

constexpr float kRimShare = 0.2f;
constexpr float kLineHeight = 1.5f;
constexpr float kNaturalWidth = 760;
/// A long translation may shrink to this share of its style's size.
constexpr float kSmallestShare = 0.5f;

// An open axis gets the natural size: kBody at 44 makes a box of 760 x 66. Where the anchors are
// apart, as with Fill, the spot's size stays as it is.
ui::Text& AddText(Node parent, std::string name, const Words& words, Spot spot, TextStyle style) {
    auto& label = Box(parent, std::move(name), spot.OrSize({kNaturalWidth, style.size * kLineHeight})).Add<ui::Text>();
    label.color = style.color;
    label.SetFontSize(style.size);
    label.SetAlignment(style.alignment);
    if (style.isRimmed) label.SetStroke(kInk, kRimShare);
    words.WriteTo(label);
    return label;
}

/// Sizes its labels again whenever one of them says something else, or shows or hides.
class OneSize : public engine::Component {
public:
    // Reads each label's largest size now, before sharing lowers it, so the labels must already
    // exist and have their auto size set. The three vectors run parallel, one entry for each
    // label.
    explicit OneSize(std::vector<engine::Ref<ui::Text>> labels) : labels_(std::move(labels)) {
        for (const engine::Ref<ui::Text>& label : labels_) largest_.push_back(label->Format().LargestSize());
        seen_.resize(labels_.size());
    }

private:
    struct Seen {
        std::string text;
        bool isShown = false;
    };

    void LateUpdate() override {
        bool changed = false;
        for (size_t i = 0; i < labels_.size(); ++i) {
            const ui::Text& label = *labels_[i];
            const bool isShown = label.IsActiveAndEnabled();
            // Entries start as hidden, so any label that is shown counts as changed in the first
            // pass.
            if (seen_[i].isShown == isShown && seen_[i].text == label.GetText()) continue;
            seen_[i] = {label.GetText(), isShown};
            changed = true;
        }
        if (!changed) return;

        // Stays infinite when no label is shown, and each then gets its own largest size back.
        float shared = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < labels_.size(); ++i) {
            // Lifts the earlier shared limit before measuring, or the size could shrink but never
            // grow again. If two labels of 44 fit at 44 and 30, both get 30; once the second has a
            // shorter text, both can return to 44.
            labels_[i]->SetFontSizeMax(largest_[i]);
            // A hidden label does not hold the others down.
            if (seen_[i].isShown) shared = std::min(shared, labels_[i]->FontSize());
        }
        for (size_t i = 0; i < labels_.size(); ++i) labels_[i]->SetFontSizeMax(std::min(largest_[i], shared));
    }

    std::vector<engine::Ref<ui::Text>> labels_;
    std::vector<float> largest_;
    std::vector<Seen> seen_;
};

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
    // The range for kBody is 22 to 44.
    label.SetAutoSize(style.size * kSmallestShare, style.size);
    return label;
}

ui::Text& Paragraph(Node parent, std::string name, const Words& words, float width, TextStyle style) {
    auto& label = AddText(parent, std::move(name), words, Size(width), style);
    // The width stays fixed, and the fitter replaces the one-line height that AddText gave.
    label.GetObject().Add<ui::ContentFitter>().FitHeight();
    return label;
}

ui::Text& LabelOf(Node node) { return *engine::Ref(node->GetInChildren<ui::Text>(true)); }

void ShareOneSize(Node holder, std::vector<engine::Ref<ui::Text>> labels) { holder->Add<OneSize>(std::move(labels)); }

}  // namespace theme
