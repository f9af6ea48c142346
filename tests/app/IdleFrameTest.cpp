/*
 * Builds a screen that uses layout, text, physics, storage, web requests and timers, lets it
 * settle, and then checks that two more seconds of frames allocate no memory, rebuild no layout
 * and shape no text. Work counters are compared across that quiet stretch, so everything before it
 * is there to get the one-off work done first.
 */
#include "engine/net/WebClient.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Journey.h"

using namespace engine;

namespace {

/// Leaves each of the engine's systems with something to wait for.
class Waiter : public Component {
    void Start() override {
        After(1000, [] {});
        StartRoutine(WaitForever());
        Prefs().SetInt("starts", 1);
        SendWebRequest(WebRequest::Get(""));
    }

    static Routine WaitForever() {
        for (;;) AWAIT(NextFrame());
    }
};

void BuildBusyScreen(Object& root) {
    root.AddChild("camera").Add<Camera>();
    root.AddChild("waiter").Add<Waiter>();
    root.AddChild("slot").Add<BoxCollider>();
    Object& canvas = ui::AddOverlayCanvas(root, "canvas").GetObject();
    Object& list = ui::AddScrollView(canvas, "scroll", ui::kVertical).content->GetObject();
    list.Add<ui::VerticalLayout>();
    for (int i = 0; i < 20; ++i) {
        Object& row = ui::AddImage(list, "row", LoadSprite("ui/card")).GetObject();
        row.Add<ui::Button>();
        ui::AddText(row, "label", "A line long enough to wrap, 日本語 too").SetAutoSize(12, 60);
    }
}

}  // namespace

using IdleFrame = Journey;

TEST_F(IdleFrame, AllocatesLaysOutAndShapesNothing) {
    StartWith(BuildBusyScreen);
    Game().Drag(CenterOf("scroll"), CenterOf("scroll") + Vec2(0, 200), 0.2);
    Wait(3);
    // The busy stretch has to show allocations, or the zero below would prove nothing. Taking the
    // stats also starts the count afresh, so the later reading covers the quiet stretch alone.
    EXPECT_GT(Game().TakeStats().totalAllocations, 0);

    const auto work = [] { return std::pair(ui::LayoutRebuildCount(), App().Service<Shaper>().ShapeCount()); };
    const auto before = work();
    Wait(2);
    EXPECT_EQ(work(), before);
    const playtest::Stats idle = Game().TakeStats();
    EXPECT_EQ(idle.totalAllocations, 0);
    // Frames are still being drawn, so the zeros do not come from a stopped renderer.
    EXPECT_GT(idle.drawCalls, 0);
    EXPECT_EQ(idle.routines, 1);
    EXPECT_EQ(idle.tweens, 1);
}
