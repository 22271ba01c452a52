#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/support/test_screen.h"

#include <gtest/gtest.h>

namespace {

using engine::vec2;
using engine::vec3;

class Cameras : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Main().Clear(); }
    /// The reference size, whether or not an earlier test left the window open.
    test_support::TestScreen screen{vec2(1080, 1920)};
    static engine::Camera& Make(engine::Projection projection, vec3 at, vec3 euler = {0, 0, 0}) {
        auto& o = engine::World::Main().Create("Camera");
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles(euler);
        auto& c = o.AddComponent<engine::Camera>();
        c.projection = projection;
        return c;
    }
};

void ExpectNear(vec3 a, vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Touch is a ray from the camera through the finger: it must meet each thing at its own depth exactly where the
// thing is drawn, for flat and perspective cameras, turned or not.
TEST_F(Cameras, RaysThroughAPointsDrawnPlaceMeetThatPoint) {
    struct Case {
        engine::Projection projection;
        vec3 position, euler, world;
    } cases[] = {
        {engine::Projection::Orthographic, {0, 0, -10}, {0, 0, 0}, {1.5f, -2, 0}},
        {engine::Projection::Orthographic, {3, 1, -10}, {0, 0, 30}, {2, 2, 4}},
        {engine::Projection::Perspective, {0, 0, -10}, {0, 0, 0}, {1.5f, -2, 0}},
        {engine::Projection::Perspective, {0, 2, -8}, {15, 0, 0}, {-1, 0.5f, 3}},
        {engine::Projection::Perspective, {1, 0, -6}, {0, 20, 0}, {2, 1, 1}},
    };
    for (const Case& c : cases) {
        engine::World::Main().Clear();
        auto& cam = Make(c.projection, c.position, c.euler);
        vec3 screen = cam.WorldToScreenPoint(c.world);
        engine::Ray ray = cam.ScreenPointToRay(vec2(screen));
        // The closest point of the ray to the world point is the point itself.
        float along = glm::dot(c.world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), c.world);
        ExpectNear(cam.ScreenToWorldPoint(screen), c.world);
    }
}

TEST_F(Cameras, ScreenCoordinatesAreReferencePixelsFromTheBottomLeft) {
    // No window: cameras measure the reference size, 1080x1920.
    auto& cam = Make(engine::Projection::Orthographic, {0, 0, -10});
    cam.orthographicSize = 5;
    ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    ExpectNear(cam.WorldToScreenPoint({0, 5, 0}), {540, 1920, 10});
    cam.viewport = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(cam.WorldToScreenPoint({0, 0, 0}).x, 810);
}

TEST_F(Cameras, FrustumPlanesHoldWhatTheCameraSees) {
    auto& cam = Make(engine::Projection::Perspective, {0, 0, -10});
    cam.farClip = 100;
    auto inside = [&](vec3 p) {
        for (const engine::Plane& plane : cam.FrustumPlanes())
            if (plane.SignedDistance(p) < 0) return false;
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 0}));
    EXPECT_FALSE(inside({0, 0, -11})); // behind
    EXPECT_FALSE(inside({0, 0, 95}));  // past the far plane
    EXPECT_FALSE(inside({0, 20, 0}));  // above the view
}

TEST_F(Cameras, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto& first = Make(engine::Projection::Orthographic, {0, 0, -10});
    auto& tagged = Make(engine::Projection::Orthographic, {0, 0, -10});
    EXPECT_EQ(engine::Camera::Main(), &first);
    tagged.object().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), &tagged);
    tagged.object().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), &first);
}

} // namespace
