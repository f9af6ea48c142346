/*
 * Tests the placement arithmetic of the isometric grid on plain values, without a scene. World
 * points become cell coordinates, a set of points becomes a Footprint with bounds and a size in
 * whole cells, and the footprint is then checked for fit, clamped or expanded into cells. Separate
 * rules decide which filter may stand on which grid and at what depth a piece is drawn.
 */
#include <gtest/gtest.h>

#include "home/grid/IsoRules.h"

using namespace iso;
using enum FurniturePlacementFilter;

namespace {

/// A square grid of unit cells, so that cell coordinates are world coordinates.
GridFrame Square(int width, int height) { return {{0, 0}, {1, 0}, {0, 1}, {width, height}}; }

// The footprint of the rectangle between two corners. Taking the result unchecked relies on the
// list having points, since an empty one gives no footprint.
Footprint Span(Vec2 min, Vec2 max) {
    const Vec2 points[] = {min, max};
    return *FootprintOf(Square(12, 12), points);
}

}  // namespace

TEST(IsoRules, CellCoordinatesFollowTheGridsSlantedAxes) {
    const GridFrame floor = FrameFromCorners({0, -504}, {576, -216}, {-576, -216}, {12, 12});
    // From the first corner to the second is (576, 288), and a twelfth of that is (48, 24).
    EXPECT_EQ(floor.cellWidth, Vec2(48, 24));
    const Vec2 uv = *ToCellCoordinates(floor, floor.PointToWorld({3.5f, 7.25f}));
    EXPECT_NEAR(uv.x, 3.5f, 1e-4);
    EXPECT_NEAR(uv.y, 7.25f, 1e-4);
    // Both axes point along (1, 1), so they span no area and no cell coordinates can be worked
    // out.
    EXPECT_FALSE(ToCellCoordinates({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {1, 0})) << "a collapsed grid has no cells";
    EXPECT_FALSE(ContainsPoint({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0, 0}));
}

TEST(IsoRules, BothEdgesOfAGridAreInside) {
    for (auto [point, inside] :
         {std::pair{Vec2{4, 2}, true}, {{0, 0}, true}, {{4.001f, 1}, false}, {{1, -0.01f}, false}})
        EXPECT_EQ(ContainsPoint(Square(4, 2), point), inside) << point.x << ", " << point.y;
}

// A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Origins are rounded this way,
// sizes are not.
TEST(IsoRules, WholeCellsRoundHalfToEven) {
    for (auto [coordinate, cell] : {std::pair{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-0.6f, -1}, {-0.4f, 0}, {2.49f, 2}})
        EXPECT_EQ(RoundCell(coordinate), cell) << coordinate;
}

TEST(IsoRules, AFootprintSpanOfHalfACellMoreRoundsUp) {
    // For sizes a half goes up: a span of 2.5 takes 3 cells where RoundCell would give 2. Below a
    // half, the size is 0 cells.
    for (auto [span, cells] : {std::pair{2.5f, 3}, {2.0f, 2}, {0.5f, 1}, {0.4f, 0}, {3.49f, 3}})
        EXPECT_EQ(Span({1, 1}, {1 + span, 2}).sizeCells, IVec2(cells, 1)) << span;
}

TEST(IsoRules, AManualSizeCountsGridPoints) {
    // These points span just 0.2 and would round to no cell, so the sizes below come from the
    // manual value: one less than the points, but at least 1. Thus {4, 3} gives {3, 2} and {0, 2}
    // gives {1, 1}.
    const Vec2 points[] = {{1, 1}, {1.2f, 1.2f}};
    for (auto [manual, cells] : {std::pair{IVec2{1, 1}, IVec2{1, 1}}, {{4, 3}, {3, 2}}, {{0, 2}, {1, 1}}}) {
        const Footprint footprint = *FootprintOf(Square(12, 12), points, manual);
        EXPECT_EQ(footprint.sizeCells, cells);
        EXPECT_EQ(footprint.maxUV, footprint.minUV + Vec2(cells));
    }
    EXPECT_FALSE(FootprintOf(Square(12, 12), {}));
}

TEST(IsoRules, APieceFitsWhenItsRoundedCellsLieOnTheGridNearItsCorner) {
    struct Case {
        Vec2 min, max;
        bool fits;
    };
    // On the 4 by 2 grid, -0.4 rounds to 0 and fits, while -0.6 rounds to -1 and is off the grid.
    // From 2.6 the origin becomes 3, and 3 + 2 passes the width of 4. The last piece rounds to a
    // free corner (1, 1) but lies about 0.69 away from it, past the threshold of 0.5.
    for (auto [min, max, fits] : {Case{{0, 0}, {2, 2}, true},
                                  {{-0.4f, 0}, {1.6f, 2}, true},
                                  {{-0.6f, 0}, {1.4f, 2}, false},
                                  {{2, 0}, {4, 2}, true},
                                  {{2.6f, 0}, {4.6f, 2}, false},
                                  {{0, 0}, {5, 1}, false},
                                  {{0.49f, 0}, {1.49f, 1}, true},
                                  {{0.51f, 0.51f}, {1.51f, 1.51f}, false}}) {
        Footprint footprint = Span(min, max);
        EXPECT_EQ(FitsInside(Square(4, 2), footprint, 0.5f), fits) << min.x << ", " << min.y;
    }
    // Rounded to (0, 0) and only 0.51 from that corner along one axis with a larger threshold it would fit.
    const Footprint off = Span({0.36f, 0.36f}, {1.36f, 1.36f});
    // The distance is the straight line and not the offset per axis: 0.36 along both axes makes
    // about 0.509.
    EXPECT_FALSE(FitsInside(Square(4, 2), off, 0.5f));
    EXPECT_TRUE(FitsInside(Square(4, 2), off, 0.52f));
}

TEST(IsoRules, TheClampKeepsTheFootprintOnTheGrid) {
    EXPECT_EQ(ClampedOrigin(Square(4, 2), Span({0, 0}, {5, 1})), IVec2(0, 0)) << "wider than the grid";
    // The origin rounds to (3, -2). Two cells starting at 3 would leave the grid of four, so x
    // becomes 2, and y becomes 0.
    EXPECT_EQ(ClampedOrigin(Square(4, 2), Span({3.2f, -1.7f}, {5.2f, -0.7f})), IVec2(2, 0));
    // The shift starts from the exact corner, not the rounded one: 1 - 0.3 and 1 - 1.2.
    const Vec2 shift = ShiftToCell(Square(4, 2), Span({0.3f, 1.2f}, {1, 2}), {1, 1});
    EXPECT_NEAR(shift.x, 0.7f, 1e-6);
    EXPECT_NEAR(shift.y, -0.2f, 1e-6);
    EXPECT_EQ(CellsAt({2, 3}, {2, 1}), (std::vector<IVec2>{{2, 3}, {3, 3}}));
    EXPECT_TRUE(CellsAt({2, 3}, {0, 4}).empty()) << "a sliver takes no cell";
}

TEST(IsoRules, EachFilterStandsOnItsOwnKindOfGrid) {
    struct Case {
        FurniturePlacementFilter filter;
        GridType type;
        bool onFurniture, allowed;
    };
    // Floor and Carpet are refused on furniture while Surface requires it. Any takes a floor grid
    // either way but no left wall, and the wall filters are accepted on their own wall with or
    // without furniture.
    for (auto [filter, type, onFurniture, allowed] : {Case{Floor, GridType::Floor, false, true},
                                                      {Floor, GridType::Floor, true, false},
                                                      {Carpet, GridType::Floor, true, false},
                                                      {Surface, GridType::Floor, true, true},
                                                      {Surface, GridType::Floor, false, false},
                                                      {Any, GridType::Floor, true, true},
                                                      {Any, GridType::Floor, false, true},
                                                      {Any, GridType::WallLeft, false, false},
                                                      {WallLeft, GridType::WallLeft, true, true},
                                                      {WallLeft, GridType::WallRight, false, false},
                                                      {WallRight, GridType::WallRight, false, true}})
        EXPECT_EQ(AllowsGridType(filter, type, onFurniture), allowed) << int(filter) << " on " << int(type);
}

TEST(IsoRules, ASurfacesOwnListOverridesTheTypeRule) {
    const FurniturePlacementFilter carpetsOnly[] = {Carpet};
    // A list that is not empty decides alone: it admits a carpet on a wall and refuses a floor
    // piece that the type rule would allow. An empty list leaves the decision to that rule.
    EXPECT_TRUE(SurfaceAccepts(carpetsOnly, GridType::WallLeft, Carpet, true));
    EXPECT_FALSE(SurfaceAccepts(carpetsOnly, GridType::Floor, Floor, false));
    EXPECT_TRUE(SurfaceAccepts({}, GridType::Floor, Floor, false));
}

TEST(IsoRules, RidersAreDrawnJustInFrontOfTheirCarrier) {
    const DepthRule rule;
    EXPECT_FLOAT_EQ(rule.Normal({2, 1}), 1.5f);
    // A smaller depth is nearer the front, so the rider gets 1.5 - 0.05.
    EXPECT_FLOAT_EQ(rule.Rider(rule.Normal({2, 1})), 1.45f);
    // The carrier's depth comes from the default rule and is 2 here. Taken as it is, the offset of
    // -1 would put the rider at 3, behind its carrier.
    EXPECT_FLOAT_EQ((DepthRule{.yMultiplier = 0.5f, .riderOffset = -1}).Rider(rule.Normal({0, 1})), 2)
        << "a weaker multiplier counts as 1, and a negative offset as none";
    EXPECT_FLOAT_EQ((DepthRule{.yMultiplier = 0.5f}).Normal({0, 1}), 1);
}
