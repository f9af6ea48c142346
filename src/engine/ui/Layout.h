#pragma once

#include <cstdint>

#include "engine/ui/RectTransform.h"

namespace ui {

/// What a rectangle asks of a layout along one axis.
struct LayoutSize {
    float min = 0, preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
};

/// What the rectangle's layout group, or else its graphic, asks for, overruled by its LayoutElement.
LayoutSize Measure(const RectTransform& rect, Axis axis);

/// Has the layout that the rectangle is part of, if any, redone before the frame is drawn.
/// Rectangles, graphics and layout components call it themselves when they change.
void MarkLayoutDirty(RectTransform& rect);
/// Does now what would wait for the end of the frame: all that is marked, on every canvas.
void UpdateLayout();
/// Lays out the rectangle and all below it now, marked or not.
void RebuildLayout(RectTransform& rect);
/// How many layouts have been redone since the application began. It stands still while nothing changes.
std::uint64_t LayoutRebuildCount();

}  // namespace ui
