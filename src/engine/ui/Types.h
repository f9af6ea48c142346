#pragma once

#include "engine/core/Math.h"

namespace ui {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

/// Indexes a Vec2, so that a layout rule is written once for both directions.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
    /// The left or the top one: where a layout starts.
    float Leading(Axis axis) const { return axis == kHorizontal ? left : top; }
    Rect Shrink(Rect rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Rect Grow(Rect rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }
};

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

}  // namespace ui
