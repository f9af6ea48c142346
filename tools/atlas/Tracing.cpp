#include "Tracing.h"

#include <cmath>
#include <utility>

namespace atlas {
namespace {

/// Flips the cell and all that are joined to it by cells of the same value.
void Flood(Mask& mask, int startX, int startY) {
    const std::uint8_t value = mask.At(startX, startY);
    std::vector<std::pair<int, int>> open{{startX, startY}};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (!mask.Has(x, y) || mask.At(x, y) != value) continue;
        mask.At(x, y) = !value;
        open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
}

Mask WithoutHoles(const Mask& mask) {
    Mask flooded = mask;
    Flood(flooded, 0, 0);
    for (std::size_t i = 0; i < mask.cells.size(); ++i) flooded.cells[i] = mask.cells[i] || !flooded.cells[i];
    return flooded;
}

/// Walks along cell edges from the top left corner of an island's first cell back to it, keeping the island on the
/// right.
Path WalkAround(const Mask& mask, int startX, int startY) {
    // For the headings east, south, west and north: one step, and the cell ahead on the right.
    constexpr int kStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    constexpr int kAheadRight[4][2] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
    int x = startX, y = startY, heading = 0;
    const auto isSet = [&](int towards) { return mask.Get(x + kAheadRight[towards][0], y + kAheadRight[towards][1]); };

    Path path{{static_cast<float>(x), static_cast<float>(y)}};
    do {
        x += kStep[heading][0];
        y += kStep[heading][1];
        path.push_back({static_cast<float>(x), static_cast<float>(y)});
        const int left = (heading + 3) % 4;
        if (!isSet(heading))
            heading = (heading + 1) % 4;
        else if (isSet(left))
            heading = left;
    } while (x != startX || y != startY);
    return path;
}

float DistanceFromLine(Point p, Point a, Point b) {
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

/// Appends the points from `first` up to, but without, `last` that the shape cannot do without.
void Simplify(const Path& path, std::size_t first, std::size_t last, float tolerance, Path& kept) {
    std::size_t farthest = first;
    float greatest = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceFromLine(path[i], path[first], path[last]);
        if (distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    if (farthest == first) return kept.push_back(path[first]);
    Simplify(path, first, farthest, tolerance, kept);
    Simplify(path, farthest, last, tolerance, kept);
}

}  // namespace

std::vector<Path> TraceIslands(const Mask& mask, float tolerance) {
    Mask untraced = WithoutHoles(mask);
    std::vector<Path> paths;
    for (int y = 0; y < untraced.height; ++y) {
        for (int x = 0; x < untraced.width; ++x) {
            if (!untraced.At(x, y)) continue;
            const Path edge = WalkAround(untraced, x, y);
            Flood(untraced, x, y);
            Path path;
            Simplify(edge, 0, edge.size() - 1, tolerance, path);
            if (path.size() >= 3) paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace atlas
