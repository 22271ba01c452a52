#pragma once
/// 3D physics, for what leaves the flat world: spheres, convex hulls and static containers made at run time.
/// It steps after the components' FixedUpdate and dispatches contacts after the step, as the 2D world does.
/// A body's solid colliders (on its object and below) form one compound shape; a trigger collider is its own
/// sensor that follows its transform. A collider without a body is static.
#include "engine/core/math.h"
#include "engine/physics/pair_tracker.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <vector>

class btRigidBody;
class btCollisionObject;
class btCollisionShape;

namespace engine {

template <class T> class Type;
class Collider;
class Rigidbody;
class Object;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
/// Bits of Rigidbody::constraints.
enum class Freeze3D : unsigned {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
};

struct ContactPoint {
    vec3 point{0};
    /// Points from the other collider towards this one.
    vec3 normal{0};
    float separation = 0;
};

/// One side's view of a touching pair; valid only during the callback.
struct Collision {
    static constexpr int kMaxPoints = 4;
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Rigidbody* otherRigidbody = nullptr;
    vec3 relativeVelocity{0};
    int contactCount = 0;
    std::array<ContactPoint, kMaxPoints> contacts{};
    [[nodiscard]] Object& gameObject() const;
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

class Rigidbody final : public Component {
    friend class Physics;

public:
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;
    /// Freeze3D bits.
    int constraints = 0;
    /// Swept collision, so small fast bodies do not pass through walls.
    bool continuous = false;
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians per second; spins set or reached beyond it are cut to it.
    float maxAngularVelocity = 7;

    static void Describe(engine::Type<Rigidbody>& type);

    [[nodiscard]] vec3 Velocity() const;
    void SetVelocity(vec3 v);
    /// Radians per second about each axis.
    [[nodiscard]] vec3 AngularVelocity() const;
    void SetAngularVelocity(vec3 w);
    /// A force lasts the next step only.
    void AddForce(vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(vec3 torque, ForceMode mode = ForceMode::Force);
    void SetConstraints(int bits);
    void SetKinematic(bool kinematic);
    void SetContinuous(bool on);
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend struct Physics3DWorld;
    void Build();
    void Teardown();
    void RebuildShape();
    void ApplySettings();

    btRigidBody* body_ = nullptr;
    btCollisionShape* compound_ = nullptr;
    std::vector<Collider*> colliders_; // in the order of the compound's children
    std::uint64_t seenVersion_ = 0;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    vec3 center{0};

    static void Describe(engine::Type<Collider>& type);

    [[nodiscard]] Rigidbody* AttachedRigidbody() const { return body_; }
    /// Rebuilds the shape after its fields changed.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape at the given world scale, about its own centre; nullptr when degenerate.
    [[nodiscard]] virtual btCollisionShape* MakeShape(vec3 scale, bool forDynamicBody) const = 0;

private:
    friend class Rigidbody;
    friend struct Physics3DWorld;
    friend class Physics;
    void Attach();
    void Detach();

    Rigidbody* body_ = nullptr;
    btCollisionObject* own_ = nullptr; // static or trigger object
    btCollisionShape* shape_ = nullptr;
    std::uint32_t id_ = 0;
    std::uint64_t seenVersion_ = 0;
    vec3 builtScale_{1};
    detail::ListenerCache<CollisionListener> listeners_;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    static void Describe(engine::Type<SphereCollider>& type);

protected:
    btCollisionShape* MakeShape(vec3 scale, bool forDynamicBody) const override;
};

class BoxCollider final : public Collider {
public:
    vec3 size{1};
    static void Describe(engine::Type<BoxCollider>& type);

protected:
    btCollisionShape* MakeShape(vec3 scale, bool forDynamicBody) const override;
};

/// Convex: the hull of the vertices. Otherwise a static triangle mesh (a container); on a moving body a
/// non-convex mesh collides as its hull.
class MeshCollider final : public Collider {
public:
    bool convex = false;
    std::vector<vec3> vertices;
    std::vector<int> triangles;
    static void Describe(engine::Type<MeshCollider>& type);

protected:
    btCollisionShape* MakeShape(vec3 scale, bool forDynamicBody) const override;

private:
    mutable std::vector<float> meshData_;
};

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;
    static vec3 Gravity();
    static void SetGravity(vec3 g);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// Colliders overlapping the sphere, including bodies made earlier in this update and triggers.
    /// Returns the count put into `out` (cleared).
    static int OverlapSphere(vec3 centre, float radius, std::vector<Collider*>& out,
                             std::uint32_t layerMask = kAllLayers);
    static void SyncTransforms();
    static void Simulate(float dt);
};

} // namespace engine
