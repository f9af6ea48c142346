/*
 * Tests shapes for overlap with points, circles and each other in world space. AnyEdge carries all
 * of it: it transforms the outlines anew on each call, so a moved object needs no update here. Its
 * callers pass a function that returns true to stop at a hit, or false throughout to visit every
 * edge.
 */
#include "engine/physics/Collider.h"

#include <optional>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // A segment without length would divide by zero, so its start stands for it. From (0, 0) to
    // (4, 0), the point (6, 0) gives 1.5, which is clamped to 1 for a distance of 2.
    const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
    return glm::distance(point, from + along * t);
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

}  // namespace

void Collider::Awake() { Physics().Register(*this); }

template <class Test>
bool Collider::AnyEdge(Test test) const {
    const Affine& toWorld = GetObject().LocalToWorld();
    for (int path = 0; path < PathCount(); ++path) {
        const int count = PointCount(path);
        if (count == 0) continue;
        // Starting from the last point makes the first edge the one that closes the outline. The
        // offset is added before the transform, so it turns and scales with the object.
        Vec2 from = toWorld.Apply(LocalPoint(path, count - 1) + offset);
        for (int i = 0; i < count; ++i) {
            const Vec2 to = toWorld.Apply(LocalPoint(path, i) + offset);
            if (test(std::exchange(from, to), to)) return true;
        }
    }
    return false;
}

Rect Collider::Bounds() const {
    std::optional<Rect> bounds;
    AnyEdge([&](Vec2 point, Vec2) {
        bounds = bounds ? bounds->Union({point, point}) : Rect{point, point};
        return false;
    });
    return bounds.value_or(Rect::Around(GetObject().Position(), {0, 0}));
}

bool Collider::OverlapsPoint(Vec2 point) const {
    bool isInside = false;
    AnyEdge([&](Vec2 from, Vec2 to) {
        // Edges to the right of the point are counted, and an odd count means inside; this is what
        // makes an inner outline a hole. A level edge never spans the height, so the division
        // below cannot be by zero.
        const bool spansHeight = (from.y > point.y) != (to.y > point.y);
        if (spansHeight && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
        return false;
    });
    return isInside;
}

bool Collider::OverlapsCircle(Vec2 center, float radius) const {
    return OverlapsPoint(center) ||
           AnyEdge([&](Vec2 from, Vec2 to) { return DistanceToSegment(center, from, to) <= radius; });
}

bool Collider::Overlaps(const Collider& other) const {
    if (!Bounds().Overlaps(other.Bounds())) return false;
    const auto hasEdgeIn = [](const Collider& shape, const Collider& area) {
        // Midpoints catch a shape that lies wholly inside the other, where no edges cross.
        return shape.AnyEdge([&](Vec2 from, Vec2 to) { return area.OverlapsPoint(Lerp(from, to, 0.5f)); });
    };
    return hasEdgeIn(*this, other) || hasEdgeIn(other, *this) || AnyEdge([&](Vec2 a, Vec2 b) {
               return other.AnyEdge([&](Vec2 c, Vec2 d) { return SegmentsCross(a, b, c, d); });
           });
}

Vec2 BoxCollider::LocalPoint(int /*path*/, int index) const {
    const bool isRight = index == 1 || index == 2, isTop = index >= 2;
    return size * Vec2{isRight ? 0.5f : -0.5f, isTop ? 0.5f : -0.5f};
}

}  // namespace engine
