/*
 * Checks the arithmetic that turns anchors, pivots and offsets into places on the screen, through
 * resizes, moves and changes of parent or screen. Rectangles are read straight after a change to
 * one of them, but after a new screen size the tests run a frame first. On the fixture's 1080 x
 * 1920 screen a canvas unit is a pixel; other screens scale it.
 */
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiTest.h"

namespace ui {
namespace {

using Rectangles = UiTest;

TEST_F(Rectangles, AResizeCarriesAnchoredDescendantsAlongAtOnce) {
    auto& panel = AddRect(root, "panel").Place(anchor::kBottomLeft, {100, 100}, {400, 400});
    auto& face = AddRect(panel.GetObject(), "face").Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
    auto& badge = AddRect(face.GetObject(), "badge").Place(anchor::kTopRight, {-5, -5}, {50, 50});
    // Left is 100 + 10, bottom 100 + 40, right 500 - 30 and top 500 - 20.
    EXPECT_THAT(face.ScreenRect(), Spans(110, 140, 470, 480));

    panel.SetSizeDelta({600, 200});
    EXPECT_THAT(face.ScreenRect(), Spans(110, 140, 670, 280));
    EXPECT_THAT(badge.ScreenRect(), Spans(615, 225, 665, 275));

    // The anchored position stays and now names the centre, so the 600 x 200 panel shifts 300 left
    // and 100 down, taking its descendants along.
    panel.SetPivot(anchor::kCenter);
    EXPECT_THAT(badge.ScreenRect(), Spans(315, 125, 365, 175));
    EXPECT_THAT(badge.AnchoredPosition(), IsNear(-5, -5));
}

TEST_F(Rectangles, MovingTheObjectMovesTheAnchoredPosition) {
    auto& hand = AddRect(root, "hand").Place(anchor::kBottom, {0, 960}, {100, 100});
    hand.GetObject().SetPosition(Vec2{640, 585});
    // The bottom anchor is at 540, 0, so x is 640 - 540 = 100. A taller screen leaves that anchor
    // where it is.
    EXPECT_THAT(hand.AnchoredPosition(), IsNear(100, 585));

    app.SetScreen({.width = 1080, .height = 2400});
    RunFrames();
    EXPECT_THAT(Vec2(hand.GetObject().Position()), IsNear(640, 585));
}

TEST_F(Rectangles, ReparentingKeepsThePlaceOnScreenOrTheAnchorsOfAnOrphan) {
    auto& panel = AddRect(root, "panel").Place(anchor::kBottomLeft, {100, 100}, {400, 400});
    auto& card = AddRect(root, "card").Place(anchor::kTop, {0, -100}, {80, 80});
    card.GetObject().SetParent(&panel.GetObject());
    EXPECT_THAT(card.ScreenRect(), Spans(500, 1740, 580, 1820));

    auto& banner = RectOf(engine::Object::Create("banner")).StretchAcross(1, -10, 50, 20);
    // `false` keeps the offsets instead of the place: 20 in from each side, and the top 10 below
    // the panel's 500.
    banner.GetObject().SetParent(&panel.GetObject(), false);
    EXPECT_THAT(banner.ScreenRect(), Spans(120, 440, 480, 490));
}

TEST_F(Rectangles, ACanvasAlwaysHoldsTheWholeDesign) {
    struct Case {
        int width, height;
        Vec2 size;
    };
    // The smaller of the two scales wins: 720 / 1080 is below 1600 / 1920, so the height becomes
    // 1600 * 1080 / 720 = 2400.
    for (const Case& screen : {Case{540, 960, {1080, 1920}}, {720, 1600, {1080, 2400}}, {1536, 2048, {1440, 1920}}}) {
        app.SetScreen({.width = screen.width, .height = screen.height});
        RunFrames();
        EXPECT_THAT(canvas.Rectangle().Size(), IsNear(screen.size.x, screen.size.y));
        EXPECT_THAT(canvas.Rectangle().ScreenRect(), Spans(0, 0, screen.width, screen.height));
    }
}

TEST_F(Rectangles, ACameraCanvasIsInWorldUnitsAndStaysOnScreen) {
    auto& camera = stage.AddChild("camera").Add<engine::Camera>();
    camera.orthographicSize = 9.6f;
    auto& button = AddButton(AddCameraCanvas(stage, "hud", camera).GetObject(), {0, 0});
    // Twice 9.6 units fill 1920 pixels, which is 100 pixels to a unit. The button's centre is one
    // unit in from the corner at -5.4, -8.6 - 1 = -9.6.
    EXPECT_THAT(button.Rectangle().WorldCenter(), IsNear(-4.4f, -8.6f));

    camera.GetObject().SetPosition(Vec2{3, 1});
    camera.orthographicSize = 4.8f;
    RunFrames();
    EXPECT_THAT(button.Rectangle().WorldCenter(), IsNear(0.8f, -3.3f));
    EXPECT_THAT(button.Rectangle().ScreenRect(), Spans(0, 0, 200, 200));
    Tap({190, 190});
    EXPECT_EQ(clicks, 1);

    stage.AddChild("newer camera").Add<engine::Camera>();
    EXPECT_FALSE(button.IsTappable()) << "its camera is hidden now";
}

TEST_F(Rectangles, TheSafeAreaKeepsTheLargerOfTheInsetAndItsMinimum) {
    auto& area = AddSafeArea(root, {.top = 90, .bottom = 45});
    app.SetScreen({.width = 540, .height = 1200, .insets = {0, 10, 0, 70}});
    RunFrames();
    // A unit is half a pixel here. At the bottom the minimum of 45 gives 22.5, more than the inset
    // of 10; at the top the inset of 70 beats 90 / 2 = 45.
    EXPECT_THAT(area.ScreenRect(), Spans(0, 22.5f, 540, 1130));
}

}  // namespace
}  // namespace ui
