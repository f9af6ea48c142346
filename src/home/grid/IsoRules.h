#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

// The arithmetic of the decoration rooms: cells of a grid, a piece's footprint on it, where it may stand, and how deep
// it is drawn. Plain values in, plain values out; the components of the room call these.

enum class GridType { Floor, WallLeft, WallRight };
enum class FurniturePlacementFilter { Any, Floor, Surface, WallLeft, WallRight, Carpet };

namespace iso {

using engine::IVec2;
using engine::Vec2;

/// A parallelogram of `cells` from `bottomLeft`, one cell step along each of the two vectors.
struct GridFrame {
    Vec2 bottomLeft{0}, cellWidth{1, 0}, cellHeight{0, 1};
    IVec2 cells{1, 1};

    Vec2 PointToWorld(Vec2 uv) const { return bottomLeft + uv.x * cellWidth + uv.y * cellHeight; }
};

/// The frame of a grid from its four corners: cells run from bottom-left towards bottom-right and top-left.
GridFrame FrameFromCorners(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topLeft, IVec2 cells);
/// Cell coordinates of a world point; none on a grid that has collapsed to a line.
std::optional<Vec2> ToCellCoordinates(const GridFrame& grid, Vec2 point);
/// Both bounds count as inside.
bool ContainsPoint(const GridFrame& grid, Vec2 point);
/// To the nearest whole cell, a tie to the even one, as the single-precision value widened.
int RoundCell(float coordinate);

/// Where a piece's outline lies on a grid, in cell units.
struct Footprint {
    Vec2 minUV{0}, maxUV{0};
    IVec2 sizeCells{0};

    IVec2 Origin() const { return {RoundCell(minUV.x), RoundCell(minUV.y)}; }
};

/// The bounds of the given world points; none without points or on a collapsed grid. A manual size counts grid
/// points, one more than the cells.
std::optional<Footprint> FootprintOf(const GridFrame& grid, std::span<const Vec2> worldPoints,
                                     std::optional<IVec2> manualPoints = std::nullopt);
/// The whole footprint lies on the grid, and its corner within `threshold` of the cell corner it rounds to.
bool FitsInside(const GridFrame& grid, const Footprint& footprint, float threshold);
/// The origin moved as little as needed to keep the footprint on the grid.
IVec2 ClampedOrigin(const GridFrame& grid, const Footprint& footprint);
/// How far the piece moves for its footprint's corner to land on `cell`.
Vec2 ShiftToCell(const GridFrame& grid, const Footprint& footprint, IVec2 cell);
/// The cells of a footprint standing at `origin`, x in the outer loop.
std::vector<IVec2> CellsAt(IVec2 origin, IVec2 size);

/// Whether a piece of this filter may stand on a grid of this type, on a piece or on the room.
bool AllowsGridType(FurniturePlacementFilter filter, GridType type, bool onFurniture);
/// A surface's own list overrides the type rule when it names the filter, and refuses the piece when it does not.
bool SurfaceAccepts(std::span<const FurniturePlacementFilter> acceptedFilters, GridType type,
                    FurniturePlacementFilter filter, bool onFurniture);

struct DepthRule {
    float yMultiplier = 2, xInfluence = -0.25f, riderOffset = 0.05f;

    /// The z of a piece standing at a world point.
    float Normal(Vec2 position) const { return position.x * xInfluence + position.y * std::max(yMultiplier, 1.0f); }
    /// The z of a piece riding on a carrier of that depth: just in front of it.
    float Rider(float carrierDepth) const { return carrierDepth - std::max(riderOffset, 0.0f); }
};

}  // namespace iso
