/*
 * Works out the points, moves and meshes for templates from its arguments alone, keeping no state
 * between calls. Corner picking runs each point through one scoring function. Plain quads pass
 * down a chain, from block to cell to the shared corner builder, while the nine-slice lays out its
 * own grid of 16 vertices. QuadCorners relies on that count to tell the two kinds of mesh apart.
 */
#include "home/templates/TemplateGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace iso::templates {
namespace {

// Higher means further out in the mode's direction; a diagonal mode adds both axes with equal
// weight. The point (2, 1) scores 3 for TopRight and 1 for BottomRight.
float Score(Vec2 point, ExtremeMode mode) {
    switch (mode) {
        case ExtremeMode::Top: return point.y;
        case ExtremeMode::Down: return -point.y;
        case ExtremeMode::Left: return -point.x;
        case ExtremeMode::Right: return point.x;
        case ExtremeMode::TopLeft: return point.y - point.x;
        case ExtremeMode::TopRight: return point.x + point.y;
        case ExtremeMode::BottomLeft: return -point.x - point.y;
        case ExtremeMode::BottomRight: return point.x - point.y;
    }
    return 0;
}

/// Triangles (0, 2, 1) and (0, 3, 2) over the corners, with the uv of the whole texture.
engine::Mesh Quad(std::string name, std::vector<Vec2> corners) {
    return {std::move(name), std::move(corners), {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 2, 1, 0, 3, 2}};
}

}  // namespace

Vec2 ExtremePoint(std::span<const Vec2> points, ExtremeMode mode, Vec2 fallback) {
    if (points.empty()) return fallback;
    Vec2 best = points.front();
    for (const Vec2& point : points)
        if (Score(point, mode) > Score(best, mode)) best = point;
    return best;
}

// With 10 cells on an axis, a footprint starting at 3 and 2 cells long may move from -3 to 5, so a
// move of -4 becomes -3.
IVec2 ClampedGroupMove(const GridFrame& grid, const Footprint& footprint, IVec2 move) {
    const auto clamp = [&](int axis) {
        const int low = -RoundCell(footprint.minUV[axis]);
        const int high =
            std::max(grid.cells[axis], 1) - RoundCell(footprint.minUV[axis] + float(footprint.sizeCells[axis]));
        // A footprint longer than the grid would give a high below low, which std::clamp does not
        // allow. Raising high to low leaves one possible move, the one that brings the minimum to
        // cell 0.
        return std::clamp(move[axis], low, std::max(low, high));
    };
    return {clamp(0), clamp(1)};
}

engine::Mesh CellQuad(std::string name, Vec2 cellWidth, Vec2 cellHeight) {
    const Vec2 w = cellWidth / 2.0f, h = cellHeight / 2.0f;
    return Quad(std::move(name), {-w - h, w - h, w + h, -w + h});
}

engine::Mesh BlockQuad(std::string name, Vec2 span, Vec2 cellWidth, Vec2 cellHeight) {
    return CellQuad(std::move(name), cellWidth * span.x, cellHeight * span.y);
}

engine::Mesh NineSliceQuad(std::string name, IVec2 size, Vec2 cellWidth, Vec2 cellHeight, float borderUv) {
    const Vec2 across = cellWidth * float(size.x), up = cellHeight * float(size.y);
    const Vec2 origin = -(across + up) / 2.0f;
    // Positions of the four grid lines as fractions of the full length: 4 cells give 0, 0.25, 0.75
    // and 1, so the outer strips stay one cell wide whatever the size.
    const auto fractions = [](int cells) {
        const float step = 1.0f / float(std::max(cells, 1));
        return std::array<float, 4>{0, std::clamp(step, 0.0f, 1.0f), std::clamp(1 - step, 0.0f, 1.0f), 1};
    };
    const auto fx = fractions(size.x), fy = fractions(size.y);
    const std::array<float, 4> uvSteps{0, borderUv, 1 - borderUv, 1};
    engine::Mesh mesh{.name = std::move(name)};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            mesh.vertices.push_back(origin + across * fx[size_t(column)] + up * fy[size_t(row)]);
            mesh.uv.emplace_back(uvSteps[size_t(column)], uvSteps[size_t(row)]);
        }
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Index of the patch's first corner in the row-by-row vertex list; g + 1 is the next
            // column and g + 4 the next row. Row 1, column 2 gives 6, joined with 7, 10 and 11.
            const int g = 4 * row + column;
            mesh.triangles.insert(mesh.triangles.end(), {g, g + 4, g + 1, g + 1, g + 4, g + 5});
        }
    return mesh;
}

std::vector<Vec2> QuadCorners(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices;
    // The corners come out in the same order as CellQuad's, so callers can treat both meshes
    // alike. A mesh with fewer than four vertices yields just those it has.
    if (v.size() == 16) return {v[0], v[3], v[15], v[12]};
    return {v.begin(), v.begin() + std::min<long>(4, long(v.size()))};
}

std::vector<Vec2> SortedAroundMean(std::vector<Vec2> points) {
    // Returning here avoids dividing by a count of zero below.
    if (points.empty()) return points;
    const Vec2 mean = std::accumulate(points.begin(), points.end(), Vec2{0}) / float(points.size());
    std::ranges::sort(points, {}, [mean](Vec2 point) { return std::atan2(point.y - mean.y, point.x - mean.x); });
    return points;
}

}  // namespace iso::templates
