/*
 * Keeps a list of registered colliders, answers overlap queries on it and raises trigger events in
 * the fixed step. Both public kinds of query go through Query, which filters and sorts;
 * FindContacts uses it too, to gather the colliders with a body. RaiseTriggers compares each
 * step's contacts with those of the step before, so an event marks the start of an overlap and not
 * its duration.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Application.h"

namespace engine {

PhysicsWorld& Physics() { return App().Service<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
    App().On(Phase::FixedStep).Add(this, [this] { RaiseTriggers(); });
}

template <class Test>
void PhysicsWorld::Query(std::vector<Collider*>& hits, LayerMask layers, Test test) const {
    const auto isNearer = [](const Collider* a, const Collider* b) {
        return a->GetObject().Depth() < b->GetObject().Depth();
    };
    hits.clear();
    for (const auto& handle : colliders_) {
        Collider* collider = handle.Get();
        // A destroyed collider leaves a null handle until the next fixed step, and queries can
        // come before that.
        if (collider && collider->IsActiveAndEnabled() && (layers & MaskOf(collider->GetObject().layer)) &&
            test(*collider))
            hits.insert(std::upper_bound(hits.begin(), hits.end(), collider, isNearer), collider);
    }
}

void PhysicsWorld::OverlapPoint(Vec2 point, std::vector<Collider*>& hits, LayerMask layers) const {
    Query(hits, layers, [&](const Collider& collider) { return collider.OverlapsPoint(point); });
}

void PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& hits, LayerMask layers) const {
    Query(hits, layers, [&](const Collider& collider) { return collider.OverlapsCircle(center, radius); });
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask layers) const {
    std::vector<Collider*> hits;
    OverlapPoint(point, hits, layers);
    return hits.empty() ? nullptr : hits.front();
}

// Relies on RaiseTriggers having removed the null handles, as it dereferences each one unchecked.
void PhysicsWorld::FindContacts() {
    contacts_.clear();
    if (std::none_of(colliders_.begin(), colliders_.end(), [](const auto& collider) { return collider->isTrigger; }))
        return;

    Query(visitors_, kAllLayers,
          [](const Collider& collider) { return collider.GetObject().GetInParent<RigidBody>(); });
    for (const auto& trigger : colliders_) {
        if (!trigger->isTrigger || !trigger->IsActiveAndEnabled()) continue;
        for (Collider* visitor : visitors_)
            if (trigger != visitor && trigger->Overlaps(*visitor)) contacts_.push_back({trigger, visitor});
    }
}

void PhysicsWorld::RaiseTriggers() {
    std::erase(colliders_, nullptr);
    // The swap must come before FindContacts, which clears contacts_: the last step's list moves
    // to earlierContacts_, and the older one is reused.
    contacts_.swap(earlierContacts_);
    FindContacts();
    for (const Contact& contact : contacts_) {
        if (std::find(earlierContacts_.begin(), earlierContacts_.end(), contact) != earlierContacts_.end()) continue;
        contact.trigger->onTriggerEnter.Invoke(*contact.visitor);
        // Two triggers with bodies make a contact each way round.
        const Contact reverse{contact.visitor, contact.trigger};
        // For triggers A and B with bodies, the list holds both A-B and B-A, and each raises its
        // own event. A visitor without such a reverse contact is told here instead.
        if (std::find(contacts_.begin(), contacts_.end(), reverse) == contacts_.end())
            contact.visitor->onTriggerEnter.Invoke(*contact.trigger);
    }
}

}  // namespace engine
