#pragma once
/// A 2D body. Its colliders are those on its object and on descendants that have no body of their own.
/// The transform and the body follow each other both ways: an outside move of the transform teleports the
/// body (and wakes what rests on it); after each step the body's pose is written back.
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

template <class T> class Type;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class Interpolation2D { None, Interpolate };
/// Bits of Rigidbody2D::Constraints.
enum class Freeze2D : unsigned { None = 0, PositionX = 1, PositionY = 2, Rotation = 4, All = 7 };

class Rigidbody2D final : public Component {
public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    /// The whole body's mass in kilograms, however many colliders it has.
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    /// Freeze2D bits.
    int constraints = 0;
    bool simulated = true;
    /// Continuous collision against other moving bodies (it is always on against static ones).
    bool continuous = false;
    Interpolation2D interpolation = Interpolation2D::None;

    static void Describe(engine::Type<Rigidbody2D>& type);

    [[nodiscard]] BodyType2D BodyType() const { return bodyType; }
    void SetBodyType(BodyType2D type);
    [[nodiscard]] float Mass() const { return mass; }
    void SetMass(float kilograms);
    void SetGravityScale(float scale);
    void SetConstraints(Freeze2D bits) { SetConstraints(static_cast<int>(bits)); }
    void SetConstraints(int bits);
    [[nodiscard]] bool Simulated() const { return simulated; }
    /// A body that is not simulated has no contacts and does not move.
    void SetSimulated(bool on);

    [[nodiscard]] vec2 Position() const;
    /// Degrees.
    [[nodiscard]] float Rotation() const;
    [[nodiscard]] vec2 Velocity() const;
    void SetVelocity(vec2 v);
    /// Degrees per second.
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Moves there during the next step by velocity, so it pushes and carries what it meets; the step ends there.
    void MovePosition(vec2 target);
    void MoveRotation(float degrees);
    /// A force lasts the next step only; an impulse changes the velocity at once.
    void AddForce(vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(vec2 force, vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    [[nodiscard]] bool IsAwake() const;
    void WakeUp();
    void Sleep();

    /// Touching colliders of other bodies that pass the filter; returns the count put into `out` (cleared).
    int GetContacts(const ContactFilter2D& filter, std::vector<Collider2D*>& out) const;
    /// The same, one entry per contact point, seen from this body.
    int GetContacts(const ContactFilter2D& filter, std::vector<ContactPoint2D>& out) const;
    [[nodiscard]] bool IsTouching(const Collider2D& other) const;

    /// The pose to draw, blended between the last two steps when interpolating.
    [[nodiscard]] vec2 InterpolatedPosition() const;
    [[nodiscard]] float InterpolatedRotation() const;

    [[nodiscard]] b2Body* Native() const { return body_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend struct Physics2DWorld;
    friend class Physics2D;
    void Build();
    void Teardown();
    void ApplyMass();
    void ApplySettings();

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    std::uint64_t seenVersion_ = 0;
    vec2 prevPos_{0}, curPos_{0};
    float prevAngle_ = 0, curAngle_ = 0;
    bool hasMove_ = false, hasTurn_ = false;
    vec2 moveTarget_{0};
    float turnTarget_ = 0;
    vec2 heldVelocity_{0};
    float heldSpin_ = 0;
    vec2 frozenPos_{0};
    float depth_ = 0;
};

} // namespace engine
