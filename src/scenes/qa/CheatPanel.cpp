/*
 * Builds the development cheat panel on its own screen, one sorting step above the other tester
 * tools. A single CheatsManager on the canvas receives the log's canvas group, the button list,
 * the button template and the Dev button. The list starts hidden.
 */
#include "qa/panel/CheatPanel.h"
#include "engine/ui/CanvasGroup.h"
#include "qa/panel/LogConsole.h"
#include "scenes/qa/QaTools.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using Pemblenook::CheatsManager;

constexpr float kListWidth = 760;

// The 720 wide button fits the 728 that the list leaves between its insets: 760 - 2 * 16.
engine::Template PanelButton() {
    return {"cheatButton", [](engine::Object& holder) {
                Place(holder, Size(kListWidth - 40, 112));
                Button(holder, "button", "", Fill(), Tone::Cream);
            }};
}

/// The log lines at the foot of the screen; taps go through it while it is hidden.
void AddConsole(CheatsManager& panel, ScreenParts screen) {
    auto& card = Card(screen.safe, "debugConsole", BottomBand(330, 600, 30), engine::Color::Hex(0x5A3835, 0.85f));
    // Card and label both give up raycasts; either one left on would catch taps meant for what
    // lies under the band.
    card.raycastTarget = false;
    panel.debugLogManagerCanvasGroup = card.GetObject().Add<ui::CanvasGroup>();
    auto& console = card.GetObject().Add<Pemblenook::LogConsole>();
    auto& lines =
        Label(card, "lines", "", Fill(ui::Insets::All(20)), kCaption.Aligned(TextAlign::Left).Colored(kCream));
    lines.SetRichText(true);
    lines.raycastTarget = false;
    console.lines = lines;
}

}  // namespace

void AddCheatPanel(engine::Object& hub) {
    const ScreenParts screen = theme::Screen(hub, "cheatPanel", sorting::kTesterTools + 1);
    auto& panel = screen.canvas.Add<CheatsManager>();
    AddConsole(panel, screen);

    // The position is the card's centre: x = 30 + 760 / 2 = 410 leaves a margin of 30 at the left.
    auto& list =
        Card(screen.safe, "debugScrollView", TopLeft({30 + kListWidth / 2, -1080}, {kListWidth, 1440}), kPaper);
    auto& scroll = ScrollColumn(list, "buttons", Fill(ui::Insets::All(16)), 12);
    panel.debugScrollView = list.GetObject();
    panel.content = *scroll.content;
    panel.buttonPrefab = PanelButton();
    list.GetObject().SetActive(false);

    panel.toggleScrollViewButton =
        Button(screen.safe, "toggleScrollViewButton", "Dev", TopLeft({100, -290}, {150, 110}), Tone::Berry);
}

}  // namespace scenes
