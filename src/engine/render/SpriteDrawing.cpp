/*
 * Turns a sprite, a rectangle and a tint into quads on a `DrawList`. Sliced drawing lays out the
 * two axes separately as rows of spans, then crosses them and adds a quad for each cell left after
 * clipping to a window. A straight fill of a sprite reuses that path with a shorter rectangle or a
 * narrower window, while a radial fill cuts the rectangle into convex wedges. Nothing is kept
 * between calls.
 */
#include "engine/render/SpriteDrawing.h"

#include <numbers>

#include "engine/render/ConvexPolygon.h"

namespace engine {
namespace {

constexpr Color kShadowColor = Color::Hex(0x5A3835, 0.25f);
constexpr float kShadowDropInRims = 1.6f;
constexpr float kMaxRepeats = 256;
const Rect kEverywhere{Vec2(-INFINITY), Vec2(INFINITY)};

/// What turns the sprite's own coordinates into those in which it covers `rect`.
Affine Stretch(const Sprite& sprite, const Rect& rect) {
    const Vec2 scale = rect.Size() / sprite.Size();
    // Bounds of -50 to 50 on a rect of 0 to 200 give scale 2 and origin 0 - (-50 * 2) = 100, so
    // -50 lands on 0 and 50 on 200.
    return Affine::From(rect.min - sprite.Bounds().min * scale, 0, scale);
}

void DrawPatch(DrawList& list, const Affine& toScreen, const Patch& patch, Color color) {
    list.AddQuad(patch.texture.get(), toScreen, patch.rect, patch.uv, color);
}

/// A stretch of one axis, and the texture coordinates that it shows.
struct Span {
    float from, to, uvFrom, uvTo;

    /// What of it lies between `low` and `high`.
    Span Within(float low, float high) const {
        // Without an overlap `end` falls below `start`; callers must take `to <= from` as nothing
        // to draw.
        const float start = std::max(from, low), end = std::min(to, high);
        return {start, end, Lerp(uvFrom, uvTo, InverseLerp(from, to, start)),
                Lerp(uvFrom, uvTo, InverseLerp(from, to, end))};
    }
};

/// A nine-slice has an outside, which takes the picture's smooth margin; a plain pattern has none.
const Patch& SlicedPatch(const Sprite& sprite) {
    return sprite.Slices().Any() ? sprite.Data().picture : sprite.Data().frame;
}

/// One axis of a nine-slice as a row of spans: a border, the middle once or many times, and the other border.
class SlicedAxis {
public:
    SlicedAxis(const Sprite& sprite, const Rect& rect, const Slicing& slicing, int axis) {
        const Borders& borders = sprite.Slices();
        const Patch& patch = SlicedPatch(sprite);
        const float low = axis == 0 ? borders.left : borders.bottom, high = axis == 0 ? borders.right : borders.top;
        const float size = sprite.Size()[axis], uvPerPixel = patch.uv.Size()[axis] / patch.rect.Size()[axis];
        const float margin = (patch.rect.Size()[axis] - size) / 2;
        // At one unit per pixel, borders of 20 and 20 on a rect 30 wide get scale 0.75, so each
        // takes 15 and the middle has no room. An axis without borders gets 0, which makes its
        // outer spans empty.
        const float scale = std::min(slicing.unitsPerPixel, low + high > 0 ? rect.Size()[axis] / (low + high) : 0);

        first_ = {rect.min[axis] - margin * scale, rect.min[axis] + low * scale, patch.uv.min[axis],
                  patch.uv.min[axis] + (margin + low) * uvPerPixel};
        last_ = {rect.max[axis] - high * scale, rect.max[axis] + margin * scale,
                 patch.uv.max[axis] - (margin + high) * uvPerPixel, patch.uv.max[axis]};
        const float room = last_.from - first_.to, tile = (size - low - high) * slicing.unitsPerPixel;
        float repeats = slicing.tiled && tile > 0 ? std::min(room / tile, kMaxRepeats) : 1;
        // A room of 100 and a tile of 30 give 3.33 repeats. With borders that becomes 3 tiles of
        // 33.3; without them the step stays 30 and a fourth tile is cut to 10. A middle without
        // room still counts as one, which keeps the division below valid.
        if (borders.Any() || repeats <= 0) repeats = std::max(1.0f, std::round(repeats));
        step_ = room / repeats;
        repeats_ = int(std::ceil(repeats));
    }

    int Count() const { return repeats_ + 2; }
    bool IsMiddle(int index) const { return index > 0 && index <= repeats_; }
    Span At(int index) const {
        if (!IsMiddle(index)) return index == 0 ? first_ : last_;
        // Every middle span carries the same texture coordinates, which is what repeats the
        // picture; clipping then cuts the last one at the far border.
        const Span whole{first_.to + step_ * float(index - 1), first_.to + step_ * float(index), first_.uvTo,
                         last_.uvFrom};
        return whole.Within(first_.to, last_.from);
    }

private:
    Span first_, last_;
    float step_;
    int repeats_;
};

/// Draws what lies within `window` of a nine-slice on `rect`.
void DrawSlices(DrawList& list, const Affine& toScreen, const Sprite& sprite, const Rect& rect, const Rect& window,
                Color tint, const Slicing& slicing) {
    if (!sprite || rect.IsEmpty() || tint.a <= 0) return;
    const SlicedAxis columns(sprite, rect, slicing, 0), rows(sprite, rect, slicing, 1);
    for (int row = 0; row < rows.Count(); ++row) {
        const Span y = rows.At(row).Within(window.min.y, window.max.y);
        if (y.to <= y.from) continue;
        for (int column = 0; column < columns.Count(); ++column) {
            // Only cells that are in the middle on both axes are left out, so the edges between
            // the corners stay.
            if (!slicing.fillCenter && rows.IsMiddle(row) && columns.IsMiddle(column)) continue;
            const Span x = columns.At(column).Within(window.min.x, window.max.x);
            if (x.to <= x.from) continue;
            list.AddQuad(SlicedPatch(sprite).texture.get(), toScreen, {{x.from, y.from}, {x.to, y.to}},
                         {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, tint);
        }
    }
}

/// The half of the plane that a straight fill of `rect` has reached.
Rect Reached(const Rect& rect, const Fill& fill) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    Rect reached = kEverywhere;
    if (fill.amount >= 1) return reached;
    if (fill.origin == 0) {
        // On a rect of 0 to 200 an amount of 0.25 ends at 50 from origin 0, and begins at 150 from
        // the other side.
        reached.max[axis] = Lerp(rect.min[axis], rect.max[axis], fill.amount);
    } else {
        reached.min[axis] = Lerp(rect.max[axis], rect.min[axis], fill.amount);
    }
    return reached;
}

/// Draws the sector as two wedges, each at most half a turn and so convex.
void DrawSector(DrawList& list, const Affine& toScreen, const Patch& frame, const Rect& rect, Color tint,
                const Fill& fill) {
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    const float sweep = Clamp01(fill.amount) * 2 * kHalfTurn;
    // Angles run counterclockwise from the right, so origin 0, the bottom, is minus a quarter
    // turn. A clockwise fill ends at its origin instead of starting there: a quarter from the top
    // starts at angle 0 and sweeps up to the top.
    const float start = float(fill.origin - 1) * kHalfTurn / 2 - (fill.clockwise ? sweep : 0);
    const auto leftOf = [](float angle) { return Vec2(-std::sin(angle), std::cos(angle)); };
    const auto corner = [&](Vec2 at) {
        return Vertex{glm::mix(rect.min, rect.max, at), glm::mix(frame.uv.min, frame.uv.max, at), Premultiply(tint)};
    };

    for (const float from : {start, start + sweep / 2}) {
        ConvexPolygon wedge({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
        // The wedge is what lies left of its first ray and right of its last. A three-quarter
        // sweep cut in one piece would keep just a quarter, hence the two halves.
        wedge.KeepSide(rect.Center(), leftOf(from));
        wedge.KeepSide(rect.Center(), -leftOf(from + sweep / 2));
        wedge.ForEachQuad([&](Quad quad) {
            for (Vertex& vertex : quad) vertex.position = toScreen.Apply(vertex.position);
            list.AddQuad(frame.texture.get(), quad);
        });
    }
}

}  // namespace

void DrawDressing(DrawList& list, const Affine& toScreen, const SpriteData& sprite, float alpha,
                  const Material& material) {
    const float opacity = Clamp01(2 * alpha);
    if (const float fade = Clamp01(material.shadowFade); fade > 0) {
        Affine dropped = toScreen;
        // The drop is taken from the screen's y, so the shadow falls the same way however the
        // sprite is turned; the y axis only supplies the scale. With rim width 10, scale 2 and
        // fade 0.5 it falls by 16.
        dropped.origin.y -= glm::length(toScreen.y) * sprite.rimWidth * kShadowDropInRims * fade;
        DrawPatch(list, dropped, sprite.shadow, kShadowColor.WithAlpha(kShadowColor.a * Clamp01(2 * fade) * alpha));
    }
    const Color rim = material.outlineColor;
    DrawPatch(list, toScreen, sprite.rim, rim.WithAlpha(rim.a * Clamp01(material.outlineFade) * opacity));
}

void DrawSprite(DrawList& list, const Affine& toScreen, const Sprite& sprite, const Rect& rect, Color tint,
                const Material& material) {
    // Tested first because `Stretch` divides by the sprite's size.
    if (sprite) DrawSprite(list, toScreen * Stretch(sprite, rect), sprite, tint, material);
}

void DrawSolid(DrawList& list, const Affine& toScreen, const Rect& rect, Color color) {
    list.AddQuad(nullptr, toScreen, rect, {}, color);
}

void DrawSliced(DrawList& list, const Affine& toScreen, const Sprite& sprite, const Rect& rect, Color tint,
                const Slicing& slicing) {
    DrawSlices(list, toScreen, sprite, rect, kEverywhere, tint, slicing);
}

void DrawFilled(DrawList& list, const Affine& toScreen, const Sprite& sprite, const Rect& rect, Color tint,
                const Fill& fill, const Slicing& slicing) {
    if (fill.amount <= 0) return;
    if (fill.method == FillMethod::Radial360) return DrawSector(list, toScreen, sprite.Data().frame, rect, tint, fill);
    if (!sprite) return DrawSolid(list, toScreen, rect.Intersection(Reached(rect, fill)), tint);
    // A bar with rounded ends keeps both of them as it grows.
    const Rect reached = Reached(rect, fill);
    if (sprite.Slices().Any()) return DrawSliced(list, toScreen, sprite, rect.Intersection(reached), tint, slicing);
    // The layout stays on the whole `rect` and only the window grows, so the pattern neither
    // shifts nor squeezes as the amount changes.
    DrawSlices(list, toScreen, sprite, rect, reached, tint, slicing);
}

}  // namespace engine
