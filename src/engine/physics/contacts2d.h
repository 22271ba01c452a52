#pragma once
/// What 2D contact callbacks and queries hand out.
///
/// Contacts are gathered during the physics step and dispatched after it, so a callback may change the world
/// freely: destroy, disable, move, switch layers. A pair that an earlier callback of the same batch switched off
/// is dropped for the pairs that follow; the two sides of one pair always both hear it. A collider switched off
/// or moved away exits at the next step; one that was destroyed is not reported to its partner again.
#include "engine/core/math.h"

#include <array>
#include <cstdint>

namespace engine {

class Collider2D;
class Rigidbody2D;
class Object;

struct ContactPoint2D {
    vec2 point{0};
    /// Points from the other collider towards this one.
    vec2 normal{0};
    float separation = 0;
};

/// One side's view of a touching pair. Valid only during the callback; copy what you keep.
struct Collision2D {
    static constexpr int kMaxPoints = 4;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    /// Other's velocity minus this one's; for an enter, measured before the solver separated them.
    vec2 relativeVelocity{0};
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxPoints> contacts{};

    /// The other collider's object.
    [[nodiscard]] Object& gameObject() const;
};

/// Implemented by components that want to hear contacts. The listeners of a collider are those on its own object
/// and on its body's object; each hears every pair once per side.
class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
};

/// Narrows contact reads and queries. Each test applies only when its flag is set.
struct ContactFilter2D {
    bool useTriggers = true;
    bool useLayerMask = false;
    std::uint32_t layerMask = ~0u;
    bool useNormalAngle = false;
    /// Degrees, counter-clockwise from +x, of the normal as seen by the asking body.
    float minNormalAngle = 0, maxNormalAngle = 360;

    [[nodiscard]] static ContactFilter2D Layers(std::uint32_t mask) {
        ContactFilter2D f;
        f.useLayerMask = true;
        f.layerMask = mask;
        return f;
    }
    [[nodiscard]] ContactFilter2D& NormalAngle(float minDegrees, float maxDegrees) {
        useNormalAngle = true;
        minNormalAngle = minDegrees;
        maxNormalAngle = maxDegrees;
        return *this;
    }
    [[nodiscard]] bool AcceptsNormal(vec2 normal) const;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    vec2 point{0};
    vec2 normal{0};
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
