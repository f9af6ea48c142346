#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace ui {

/// A line through points in its object's own space. Touches pass through it.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    float thickness = 4;
    /// Draws each pair of points as a stroke of its own.
    bool separatePairs = false;

    Line() { raycastTarget = false; }

    void Draw(Painter& painter) override;
};

}  // namespace ui
