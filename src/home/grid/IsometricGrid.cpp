/*
 * Turns corner offsets kept relative to the object into world corners, cell vectors and a centre.
 * The conversions from cells to world read those stored results, so they are only as fresh as the
 * last Calculate.
 */
#include "home/grid/IsometricGrid.h"

#include <algorithm>

#include "home/grid/IsoPrefabFurniture.h"

void IsometricGrid::Calculate() {
    const engine::Vec2 origin = engine::Vec2(GetObject().Position());
    bottomLeft = origin + offsetBottomLeft;
    topLeft = origin + offsetTopLeft;
    topRight = origin + offsetTopRight;
    bottomRight = origin + offsetBottomRight;
    const iso::GridFrame frame = iso::FrameFromCorners(bottomLeft, bottomRight, topLeft, {width, height});
    cellWidthVector = frame.cellWidth;
    cellHeightVector = frame.cellHeight;
    cellWidthSize = glm::length(cellWidthVector);
    cellHeightSize = glm::length(cellHeightVector);
    // Half of each edge from the bottom-left: corners (0,0), (4,2) and (-4,2) give (0,2). The
    // top-right corner has no part in this or in the cell vectors.
    gridCenter = bottomLeft + (bottomRight - bottomLeft) / 2.0f + (topLeft - bottomLeft) / 2.0f;
}

void IsometricGrid::SetCornersFromCornerColliders() {
    const engine::Vec2 origin = engine::Vec2(GetObject().Position());
    offsetBottomLeft = bottomLeft - origin;
    offsetTopLeft = topLeft - origin;
    offsetTopRight = topRight - origin;
    offsetBottomRight = bottomRight - origin;
    Calculate();
}

engine::Vec3 IsometricGrid::GridPointToWorld(int gx, int gy) const { return {Frame().PointToWorld({gx, gy}), 0}; }

engine::Vec3 IsometricGrid::CellToWorldCenter(int x, int y) const {
    // Cell (2,1) has its middle at grid point (2.5,1.5).
    return {Frame().PointToWorld({float(x) + 0.5f, float(y) + 0.5f}), 0};
}

IsoPrefabFurniture* IsometricGrid::GetFurnitureInParent() const {
    return GetObject().GetInParent<IsoPrefabFurniture>();
}

void IsometricGrid::Update() {
    // When this is off, a moved object leaves its grid behind until someone calls Calculate.
    if (autoCalculate) Calculate();
}

bool IsometricSurface::AcceptsFurniture(FurniturePlacementFilter filter) const {
    return acceptedFilters.empty() || std::ranges::find(acceptedFilters, filter) != acceptedFilters.end();
}
