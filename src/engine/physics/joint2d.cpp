/*
 * Creates and destroys Box2D joints from the fields of joint components. Everything goes through
 * Rebuild, which drops the old native joint, resolves both bodies and their anchors, and calls the
 * subclass's Make. If a body is not ready, the joint goes on a pending list instead. The fields
 * stay the source of truth, so setters store into them first and then update joint_ if it exists.
 */
#include "engine/physics/joint2d.h"

#include "engine/content/type.h"
#include "engine/physics/world2d.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace engine {

ENGINE_TYPE(Joint2D)
ENGINE_TYPE(HingeJoint2D, Joint2D)
ENGINE_TYPE(FixedJoint2D, Joint2D)

void Joint2D::Describe(engine::Type<Joint2D>& type) {
    type.Field("connectedBody", &Joint2D::connectedBody)
        .Field("anchor", &Joint2D::anchor)
        .Field("connectedAnchor", &Joint2D::connectedAnchor)
        .Field("autoConnectedAnchor", &Joint2D::autoConnectedAnchor)
        .Field("enableCollision", &Joint2D::enableCollision);
}

// Looks on this object only, whereas a collider also searches its ancestors.
Rigidbody2D* Joint2D::AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::OnEnable() { Rebuild(); }

void Joint2D::OnDisable() {
    Break();
    // The joint may still be waiting for a body, and the pending list must not keep a disabled
    // joint.
    detail::RemovePendingJoint(*this);
}

void Joint2D::Break() {
    // A Box2D world frees its joints when it is destroyed, so without a world only the pointer is
    // cleared.
    if (joint_ && detail::World2DExists()) detail::World2D().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody = body;
    // Cleared before Rebuild so that passing null here deliberately ties the joint to the world,
    // rather than reading as a lost body.
    hadBody_ = false;
    Rebuild();
}

void Joint2D::Rebuild() {
    Break();
    if (!IsActiveAndEnabled()) return;
    Rigidbody2D* mine = AttachedRigidbody();
    Rigidbody2D* other = connectedBody.Get();
    // Remembered so that a later empty handle can be told apart from a joint that never had a
    // second body.
    if (other) hadBody_ = true;
    if (!other && hadBody_) return; // what it held was destroyed: a cut stays cut
    // Bodies enabled later in the same call (a copied chain) are joined before the next step.
    if (!mine || !mine->Native() || (other && !other->Native())) {
        detail::AddPendingJoint(*this);
        return;
    }
    b2Body* a = mine->Native();
    b2Body* b = other ? other->Native() : detail::Ground2D();
    const b2Vec2 worldA = a->GetWorldPoint({anchor.x, anchor.y});
    // Overwrites the field at each rebuild. With this body at (0,2), anchor (0,-1) and the other
    // body at (0,0), both unrotated, the world anchor is (0,1) and so is connectedAnchor. When
    // off, the two anchors may start apart.
    if (autoConnectedAnchor) {
        const b2Vec2 local = b->GetLocalPoint(worldA);
        connectedAnchor = {local.x, local.y};
    }
    const b2Vec2 worldB = b->GetWorldPoint({connectedAnchor.x, connectedAnchor.y});
    joint_ = Make(a, b, {worldA.x, worldA.y}, {worldB.x, worldB.y});
    joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

vec2 Joint2D::ReactionForce() const {
    if (!joint_) return vec2(0);
    // Box2D turns the last step's impulse into a force by multiplying with the inverse step time,
    // here 50 for a 0.02 s step: an impulse of 0.2 reads as 10.
    const b2Vec2 f = joint_->GetReactionForce(1.0f / 0.02f);
    return {f.x, f.y};
}

void HingeJoint2D::Describe(engine::Type<HingeJoint2D>& type) {
    type.Field("useLimits", &HingeJoint2D::useLimits)
        .Field("lowerAngle", &HingeJoint2D::lowerAngle)
        .Field("upperAngle", &HingeJoint2D::upperAngle)
        .Field("useMotor", &HingeJoint2D::useMotor)
        .Field("motorSpeed", &HingeJoint2D::motorSpeed)
        .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque);
}

namespace {
// What every joint of ours sets the same way: the two bodies, the anchors and the angle between them now.
template <class Def> Def JointDef(b2Body* a, b2Body* b, vec2 worldA, vec2 worldB, bool collide) {
    Def def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint({worldA.x, worldA.y});
    def.localAnchorB = b->GetLocalPoint({worldB.x, worldB.y});
    // Makes the present pose the zero angle: bodies at 10 and 40 degrees store 30, and the joint
    // angle starts at 0.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = collide;
    return def;
}
} // namespace

b2Joint* HingeJoint2D::Make(b2Body* a, b2Body* b, vec2 worldA, vec2 worldB) {
    auto def = JointDef<b2RevoluteJointDef>(a, b, worldA, worldB, enableCollision);
    def.enableLimit = useLimits;
    // Box2D needs lower <= upper in radians, so limits given as 30 and -30 become -30 to 30.
    def.lowerAngle = std::min(lowerAngle, upperAngle) * kDegToRad;
    def.upperAngle = std::max(lowerAngle, upperAngle) * kDegToRad;
    def.enableMotor = useMotor;
    def.motorSpeed = motorSpeed * kDegToRad;
    // A negative torque limit counts as zero, which leaves the motor without force.
    def.maxMotorTorque = std::max(0.f, maxMotorTorque);
    return a->GetWorld()->CreateJoint(&def);
}

float HingeJoint2D::JointAngle() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRadToDeg : 0;
}

void HingeJoint2D::SetMotor(bool on, float degreesPerSecond, float maxTorque) {
    useMotor = on;
    motorSpeed = degreesPerSecond;
    maxMotorTorque = maxTorque;
    // The cast holds because Make creates nothing but revolute joints here. With no joint yet, the
    // stored fields are used at the next Make.
    if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) {
        j->EnableMotor(on);
        j->SetMotorSpeed(degreesPerSecond * kDegToRad);
        j->SetMaxMotorTorque(std::max(0.f, maxTorque));
        // Box2D does not simulate sleeping bodies, so both are woken for the new motor settings to
        // act.
        j->GetBodyA()->SetAwake(true);
        j->GetBodyB()->SetAwake(true);
    }
}

void HingeJoint2D::SetLimits(bool on, float lowerDegrees, float upperDegrees) {
    useLimits = on;
    lowerAngle = lowerDegrees;
    upperAngle = upperDegrees;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) {
        j->EnableLimit(on);
        // Same ordering and conversion as in Make, so a later rebuild gives the same limits.
        j->SetLimits(std::min(lowerDegrees, upperDegrees) * kDegToRad,
                     std::max(lowerDegrees, upperDegrees) * kDegToRad);
    }
}

void FixedJoint2D::Describe(engine::Type<FixedJoint2D>&) {}

b2Joint* FixedJoint2D::Make(b2Body* a, b2Body* b, vec2 worldA, vec2 worldB) {
    // The definition's softness is left at its zero default, which makes the weld rigid; the
    // reference angle from JointDef holds the bodies at their present relative angle.
    auto def = JointDef<b2WeldJointDef>(a, b, worldA, worldB, enableCollision);
    return a->GetWorld()->CreateJoint(&def);
}

} // namespace engine
