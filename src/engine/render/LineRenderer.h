#pragma once

#include <vector>

#include "engine/render/LineDrawing.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a line through its points; with fewer than two, nothing.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    Stroke stroke;
    /// Whether the points and the widths are in world units rather than the object's.
    bool useWorldSpace = true;

    std::optional<Rect> WorldBounds() const override { return BoundsAround(points, ToWorld()); }
    float Opacity() const override { return std::max(stroke.startColor.a, stroke.endColor.a); }
    void Draw(DrawList& list, const Affine& worldToScreen) override {
        DrawLine(list, worldToScreen * ToWorld(), points, stroke);
    }

private:
    Affine ToWorld() const { return useWorldSpace ? Affine{} : GetObject().LocalToWorld(); }
};

}  // namespace engine
