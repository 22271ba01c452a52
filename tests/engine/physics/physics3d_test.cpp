/*
 * Exercises the 3D physics through the shared main World: each test builds objects in code, most
 * advance it with Run in 0.02 s frames, and then they check positions, velocities, overlap queries
 * or the contact events a listener recorded. World, gravity and log counts are global, so the
 * fixture resets the counts before a test and clears the world after it, while a test that changes
 * gravity puts it back itself.
 */
#include "engine/core/log.h"
#include "engine/physics/physics3d.h"
#include "engine/scene/world.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Sits on the object under test and stores callbacks as "kind:name", where the name is the other
// object's: Gold's log holds "enter:Bowl". Count matches the whole string, so a repeated callback
// shows up as 2.
class ContactLog3D : public Component, public CollisionListener {
public:
    std::vector<std::string> events;
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }
    void OnCollisionEnter(const Collision& c) override { events.push_back("enter:" + c.gameObject().Name()); }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit:" + c.gameObject().Name()); }
    void OnTriggerEnter(Collider& other) override { events.push_back("tenter:" + other.object().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("texit:" + other.object().Name()); }
};

class Physics3DTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ResetCounts(); }
    void TearDown() override {
        // Clearing comes before the check so that errors logged while objects are destroyed fail
        // the test too.
        World::Main().Clear();
        EXPECT_EQ(Log::ErrorCount(), 0);
    }
    static void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            World::Main().Frame(0.02f);
    }
    static Object& Sphere(const std::string& name, vec3 at, float radius = 0.2f) {
        Object& o = World::Main().Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>().radius = radius;
        o.AddComponent<Rigidbody>();
        return o;
    }
    /// An open box of triangles: a static container.
    static Object& Bowl(const std::string& name) {
        Object& o = World::Main().Create(name);
        auto& mesh = o.AddComponent<MeshCollider>();
        mesh.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1},
                         {-1, 2, -1}, {1, 2, -1}, {1, 2, 1}, {-1, 2, 1}};
        // Two floor triangles at y = 0, then two for each of the four walls up to y = 2. The top
        // has none, so things can fall in.
        mesh.triangles = {0, 1, 2, 0, 2, 3, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
        mesh.Refresh();
        return o;
    }
};

TEST_F(Physics3DTest, AnElementLeavingTheFlatWorldFallsIntoAContainerAndIsCounted) {
    Bowl("Bowl");
    Object& counter = World::Main().Create("Counter");
    counter.transform().SetPosition({0, 0.5f, 0});
    auto& zone = counter.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    // Centred at y = 0.5, the zone spans y 0 to 1 and x and z ±0.9, clear of the walls at ±1. The
    // resting sphere, from y 0 to 0.4, stays inside it, hence a single enter.
    zone.size = {1.8f, 1, 1.8f};
    zone.Refresh();
    auto& zoneLog = counter.AddComponent<ContactLog3D>();
    Object& gold = Sphere("Gold", {0.3f, 3, 0.2f});
    auto& goldLog = gold.AddComponent<ContactLog3D>();
    Run(150);
    const vec3 p = gold.transform().Position();
    EXPECT_NEAR(p.y, 0.2f, 0.03f) << "rests on the bowl's floor";
    EXPECT_LT(std::abs(p.x), 1);
    EXPECT_EQ(goldLog.Count("enter:Bowl"), 1);
    EXPECT_EQ(zoneLog.Count("tenter:Gold"), 1);
    gold.transform().SetPosition({0, 5, 0});
    Run(1);
    EXPECT_EQ(zoneLog.Count("texit:Gold"), 1);
}

TEST_F(Physics3DTest, SphereOverlapSeesABodyMadeEarlierInTheSameUpdate) {
    Run(1);
    Object& made = Sphere("Made", {4, 4, 0}, 0.3f);
    std::vector<Collider*> found;
    // No frame runs after Sphere, so the query itself must take in the new body. The centres are
    // 0.2 apart, less than the radii's sum of 0.5.
    EXPECT_EQ(Physics::OverlapSphere({4, 4.2f, 0}, 0.2f, found), 1);
    EXPECT_EQ(found[0], made.GetComponent<Collider>());
    made.transform().SetPosition({-4, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({4, 4.2f, 0}, 0.2f, found), 0) << "and its move";
    // The query sits on the sphere's centre, so just the mask, which drops layer 0, can make it
    // miss.
    EXPECT_EQ(Physics::OverlapSphere({-4, 0, 0}, 0.1f, found, ~(1u << 0)), 0) << "masked";
}

TEST_F(Physics3DTest, SpinIsCappedAndFrozenAxesHold) {
    Physics::SetGravity({0, 0, 0});
    Object& o = Sphere("Spun", {0, 0, 0});
    auto& body = *o.GetComponent<Rigidbody>();
    body.SetConstraints(static_cast<int>(Freeze3D::PositionX));
    body.SetAngularVelocity({0, 0, 100});
    // Read before any frame: the cap applies as the velocity is set.
    EXPECT_NEAR(glm::length(body.AngularVelocity()), body.maxAngularVelocity, 1e-3f);
    body.SetVelocity({5, 2, 0});
    Run(10);
    EXPECT_NEAR(o.transform().Position().x, 0, 1e-4f);
    // 2 units/s over 10 frames of 0.02 s gives 0.4, with gravity off.
    EXPECT_NEAR(o.transform().Position().y, 0.4f, 1e-3f);
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().z, 10, 1e-4f);
    // Gravity outlives the test. EXPECT checks carry on after a failure, so this line is still
    // reached; a failed ASSERT above it would skip it.
    Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(Physics3DTest, AFastSmallContinuousBodyStopsAtAThinWall) {
    Physics::SetGravity({0, 0, 0});
    Object& wall = World::Main().Create("Wall");
    wall.transform().SetPosition({5, 0, 0});
    auto& box = wall.AddComponent<BoxCollider>();
    box.size = {0.05f, 4, 4};
    box.Refresh();
    Object& shot = Sphere("Shot", {0, 0, 0}, 0.05f);
    auto& body = *shot.GetComponent<Rigidbody>();
    body.SetContinuous(true);
    // 300 units/s covers 6 units in a frame, enough to jump from 0 past a wall 0.05 thick at x = 5
    // without continuous detection.
    body.SetVelocity({300, 0, 0});
    Run(10);
    EXPECT_LT(shot.transform().Position().x, 5);
    Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(Physics3DTest, AConvexHullLandsOnAStaticBox) {
    Object& floor = World::Main().Create("Floor");
    auto& box = floor.AddComponent<BoxCollider>();
    box.size = {10, 1, 10};
    box.Refresh();
    Object& gem = World::Main().Create("Gem");
    gem.transform().SetPosition({0, 2, 0});
    auto& hull = gem.AddComponent<MeshCollider>();
    hull.convex = true;
    hull.vertices = {{-0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}, {0.25f, 0, 0.25f}, {-0.25f, 0, 0.25f}, {0, 0.5f, 0}};
    hull.Refresh();
    gem.AddComponent<Rigidbody>();
    auto& log = gem.AddComponent<ContactLog3D>();
    Run(100);
    // The floor's top is at y = 0.5 and the hull's base at its local y = 0, so the gem's position
    // comes to rest at 0.5.
    EXPECT_NEAR(gem.transform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(log.Count("enter:Floor"), 1);
}

} // namespace
