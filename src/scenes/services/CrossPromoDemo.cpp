/*
 * Builds a demo screen with a table of cross-promotion views. Its four rows pair a button that
 * shows a view plainly with one that shows it animated, and a button below the table opens the
 * full-screen view. The buttons call one shared CrossPromoExample, which sits on its own object
 * under the root.
 */
#include "scenes/services/CrossPromoViews.h"
#include "scenes/theme/Theme.h"
#include "services/crosspromo/CrossPromoExample.h"

namespace scenes {
namespace {

using namespace theme;
using VelomarkCrossPromo::CrossPromoExample;

/// One row of the table: what the view is, then a button that shows it plainly and one that shows it moving.
void AddRow(Node column, CrossPromoExample& example, const char* name, const char* words, std::function<void()> show,
            std::function<void()> animate) {
    // The label of 300, two buttons of 260 and two gaps of 24 take 868 of the 880.
    auto& row = Row(column, std::string(name) + "Row", Size(880, 130), 24);
    Label(row, "kind", words, Size(300, 100), kHeading.Aligned(TextAlign::Left));
    // Both callbacks are taken by value and used once, so they are moved into their buttons
    // instead of being copied.
    Button(row, std::string(name) + "Button", "Show", Size(260, 126), Tone::Sky).onClick.Add(example, std::move(show));
    Button(row, std::string(name) + "AnimatedButton", "Animate", Size(260, 126), Tone::Lilac)
        .onClick.Add(example, std::move(animate));
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, kSky);
    auto& panel = Panel(screen.safe, "panel", Center({0, 40}, {1000, 1240}));
    Ribbon(panel, "title", "Cross-promotion", Top({0, -10}, {760, 128}));
    auto& column = Column(panel, "rows", Center({0, 10}, {880, 0}), 30);
    Paragraph(column, "note", "Each button shows one view of the studio's other games.", 860, kBody);
    // Made before the rows, because their lambdas capture it. The captured reference is to the
    // component, so it outlives this function.
    auto& example = root.AddChild("CrossPromoExample").Add<CrossPromoExample>();
    AddRow(
        column, example, "banner", "Banner", [&example] { example.ShowBanner(); },
        [&example] { example.ShowBannerAnimated(); });
    AddRow(
        column, example, "icon", "Icon", [&example] { example.ShowIcon(); },
        [&example] { example.ShowIconAnimated(); });
    // Here one method covers both forms: `false` shows the view plainly and `true` animates it,
    // while the other rows call two separate methods.
    AddRow(
        column, example, "rectangle", "Rectangle", [&example] { example.ShowRectangle(false); },
        [&example] { example.ShowRectangle(true); });
    AddRow(
        column, example, "popup", "Popup", [&example] { example.ShowPopup(); },
        [&example] { example.ShowPopupAnimated(); });
    // Placed on the panel instead of in the column, as this view has one form here and needs no
    // pair of buttons.
    Button(panel, "fullscreenButton", "icons/video", "Full screen", Bottom({0, 110}, {600, 142}), Tone::Butter)
        .onClick.Add(example, [&example] { example.ShowFullscreen(); });
    Character(screen.safe, "character", kPembleDelighted, BottomLeft({200, 40}), 0.9f);
}

}  // namespace

// Passes Build along without calling it, so no object is made until the definition is used.
engine::SceneDefinition CrossPromoDemoScene() { return {kCrossPromoDemoScene, Build}; }

}  // namespace scenes
