/*
 * Tests point and circle queries on colliders, and the trigger events and motion of a rigid body.
 * Colliders built straight into the scene are queried at once, while the moving body needs frames
 * to be run.
 */
#include "engine/physics/Physics.h"

#include "engine/EngineTest.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Colliders = EngineTest;

BoxCollider& AddBox(Vec3 position) {
    Object& object = Object::Create("box");
    object.SetPosition(position);
    return object.Add<BoxCollider>();
}

TEST_F(Colliders, QueriesFollowShapeLayerDepthAndSwitches) {
    auto& ring = Object::Create("ring").Add<PolygonCollider>();
    // The second path cuts a hole into the first, so the middle of the ring is empty.
    ring.paths = {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    BoxCollider& nearer = AddBox({1.5f, 0, -1});
    nearer.GetObject().layer = 3;
    std::vector<Collider*> hits;

    Physics().OverlapPoint({1.5f, 0}, hits);
    EXPECT_THAT(hits, ElementsAre(&nearer, &ring));
    Physics().OverlapPoint({0, 0}, hits);
    EXPECT_THAT(hits, IsEmpty());
    // The circle reaches x = 1.05 and touches both colliders, but the mask lets only layer 3
    // through.
    Physics().OverlapCircle({0.95f, 0}, 0.1f, hits, MaskOf(3));
    EXPECT_THAT(hits, ElementsAre(&nearer));

    nearer.SetEnabled(false);
    ring.GetObject().SetLocalScale(2);
    // At twice the size the hole extends to x = 2 and swallows 1.5, while 3 lies in the solid part
    // between 2 and 4.
    EXPECT_EQ(Physics().OverlapPoint({1.5f, 0}), nullptr);
    EXPECT_EQ(Physics().OverlapPoint({3, 0}), &ring);
}

TEST_F(Colliders, ATriggerHearsOfABodyOnceOnItsWayThrough) {
    BoxCollider& crossing = AddBox({3, 0, 0});
    crossing.isTrigger = true;
    // Overlaps the trigger from the start but has no body, so it must not be reported.
    AddBox({3, 0.2f, 0});
    BoxCollider& car = AddBox({0, 0, 0});
    auto& body = car.GetObject().Add<RigidBody>();
    body.gravityScale = 0;
    body.AddImpulse({3, 0});
    std::vector<Collider*> entered;
    crossing.onTriggerEnter.Add(app, [&](Collider& other) { entered.push_back(&other); });

    RunSeconds(0.6f);
    // At 3 units a second the car is at 1.8 and not yet touching. After 2 seconds it is at 6, past
    // the trigger, having been reported once.
    EXPECT_THAT(entered, IsEmpty());
    RunSeconds(1.4f);
    EXPECT_THAT(entered, ElementsAre(&car));
    body.gravityScale = 1;
    RunSeconds(1);
    // Three seconds at speed 3 give x = 9, and one second of falling from rest gives half of
    // gravity.
    EXPECT_LT(glm::distance(Vec2(car.GetObject().Position()), Vec2(9, RigidBody::kGravity / 2)), 1e-3);
}

}  // namespace
}  // namespace engine
