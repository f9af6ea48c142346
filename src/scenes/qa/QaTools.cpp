/*
 * Puts the tester tools on the hub: a cheats manager, a pointer overlay with a rate readout, the
 * replay tool and the QA popup's template. The overlay and the replay tool share one screen, while
 * the manager sits on the hub itself and is also handed to Velo. The game's own cheat panel is
 * added for development builds only; the rest is set up in every build.
 */
#include "scenes/qa/QaTools.h"

#include "engine/scene/Application.h"
#include "framework/hub/Velo.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/PointerInput.h"
#include "scenes/qa/ReplayTool.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using VeloFramework::Cheats::CheatsManager;
using VeloFramework::Cheats::PointerInput;
using VeloFramework::Cheats::TouchPoint;

/// The small button that opens the QA popup on the device that a tester marked.
engine::Template QaButton() {
    return {"qaButtonHolder", [](engine::Object& holder) {
                // The lower edge is at -170 - 55 = -225, which leaves 10 above the Dev button of
                // the cheat panel, whose upper edge is at -290 + 55 = -235.
                theme::Place(holder, TopLeft({100, -170}, {150, 110}));
                Button(holder, "qaButton", "QA", Fill(), Tone::Lilac);
            }};
}

engine::Template TouchMarker() {
    return {"touchMarker", [](engine::Object& marker) {
                theme::Place(marker, Center({0, 0}, {60, 60}));
                auto& point = marker.Add<TouchPoint>();
                point.CanvasG = marker.Add<ui::CanvasGroup>();
                // The box has no size and only marks the centre. The bars reach 2000 to each side
                // and 3000 up and down from the touch, so they run on past the marker.
                auto& cross = Box(marker, "cross", Center({0, 0}, {0, 0}));
                Solid(cross, "across", kInk, Center({0, 0}, {4000, 4}));
                Solid(cross, "down", kInk, Center({0, 0}, {4, 6000}));
                point.Cross = cross;
                point.Pointer = Solid(marker, "dot", kCoral, Center({0, 0}, {48, 48})).GetObject();
                point.Text = Label(marker, "position", "", Center({0, 70}, {300, 50}), kCaption).GetObject();
                // Must come last, as it changes only the graphics that exist by now. A part added
                // below it could catch the very touch that the marker shows.
                for (ui::Graphic* graphic : marker.GetAllInChildren<ui::Graphic>(true)) graphic->raycastTarget = false;
            }};
}

void AddPointerOverlay(Node canvas) {
    auto& overlay = Box(canvas, "pointerInput");
    auto& pointers = overlay.Add<PointerInput>();
    auto& backing = Pill(overlay, "rate", "", Top({0, -250}, {640, 76}), kInk);
    // Both the pill and its label must let taps through, or the readout would block what lies
    // beneath it.
    backing.raycastTarget = false;
    pointers.txtFps = LabelOf(backing);
    pointers.txtFps->color = kCream;
    pointers.txtFps->raycastTarget = false;
    pointers.CrossPointer = TouchMarker();
    pointers.crossColors = {engine::Color{0, 0, 0, 1}, engine::Color{0, 0, 1, 1},
                            engine::Color{0, 1, 1, 1}, engine::Color{0.5f, 0.5f, 0.5f, 1},
                            engine::Color{0, 1, 0, 1}, engine::Color{0.5f, 0.5f, 0.5f, 1},
                            engine::Color{1, 0, 1, 1}, engine::Color{1, 0, 0, 1},
                            engine::Color{1, 1, 1, 1}, engine::Color{1, 0.92156863f, 0.015686275f, 1}};
}

}  // namespace

void AddQaTools(engine::Object& hub, Velo& velo) {
    const ScreenParts screen = theme::Screen(hub, "qaTools", sorting::kTesterTools);
    auto& manager = hub.Add<CheatsManager>();
    manager.MenuToShow = screen.safe;
    manager.qaButtonTemplate = QaButton();
    velo.cheatsManager = manager;

    AddPointerOverlay(screen.canvas);
    AddReplayTool(screen);
    RegisterCheatsPopup();
    if (engine::App().IsDevelopment()) AddCheatPanel(hub);
}

}  // namespace scenes
