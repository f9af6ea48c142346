/*
 * Draws the points as one line or as separate strokes.
 */
#include "engine/ui/Line.h"

#include "engine/render/LineDrawing.h"
#include "engine/ui/Painter.h"

namespace ui {

void Line::Draw(Painter& painter) {
    // An empty list would also make the run zero and the loop endless.
    if (points.size() < 2) return;
    const Color tint = painter.Tinted(color);
    const engine::Stroke stroke{thickness, thickness, tint, tint};
    const size_t run = separatePairs ? 2 : points.size();
    // Five points in pairs give two strokes; the fifth is left out.
    for (size_t start = 0; start + run <= points.size(); start += run)
        engine::DrawLine(painter.List(), painter.ToScreen(), std::span(points).subspan(start, run), stroke);
}

}  // namespace ui
