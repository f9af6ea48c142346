#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A 2D shape on an object. Queries see it while it is active and enabled, always where its object is now.
class Collider : public Component {
public:
    /// A closed outline in the object's local space.
    using Path = std::vector<Vec2>;

    Vec2 offset;
    /// A trigger hears of the colliders with a rigid body that enter it; they hear of it too.
    bool isTrigger = false;
    Event<Collider&> onTriggerEnter;

    /// In world space.
    Rect Bounds() const;
    bool OverlapsPoint(Vec2 point) const;
    bool OverlapsCircle(Vec2 center, float radius) const;
    bool Overlaps(const Collider& other) const;

protected:
    virtual int PathCount() const = 0;
    virtual int PointCount(int path) const = 0;
    /// Without the offset.
    virtual Vec2 LocalPoint(int path, int index) const = 0;

private:
    void Awake() override;

    /// True as soon as `test` is true for the two world ends of an edge.
    template <class Test>
    bool AnyEdge(Test test) const;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1};

protected:
    int PathCount() const override { return 1; }
    int PointCount(int) const override { return 4; }
    Vec2 LocalPoint(int path, int index) const override;
};

/// Any number of outlines; one inside another is a hole.
class PolygonCollider : public Collider {
public:
    std::vector<Path> paths;

protected:
    int PathCount() const override { return int(paths.size()); }
    int PointCount(int path) const override { return int(paths[path].size()); }
    Vec2 LocalPoint(int path, int index) const override { return paths[path][index]; }
};

}  // namespace engine
