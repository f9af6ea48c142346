#pragma once

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"

namespace engine {

/// A quad being cut by straight lines, its texture coordinates and colours following the cuts.
class ConvexPolygon {
public:
    explicit ConvexPolygon(const Quad& quad) : count_(4) { std::ranges::copy(quad, corners_.begin()); }

    /// Keeps the side of the line through `point` that `normal` points to.
    void KeepSide(Vec2 point, Vec2 normal);
    void KeepInside(const Rect& rect);

    template <class Function>
    void ForEachQuad(Function visit) const {
        for (int i = 1; i + 1 < count_; i += 2)
            visit(Quad{corners_[0], corners_[i], corners_[i + 1], corners_[std::min(i + 2, count_ - 1)]});
    }

private:
    static constexpr int kMaxCorners = 12;

    std::array<Vertex, kMaxCorners> corners_;
    int count_;
};

}  // namespace engine
