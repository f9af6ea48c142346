#include "scenes/services/CrossPromoViews.h"
#include "scenes/theme/Theme.h"
#include "services/crosspromo/CrossPromoExample.h"

namespace scenes {
namespace {

using namespace theme;
using VelomarkCrossPromo::CrossPromoExample;

void AddButtons(CrossPromoExample& example, Node grid) {
    const auto add = [&](std::string name, const char* words, Tone tone, std::function<void()> action) {
        Button(grid, std::move(name), words, Size(420, 130), tone).onClick.Add(example, std::move(action));
    };
    add("bannerButton", "Banner", Tone::Sky, [&example] { example.ShowBanner(); });
    add("bannerAnimatedButton", "Banner, dropping", Tone::Lilac, [&example] { example.ShowBannerAnimated(); });
    add("iconButton", "Icon", Tone::Sky, [&example] { example.ShowIcon(); });
    add("iconAnimatedButton", "Icon, popping", Tone::Lilac, [&example] { example.ShowIconAnimated(); });
    add("rectangleButton", "Rectangle", Tone::Sky, [&example] { example.ShowRectangle(false); });
    add("rectangleAnimatedButton", "Rectangle, popping", Tone::Lilac, [&example] { example.ShowRectangle(true); });
    add("popupButton", "Popup", Tone::Sky, [&example] { example.ShowPopup(); });
    add("popupAnimatedButton", "Popup, popping", Tone::Lilac, [&example] { example.ShowPopupAnimated(); });
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, kSky);
    auto& panel = Panel(screen.safe, "panel", Center({0, -120}, {1000, 1080}));
    Ribbon(panel, "title", "Cross-promotion", Top({0, -10}, {760, 128}));
    Paragraph(Box(panel, "note", TopBand(-200, 120, 70)), "note",
              "Each button shows one view of the studio's other games.", 860, kBody);
    auto& example = root.AddChild("CrossPromoExample").Add<CrossPromoExample>();
    AddButtons(example, Grid(panel, "buttons", 2, {420, 130}, Center({0, -60}, {880, 600}), 26));
    Button(panel, "fullscreenButton", "icons/video", "Full screen", Bottom({0, 120}, {600, 142}), Tone::Butter)
        .onClick.Add(example, [&example] { example.ShowFullscreen(); });
    Character(screen.safe, "character", kPembleDelighted, TopLeft({190, -540}), 0.9f);
}

}  // namespace

engine::SceneDefinition CrossPromoDemoScene() { return {kCrossPromoDemoScene, Build}; }

}  // namespace scenes
