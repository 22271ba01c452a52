#pragma once
/// Joints between the body on this object and `connectedBody` (or the world when empty). Anchors are in each
/// body's local space; `autoConnectedAnchor` puts the connected anchor where `anchor` lies when the joint is made.
/// A joint whose body is destroyed ends with it (it never falls back to holding on to the world). Cloning a subtree
/// (Instantiate) remaps `connectedBody` into the copy, so a copied chain holds together by itself.
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"

class b2Joint;

namespace engine {

class Joint2D : public Component {
public:
    Handle<Rigidbody2D> connectedBody;
    vec2 anchor{0};
    vec2 connectedAnchor{0};
    bool autoConnectedAnchor = true;
    bool enableCollision = false;

    static void Describe(engine::Type<Joint2D>& type);

    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const;
    /// Whether the joint exists in the world now.
    [[nodiscard]] bool Connected() const { return joint_ != nullptr; }
    /// The constraint force of the last step, in newtons.
    [[nodiscard]] vec2 ReactionForce() const;
    void SetConnectedBody(Rigidbody2D* body);

    void OnEnable() override;
    void OnDisable() override;
    /// Makes it again from the fields (after changing them).
    void Rebuild();

protected:
    /// Makes the native joint between a and b (b may be the world's ground) with world-space anchors.
    virtual b2Joint* Make(b2Body* a, b2Body* b, vec2 worldA, vec2 worldB) = 0;
    b2Joint* joint_ = nullptr;

private:
    friend struct Physics2DWorld;
    void Break();
    bool hadBody_ = false; // connected to a body once: when that body is gone, never fall back to the world
};

class HingeJoint2D final : public Joint2D {
public:
    bool useLimits = false;
    /// Degrees, relative to the angle between the bodies when made.
    float lowerAngle = 0, upperAngle = 0;
    bool useMotor = false;
    /// Degrees per second.
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    static void Describe(engine::Type<HingeJoint2D>& type);
    /// Degrees.
    [[nodiscard]] float JointAngle() const;
    void SetMotor(bool on, float degreesPerSecond, float maxTorque);
    void SetLimits(bool on, float lowerDegrees, float upperDegrees);

protected:
    b2Joint* Make(b2Body* a, b2Body* b, vec2 worldA, vec2 worldB) override;
};

/// Holds two bodies rigidly together.
class FixedJoint2D final : public Joint2D {
public:
    static void Describe(engine::Type<FixedJoint2D>& type);

protected:
    b2Joint* Make(b2Body* a, b2Body* b, vec2 worldA, vec2 worldB) override;
};

} // namespace engine
