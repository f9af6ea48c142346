#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// A line's width, in the units of its points, and its colour; both run from the first point to the last.
struct Stroke {
    float startWidth = 1, endWidth = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
};

/// Draws a polyline with mitred joins and edges that fade out over one screen pixel.
void DrawLine(DrawList& list, const Affine& toScreen, std::span<const Vec2> points, const Stroke& stroke);

}  // namespace engine
