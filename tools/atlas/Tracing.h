#pragma once

#include <vector>

#include "Image.h"

namespace atlas {

struct Point {
    float x, y;
};
using Path = std::vector<Point>;
using Mask = Grid<std::uint8_t>;

/// The outer edge of each island of set cells, true to within `tolerance`. The mask's corner cell must be clear.
std::vector<Path> TraceIslands(const Mask& mask, float tolerance);

}  // namespace atlas
