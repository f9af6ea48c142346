/*
 * Cuts a convex polygon by one line after another, blending position, texture coordinates and
 * colour where an edge crosses the line. A polygon that lies wholly outside ends with no corners.
 */
#include "engine/render/ConvexPolygon.h"

#include <utility>

namespace engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(Lerp<float>(a, b, t) + 0.5f);
    };
    const Pixel a = from.color, b = to.color;
    return {Lerp(from.position, to.position, t),
            Lerp(from.uv, to.uv, t),
            {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}};
}

}  // namespace

void ConvexPolygon::KeepSide(Vec2 point, Vec2 normal) {
    const auto depthOf = [&](const Vertex& corner) { return glm::dot(corner.position - point, normal); };
    if (std::all_of(corners_.begin(), corners_.begin() + count_,
                    [&](const Vertex& corner) { return depthOf(corner) >= 0; }))
        return;

    // The corners are rewritten in place, while the edges still need the old ones.
    const auto uncut = corners_;
    const int uncutCount = std::exchange(count_, 0);
    // One edge can add two corners, so the loop goes on only while two fit.
    for (int i = 0; i < uncutCount && count_ + 2 <= kMaxCorners; ++i) {
        const Vertex &from = uncut[i], &to = uncut[(i + 1) % uncutCount];
        const float fromDepth = depthOf(from), toDepth = depthOf(to);
        if (fromDepth >= 0) corners_[count_++] = from;
        // Depths 3 and -1 cut the edge at 0.75. A corner on the line has depth 0: it is kept
        // above, and no second one is made here.
        if (fromDepth * toDepth < 0) corners_[count_++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
}

void ConvexPolygon::KeepInside(const Rect& rect) {
    KeepSide(rect.min, {1, 0});
    KeepSide(rect.min, {0, 1});
    KeepSide(rect.max, {-1, 0});
    KeepSide(rect.max, {0, -1});
}

}  // namespace engine
