/*
 * Holds the grid arithmetic for placing furniture, without touching any scene object. World points
 * are turned into cell coordinates, gathered into a footprint, tested against the grid and turned
 * back into a world shift. The last two functions decide which grids a piece may stand on.
 */
#include "home/grid/IsoRules.h"

#include <algorithm>
#include <limits>

namespace iso {
namespace {

constexpr double kDegenerate = 1e-8;
/// Lets a span of exactly half a cell more round up, where rounding alone would tie to even.
constexpr float kSpanNudge = 0.0001f;

}  // namespace

// An edge of (4, 2) over 4 cells gives a cell vector of (1, 0.5). Counts below 1 divide by 1, but
// the frame keeps the count it was given.
GridFrame FrameFromCorners(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topLeft, IVec2 cells) {
    return {bottomLeft, (bottomRight - bottomLeft) / float(std::max(cells.x, 1)),
            (topLeft - bottomLeft) / float(std::max(cells.y, 1)), cells};
}

// Solves point = bottomLeft + u * cellWidth + v * cellHeight. With cell vectors (1, 0.5) and (-1,
// 0.5), an offset of (1, 1.5) gives (2, 1). Parallel or zero cell vectors have no solution.
std::optional<Vec2> ToCellCoordinates(const GridFrame& grid, Vec2 point) {
    const Vec2 cw = grid.cellWidth, ch = grid.cellHeight;
    const float det = cw.x * ch.y - cw.y * ch.x;
    if (std::abs(double(det)) < kDegenerate) return std::nullopt;
    const Vec2 d = point - grid.bottomLeft;
    return Vec2{(ch.y * d.x - ch.x * d.y) / det, (cw.x * d.y - cw.y * d.x) / det};
}

bool ContainsPoint(const GridFrame& grid, Vec2 point) {
    const auto uv = ToCellCoordinates(grid, point);
    return uv && uv->x >= 0 && uv->x <= float(grid.cells.x) && uv->y >= 0 && uv->y <= float(grid.cells.y);
}

int RoundCell(float coordinate) { return engine::RoundToInt(double(coordinate)); }

std::optional<Footprint> FootprintOf(const GridFrame& grid, std::span<const Vec2> worldPoints,
                                     std::optional<IVec2> manualPoints) {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec2& point : worldPoints) {
        const auto uv = ToCellCoordinates(grid, point);
        if (!uv) return std::nullopt;
        low = glm::min(low, *uv);
        high = glm::max(high, *uv);
    }
    if (worldPoints.empty()) return std::nullopt;
    Footprint footprint{.minUV = low};
    if (manualPoints) {
        // Manual sizes count points, so 3 by 2 means 2 by 1 cells; the measured upper corner is
        // then ignored.
        footprint.sizeCells = glm::max(*manualPoints - 1, IVec2{1});
        footprint.maxUV = low + Vec2(footprint.sizeCells);
    } else {
        footprint.maxUV = high;
        const Vec2 span = high - low;
        // A span of 2.5 becomes 3 cells and 2.4 becomes 2.
        footprint.sizeCells = {RoundCell(span.x + kSpanNudge), RoundCell(span.y + kSpanNudge)};
    }
    return footprint;
}

bool FitsInside(const GridFrame& grid, const Footprint& footprint, float threshold) {
    const IVec2 origin = footprint.Origin();
    if (origin.x < 0 || origin.y < 0) return false;
    if (origin.x + footprint.sizeCells.x > grid.cells.x || origin.y + footprint.sizeCells.y > grid.cells.y)
        return false;
    // The threshold is a world distance from the footprint's corner to its origin cell's corner,
    // not a number of cells.
    return glm::length(grid.PointToWorld(footprint.minUV) - grid.PointToWorld(Vec2(origin))) <= threshold;
}

IVec2 ClampedOrigin(const GridFrame& grid, const Footprint& footprint) {
    // In a grid 10 cells wide, a piece of 3 may start at 0 to 7, so -2 becomes 0 and 9 becomes 7.
    // A piece larger than the grid starts at 0.
    const IVec2 room = glm::max(glm::max(grid.cells, IVec2{1}) - footprint.sizeCells, IVec2{0});
    return glm::clamp(footprint.Origin(), IVec2{0}, room);
}

Vec2 ShiftToCell(const GridFrame& grid, const Footprint& footprint, IVec2 cell) {
    return grid.PointToWorld(Vec2(cell)) - grid.PointToWorld(footprint.minUV);
}

// From (2, 3) with size (2, 1) come (2, 3) and (3, 3); a zero or negative side gives no cells.
std::vector<IVec2> CellsAt(IVec2 origin, IVec2 size) {
    std::vector<IVec2> cells;
    cells.reserve(size_t(std::max(size.x, 0) * std::max(size.y, 0)));
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) cells.push_back(origin + IVec2{x, y});
    return cells;
}

bool AllowsGridType(FurniturePlacementFilter filter, GridType type, bool onFurniture) {
    using enum FurniturePlacementFilter;
    switch (filter) {
        case Floor:
        case Carpet: return type == GridType::Floor && !onFurniture;
        case Surface: return type == GridType::Floor && onFurniture;
        case WallLeft: return type == GridType::WallLeft;
        case WallRight: return type == GridType::WallRight;
        // Unlike Floor and Surface, this accepts a floor grid both in the room and on furniture.
        case Any: return type == GridType::Floor;
    }
    return false;
}

bool SurfaceAccepts(std::span<const FurniturePlacementFilter> acceptedFilters, GridType type,
                    FurniturePlacementFilter filter, bool onFurniture) {
    // A list that is not empty replaces the default rule entirely: grid type and onFurniture no
    // longer count.
    if (!acceptedFilters.empty()) return std::ranges::find(acceptedFilters, filter) != acceptedFilters.end();
    return AllowsGridType(filter, type, onFurniture);
}

}  // namespace iso
