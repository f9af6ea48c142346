#pragma once

#include "engine/ui/Types.h"

namespace theme {

using engine::Vec2;

/// Where a thing lies in its parent. The offset leads from the anchor to the thing's middle, with y up, so that it
/// grows and shrinks in place. A width or a height left at 0 is the thing's natural one.
struct Spot {
    Vec2 anchorMin = ui::anchor::kCenter, anchorMax = ui::anchor::kCenter;
    Vec2 offset{0, 0};
    /// Along an axis on which the anchors are apart, this is added to their span.
    Vec2 size{0, 0};

    Spot OrSize(Vec2 natural) const {
        Spot spot = *this;
        for (const int axis : {0, 1})
            if (size[axis] == 0 && anchorMin[axis] == anchorMax[axis]) spot.size[axis] = natural[axis];
        return spot;
    }
};

inline Spot At(Vec2 anchor, Vec2 offset, Vec2 size = {0, 0}) { return {anchor, anchor, offset, size}; }
inline Spot Center(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kCenter, offset, size); }
inline Spot Top(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kTop, offset, size); }
inline Spot Bottom(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kBottom, offset, size); }
inline Spot Left(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kLeft, offset, size); }
inline Spot Right(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kRight, offset, size); }
inline Spot TopLeft(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kTopLeft, offset, size); }
inline Spot TopRight(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kTopRight, offset, size); }
inline Spot BottomLeft(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kBottomLeft, offset, size); }
inline Spot BottomRight(Vec2 offset, Vec2 size = {0, 0}) { return At(ui::anchor::kBottomRight, offset, size); }

/// For a member of a row or a column, which finds it a place.
inline Spot Size(float width, float height = 0) { return Center({0, 0}, {width, height}); }

/// The whole parent, less margins: left, top, right, bottom.
inline Spot Fill(ui::Insets margins = {}) {
    const auto [left, top, right, bottom] = margins;
    return {{0, 0}, {1, 1}, Vec2{left - right, bottom - top} / 2.0f, {-left - right, -top - bottom}};
}
inline Spot Fill(float margin) { return Fill(ui::Insets::All(margin)); }

/// The parent's width less a margin on each side, with its middle `y` above the anchor (0 bottom, 1 top).
inline Spot Band(float anchorY, float y, float height, float margin = 0) {
    return {{0, anchorY}, {1, anchorY}, {0, y}, {-2 * margin, height}};
}
inline Spot TopBand(float y, float height, float margin = 0) { return Band(1, y, height, margin); }
inline Spot MiddleBand(float y, float height, float margin = 0) { return Band(0.5f, y, height, margin); }
inline Spot BottomBand(float y, float height, float margin = 0) { return Band(0, y, height, margin); }

}  // namespace theme
