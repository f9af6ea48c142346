#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// One bit for each physics layer.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);
constexpr LayerMask MaskOf(int layer) { return LayerMask(1) << layer; }

/// Answers overlap queries, and raises the triggers' events in each fixed step.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();

    /// Replace the contents of `hits`, which a caller can reuse. The nearest (smallest z) come first.
    void OverlapPoint(Vec2 point, std::vector<Collider*>& hits, LayerMask layers = kAllLayers) const;
    void OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& hits, LayerMask layers = kAllLayers) const;
    /// The nearest collider at a point, or null.
    Collider* OverlapPoint(Vec2 point, LayerMask layers = kAllLayers) const;

    void Register(Collider& collider) { colliders_.emplace_back(collider); }

private:
    struct Contact {
        Ref<Collider> trigger, visitor;

        bool operator==(const Contact&) const = default;
    };

    template <class Test>
    void Query(std::vector<Collider*>& hits, LayerMask layers, Test test) const;
    void FindContacts();
    void RaiseTriggers();

    std::vector<Ref<Collider>> colliders_;
    std::vector<Contact> contacts_, earlierContacts_;
    std::vector<Collider*> visitors_;
};

PhysicsWorld& Physics();

}  // namespace engine
