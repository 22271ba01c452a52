/*
 * Builds small 2D scenes, runs them through world frames, and checks the contact events, queries,
 * shapes, joints and timing that come out. A test places objects with Ball and Wall, hangs a
 * ContactLog on those whose events matter, calls Run and counts entries such as "enter:Ground".
 * Expected positions follow from gravity and the shapes' sizes. Gravity, layer rules, query
 * settings and the clock outlive a world, so they are put back by the test that changes them or by
 * TearDown.
 */
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Matches the clock's usual fixed step, so a frame of this length makes one physics step and
// Run(n) makes n of them.
constexpr float kStep = 0.02f;

/// Writes every contact it hears as "enter:Other", "stay:Other", "exit:Other" (triggers as "tenter:..." etc.).
class ContactLog : public Component, public CollisionListener2D {
public:
    std::vector<std::string> events;
    // Optional, and called after the event is noted, so a test can change the scene from inside a
    // callback and still find the entry.
    std::function<void(const std::string&, Collider2D&)> react;
    // Overwritten by every enter, so it holds the latest one.
    vec2 enterVelocity{0};

    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        enterVelocity = c.relativeVelocity;
        Note("enter", *c.otherCollider);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("stay", *c.otherCollider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", *c.otherCollider); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("tenter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("tstay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("texit", other); }

private:
    void Note(const std::string& kind, Collider2D& other) {
        // Uses the name of the object that carries the other collider, which need not be the one
        // that carries its body.
        events.push_back(kind + ":" + other.object().Name());
        if (react) react(kind, other);
    }
};

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetCounts();
        // Set here and again in TearDown, because several tests change it and it is not part of
        // the world that gets cleared.
        Physics2D::SetGravity({0, -9.81f});
    }
    void TearDown() override {
        World::Main().Clear();
        Templates::Clear();
        Physics2D::SetGravity({0, -9.81f});
        EXPECT_EQ(Log::ErrorCount(), 0);
    }

    static void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            World::Main().Frame(kStep);
    }
    // The body keeps its default type, so a ball falls unless its gravity scale is set to 0.
    static Object& Ball(const std::string& name, vec2 at, float radius = 0.25f) {
        Object& o = World::Main().Create(name);
        o.transform().SetPosition(vec3(at, 0));
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        return o;
    }
    /// A static box: a collider with no body.
    static Object& Wall(const std::string& name, vec2 at, vec2 size, bool trigger = false) {
        Object& o = World::Main().Create(name);
        o.transform().SetPosition(vec3(at, 0));
        auto& box = o.AddComponent<BoxCollider2D>();
        box.isTrigger = trigger;
        box.SetSize(size);
        return o;
    }
    static ContactLog& Log2(Object& o) { return o.AddComponent<ContactLog>(); }
};

TEST_F(Physics2DTest, ALandingEntersOnceStaysThroughSleepAndExitsWhenLifted) {
    Object& ground = Wall("Ground", {0, 0}, {10, 1});
    Object& ball = Ball("Ball", {0, 2});
    auto& log = Log2(ball);
    auto& groundLog = Log2(ground);
    // 250 steps are 5 s: time to fall, come to rest and go to sleep. The ball rests with its
    // centre at 0.75, the ground's top at 0.5 plus the radius of 0.25.
    Run(250);
    auto* body = ball.GetComponent<Rigidbody2D>();
    EXPECT_FALSE(body->IsAwake());
    EXPECT_EQ(log.Count("enter:Ground"), 1);
    EXPECT_EQ(groundLog.Count("enter:Ball"), 1);
    // Falling from 2 to 0.75 is 1.25 units, which gives about sqrt(2 * 9.81 * 1.25) = 4.95. It is
    // positive because it is the other side's velocity as seen from the ball.
    EXPECT_GT(log.enterVelocity.y, 3.0f) << "the ground comes at the ball at its falling speed";
    const int stays = log.Count("stay:Ground");
    Run(5);
    EXPECT_EQ(log.Count("stay:Ground"), stays + 5) << "a sleeping pair still stays";
    // Moves the sleeping ball by its transform; the next step must notice that the pair has
    // parted.
    ball.transform().SetPosition({0, 3, 0});
    Run(1);
    EXPECT_EQ(log.Count("exit:Ground"), 1);
    EXPECT_EQ(groundLog.Count("exit:Ball"), 1);
}

TEST_F(Physics2DTest, ACallbackSwitchingAColliderOffDropsItsLaterPairsButBothSidesHearTheFirst) {
    struct Case {
        const char* name;
        std::function<void(Object&)> switchOff;
    };
    const Case cases[] = {
        {"collider disabled", [](Object& o) { o.GetComponent<CircleCollider2D>()->SetEnabled(false); }},
        {"object deactivated", [](Object& o) { o.SetActive(false); }},
        {"object destroyed now", [](Object& o) { o.DestroyImmediate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made first, so its pairs come first in the batch: (Ball, Left) then (Ball, Right).
        Object& ball = Ball("Ball", {0, 0.6f});
        // The walls span x from -0.55 to -0.05 and from 0.05 to 0.55, with their tops at 0.5. The
        // ball's centre is about 0.11 from each inner corner, well within its radius of 0.25, so
        // both pairs begin in the same step.
        Object& left = Wall("Left", {-0.3f, 0}, {0.5f, 1});
        Object& right = Wall("Right", {0.3f, 0}, {0.5f, 1});
        auto& ballLog = Log2(ball);
        auto& leftLog = Log2(left);
        auto& rightLog = Log2(right);
        // The handle turns false once the ball is destroyed, so the reaction does not reach for an
        // object that is gone.
        Handle<Object> target(ball);
        leftLog.react = [&, target](const std::string& kind, Collider2D&) {
            if (kind == "enter" && target) c.switchOff(*target);
        };
        Run(10);
        EXPECT_EQ(leftLog.Count("enter:Ball"), 1);
        EXPECT_EQ(rightLog.Count("enter:Ball"), 0) << "the later pair is dropped";
        EXPECT_EQ(rightLog.Count("exit:Ball"), 0) << "no exit without an enter";
        // The ball's own log is read in this case alone: after an immediate destruction the
        // reference would point to a component that no longer exists.
        if (c.name == std::string("collider disabled")) {
            EXPECT_EQ(ballLog.Count("enter:Left"), 1);
            EXPECT_EQ(ballLog.Count("enter:Right"), 0);
        }
        World::Main().Clear();
    }
}

TEST_F(Physics2DTest, AChildColliderJoinsItsAncestorsBodyWhoseObjectHearsItsContacts) {
    Wall("Ground", {0, 0}, {10, 1});
    Object& cart = World::Main().Create("Cart");
    cart.transform().SetPosition({0, 2, 0});
    cart.AddComponent<Rigidbody2D>();
    auto& cartLog = Log2(cart);
    Object& wheel = World::Main().Create("Wheel", &cart.transform());
    wheel.transform().SetLocalPosition({0, -0.5f, 0});
    wheel.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    auto& wheelLog = Log2(wheel);
    Run(60);
    EXPECT_EQ(wheel.GetComponent<Collider2D>()->AttachedRigidbody(), cart.GetComponent<Rigidbody2D>());
    // The ground's top at 0.5, the wheel's radius of 0.25 and its hang of 0.5 below the cart add
    // up to 1.25.
    EXPECT_NEAR(cart.transform().Position().y, 1.25f, 0.02f) << "the wheel carries the cart";
    // Both hear the landing once: the cart as the owner of the body, the wheel as the owner of the
    // collider.
    EXPECT_EQ(cartLog.Count("enter:Ground"), 1);
    EXPECT_EQ(wheelLog.Count("enter:Ground"), 1);
}

TEST_F(Physics2DTest, ChangingAPairWhileItTouchesFiresNoSecondEnter) {
    struct Case {
        const char* name;
        std::function<void(Object& ball)> change;
    };
    // Each change leaves the ball in touch with the ground. Scaled by 1.3 the radius is 0.325, so
    // from a centre at 0.75 the ball reaches down to 0.425, below the ground's top at 0.5. The
    // switch to kinematic and back happens with no step in between.
    const Case cases[] = {
        {"layer changed", [](Object& b) { b.SetLayer(3); }},
        {"scaled up", [](Object& b) { b.transform().SetLocalScale(vec3(1.3f)); }},
        {"radius changed", [](Object& b) { b.GetComponent<CircleCollider2D>()->SetRadius(0.3f); }},
        {"offset changed",
         [](Object& b) {
             b.GetComponent<CircleCollider2D>()->SetOffset({0.01f, 0});
         }},
        {"body type to kinematic and back",
         [](Object& b) {
             b.GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
             b.GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wall("Ground", {0, 0}, {10, 1});
        Object& ball = Ball("Ball", {0, 0.76f});
        auto& log = Log2(ball);
        Run(20);
        ASSERT_EQ(log.Count("enter:Ground"), 1);
        c.change(ball);
        Run(20);
        // The counts run from the start of the case, so the one enter is the landing itself; a
        // pair rebuilt as new would show a second enter or an exit.
        EXPECT_EQ(log.Count("enter:Ground"), 1);
        EXPECT_EQ(log.Count("exit:Ground"), 0);
        World::Main().Clear();
    }
}

TEST_F(Physics2DTest, IgnoringAPairOrItsLayersMidContactLetsItGo) {
    struct Case {
        const char* name;
        std::function<void(Object& ball, Object& ground)> ignore;
        std::function<void(Object& ball, Object& ground)> undo;
    };
    const Case cases[] = {
        {"pair",
         [](Object& b, Object& g) {
             Physics2D::IgnoreCollision(*b.GetComponent<Collider2D>(), *g.GetComponent<Collider2D>());
         },
         [](Object& b, Object& g) {
             Physics2D::IgnoreCollision(*b.GetComponent<Collider2D>(), *g.GetComponent<Collider2D>(), false);
         }},
        {"layers", [](Object& b, Object&) { Physics2D::IgnoreLayerCollision(0, 7), b.SetLayer(7); },
         [](Object&, Object&) { Physics2D::IgnoreLayerCollision(0, 7, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& ground = Wall("Ground", {0, 0}, {10, 1});
        Object& ball = Ball("Ball", {0, 0.76f});
        auto& log = Log2(ball);
        Run(10);
        c.ignore(ball, ground);
        Run(1);
        EXPECT_EQ(log.Count("exit:Ground"), 1);
        // About 0.6 s of free fall covers roughly 1.8 units, enough to carry the ball from 0.75 to
        // well below 0.
        Run(30);
        EXPECT_LT(ball.transform().Position().y, 0) << "it falls through";
        // Done before the world is cleared, since the pair form needs both colliders alive. The
        // layer form changes a rule that outlasts the world and would reach later tests.
        c.undo(ball, ground);
        World::Main().Clear();
    }
}

TEST_F(Physics2DTest, TriggersMovedByTransformMeetWithoutADynamicBody) {
    struct Case {
        const char* name;
        bool moverHasKinematicBody;
        bool otherIsTrigger;
    };
    const Case cases[] = {
        {"static trigger into static collider", false, false},
        {"kinematic trigger into static trigger", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& mover = Wall("Mover", {-5, 0}, {1, 1}, true);
        if (c.moverHasKinematicBody) mover.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Kinematic);
        Object& target = Wall("Target", {0, 0}, {1, 1}, c.otherIsTrigger);
        auto& moverLog = Log2(mover);
        auto& targetLog = Log2(target);
        Run(2);
        // The mover now covers x from -0.7 to 0.3 and overlaps the target's -0.5 to 0.5. The first
        // step brings the enter and the second a stay.
        mover.transform().SetPosition({-0.2f, 0, 0});
        Run(2);
        EXPECT_EQ(moverLog.Count("tenter:Target"), 1);
        EXPECT_EQ(targetLog.Count("tenter:Mover"), 1);
        EXPECT_GE(targetLog.Count("tstay:Mover"), 1);
        mover.transform().SetPosition({-5, 0, 0});
        Run(2); // the step it leaves in, its path still crosses the target
        EXPECT_EQ(moverLog.Count("texit:Target"), 1);
        EXPECT_EQ(targetLog.Count("texit:Mover"), 1);
        World::Main().Clear();
    }
}

TEST_F(Physics2DTest, AFastThrownTriggerDoesNotPassThroughAThinTarget) {
    Object& knife = Wall("Knife", {-10, 0}, {0.2f, 0.2f}, true);
    Object& bat = Wall("Bat", {0, 0}, {0.1f, 1});
    auto& batLog = Log2(bat);
    Run(1);
    // Neither the start nor the end of the move overlaps the bat, so an enter can come only from
    // the path between them. The second step then brings the exit.
    knife.transform().SetPosition({10, 0, 0}); // 20 units in one step
    Run(2);
    EXPECT_EQ(batLog.Count("tenter:Knife"), 1);
    EXPECT_EQ(batLog.Count("texit:Knife"), 1);
}

TEST_F(Physics2DTest, QueriesSeeThisFramesMovesAndHonourMasksAndTriggers) {
    Object& wall = Wall("Wall", {0, 0}, {1, 1});
    Wall("Sensor", {0, 3}, {1, 1}, true);
    Run(1);
    wall.transform().SetPosition({5, 0, 0}); // no step between the move and the queries
    // The wall now spans x from 4.5 to 5.5, so a ray from 0 meets it at 4.5. At its old place it
    // would have held the ray's start.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 4.5f, 1e-3f);
    // The centre lies outside the wall, but the circle reaches back to 5.4 and so overlaps it.
    EXPECT_EQ(Physics2D::OverlapCircle({5.6f, 0}, 0.2f), wall.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.2f}), wall.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    RaycastHit2D box = Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0});
    EXPECT_EQ(box.collider, wall.GetComponent<Collider2D>());
    // The cast box is 0.25 wide on each side of its centre, so it stops at 4.5 - 0.25 = 4.25.
    EXPECT_NEAR(box.distance, 4.25f, 0.02f);

    // The mask has one bit per layer, and this one leaves out layer 0, where the wall is.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 100, ~(1u << 0))) << "masked out";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "a zero ray hits nothing";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 0));
    std::vector<RaycastHit2D> hits;
    // At x = 0 only the sensor is left, and at x = 5 only the wall. Triggers count as hits until
    // the setting below turns them off.
    EXPECT_EQ(Physics2D::RaycastAll({0, -5}, {0, 1}, hits), 1);
    EXPECT_EQ(Physics2D::RaycastAll({5, -5}, {0, 1}, hits), 1);
    EXPECT_EQ(Physics2D::RaycastAll({0, 10}, {0, -1}, hits), 1) << "the sensor";
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::RaycastAll({0, 10}, {0, -1}, hits), 0);
    // TearDown does not touch this setting, so the test has to put it back.
    Physics2D::SetQueriesHitTriggers(true);
}

TEST_F(Physics2DTest, ACameraRayMeetsEachColliderInThePlaneOfItsOwnDepth) {
    Object& near = Wall("Near", {0, 1}, {1, 1});
    near.transform().SetPosition({0, 1, -2});
    Object& far = Wall("Far", {0, 0}, {1, 1});
    far.transform().SetPosition({0, 0, 4});
    // Each collider is met where the ray crosses its own depth, as a perspective camera sees it.
    const vec3 eye{0, 0, -10};
    const vec3 toFar = vec3(0, 0.4f, 4) - eye;
    // At the near box's depth, 8/14 of the way, this ray is at y = 0.23, under the box's lower
    // edge at 0.5. At the far depth it is at 0.4, inside the far box.
    EXPECT_EQ(Physics2D::GetRayIntersection(eye, toFar).collider, far.GetComponent<Collider2D>());
    const vec3 toNear = vec3(0, 1.2f, -2) - eye;
    // This ray is at y = 1.2 at the near depth, inside that box. Carried on to the far depth it
    // would be at 2.1, above the far one.
    EXPECT_EQ(Physics2D::GetRayIntersection(eye, toNear).collider, near.GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, AMovedSupportWakesWhatRestsOnIt) {
    Object& ground = Wall("Ground", {0, 0}, {10, 1});
    Object& ball = Ball("Ball", {0, 0.76f});
    // 3 s are enough for the ball to settle and fall asleep, which the assertion makes sure of.
    // Without it the test could pass on a ball that never slept.
    Run(150);
    ASSERT_FALSE(ball.GetComponent<Rigidbody2D>()->IsAwake());
    // A sleeping body is not moved by gravity, so unless losing its support wakes it, the ball
    // would hang at 0.75.
    ground.transform().SetPosition({0, -2, 0});
    Run(30);
    EXPECT_LT(ball.transform().Position().y, 0);
}

TEST_F(Physics2DTest, AMovedKinematicPlatformPushesAndCarries) {
    Object& platform = Wall("Platform", {0, 0}, {4, 0.5f});
    auto& body = platform.AddComponent<Rigidbody2D>();
    body.SetBodyType(BodyType2D::Kinematic);
    Object& crate = World::Main().Create("Crate");
    crate.transform().SetPosition({0, 0.5f, 0});
    crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    // The platform's right edge is at 2 and the ball's left side at 2.05, so the ball is met after
    // a few steps. Without gravity it stays at the platform's height.
    Object& pushed = Ball("Pushed", {2.3f, 0.0f});
    pushed.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Run(20);
    for (int i = 1; i <= 50; ++i) {
        // Each target is 0.02 further on, a speed of 1 unit a second, and 50 steps end at 1.0.
        body.MovePosition({i * 0.02f, 0});
        Run(1);
    }
    EXPECT_NEAR(platform.transform().Position().x, 1.0f, 1e-4f) << "the move ends exactly at the target";
    EXPECT_GT(crate.transform().Position().x, 0.7f) << "carried by friction";
    // The platform's edge ends at 3, so a ball kept ahead of it has its centre near 3.25.
    EXPECT_GT(pushed.transform().Position().x, 2.9f) << "pushed ahead";
    EXPECT_NEAR(body.Velocity().x, 0, 1e-5f) << "the move's velocity lasts one step";
    body.MoveRotation(350); // the short way round: -10 degrees
    Run(1);
    EXPECT_NEAR(body.Rotation(), 350, 1e-3f);
    EXPECT_NEAR(platform.transform().EulerAngles().z, 350, 1e-2f);
    EXPECT_NEAR(body.AngularVelocity(), 0, 1e-5f);
}

TEST_F(Physics2DTest, MassIsPerBodyAndAForceLastsOneStep) {
    Physics2D::SetGravity({0, 0});
    Object& o = World::Main().Create("Two");
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetMass(2);
    o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    Object& child = World::Main().Create("Part", &o.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    child.AddComponent<BoxCollider2D>().SetSize({3, 3});
    body.AddForce({1, 0}, ForceMode2D::Impulse);
    // An impulse of 1 on a mass of 2 gives 0.5 at once, before a step has run. The child's large
    // box adds nothing, because the mass set on the body covers all its colliders.
    EXPECT_NEAR(body.Velocity().x, 0.5f, 1e-5f);
    body.AddForce({100, 0});
    Run(1);
    // A force of 100 over 0.02 s on a mass of 2 adds 1, for 1.5 in all. The second step leaves it
    // there, so the force is not applied again.
    EXPECT_NEAR(body.Velocity().x, 0.5f + 100 * kStep / 2, 1e-4f);
    Run(1);
    EXPECT_NEAR(body.Velocity().x, 0.5f + 100 * kStep / 2, 1e-4f);
}

TEST_F(Physics2DTest, FrozenAxesAndGravityScaleHold) {
    Object& a = Ball("FrozenX", {0, 5});
    auto& ab = *a.GetComponent<Rigidbody2D>();
    ab.SetConstraints(Freeze2D::PositionX);
    ab.SetVelocity({3, 0});
    Object& b = Ball("Floating", {3, 5});
    b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // 20 steps are 0.4 s. Unfrozen, the first ball would drift 1.2 units sideways; it still falls
    // about 0.8, because only its x axis is held.
    Run(20);
    EXPECT_FLOAT_EQ(a.transform().Position().x, 0);
    EXPECT_LT(a.transform().Position().y, 4.5f);
    EXPECT_FLOAT_EQ(b.transform().Position().y, 5);
}

TEST_F(Physics2DTest, ContactsReadThroughAFilterOfLayersAndNormalAngle) {
    Wall("Ground", {0, 0}, {10, 1});
    Object& ball = Ball("Ball", {0, 0.76f});
    Run(10);
    auto& body = *ball.GetComponent<Rigidbody2D>();
    std::vector<Collider2D*> touching;
    // Angles are in degrees from +x, so a normal pointing up is 90. The normal points from the
    // ground toward the ball, which is why the range around 270 finds nothing.
    EXPECT_EQ(body.GetContacts(ContactFilter2D().NormalAngle(80, 100), touching), 1) << "ground pushes up";
    EXPECT_EQ(body.GetContacts(ContactFilter2D().NormalAngle(260, 280), touching), 0);
    // The filter keeps colliders on layer 4, and the ground is on layer 0.
    EXPECT_EQ(body.GetContacts(ContactFilter2D::Layers(1u << 4), touching), 0);
    std::vector<ContactPoint2D> points;
    ASSERT_GE(body.GetContacts(ContactFilter2D(), points), 1);
    EXPECT_NEAR(points[0].normal.y, 1, 1e-4f);
}

TEST_F(Physics2DTest, DegenerateAndZeroSizedShapesAreSkippedWithoutAborting) {
    // Content too small for the solver is reported; a sound shape scaled down past it (carried off through a
    // teleport, collected, punched or squashed by a tween) just has no shape until it grows back.
    struct Case {
        const char* name;
        // Whether a warning is expected: true where the shape's own numbers are unusable, false
        // where only the scale made it too small.
        bool reported;
        std::function<void(Object&)> add;
    };
    const Case cases[] = {
        {"collinear polygon", true,
         [](Object& o) {
             o.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {2, 0}});
         }},
        {"repeated points", true,
         [](Object& o) {
             o.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {0, 0}, {0, 0}});
         }},
        {"one-point edge", true,
         [](Object& o) {
             o.AddComponent<EdgeCollider2D>().SetPoints({{1, 1}, {1, 1}});
         }},
        {"zero box", true,
         [](Object& o) {
             o.AddComponent<BoxCollider2D>().SetSize({0, 0});
         }},
        {"zero circle", true, [](Object& o) { o.AddComponent<CircleCollider2D>().SetRadius(0); }},
        {"scaled to zero", false,
         [](Object& o) {
             o.AddComponent<BoxCollider2D>();
             o.transform().SetLocalScale(vec3(0));
         }},
        {"circle scaled below the solver's size", false,
         [](Object& o) {
             o.AddComponent<CircleCollider2D>().SetRadius(0.25f);
             o.transform().SetLocalScale(vec3(0.003f));
         }},
        {"box scaled below the solver's size", false,
         [](Object& o) {
             o.AddComponent<BoxCollider2D>();
             o.transform().SetLocalScale(vec3(0.002f));
         }},
        {"box squashed flat", false,
         [](Object& o) {
             o.AddComponent<BoxCollider2D>();
             // One axis is enough: a box of normal height but almost no width has no shape either.
             o.transform().SetLocalScale({0.001f, 1, 1});
         }},
        {"concave outline scaled below the solver's size", false,
         [](Object& o) {
             o.AddComponent<PolygonCollider2D>().SetPoints({{-1, 0}, {1, 0}, {1, 1}, {0, 0.5f}, {-1, 1}});
             o.transform().SetLocalScale(vec3(0.002f));
         }},
        {"zero circle scaled up", true,
         [](Object& o) {
             o.AddComponent<CircleCollider2D>().SetRadius(0);
             // A radius of 0 is still 0 at four times the scale, so the content itself is at fault
             // and is reported.
             o.transform().SetLocalScale(vec3(4));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a warning from the one before cannot count for this one.
        Log::ResetCounts();
        Object& o = World::Main().Create(c.name);
        o.AddComponent<Rigidbody2D>();
        c.add(o);
        Run(2);
        EXPECT_FALSE(o.GetComponent<Collider2D>()->HasShape());
        EXPECT_EQ(Log::WarningCount() > 0, c.reported);
        o.DestroyImmediate();
    }
    // Shrinking away and growing back in steps, as a tween does, passes every size between quietly.
    Log::ResetCounts();
    Object& grows = Ball("Grows", {0, 0});
    for (float scale : {1.f, 0.1f, 0.004f, 0.001f, 0.f, 0.001f, 0.004f, 0.05f}) {
        grows.transform().SetLocalScale(vec3(scale));
        Run(1);
        // With a radius of 0.25, a scale of 0.05 leaves 0.0125 and has a shape, while 0.004 leaves
        // 0.001 and has none. The shape must return on the way up without being set again.
        EXPECT_EQ(grows.GetComponent<Collider2D>()->HasShape(), scale >= 0.05f) << scale;
    }
    grows.transform().SetLocalScale(vec3(1));
    Run(1);
    EXPECT_TRUE(grows.GetComponent<Collider2D>()->HasShape());
    EXPECT_EQ(Log::WarningCount(), 0);
}

TEST_F(Physics2DTest, AConcavePolygonCollidesInItsNotch) {
    // A "U": a ball dropped into the middle rests inside the notch, not on top of it.
    Object& cup = World::Main().Create("Cup");
    cup.AddComponent<PolygonCollider2D>().SetPoints(
        {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});
    Object& ball = Ball("Ball", {0, 3});
    Run(100);
    // The notch's floor is at 1, so the centre rests at 1 + 0.25. An outline filled in to its
    // convex hull would hold the ball at 2.25.
    EXPECT_NEAR(ball.transform().Position().y, 1.25f, 0.05f);
}

TEST_F(Physics2DTest, ACopiedHingeChainHoldsOnItsOwnJoints) {
    Object& rope = World::Main().Create("Rope");
    Rigidbody2D* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        Object& link = World::Main().Create("Link" + std::to_string(i), &rope.transform());
        link.transform().SetPosition({0, -0.5f * static_cast<float>(i), 0});
        auto& body = link.AddComponent<Rigidbody2D>();
        link.AddComponent<BoxCollider2D>().SetSize({0.1f, 0.4f});
        auto& hinge = link.AddComponent<HingeJoint2D>();
        // The links are 0.5 apart, so an anchor 0.25 above the centre lies halfway to the link
        // before.
        hinge.anchor = {0, 0.25f};
        hinge.SetConnectedBody(previous); // the first hangs from the world
        previous = &body;
    }
    Run(5);
    Object& copy = Instantiate(rope);
    // The copy hangs in the same place; keep the two chains from pushing each other.
    Physics2D::IgnoreLayerCollision(0, 9);
    for (std::size_t i = 0; i < copy.transform().ChildCount(); ++i)
        copy.transform().Child(i).object().SetLayer(9);
    Run(50);
    // Starts at 1 because the first link hangs from the world. Each copied joint must name the
    // link before it in the copy, not the one in the original rope.
    for (int i = 1; i < 4; ++i) {
        auto* hinge = copy.transform().Child(i).object().GetComponent<HingeJoint2D>();
        ASSERT_TRUE(hinge->Connected());
        EXPECT_EQ(hinge->connectedBody.Get(), copy.transform().Child(i - 1).object().GetComponent<Rigidbody2D>());
    }
    const vec3 last = copy.transform().Child(3).Position();
    EXPECT_NEAR(last.x, 0, 0.05f);
    EXPECT_NEAR(last.y, -1.5f, 0.1f) << "the copied chain still hangs together";
    // Cutting the copy leaves the original whole; the link below the cut falls and is not pinned to the world.
    Object& cut = copy.transform().Child(2).object();
    Object& tail = copy.transform().Child(3).object();
    cut.DestroyImmediate();
    auto* below = tail.GetComponent<HingeJoint2D>();
    // Switching the joint off and on has it connect anew. The body it names is gone, which must
    // not be taken for the empty body that hangs the first link from the world.
    below->SetEnabled(false);
    below->SetEnabled(true);
    Run(50);
    EXPECT_FALSE(below->Connected());
    // One second of free fall covers about 4.9 units, from -1.5 to about -6.4.
    EXPECT_LT(tail.transform().Position().y, -3);
    EXPECT_NEAR(rope.transform().Child(3).Position().y, -1.5f, 0.1f);
    Physics2D::IgnoreLayerCollision(0, 9, false);
}

TEST_F(Physics2DTest, InterpolatingBodiesAreDrawnBetweenTheirLastTwoSteps) {
    Physics2D::SetGravity({0, 0});
    Object& ball = Ball("Ball", {0, 0});
    auto& body = *ball.GetComponent<Rigidbody2D>();
    body.interpolation = Interpolation2D::Interpolate;
    body.SetVelocity({10, 0});
    World::Main().Frame(0.03f); // one step, half a step left over
    const float stepped = ball.transform().Position().x;
    // The transform itself holds the stepped position, 10 * 0.02 = 0.2; only the drawn matrix is
    // blended.
    EXPECT_NEAR(stepped, 0.2f, 1e-4f);
    const mat4 drawn = Physics2D::DrawMatrix(ball.transform());
    // The 0.01 s left over is half a step, so the ball is drawn halfway between 0 and 0.2. Column
    // 3 of the matrix holds the translation.
    EXPECT_NEAR(drawn[3][0], 0.1f, 1e-3f);
}

TEST_F(Physics2DTest, ContentSettingsSetGravityAndTheLayerMatrix) {
    const auto root = std::filesystem::temp_directory_path() / "physics2d_settings_test";
    std::filesystem::create_directories(root);
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before it is loaded.
    std::ofstream(root / "physics.yaml") << "gravity: [0, -5]\nignoredLayers:\n  - {a: 4, b: 6}\n";
    const auto previous = Assets::ContentRoot();
    Assets::SetContentRoot(root);
    Physics2D::Apply(*Assets::Load<PhysicsSettings2D>("physics.yaml"));
    Assets::SetContentRoot(previous);
    // Drops the settings loaded from the temporary root, so they are not found again under the
    // same name.
    Assets::Clear();
    EXPECT_EQ(Physics2D::Gravity(), vec2(0, -5));
    // The file names the pair as 4 and 6 and the check asks for 6 and 4: the rule holds both ways.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(6, 4));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(4, 4));
    // Default settings clear the ignored pairs again, so this also puts the shared matrix back for
    // later tests.
    Physics2D::Apply(PhysicsSettings2D{});
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(6, 4));
}

TEST_F(Physics2DTest, TheStepFollowsTheClocksFixedStepAndTimeScale) {
    Physics2D::SetGravity({0, 0});
    Object& ball = Ball("Ball", {0, 0});
    auto& body = *ball.GetComponent<Rigidbody2D>();
    struct Case {
        float fixedStep, timeScale, frame, moved;
    };
    // At 1 unit a second the distance equals the time simulated. A 0.02 s frame makes two steps of
    // 0.01 s, none at a time scale of 0, and two of 0.02 s at a scale of 2.
    const Case cases[] = {
        {0.04f, 1, 0.04f, 0.04f}, {0.01f, 1, 0.02f, 0.02f}, {0.02f, 0, 0.02f, 0}, {0.02f, 2, 0.02f, 0.04f}};
    for (const Case& c : cases) {
        Clock::Main().SetFixedDeltaTime(c.fixedStep);
        Clock::Main().SetTimeScale(c.timeScale);
        body.SetVelocity({1, 0});
        const float before = ball.transform().Position().x;
        World::Main().Frame(c.frame);
        EXPECT_NEAR(ball.transform().Position().x - before, c.moved, 1e-5f) << c.fixedStep << " x" << c.timeScale;
    }
    Clock::Main().SetFixedDeltaTime(kStep);
    Clock::Main().SetTimeScale(1);
    body.SetSimulated(false);
    Run(5);
    // The moves above add up to 0.04 + 0.02 + 0 + 0.04 = 0.1, and the five frames since add
    // nothing.
    EXPECT_NEAR(ball.transform().Position().x, 0.1f, 1e-4f) << "a body that is not simulated stays";
}

TEST_F(Physics2DTest, OneSeedGivesOneRun) {
    auto run = [] {
        // Seeded inside the run, so both runs draw the same start positions. The braces fix the
        // order of the two draws, x before y.
        Random::Main().Seed(42);
        Wall("Floor", {0, -3}, {8, 0.5f});
        Wall("LeftSide", {-4, 0}, {0.5f, 8});
        Wall("RightSide", {4, 0}, {0.5f, 8});
        std::vector<Object*> balls;
        for (int i = 0; i < 40; ++i)
            balls.push_back(&Ball("B", {Random::Main().Range(-3.f, 3.f), Random::Main().Range(0.f, 6.f)}, 0.18f));
        Run(120);
        std::vector<vec3> at;
        for (Object* b : balls)
            at.push_back(b->transform().Position());
        // The positions are copied out first, because clearing destroys the balls. The second run
        // then starts from an empty world as the first did.
        World::Main().Clear();
        return at;
    };
    const auto first = run();
    const auto second = run();
    // The positions are compared exactly, without a tolerance: the runs must agree to the last
    // bit, not just come close.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << i;
}

} // namespace
