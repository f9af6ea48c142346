/*
 * Checks what the UI draws by reading back the quads of the drawn frame. Each test builds a few
 * elements, runs frames, and compares the bounding boxes of the quads in draw order, or a vertex
 * colour. A hidden or wholly clipped element leaves no quad, so an exact list of boxes also proves
 * what is absent.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Line.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiTest.h"

namespace ui {
namespace {

using testing::ElementsAre;

class Painting : public UiTest {
protected:
    static std::vector<engine::Quad> Quads() {
        std::vector<engine::Quad> quads;
        for (const auto& batch : engine::DrawnFrame().Batches())
            quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
        return quads;
    }

    static std::vector<Rect> Boxes() {
        std::vector<Rect> boxes;
        for (const engine::Quad& quad : Quads()) {
            // Starts as an empty box on the first corner; one that started at the origin would
            // take in 0, 0 as well.
            Rect& box = boxes.emplace_back(Rect::Around(quad[0].position, {0, 0}));
            for (const engine::Vertex& corner : quad) box = box.Union({corner.position, corner.position});
        }
        return boxes;
    }
};

TEST_F(Painting, AClipHoldsForItsOwnBranchButNotForACanvasInIt) {
    engine::Object& window = AddBox(root, {100, 100}, {200, 200});
    window.Add<RectClip>();
    AddBox(window, {0, 0}, {700, 700}).Add<Canvas>().sortingOrder = 1;
    AddBox(window, {150, 150}, {300, 300});
    AddBox(window, {500, 0}, {50, 50});
    AddBox(root, {0, 0}, {400, 400});
    AddBox(root, {0, 0}, {10, 10}).SetActive(false);
    RunFrames();
    // The second box starts at 100 + 150 = 250 and is cut at 300. The nested canvas draws last
    // because of its sorting order and keeps its full 700.
    EXPECT_THAT(Boxes(), ElementsAre(Spans(100, 100, 300, 300), Spans(250, 250, 300, 300), Spans(0, 0, 400, 400),
                                     Spans(100, 100, 800, 800)));
}

TEST_F(Painting, AGroupFadesAndALockedControlDimsAllBelowIt) {
    root.Add<CanvasGroup>().alpha = 0.5f;
    Button& button = AddButton(root, {0, 0});
    auto& icon = *AddBox(button.GetObject(), {0, 0}, {50, 50}).Get<Image>();
    icon.GetObject().Add<Canvas>().sortingOrder = 1;
    icon.SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0.4f);

    button.interactable = false;
    RunFrames();
    // The icon's own canvas draws after the rest, so its quad is the last. Its alpha is 0.5 * 0.8
    // * 255 = 102: locking darkens the colour but adds nothing to the fade.
    const engine::Pixel drawn = Quads().back()[0].color;
    EXPECT_NEAR(drawn.a, 102, 1);
    EXPECT_LT(drawn.g, 85);
}

TEST_F(Painting, EvenTheBriefestTapSinksAButtonWithoutTouchingItsScale) {
    Button& button = AddButton(root, {100, 100});
    Tap({200, 200});
    RunFrames(3);
    // The button shrinks to 95% about its centre, from 200 to 190, which takes 5 off each side.
    EXPECT_THAT(Boxes(), ElementsAre(Spans(105, 105, 295, 295)));
    EXPECT_EQ(button.GetObject().LocalScale(), Vec2(1));
    RunSeconds(0.18f);
    EXPECT_THAT(Boxes(), ElementsAre(Spans(100, 100, 300, 300)));
}

TEST_F(Painting, AnImageKeepsItsSpritesShapeAndFillsFromItsOrigin) {
    auto& image = *AddBox(root, {0, 0}, {400, 400}).Get<Image>();
    image.Rectangle().SetPivot(anchor::kCenter).SetAnchoredPosition({200, 200});
    image.SetSprite(engine::MakeSprite(engine::Bitmap(20, 10)));
    image.preserveAspect = true;
    image.type = Image::Type::Filled;
    image.fillOrigin = 1;
    image.fillAmount = 0.25f;
    RunFrames();
    // A 2:1 sprite in 400 x 400 becomes 400 x 200, from 100 to 300 in height. Origin 1 fills from
    // the right, so a quarter is the last 100.
    EXPECT_THAT(Boxes(), ElementsAre(Spans(300, 100, 400, 300)));
}

TEST_F(Painting, ALineOfSeparatePairsLeavesTheGapsBetweenThem) {
    auto& cross = AddRect(root, "cross").GetObject().Add<Line>();
    cross.points = {{300, 0}, {-300, 0}, {0, 300}, {0, -300}};
    cross.separatePairs = true;
    RunFrames();
    const auto covers = [](Vec2 point) {
        return std::ranges::any_of(Boxes(), [&](const Rect& box) { return box.Contains(point); });
    };
    EXPECT_TRUE(covers({800, 960}) && covers({540, 700}));
    // Points are relative to the centre at 540, 960. This one is halfway between the end of the
    // first pair and the start of the second, where a joined line would pass.
    EXPECT_FALSE(covers({390, 1110}));
}

}  // namespace
}  // namespace ui
