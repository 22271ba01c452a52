#pragma once
/// The 2D physics world: settings, the layer matrix, ignored pairs and queries.
///
/// The world exists once a body or collider does. It steps in the fixed step after the components' FixedUpdate
/// (by the clock's fixed step length) and dispatches contacts right after. Queries first bring bodies up to date
/// with transforms moved this frame, so they see this frame's moves.
///
/// Drawing: bodies step at the fixed rate; the renderer should draw an object with DrawMatrix(), which blends
/// the pose of an interpolating body (and its children) between the last two steps by World::PhysicsAlpha().
#include "engine/physics/contacts2d.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Transform;
template <class T> class Type;

/// Two layers (names or numbers) that do not collide.
struct LayerPair2D {
    std::string a, b;
    static void Describe(engine::Type<LayerPair2D>& type);
};

/// Content settings: `Physics2D::Apply(*Assets::Load<PhysicsSettings2D>(path))`.
struct PhysicsSettings2D {
    vec2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    std::vector<LayerPair2D> ignoredLayers;
    static void Describe(engine::Type<PhysicsSettings2D>& type);
};

class Physics2D {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;

    static void Apply(const PhysicsSettings2D& settings);
    static vec2 Gravity();
    static void SetGravity(vec2 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The layer matrix (symmetric). Existing contacts are re-checked at the next step. Put particles' sensors on a
    /// layer that does not meet the particles' own: a pile of sensors touching each other costs many times the step.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b);
    /// Ignores one pair of colliders; takes effect at the next step, also for a pair already touching (it exits).
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

    /// The first hit along a ray. A zero direction or a negative distance hits nothing.
    static RaycastHit2D Raycast(vec2 origin, vec2 direction, float distance = 1e9f,
                                std::uint32_t layerMask = kAllLayers);
    /// Every hit, nearest first. Returns how many were added to `out` (which is cleared).
    static int RaycastAll(vec2 origin, vec2 direction, std::vector<RaycastHit2D>& out, float distance = 1e9f,
                          std::uint32_t layerMask = kAllLayers);
    /// A box (size, rotated by `angle` degrees) swept along direction; the first hit. A box already overlapping
    /// a collider at the origin hits it at distance 0.
    static RaycastHit2D BoxCast(vec2 origin, vec2 size, float angle, vec2 direction, float distance = 1e9f,
                                std::uint32_t layerMask = kAllLayers);
    /// Every collider the swept box meets, one hit each at its nearest point, nearest first; returns the count
    /// put into `out` (which is cleared).
    static int BoxCastAll(vec2 origin, vec2 size, float angle, vec2 direction, std::vector<RaycastHit2D>& out,
                          float distance = 1e9f, std::uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapCircle(vec2 point, float radius, std::uint32_t layerMask = kAllLayers);
    /// Every collider overlapping the circle; returns the count put into `out` (which is cleared).
    static int OverlapCircleAll(vec2 point, float radius, std::vector<Collider2D*>& out,
                                std::uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapPoint(vec2 point, std::uint32_t layerMask = kAllLayers);
    /// A 3D ray (a camera's) met with each collider in the plane of its own z; the nearest along the ray.
    static RaycastHit2D GetRayIntersection(vec3 origin, vec3 direction, float distance = 1e9f,
                                           std::uint32_t layerMask = kAllLayers);

    /// Brings bodies and colliders up to date with moved transforms. Steps and queries call it.
    static void SyncTransforms();
    /// Runs one step of `dt` seconds and its callbacks; the frame loop does this by itself.
    static void Simulate(float dt);
    /// The world pose to draw a transform with, blended for interpolating bodies.
    [[nodiscard]] static mat4 DrawMatrix(const Transform& transform);
    /// Live bodies in the world (tests and tools).
    [[nodiscard]] static int BodyCount();
};

} // namespace engine
