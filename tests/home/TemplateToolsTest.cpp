// The tools that build decoration templates: their geometry, and a piece built with them on a grid.

#include "engine/EngineTest.h"
#include "home/templates/IsoGroupTools.h"
#include "home/templates/TemplateGeometry.h"

namespace {

using engine::IVec2;
using engine::Object;
using engine::Vec2;
using namespace iso::templates;

TEST(TemplateGeometry, TheExtremePointOfASquareIsTheCornerOfItsMode) {
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        ExtremeMode mode;
        Vec2 corner;
    };
    // Top and Down each fit two corners. In the order of the list, Top meets (1, 1) before (0, 1),
    // and Down meets (0, 0) before (1, 0).
    for (const auto& [mode, corner] : {Case{ExtremeMode::BottomLeft, {0, 0}},
                                       {ExtremeMode::TopRight, {1, 1}},
                                       {ExtremeMode::BottomRight, {1, 0}},
                                       {ExtremeMode::TopLeft, {0, 1}},
                                       {ExtremeMode::Top, {1, 1}},
                                       {ExtremeMode::Down, {0, 0}}})
        EXPECT_EQ(ExtremePoint(square, mode, {9, 9}), corner) << int(mode) << ": the first of a tie";
    // With no points the fallback is returned; (9, 9) lies off the square, so it cannot be
    // mistaken for a corner.
    EXPECT_EQ(ExtremePoint({}, ExtremeMode::Top, {9, 9}), Vec2(9, 9));
}

TEST(TemplateGeometry, ANineSliceQuadFramesItsBorderCells) {
    // Four by four vertices make nine patches of two triangles, hence 18 triangles of three
    // indices. The border's share of the texture is 32 / 256 = 0.125.
    const engine::Mesh mesh = NineSliceQuad("quad", {3, 2}, {1, 0}, {0, 1}, 32.0f / 256);
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.triangles.size(), 18u * 3);
    EXPECT_FLOAT_EQ(mesh.vertices[2].x - mesh.vertices[1].x, 1) << "the inner column is a third of three cells";
    // The mesh is centred on the origin: three cells wide runs from -1.5 to 1.5, two cells high
    // from -1 to 1.
    EXPECT_EQ(mesh.vertices[0], Vec2(-1.5f, -1));
    EXPECT_EQ(mesh.vertices[15], Vec2(1.5f, 1));
    // Vertices run in rows of four, so number 5 is the inner corner of the bottom-left patch, one
    // border in from both edges.
    EXPECT_EQ(mesh.uv[5], Vec2(0.125f, 0.125f));
    // Adding 4 to an index goes one row up, so 0, 4, 1 and 1, 4, 5 are the two halves of the first
    // patch.
    EXPECT_THAT(std::vector(mesh.triangles.begin(), mesh.triangles.begin() + 6),
                testing::ElementsAre(0, 4, 1, 1, 4, 5));
    // The four outer corners come back counter-clockwise from the bottom left.
    EXPECT_THAT(QuadCorners(mesh),
                testing::ElementsAre(Vec2(-1.5f, -1), Vec2(1.5f, -1), Vec2(1.5f, 1), Vec2(-1.5f, 1)));
}

TEST(TemplateGeometry, AFloorPieceIsKeptOnItsGrid) {
    const iso::GridFrame grid{{0, 0}, {1, 0}, {0, 1}, {4, 4}};
    struct Case {
        float minU;
        IVec2 move, moved;
    };
    // The piece is one cell wide on a grid of four. At 3 it cannot go right but can go left, and
    // at 0 it cannot go left. A long move is shortened, not refused: from 1, a move of 5 becomes
    // 2, which ends at cell 3.
    for (const auto& [minU, move, moved] :
         {Case{3, {1, 0}, {0, 0}}, {3, {-1, 0}, {-1, 0}}, {0, {-1, 0}, {0, 0}}, {1, {5, 0}, {2, 0}}})
        EXPECT_EQ(ClampedGroupMove(grid, {{minU, 0}, {minU + 1, 1}, {1, 1}}, move), moved) << minU;
}

/// A floor grid of 4 x 4 cells of the room's shape, and a one-cell piece put together with the tools.
class TemplateTools : public EngineTest {
protected:
    TemplateTools() {
        engine::Build([this] {
            grid = &Object::Create("floor").Add<IsometricGrid>();
            grid->width = grid->height = 4;
            // The corners form a diamond twice as wide as it is tall. Divided by four cells, its
            // sides give steps of (0.8, 0.4) and (-0.8, 0.4), and the top right is the sum of both
            // sides.
            grid->offsetBottomRight = {3.2f, 1.6f};
            grid->offsetTopLeft = {-3.2f, 1.6f};
            grid->offsetTopRight = {0, 3.2f};
            grid->Calculate();
            Object& root = Object::Create("piece");
            piece = &root.Add<IsoPrefabFurniture>();
            piece->gridCellCalc = *grid;
            // The nudge sits on the part and the quad fitter on the part's child. The piece lists
            // the nudge as its only child, and all of them share one grid.
            Object& part = root.AddChild("part");
            nudge = &part.Add<IsoNudgeByGrid>();
            quad = &part.AddChild("quad").Add<IsoCellQuadFitter>();
            nudge->isoCellQuadFitter = *quad;
            nudge->gridCellCalc = quad->gridCellCalc = *grid;
            piece->children.emplace_back(*nudge);
            setup = &root.Add<IsoGroupSetup>();
            mover = &root.Add<IsoGroupMover>();
        });
    }

    // These are owned by the objects they were added to; the fixture only points at them.
    IsometricGrid* grid;
    IsoPrefabFurniture* piece;
    IsoNudgeByGrid* nudge;
    IsoCellQuadFitter* quad;
    IsoGroupSetup* setup;
    IsoGroupMover* mover;
};

TEST_F(TemplateTools, APieceBuiltWithTheToolsStandsOnItsCellAndMovesByCells) {
    // The order matters, as each tool works on what the one before made: the quad is fitted to its
    // cell, the nudge takes its points from the quad, the setup builds the piece's outline from
    // that one child, and only then is the pivot moved to the centre.
    quad->cellX = 1;
    quad->cellY = 2;
    quad->FitToCell();
    nudge->UpdatePolygonCollider();
    ASSERT_EQ(nudge->worldPoints.size(), 4u);
    setup->gizmoSourceMode = IsoGroupSetup::GizmoSourceMode::OneChild;
    setup->UpdateGroupPolygonCollider1Child();
    piece->childTransforms = {nudge->GetObject()};
    setup->MovePivotToGridCenter();

    ASSERT_TRUE(piece->RecalculateGroupBoundsUV());
    EXPECT_EQ(piece->OriginCell(), IVec2(1, 2));
    EXPECT_EQ(piece->groupSizeCells, IVec2(1, 1));
    EXPECT_NEAR(glm::distance(Vec2(piece->GetObject().Position()), Vec2(grid->CellToWorldCenter(1, 2))), 0, 1e-4f)
        << "the pivot is on the footprint's centre";
    const auto* outline = piece->GetObject().Get<engine::PolygonCollider>();
    ASSERT_TRUE(outline);
    EXPECT_EQ(piece->polygonCollider2D.Get(), outline) << "the piece knows its outline";
    EXPECT_EQ(outline->paths.front().size(), 4u);

    // From column 1 two moves reach column 3, the last of 0 to 3, and the third changes nothing.
    mover->Right();
    mover->Right();
    mover->Right();
    ASSERT_TRUE(piece->RecalculateGroupBoundsUV());
    EXPECT_EQ(piece->OriginCell(), IVec2(3, 2)) << "the last move would leave the grid";
    // The move is written down to the quad's own cell as well, so the quad and the piece agree on
    // where they stand.
    EXPECT_EQ(quad->cellX, 3);
    piece->SnapToGrid();
    EXPECT_EQ(piece->OriginCell(), IVec2(3, 2));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(TemplateTools, TheOutlineAndTheSizeNeedTheirParts) {
    // No child transforms are set and no points have been made yet. The piece has a single child,
    // so index 3 points past it.
    setup->UpdateGroupPolygonCollider();
    setup->oneChildIndex = 3;
    setup->UpdateGroupPolygonCollider1Child();
    EXPECT_FALSE(piece->GetObject().Get<engine::PolygonCollider>()) << "nothing is made from too few parts";

    quad->FitToSize();
    quad->FitToCell();
    nudge->UpdatePolygonCollider();
    quad->PullSizeFromParentFurniture();
    // The size is two by two although the test sets none on the quad or the piece.
    EXPECT_EQ(quad->sizeX, 2);
    EXPECT_EQ(quad->sizeY, 2);
}

}  // namespace
