// The screen set-up components, on a standing screen and on one that lies on its side.

#include "support/Journey.h"

namespace {

using ScreenSetupDemo = Journey;

// Comparing edges and not sizes catches a rectangle that is right in size but shifted. Each edge
// may be one unit off.
void ExpectSameRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1);
}

TEST_F(ScreenSetupDemo, EachPieceTakesTheShapeOfTheScreensOrientation) {
    struct Case {
        bool isLandscape;
        const char* frame;
        float signScale, starScale;
    };
    for (const Case& each : {Case{false, "portraitFrame", 1, 1.2f}, Case{true, "landscapeFrame", 1.15f, 0.7f}}) {
        SCOPED_TRACE(each.frame);
        // Only the second case swaps, so the screen stands first and then lies on its side.
        if (each.isLandscape) std::swap(options.screen.width, options.screen.height);
        StartAtMenu();
        Game().LoadScene("ScreenSetupDemo");
        WaitFor("ScreenSetupDemo/sign");
        EXPECT_THAT(BrokenTexts(), testing::IsEmpty());

        // The frame named for this orientation is the measure, and the board must cover exactly
        // that frame.
        ExpectSameRect(*Find("ScreenSetupDemo/board").rect, *Find(std::string("ScreenSetupDemo/") + each.frame).rect);
        const engine::Rect window = *Find("board/window").rect, page = *Find("window/pages/page").rect;
        EXPECT_NEAR(page.Height(), window.Height(), 1) << "the page is as tall as its window";

        const engine::Rect screen = *Find("ScreenSetupDemo/demo").rect, sign = *Find("ScreenSetupDemo/sign").rect,
                           star = *Find("ScreenSetupDemo/sign/star").rect;
        // Two opposite corners are enough, since both shapes are upright rectangles.
        EXPECT_TRUE(screen.Contains(sign.min) && screen.Contains(sign.max));
        if (each.isLandscape)
            EXPECT_GT(sign.min.x, Find("ScreenSetupDemo/board").rect->max.x) << "beside the board";
        else
            EXPECT_LT(sign.max.y, Find("ScreenSetupDemo/board").rect->min.y) << "below the board";
        // Dividing by the sign's width cancels the sign's own scale. What is left is 1.2 * 180 /
        // 640 = 0.3375 standing and 0.7 * 180 / 640, about 0.197, lying.
        EXPECT_NEAR(star.Width() / sign.Width(), each.starScale * 180 / 640, 0.01) << "the star has its own scale";
        // The game is ended here so that the next case starts afresh on its own screen size.
        Kill();
    }
}

}  // namespace
