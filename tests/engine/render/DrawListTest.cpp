/*
 * Fills a draw list and measures what comes out of it. The fixture begins a list, a test adds
 * quads directly or through the sprite drawing functions, and the batches are then flattened into
 * one run of quads in drawing order. Counts show how the work was split up, while area and extent
 * together show that the right surface was covered.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/SpriteDrawing.h"

namespace engine {
namespace {

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { Clear(); }

    // Counts, areas and extents are taken over the whole list, so tests that loop over cases must
    // begin it anew for each.
    void Clear() { list.Begin({1080, 1920}, kWhite); }
    void Add(const Texture& texture, const Rect& rect) { list.AddQuad(&texture, {}, rect, {{0, 0}, {1, 1}}, kWhite); }

    std::vector<Quad> Quads() const {
        std::vector<Quad> quads;
        for (const auto& batch : list.Batches()) quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
        return quads;
    }

    // Half the cross product of the diagonals, which also holds for turned quads. A 100 x 100
    // square has diagonals (100, 100) and (-100, 100), so 20000 / 2 = 10000. Overlapping quads
    // count twice, so a sum that fits also speaks against overlaps.
    float Area() const {
        float area = 0;
        for (const auto& [a, b, c, d] : Quads())
            area += std::abs(Affine{c.position - a.position, d.position - b.position}.Determinant()) / 2;
        return area;
    }

    // An empty list makes at(0) throw, so a test cannot pass on an extent of nothing.
    Rect Extent() const {
        Rect extent = BoundsOf(Quads().at(0));
        for (const Quad& quad : Quads()) extent = extent.Union(BoundsOf(quad));
        return extent;
    }

    /// 100 x 100.
    static Sprite Square(Borders borders = {}) {
        SpriteData data = MakeSprite(Bitmap(100, 100)).Data();
        data.borders = borders;
        return Sprite(std::make_shared<SpriteData>(data));
    }

    DrawList list;
    const Texture textures[3] = {Texture(Bitmap(1, 1)), Texture(Bitmap(1, 1)), Texture(Bitmap(1, 1))};
};

TEST_F(DrawListTest, AGridOfLabelledCardsTakesOneBatchForEachLayer) {
    const auto& [panels, icons, glyphs] = textures;
    for (int card = 0; card < 40; ++card) {
        // Cells are 270 x 192 and panels 230 x 150, so cards never touch and their layers can be
        // merged across cards. Card 5 lands in column 1, row 1, at (405, 288).
        const Vec2 middle(135 + card % 4 * 270, 96 + card / 4 * 192);
        Add(panels, Rect::Around(middle, {230, 150}));
        Add(icons, Rect::Around(middle, {100, 100}));
        Add(glyphs, Rect::Around(middle, {200, 40}));
        // Shares the panels' texture but covers x from 70 to 110 off the middle, where the glyphs
        // reach to 100. It has to stay above them, hence a fourth batch.
        Add(panels, Rect::Around(middle + Vec2(90, 0), {40, 40}));
    }
    EXPECT_EQ(list.Batches().size(), 4u);
}

TEST_F(DrawListTest, BatchingNeverSwapsQuadsThatOverlap) {
    RandomGenerator random(7);
    for (int i = 0; i < 600; ++i) {
        // Centres reach 50 beyond the screen, so some quads may lie wholly outside; the count
        // below leaves room for that.
        const Rect rect = Rect::Around({random.Range(-50, 1130), random.Range(-50, 1970)},
                                       {random.Range(1, 200), random.Range(1, 200)});
        const int texture = i < 50 ? 0 : random.Range(0, 3);
        list.AddQuad(&textures[texture], {}, rect, {Vec2(float(i)), Vec2(float(i))}, kWhite);  // uv tells the order
    }
    const std::vector<Quad> quads = Quads();
    ASSERT_GT(quads.size(), 500u);
    // In the order of adding, the texture would change at about two of every three of the last 550
    // quads, some 370 batches.
    EXPECT_LT(list.Batches().size(), 50u);
    for (std::size_t later = 0; later < quads.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            ASSERT_FALSE(BoundsOf(quads[earlier]).Overlaps(BoundsOf(quads[later])) &&
                         quads[earlier][0].uv.x > quads[later][0].uv.x);
}

TEST_F(DrawListTest, NestedClipsCutPositionsAndTextureAlike) {
    list.PushClip({{150, 0}, {500, 500}});
    list.PushClip({{0, 0}, {500, 125}});
    Add(textures[0], {{100, 100}, {200, 200}});
    Add(textures[0], {{100, 300}, {200, 400}});
    // The clips intersect to x 150 to 500 and y 0 to 125, which cuts the first quad and leaves
    // nothing of the second.
    EXPECT_EQ(Extent(), (Rect{{150, 100}, {200, 125}}));
    for (const Quad& quad : Quads())
        for (const Vertex& corner : quad) EXPECT_EQ(corner.uv, (corner.position - 100.0f) / 100.0f);

    list.PopClip();
    list.AddQuad(nullptr, Affine::From({150, 300}, 45, {1, 1}), Rect::Around({0, 0}, {100, 100}), {}, kWhite);
    // The first quad still counts with 50 x 25. The turned square is centred on the remaining
    // clip's edge at x = 150, so half of it is left.
    EXPECT_NEAR(Area(), 50 * 25 + 100 * 100 / 2, 1);
}

TEST_F(DrawListTest, SlicesCoverTheirRectangleExactly) {
    struct Case {
        const char* what;
        Borders borders;
        Vec2 size;
        Slicing slicing;
        std::size_t quads;
        Vec2 firstQuad;
    };
    for (const Case& test : {
             // Borders 10 and 30 do not fit a width of 20, so they shrink by half to 5 and 15 and
             // the middle column vanishes: 2 x 3 quads. With borders of 25, the middle 50 goes
             // into 160 about 3.2 times, so 3 stretched repeats and two ends make 5 columns.
             // Without borders, a width of 250 takes two full tiles and a half one.
             Case{"stretched", {10, 40, 30, 20}, {300, 200}, {}, 9, {10, 20}},
             Case{"scaled borders", {10, 40, 30, 20}, {300, 200}, {.unitsPerPixel = 2}, 9, {20, 40}},
             Case{"too narrow for its borders", {10, 40, 30, 20}, {20, 200}, {}, 6, {5, 20}},
             Case{"whole repeats between borders", {25, 25, 25, 25}, {210, 100}, {.tiled = true}, 5 * 3, {25, 25}},
             Case{"plain tiles, the last one cut", {}, {250, 100}, {.tiled = true}, 3, {100, 100}},
         }) {
        SCOPED_TRACE(test.what);
        Clear();
        DrawSliced(list, {}, Square(test.borders), {{0, 0}, test.size}, kWhite, test.slicing);
        ASSERT_EQ(Quads().size(), test.quads);
        EXPECT_EQ(BoundsOf(Quads()[0]), (Rect{{0, 0}, test.firstQuad}));
        EXPECT_NEAR(Area(), test.size.x * test.size.y, 0.5f);
    }
}

TEST_F(DrawListTest, AFilledBarKeepsBothItsEnds) {
    DrawFilled(list, {}, Square({10, 10, 10, 10}), {{0, 0}, {200, 50}}, kWhite, {FillMethod::Horizontal, 0.5f});
    // Cutting the full bar at x = 100 would lose the right column and leave 6 quads. Nine show
    // that the bar was made shorter instead.
    EXPECT_EQ(Quads().size(), 9u);
    EXPECT_NEAR(Area(), 100 * 50, 0.5f);
}

TEST_F(DrawListTest, FillsGrowFromTheirOrigin) {
    const std::pair<Fill, Rect> cases[] = {
        {{FillMethod::Horizontal, 0.25f, 0}, {{0, 0}, {50, 200}}},
        {{FillMethod::Horizontal, 0.25f, 1}, {{150, 0}, {200, 200}}},
        {{FillMethod::Vertical, 0.5f, 1}, {{0, 100}, {200, 200}}},
        {{FillMethod::Radial360, 0.25f, 2, true}, {{100, 100}, {200, 200}}},
        {{FillMethod::Radial360, 0.5f, 2, false}, {{0, 0}, {100, 200}}},
        {{FillMethod::Radial360, 1, 0}, {{0, 0}, {200, 200}}},
    };
    for (const auto& [fill, expected] : cases) {
        SCOPED_TRACE(testing::Message() << int(fill.method) << " from " << fill.origin);
        Clear();
        DrawFilled(list, {}, Square(), {{0, 0}, {200, 200}}, kWhite, fill);
        // Staying inside the expected rectangle and having its area together mean filling it;
        // either check alone would miss a fill that is misplaced or incomplete.
        EXPECT_TRUE(expected.Grown(0.01f).Contains(Extent().min) && expected.Grown(0.01f).Contains(Extent().max));
        EXPECT_NEAR(Area(), expected.Width() * expected.Height(), 1);
    }
}

}  // namespace
}  // namespace engine
