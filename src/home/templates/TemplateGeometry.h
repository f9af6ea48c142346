#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "home/grid/IsoRules.h"
#include "home/grid/IsometricGrid.h"

// The arithmetic of the tools that build and align decoration templates: extreme points, grid moves and cell quads.
namespace iso::templates {

using ExtremeMode = IsometricGrid::ExtremeMode;

/// The point with the highest score for the mode, the first one winning ties; `fallback` when there are none.
Vec2 ExtremePoint(std::span<const Vec2> points, ExtremeMode mode, Vec2 fallback);

/// The whole-piece move by grid cells, clamped so that the footprint stays on the grid: gridX within
/// [-round(min u), max(width, 1) - round(min u + size x)], gridY likewise.
IVec2 ClampedGroupMove(const GridFrame& grid, const Footprint& footprint, IVec2 move);

/// A quad over one cell about its centre, the corners bottom-left, bottom-right, top-right, top-left.
engine::Mesh CellQuad(std::string name, Vec2 cellWidth, Vec2 cellHeight);
/// A plain quad about its centre, spanning `span` cell steps of each vector.
engine::Mesh BlockQuad(std::string name, Vec2 span, Vec2 cellWidth, Vec2 cellHeight);
/// A nine-slice quad of `size` cells about its centre: 4 x 4 vertices, whose outer rows and columns lie one cell in
/// from the edges, with the texture's border of `borderUv` in them.
engine::Mesh NineSliceQuad(std::string name, IVec2 size, Vec2 cellWidth, Vec2 cellHeight, float borderUv);

/// The four corners of a quad mesh: vertices 0, 3, 15 and 12 of a nine-slice, else the first four.
std::vector<Vec2> QuadCorners(const engine::Mesh& mesh);
/// In ascending angle about their mean, from -pi to pi.
std::vector<Vec2> SortedAroundMean(std::vector<Vec2> points);

}  // namespace iso::templates
