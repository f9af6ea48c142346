#include "scenes/theme/Dialog.h"

#include "engine/core/Resettable.h"
#include "scenes/theme/Motion.h"

namespace theme {
namespace {

constexpr ui::Insets kPadding{70, 112, 70, 56};
/// More than any notch takes.
constexpr float kDimmerOverhang = 400;

/// While a dialog with a character or a close button stands open on a canvas drawn in front, a dialog puts its panel
/// away, so that one ribbon, one close button and one character show; it springs back once it lies in front again.
class StackedDialog : public engine::Component {
public:
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Animator> animator;
    bool hasMarks = false;

private:
    void OnEnable() override { open_->push_back(this); }
    void OnDisable() override {
        std::erase(*open_, this);
        Uncover(false);
    }

    void LateUpdate() override {
        const bool covered = std::ranges::any_of(*open_, [this](const StackedDialog* other) { return Covers(*other); });
        if (covered && !covered_) {
            covered_ = true;
            panel->SetActive(false);
        } else if (!covered && covered_) {
            Uncover(!animator->IsInState("Close") && !animator->IsInState("Hide"));
        }
    }

    bool Covers(const StackedDialog& other) const {
        if (!other.hasMarks) return false;
        const ui::Canvas* mine = ui::Canvas::Of(GetObject());
        const ui::Canvas* theirs = ui::Canvas::Of(other.GetObject());
        if (!mine || !theirs || &mine->Root() == &theirs->Root()) return false;
        return mine->Root().DrawsBelow(theirs->Root());
    }

    void Uncover(bool spring) {
        if (!covered_) return;
        covered_ = false;
        if (panel) panel->SetActive(true);
        if (spring && animator) animator->Play("Open");
    }

    /// The enabled ones.
    static inline engine::Resettable<std::vector<StackedDialog*>> open_;
    bool covered_ = false;
};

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
    engine::Animator& animator = PopAnimator(root, panel);
    auto& stacked = root.Add<StackedDialog>();
    stacked.panel = panel;
    stacked.animator = animator;
    stacked.hasMarks = options.hasCloseButton || !options.character.empty();
    root.SetActive(false);
    return {root, animator, dimmer, panel, LabelOf(ribbon), content, buttons, closeButton};
}

}  // namespace theme
