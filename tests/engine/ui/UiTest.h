#pragma once

#include "engine/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Printers.h"

MATCHER_P2(IsNear, x, y, "") { return glm::distance(arg, engine::Vec2(x, y)) < 0.05f; }

MATCHER_P4(Spans, left, bottom, right, top, "") {
    return glm::distance(engine::Vec4(arg.min, arg.max), engine::Vec4(left, bottom, right, top)) < 0.1f;
}

/// An overlay canvas on a 1080 x 1920 screen, where canvas units are pixels, and fingers to touch it with.
class UiTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;

    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    /// A plain, touchable rectangle, placed from the bottom left of its parent.
    static engine::Object& AddBox(engine::Object& parent, Vec2 corner, Vec2 size, std::string name = "box") {
        engine::Object& box = ui::AddRect(parent, std::move(name)).Place({0, 0}, corner, size).GetObject();
        box.Add<ui::Image>();
        return box;
    }
    /// A button that adds to `clicks`.
    ui::Button& AddButton(engine::Object& parent, Vec2 corner, Vec2 size = {200, 200}) {
        auto& button = AddBox(parent, corner, size, "button").Add<ui::Button>();
        button.onClick.Add(app, [this] { ++clicks; });
        return button;
    }

    void Down(Vec2 point, int finger = 0) {
        engine::Input().ReportTouchDown(finger, point);
        RunFrames();
    }
    void Move(Vec2 point, int finger = 0) {
        engine::Input().ReportTouchMove(finger, point);
        RunFrames();
    }
    void Up(int finger = 0) {
        engine::Input().ReportTouchUp(finger);
        RunFrames();
    }
    void Tap(Vec2 point) {
        Down(point);
        Up();
    }
    /// Leaves the finger down.
    void Pull(Vec2 from, Vec2 to, int frames = 10) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(engine::Lerp(from, to, float(i) / float(frames)));
    }
    /// Lifts the finger while it still moves.
    void Flick(Vec2 from, Vec2 to, int frames = 10) {
        Pull(from, to, frames);
        Up();
    }
    /// Rests before it lifts.
    void Drag(Vec2 from, Vec2 to) {
        Pull(from, to);
        RunSeconds(0.5f);
        Up();
    }

    engine::Object& stage = engine::Object::Create("stage");
    ui::Canvas& canvas = ui::AddOverlayCanvas(stage, "canvas");
    engine::Object& root = canvas.GetObject();
    int clicks = 0;
};
