/*
 * Wraps one Box2D body behind a component that keeps its own copy of the settings. Build makes the
 * body from the transform and takes over the colliders below it; Teardown destroys it and hands
 * them back. Setters store the field first and then push it through ApplySettings or ApplyMass,
 * which do nothing without a body, so values set early take effect at Build. Settings go before
 * mass, because Box2D recomputes mass when the type or fixed rotation changes. Move targets are
 * only recorded here, while forces and velocities go straight to the body.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/world2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace engine {

ENGINE_ENUM(BodyType2D, Dynamic, Kinematic, Static)
ENGINE_ENUM(ForceMode2D, Force, Impulse)
ENGINE_ENUM(Interpolation2D, None, Interpolate)
ENGINE_TYPE(Rigidbody2D)

namespace {
b2BodyType NativeType(BodyType2D t) {
    switch (t) {
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
// Turns the x axis by the rotation and measures where it lands in the xy plane, in radians. A
// quarter turn about z gives (0, 1, 0), so atan2(1, 0) is pi/2.
float ZAngleOf(quat q) {
    vec3 right = q * vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}
} // namespace

void Rigidbody2D::Describe(engine::Type<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("constraints", &Rigidbody2D::constraints)
        .Field("simulated", &Rigidbody2D::simulated)
        .Field("continuous", &Rigidbody2D::continuous)
        .Field("interpolation", &Rigidbody2D::interpolation);
}

void Rigidbody2D::Awake() {}
void Rigidbody2D::OnEnable() { Build(); }
void Rigidbody2D::OnDisable() { Teardown(); }
void Rigidbody2D::OnDestroy() { Teardown(); }

// Does nothing when the body already exists. Both poses start equal, so interpolation has no
// motion to blend before the first step, and z is kept in depth_ because Box2D has no depth.
void Rigidbody2D::Build() {
    if (body_) return;
    const Transform& t = transform();
    const vec3 p = t.Position();
    b2BodyDef def;
    def.type = NativeType(bodyType);
    def.position.Set(p.x, p.y);
    def.angle = ZAngleOf(t.Rotation());
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = detail::World2D().CreateBody(&def);
    depth_ = p.z;
    prevPos_ = curPos_ = vec2(p);
    prevAngle_ = curAngle_ = def.angle;
    seenVersion_ = t.ChangeVersion();
    ApplySettings();
    detail::RegisterBody(*this);
    // Take over the colliders below that have no nearer body.
    for (Collider2D* c : object().GetComponentsInChildren<Collider2D>()) {
        if (!c->IsActiveAndEnabled()) continue;
        // A collider under a nested body belongs to that nearer body and is left alone.
        Rigidbody2D* owner = c->GetComponentInParent<Rigidbody2D>();
        if (owner != this) continue;
        c->Detach();
        c->Attach();
    }
    // Comes after the colliders are attached, since the inertia is scaled from what their fixtures
    // give.
    ApplyMass();
}

// Safe to reach twice, from OnDisable and then OnDestroy: the second call finds no body and
// returns.
void Rigidbody2D::Teardown() {
    if (!body_) return;
    // Copied because colliders_ is emptied below, while the last loop still needs the list to
    // attach the enabled ones again.
    std::vector<Collider2D*> mine = colliders_;
    for (Collider2D* c : mine)
        c->Detach();
    colliders_.clear();
    // Destroying a Box2D body destroys its fixtures too, so the colliders have to let go of theirs
    // first.
    detail::World2D().DestroyBody(body_);
    body_ = nullptr;
    detail::UnregisterBody(*this);
    for (Collider2D* c : mine)
        if (c->IsActiveAndEnabled()) c->Attach();
}

void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    body_->SetType(NativeType(bodyType));
    body_->SetGravityScale(gravityScale);
    body_->SetLinearDamping(linearDrag);
    body_->SetAngularDamping(angularDrag);
    body_->SetFixedRotation(constraints & static_cast<int>(Freeze2D::Rotation));
    body_->SetBullet(continuous);
    body_->SetEnabled(simulated);
}

// Makes the whole body weigh `mass` while keeping the centre and the spread of its fixtures. Only
// dynamic bodies carry mass in Box2D, so other types return early.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures' densities, so repeated calls do not scale an already scaled
    // inertia.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Zero or negative mass becomes 0.001, because Box2D would replace it with 1.
    const float m = mass > 0 ? mass : 1e-3f;
    if (md.mass > 0) {
        // Inertia grows in step with mass: fixtures giving mass 2 and inertia 0.5, with `mass` 6,
        // end at inertia 1.5.
        md.I *= m / md.mass;
    } else {
        md.I = 0;
        md.center.SetZero();
    }
    md.mass = m;
    if (constraints & static_cast<int>(Freeze2D::Rotation)) md.I = 0;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    // Returning early keeps the contacts when nothing changes.
    if (type == bodyType) return;
    bodyType = type;
    ApplySettings();
    // A type change drops the body's contacts; fresh shapes find them again within the next step, so a pair
    // that still touches neither exits nor enters again.
    for (Collider2D* c : colliders_)
        c->Refresh();
    // The refreshed shapes bring their own densities, so the mass is set once more after them.
    ApplyMass();
}
void Rigidbody2D::SetMass(float kilograms) {
    mass = kilograms;
    ApplyMass();
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    ApplySettings();
}
void Rigidbody2D::SetConstraints(int bits) {
    constraints = bits;
    ApplySettings();
    // Changing fixed rotation makes Box2D reset the mass from the densities; this puts the chosen
    // mass back.
    ApplyMass();
}
void Rigidbody2D::SetSimulated(bool on) {
    simulated = on;
    ApplySettings();
}

vec2 Rigidbody2D::Position() const {
    return body_ ? vec2(body_->GetPosition().x, body_->GetPosition().y) : vec2(transform().Position());
}
float Rigidbody2D::Rotation() const {
    return WrapAngle((body_ ? body_->GetAngle() : ZAngleOf(transform().Rotation())) * kRadToDeg);
}
vec2 Rigidbody2D::Velocity() const {
    return body_ ? vec2(body_->GetLinearVelocity().x, body_->GetLinearVelocity().y) : vec2(0);
}
void Rigidbody2D::SetVelocity(vec2 v) {
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}
float Rigidbody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0; }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Only records the target; a second call before it is used replaces the first.
void Rigidbody2D::MovePosition(vec2 target) {
    hasMove_ = true;
    moveTarget_ = target;
}
void Rigidbody2D::MoveRotation(float degrees) {
    hasTurn_ = true;
    // Nearest turn from where the body stands, so a move never spins the long way round.
    const float now = body_ ? body_->GetAngle() : 0;
    // The remainder lies within half a turn either way. From 350 degrees to 10 the difference of
    // -340 becomes +20, so the target is 370: body angles run on past a full turn and are not
    // wrapped.
    float delta = std::remainder(degrees * kDegToRad - now, 2 * b2_pi);
    turnTarget_ = now + delta;
}

// Without a body the force is dropped, not kept for later. The `true` wakes a sleeping body, which
// would otherwise ignore it.
void Rigidbody2D::AddForce(vec2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}
void Rigidbody2D::AddForceAtPosition(vec2 force, vec2 worldPoint, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
    else
        body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

namespace {
/// Walks this body's touching contacts with the other side's collider and the normal as this body sees it.
template <class F> void ForContacts(b2Body* body, const ContactFilter2D& filter, F&& f) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!c->IsTouching()) continue;
        const bool mineA = c->GetFixtureA()->GetBody() == body;
        b2Fixture* other = mineA ? c->GetFixtureB() : c->GetFixtureA();
        auto* oc = reinterpret_cast<Collider2D*>(other->GetUserData().pointer);
        const bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        // Sensor contacts have no contact points and so no usable normal; a filter on the normal's
        // angle has to leave them out.
        if (trigger && (!filter.useTriggers || filter.useNormalAngle)) continue;
        // The mask with 31 keeps the shift inside the 32 bits.
        if (filter.useLayerMask && !(filter.layerMask & (1u << (oc->object().Layer() & 31)))) continue;
        b2WorldManifold m;
        c->GetWorldManifold(&m);
        // Box2D's normal points from A to B. It is flipped when this body is A, so it points from
        // the other collider to this body: standing on a floor gives (0, 1) either way.
        const vec2 normal = mineA ? -vec2(m.normal.x, m.normal.y) : vec2(m.normal.x, m.normal.y);
        if (!filter.AcceptsNormal(normal)) continue;
        f(*oc, m, c->GetManifold()->pointCount, normal);
    }
}
} // namespace

int Rigidbody2D::GetContacts(const ContactFilter2D& filter, std::vector<Collider2D*>& out) const {
    out.clear();
    if (!body_) return 0;
    ForContacts(body_, filter, [&](Collider2D& c, const b2WorldManifold&, int, vec2) {
        // The same collider can turn up in several contacts, for instance when two of this body's
        // colliders touch it, but is listed once.
        if (std::find(out.begin(), out.end(), &c) == out.end()) out.push_back(&c);
    });
    return static_cast<int>(out.size());
}

int Rigidbody2D::GetContacts(const ContactFilter2D& filter, std::vector<ContactPoint2D>& out) const {
    out.clear();
    if (!body_) return 0;
    // A sensor contact has a point count of zero, so it adds no entries here even when the filter
    // lets triggers through.
    ForContacts(body_, filter, [&](Collider2D&, const b2WorldManifold& m, int count, vec2 normal) {
        for (int i = 0; i < count; ++i)
            out.push_back({{m.points[i].x, m.points[i].y}, normal, m.separations[i]});
    });
    return static_cast<int>(out.size());
}

bool Rigidbody2D::IsTouching(const Collider2D& other) const {
    return std::any_of(colliders_.begin(), colliders_.end(), [&](Collider2D* c) { return c->IsTouching(other); });
}

vec2 Rigidbody2D::InterpolatedPosition() const {
    if (interpolation == Interpolation2D::None) return curPos_;
    return glm::mix(prevPos_, curPos_, World::Main().PhysicsAlpha());
}
// Blends the unwrapped angles, so crossing a full turn needs no special case: 6.2 and 6.4 radians
// at alpha 0.5 give 6.3. The result in degrees is not wrapped, unlike that of Rotation.
float Rigidbody2D::InterpolatedRotation() const {
    float a = curAngle_;
    if (interpolation == Interpolation2D::Interpolate)
        a = prevAngle_ + (curAngle_ - prevAngle_) * World::Main().PhysicsAlpha();
    return a * kRadToDeg;
}

} // namespace engine
