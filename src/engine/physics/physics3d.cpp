/*
 * Mirrors scene transforms into one shared Bullet world, steps it, writes the results back and
 * turns contacts into Enter, Stay and Exit callbacks. The world is built when a body or collider
 * first needs it, and a fixed-step hook then drives it. A solid collider becomes a child shape of
 * the built Rigidbody it finds through its parents; a trigger, or a collider without such a body,
 * gets a collision object of its own. A step runs in strict order: Sync, the Bullet step,
 * write-back, Gather, dispatch. Change versions noted at these exchanges tell outside moves from
 * the step's own writes, and scale is baked into shapes, so a new scale means a rebuild.
 */
#include "engine/physics/physics3d.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/pair_tracker.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <memory>

namespace engine {

ENGINE_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)
ENGINE_TYPE(Rigidbody)
ENGINE_TYPE(Collider)
ENGINE_TYPE(SphereCollider, Collider)
ENGINE_TYPE(BoxCollider, Collider)
ENGINE_TYPE(MeshCollider, Collider)

namespace {

constexpr int kSystemOrder = 110;
constexpr int kBodyTag = 1, kColliderTag = 2;
// Bullet keeps contact points for shapes that are near but apart. A gap up to this size still
// counts as touching in Gather.
constexpr float kTouchDistance = 0.005f;
// Spheres and boxes whose radius or half extent is not above this get no shape at all, which
// callers see as a null from MakeShape.
constexpr float kMinExtent = 1e-4f;

btVector3 B(vec3 v) { return {v.x, v.y, v.z}; }
vec3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Component order differs between the libraries: btQuaternion takes w last, while the engine's
// quat constructor takes it first. Mixing them up would give a valid but wrong rotation.
btQuaternion B(quat q) { return {q.x, q.y, q.z, q.w}; }
quat V(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
// Leaves scale out, since a btTransform here carries only rotation and position. Shapes and centre
// offsets are multiplied by the scale instead.
btTransform Pose(const Transform& t) { return btTransform(B(t.Rotation()), B(t.Position())); }

// What one colliding pair hands to its listeners, stored as collider a sees it: relVel is b's
// velocity minus a's, and normals point from b towards a.
struct ContactData3D {
    vec3 relVel{0};
    int count = 0;
    std::array<ContactPoint, Collision::kMaxPoints> points{};
    // Turns the data round for collider b. Velocity and normals must flip together, or b would see
    // a hit from the wrong side.
    void Swap() {
        relVel = -relVel;
        for (int i = 0; i < count; ++i)
            points[i].normal = -points[i].normal;
    }
};

} // namespace

// Owns the Bullet objects and the engine's lists beside them. It is also the broadphase filter, so
// the layer matrix decides which pairs Bullet looks at.
struct Physics3DWorld final : btOverlapFilterCallback {
    // Declaration order matters: members are destroyed in reverse, so the world goes before the
    // solver, broadphase, dispatcher and configuration it points to.
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    vec3 gravity{0, -9.81f, 0};
    // One row for each of the 32 layers; bit y of row x says that x meets y. Both halves are kept
    // equal, because the filter reads a single row.
    std::array<std::uint32_t, 32> matrix{};
    // Holds a Rigidbody just while its body_ exists: Build adds it and Teardown removes it. Loops
    // over this list therefore use body_ without a null check.
    std::vector<Rigidbody*> bodies;
    // Enabled colliders, both those riding on a body and those with an object of their own.
    std::vector<Collider*> colliders;
    // Starts at 1 because an id_ of 0 marks a collider that has not been given one yet.
    std::uint32_t nextId = 1;
    bool hooked = false;
    detail::PairTracker<Collider, ContactData3D> tracker;

    Physics3DWorld() { matrix.fill(~0u); }
    static Physics3DWorld& Get() {
        static Physics3DWorld w;
        return w;
    }

    // Builds the world on first call and returns it afterwards. Code that must not create a world,
    // such as Sync and OverlapSphere, tests `world` directly.
    btDiscreteDynamicsWorld& Native() {
        if (!world) {
            config = std::make_unique<btDefaultCollisionConfiguration>();
            dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
            broadphase = std::make_unique<btDbvtBroadphase>();
            solver = std::make_unique<btSequentialImpulseConstraintSolver>();
            world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                              config.get());
            world->setGravity(B(gravity));
            world->getPairCache()->setOverlapFilterCallback(this);
            if (!hooked) {
                hooked = true;
                World::Main().AddHook(Phase::FixedStep, kSystemOrder,
                                      [] { Physics::Simulate(Clock::Main().FixedDeltaTime()); });
            }
        }
        return *world;
    }

    // The user index must be read before the user pointer is cast, as it says which type the
    // pointer has. For a body the layer is that of the body's own object, whatever layers its
    // child colliders are on.
    static int LayerOf(const btCollisionObject* o) {
        if (o->getUserIndex() == kBodyTag) return static_cast<Rigidbody*>(o->getUserPointer())->object().Layer();
        return static_cast<Collider*>(o->getUserPointer())->object().Layer();
    }

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Installing a filter callback replaces Bullet's own group and mask test, so it is
        // repeated here. Without it, static objects would be paired with each other.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // With layers 3 and 5 this tests bit 5 of row 3. Masking with 31 keeps both the row and
        // the shift in range.
        return matrix[LayerOf(a) & 31] & (1u << (LayerOf(b) & 31));
    }

    /// The collider behind a contact on an object (for a body, the compound's child).
    static Collider* ColliderAt(const btCollisionObject* o, int child) {
        if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer());
        auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
        // A body without colliders has nothing to name; callers must expect null.
        if (rb->colliders_.empty()) return nullptr;
        // A lone shape used without its compound may report a child of -1, which falls back to 0.
        // That is the right collider, because RebuildShape puts those with shapes at the front of
        // the list.
        return rb->colliders_[child >= 0 && child < static_cast<int>(rb->colliders_.size()) ? child : 0];
    }

    void Sync();
    void Step(float dt);
    void Gather();
};

namespace {
Physics3DWorld& W() { return Physics3DWorld::Get(); }
} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Rigidbody

void Rigidbody::Describe(engine::Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("continuous", &Rigidbody::continuous)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

void Rigidbody::OnEnable() { Build(); }
void Rigidbody::OnDisable() { Teardown(); }

// Creates the Bullet body around an empty compound, then takes over the colliders that belong to
// it. The inertia given here is a placeholder until ApplySettings computes the real one.
void Rigidbody::Build() {
    if (body_) return;
    compound_ = new btCompoundShape();
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound_, btVector3(1, 1, 1));
    body_ = new btRigidBody(info);
    body_->setUserPointer(this);
    body_->setUserIndex(kBodyTag);
    body_->setWorldTransform(Pose(transform()));
    seenVersion_ = transform().ChangeVersion();
    W().Native().addRigidBody(body_);
    W().bodies.push_back(this);
    // body_ has to be set by now, since Attach joins a collider to a Rigidbody only if its body
    // exists. This picks up colliders enabled earlier, which had objects of their own. Triggers
    // keep theirs, and colliders under a nested Rigidbody are left to that one.
    for (Collider* c : object().GetComponentsInChildren<Collider>()) {
        if (!c->IsActiveAndEnabled() || c->isTrigger || c->GetComponentInParent<Rigidbody>() != this) continue;
        c->Detach();
        c->Attach();
    }
    // Attach has already rebuilt once per collider taken; this call covers a body that took none,
    // which still needs its settings applied.
    RebuildShape();
}

void Rigidbody::Teardown() {
    if (!body_) return;
    // Works on a copy, as colliders_ is emptied here and the colliders are needed again at the
    // end.
    std::vector<Collider*> mine = colliders_;
    colliders_.clear();
    // Clears the links directly instead of calling Detach, which would rebuild the compound for
    // each collider. A body_ left set would also make the later Attach return at once.
    for (Collider* c : mine)
        c->body_ = nullptr, delete c->shape_, c->shape_ = nullptr;
    W().Native().removeRigidBody(body_);
    delete body_;
    delete compound_;
    body_ = nullptr;
    compound_ = nullptr;
    std::erase(W().bodies, this);
    // Runs after body_ is null, so Attach passes over this Rigidbody and gives the colliders
    // static objects of their own.
    for (Collider* c : mine)
        if (c->IsActiveAndEnabled()) c->Attach();
}

// Makes the shapes of the whole body anew from current transforms, scales and settings, and ends
// in ApplySettings because mass, inertia and sweep sizes depend on them.
void Rigidbody::RebuildShape() {
    auto* compound = static_cast<btCompoundShape*>(compound_);
    // The compound holds plain pointers, so it must let go of its children before the shapes are
    // deleted below.
    while (compound->getNumChildShapes() > 0)
        compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    const btTransform frame = Pose(transform());
    const btTransform toBody = frame.inverse();
    std::vector<Collider*> kept;
    for (Collider* c : colliders_) {
        delete c->shape_;
        const vec3 scale = c->transform().LossyScale();
        // The second argument asks for a shape fit for a dynamic body: a mesh then becomes a
        // convex hull, while a kinematic body may keep its triangles.
        c->shape_ = c->MakeShape(scale, !isKinematic);
        // Sync compares against this scale and version to notice a rescale, so they are noted even
        // when no shape came out.
        c->builtScale_ = scale;
        c->seenVersion_ = c->transform().ChangeVersion();
        if (!c->shape_) continue;
        // Takes the collider into the body's space. With no rotation, a body at x = 2, a collider
        // at x = 5, centre 1 and scale 2 give 5 - 2 + 1 * 2 = 5.
        btTransform local =
            toBody * Pose(c->transform()) * btTransform(btQuaternion::getIdentity(), B(c->center * scale));
        compound->addChildShape(local, c->shape_);
        kept.push_back(c);
    }
    // Child indices name the collider in contacts, so the list follows the compound.
    for (Collider* c : colliders_)
        if (std::find(kept.begin(), kept.end(), c) == kept.end()) kept.push_back(c);
    // Colliders without a shape stay on the list, behind the others, so Sync can still give them a
    // shape once their scale changes.
    colliders_ = kept;
    // Swept collision works only on a convex shape, so a lone collider at the body's origin is used as it is.
    btCollisionShape* shape = compound_;
    // length2 is a squared distance, so 1e-10 allows an offset of about 1e-5 units.
    if (compound->getNumChildShapes() == 1) {
        const btTransform& local = compound->getChildTransform(0);
        if (local.getOrigin().length2() < 1e-10f && local.getRotation().angle(btQuaternion::getIdentity()) < 1e-5f)
            shape = compound->getChildShape(0);
    }
    body_->setCollisionShape(shape);
    // Cached pairs hold collision algorithms chosen for the old shape. Dropping them makes Bullet
    // pick new ones for the shape just set.
    W().Native().getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body_->getBroadphaseHandle(),
                                                                                 W().dispatcher.get());
    ApplySettings();
}

// Pushes the fields to the Bullet body. It is taken out of the world and added again because
// Bullet chooses the filter group, dynamic or static, when a body is added.
void Rigidbody::ApplySettings() {
    if (!body_) return;
    auto& world = W().Native();
    world.removeRigidBody(body_);
    btVector3 inertia(0, 0, 0);
    // Bullet reads mass 0 as immovable, which is wanted for kinematic bodies alone. A dynamic body
    // with mass 0 is therefore raised to 1e-4.
    const float m = isKinematic ? 0 : std::max(mass, 1e-4f);
    if (m > 0) {
        // Without shapes there are no extents to derive inertia from, so the mass is used on the
        // three axes. Zero inertia would stop the body from turning at all.
        if (static_cast<btCompoundShape*>(compound_)->getNumChildShapes() > 0)
            body_->getCollisionShape()->calculateLocalInertia(m, inertia);
        else
            inertia = btVector3(1, 1, 1) * m;
    }
    body_->setMassProps(m, inertia);
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->setActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDamping(drag, angularDrag);
    // Gives 0 for a frozen axis and 1 for a free one; Bullet multiplies motion by these factors.
    auto bit = [this](Freeze3D f) { return (constraints & static_cast<int>(f)) ? 0.f : 1.f; };
    body_->setLinearFactor({bit(Freeze3D::PositionX), bit(Freeze3D::PositionY), bit(Freeze3D::PositionZ)});
    body_->setAngularFactor({bit(Freeze3D::RotationX), bit(Freeze3D::RotationY), bit(Freeze3D::RotationZ)});
    // Sweeping starts once a step moves the body further than the threshold. A box of size 2 has a
    // bounding radius of about 1.73, giving a threshold of 0.87 and a swept sphere of 0.69.
    if (continuous) {
        btVector3 centre;
        btScalar radius;
        body_->getCollisionShape()->getBoundingSphere(centre, radius);
        body_->setCcdMotionThreshold(radius * 0.5f);
        body_->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        // A threshold of 0 turns sweeping off in Bullet.
        body_->setCcdMotionThreshold(0);
    }
    world.addRigidBody(body_);
    // Must follow addRigidBody, which gives a dynamic body the world's gravity and would overwrite
    // a zero set earlier. It must also follow setMassProps, since Bullet stores gravity as a force
    // scaled by mass.
    body_->setGravity(useGravity ? B(W().gravity) : btVector3(0, 0, 0));
    // setMassProps changes the local inertia; this brings the world-space tensor in line with the
    // body's present rotation.
    body_->updateInertiaTensor();
}

vec3 Rigidbody::Velocity() const { return body_ ? V(body_->getLinearVelocity()) : vec3(0); }
// Does nothing before the body is built. Frozen axes are zeroed by the linear factor, and the body
// is woken, as a sleeping one would not move.
void Rigidbody::SetVelocity(vec3 v) {
    if (!body_) return;
    body_->setLinearVelocity(B(v) * body_->getLinearFactor());
    body_->activate(true);
}
vec3 Rigidbody::AngularVelocity() const { return body_ ? V(body_->getAngularVelocity()) : vec3(0); }
void Rigidbody::SetAngularVelocity(vec3 w) {
    if (!body_) return;
    const float len = glm::length(w);
    // Scales the vector down and keeps its axis: a limit of 7 turns (0, 14, 0) into (0, 7, 0). A
    // zero vector does not pass the test, so there is no division by zero.
    if (len > maxAngularVelocity) w *= maxAngularVelocity / len;
    body_->setAngularVelocity(B(w) * body_->getAngularFactor());
    body_->activate(true);
}
// Force and Acceleration add up in Bullet until the next step uses them, while Impulse and
// VelocityChange alter the velocity at once. Kinematic bodies and bodies not yet built ignore the
// call.
void Rigidbody::AddForce(vec3 f, ForceMode mode) {
    if (!body_ || isKinematic) return;
    body_->activate(true);
    switch (mode) {
    case ForceMode::Force:
        body_->applyCentralForce(B(f));
        break;
    case ForceMode::Acceleration:
        // Multiplying by mass cancels the division in Bullet: 3 on a body of mass 2 becomes a
        // force of 6 and so an acceleration of 3.
        body_->applyCentralForce(B(f * mass));
        break;
    case ForceMode::Impulse:
        body_->applyCentralImpulse(B(f));
        break;
    case ForceMode::VelocityChange:
        // setLinearVelocity does not apply the linear factor, unlike Bullet's force and impulse
        // calls, so frozen axes are masked here.
        body_->setLinearVelocity(body_->getLinearVelocity() + B(f) * body_->getLinearFactor());
        break;
    }
}
void Rigidbody::AddTorque(vec3 t, ForceMode mode) {
    if (!body_ || isKinematic) return;
    body_->activate(true);
    if (mode == ForceMode::Impulse)
        body_->applyTorqueImpulse(B(t));
    else
        body_->applyTorque(B(t));
}
void Rigidbody::SetConstraints(int bits) {
    constraints = bits;
    ApplySettings();
}
void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    // ApplySettings alone would not do: a mesh collider's shape depends on isKinematic.
    // RebuildShape calls ApplySettings at its end.
    if (body_) RebuildShape();
}
void Rigidbody::SetContinuous(bool on) {
    continuous = on;
    ApplySettings();
}
bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }
void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

// ---------------------------------------------------------------------------------------------------------------
// Colliders

void Collider::Describe(engine::Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}
void SphereCollider::Describe(engine::Type<SphereCollider>& type) { type.Field("radius", &SphereCollider::radius); }
void BoxCollider::Describe(engine::Type<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }
void MeshCollider::Describe(engine::Type<MeshCollider>& type) {
    type.Field("convex", &MeshCollider::convex)
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles);
}

void Collider::OnEnable() {
    // Given once and kept when the collider is disabled and enabled again; Gather passes it to the
    // pair tracker with the collider.
    if (id_ == 0) id_ = W().nextId++;
    W().Native();
    W().colliders.push_back(this);
    Attach();
}

void Collider::OnDisable() {
    Detach();
    std::erase(W().colliders, this);
}

// Joins the collider to a body or gives it an object of its own, and does nothing if it already
// has either. At most one of body_ and own_ is set.
void Collider::Attach() {
    if (body_ || own_) return;
    Rigidbody* rb = GetComponentInParent<Rigidbody>();
    // A collider enabled before its Rigidbody finds no body_ here and gets its own object for now;
    // Build moves it over later.
    if (rb && rb->body_ && !isTrigger) {
        body_ = rb;
        rb->colliders_.push_back(this);
        // Makes this collider's shape too, which is why the branch returns without calling
        // MakeShape.
        rb->RebuildShape();
        return;
    }
    const vec3 scale = transform().LossyScale();
    shape_ = MakeShape(scale, false);
    builtScale_ = scale;
    seenVersion_ = transform().ChangeVersion();
    if (!shape_) return;
    own_ = new btCollisionObject();
    own_->setCollisionShape(shape_);
    own_->setUserPointer(this);
    own_->setUserIndex(kColliderTag);
    own_->setWorldTransform(Pose(transform()) * btTransform(btQuaternion::getIdentity(), B(center * scale)));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // No contact response means that contacts are found and reported but push nothing.
    if (isTrigger) flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    own_->setCollisionFlags(flags);
    // Bullet skips pairs in which both objects are inactive. A trigger kept active goes on being
    // tested against bodies that have fallen asleep.
    if (isTrigger) own_->setActivationState(DISABLE_DEACTIVATION);
    // Pairs these objects with dynamic bodies, but not with each other or with kinematic bodies,
    // which Bullet puts in the static group as well.
    W().Native().addCollisionObject(own_, btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void Collider::Detach() {
    if (body_) {
        Rigidbody* rb = body_;
        // Leaving the list comes first, as RebuildShape makes shapes for those on it and would add
        // this one to the compound again.
        std::erase(rb->colliders_, this);
        body_ = nullptr;
        rb->RebuildShape(); // deletes nothing of ours: drop the shape after the compound lets go of it
    }
    if (own_) {
        W().Native().removeCollisionObject(own_);
        delete own_;
        own_ = nullptr;
    }
    delete shape_;
    shape_ = nullptr;
}

// Detaching and attaching again applies changed fields in full, including a change of isTrigger,
// which moves the collider between a body and an object of its own.
void Collider::Refresh() {
    if (!IsActiveAndEnabled()) return;
    Detach();
    Attach();
}

btCollisionShape* SphereCollider::MakeShape(vec3 scale, bool) const {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 with scale (1, -3, 2)
    // gives 1.5.
    const float r = std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return r > kMinExtent ? new btSphereShape(r) : nullptr;
}

btCollisionShape* BoxCollider::MakeShape(vec3 scale, bool) const {
    // Bullet boxes take half extents. Size (2, 1, 1) with scale (1, -2, 1) gives (1, 1, 0.5), and
    // one axis that is too thin leaves the collider without a shape.
    const vec3 half = glm::abs(size * scale) * 0.5f;
    if (std::min({half.x, half.y, half.z}) <= kMinExtent) return nullptr;
    return new btBoxShape(B(half));
}

btCollisionShape* MeshCollider::MakeShape(vec3 scale, bool forDynamicBody) const {
    if (vertices.size() < 4) return nullptr;
    // Bullet's triangle mesh shape is meant for objects that physics does not move, so a dynamic
    // body gets the hull even when `convex` is off.
    if (convex || forDynamicBody) {
        auto* hull = new btConvexHullShape();
        // Passing false puts off the bounds update, which is then done once after the loop.
        // Without that later call the hull would keep stale bounds.
        for (vec3 v : vertices)
            hull->addPoint(B(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    if (triangles.size() < 3) return nullptr;
    auto* mesh = new btTriangleMesh();
    // Stops at the last full triple: 7 indices give two triangles, and the seventh is ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        auto at = [&](std::size_t k) {
            const int index = triangles[k];
            // An index outside the vertex list yields the mesh origin in place of a read out of
            // bounds.
            return index >= 0 && static_cast<std::size_t>(index) < vertices.size() ? B(vertices[index] * scale)
                                                                                   : btVector3(0, 0, 0);
        };
        mesh->addTriangle(at(i), at(i + 1), at(i + 2));
    }
    // The shape keeps the mesh it was built from.
    struct Owning final : btBvhTriangleMeshShape {
        // Bullet's shape merely points at the mesh. Owning it here means that deleting shape_
        // frees both.
        std::unique_ptr<btTriangleMesh> data;
        explicit Owning(btTriangleMesh* m) : btBvhTriangleMeshShape(m, true), data(m) {}
    };
    return new Owning(mesh);
}

// ---------------------------------------------------------------------------------------------------------------
// The step

void Physics3DWorld::Sync() {
    // Copies transforms changed since the last exchange into Bullet, first for bodies, then for
    // colliders with their own objects.
    if (!world) return;
    // The version is compared before the scale, so unmoved colliders skip LossyScale. One rebuild
    // serves the whole body, however many of its colliders were rescaled.
    for (Rigidbody* rb : bodies) {
        const Transform& t = rb->transform();
        bool rescaled = false;
        for (Collider* c : rb->colliders_)
            rescaled |=
                c->transform().ChangeVersion() != c->seenVersion_ && c->transform().LossyScale() != c->builtScale_;
        if (rescaled) rb->RebuildShape();
        // Step notes the version after its own write, so a difference here means that something
        // else moved the transform.
        if (t.ChangeVersion() == rb->seenVersion_) continue;
        rb->seenVersion_ = t.ChangeVersion();
        rb->body_->setWorldTransform(Pose(t));
        // Bullet derives a kinematic body's velocity from the gap between its two poses. Setting
        // both makes this a jump without velocity.
        rb->body_->setInterpolationWorldTransform(Pose(t));
        rb->body_->activate(true);
        // Queries find candidates by their broadphase boxes, so a stale box would hide the body at
        // its new place until the next step.
        world->updateSingleAabb(rb->body_);
    }
    for (Collider* c : colliders) {
        if (!c->own_ || c->transform().ChangeVersion() == c->seenVersion_) continue;
        if (c->transform().LossyScale() != c->builtScale_) {
            // Refresh replaces own_ and notes the new version, but leaves the `colliders` list
            // alone, so the loop can go on.
            c->Refresh();
            continue;
        }
        c->seenVersion_ = c->transform().ChangeVersion();
        c->own_->setWorldTransform(Pose(c->transform()) *
                                   btTransform(btQuaternion::getIdentity(), B(c->center * c->builtScale_)));
        world->updateSingleAabb(c->own_);
    }
}

void Physics3DWorld::Step(float dt) {
    if (!world || dt <= 0) return;
    Sync();
    // Zero substeps tells Bullet to advance by exactly dt in one step, without its own time
    // accumulator.
    world->stepSimulation(dt, 0);
    for (Rigidbody* rb : bodies) {
        btRigidBody* b = rb->body_;
        // Kinematic bodies are led by their transforms, and sleeping ones have not moved, so
        // neither is written back.
        if (rb->isKinematic || !b->isActive()) continue;
        btVector3 w = b->getAngularVelocity();
        // The limit is applied again because contacts and torques in the step can spin the body
        // past what SetAngularVelocity allows.
        if (w.length() > rb->maxAngularVelocity) b->setAngularVelocity(w * (rb->maxAngularVelocity / w.length()));
        const btTransform& pose = b->getWorldTransform();
        rb->transform().SetPositionAndRotation(V(pose.getOrigin()), glm::normalize(V(pose.getRotation())));
        // Read after the write, or the next Sync would take the step's own result for an outside
        // move.
        rb->seenVersion_ = rb->transform().ChangeVersion();
        // Moving the body moved these colliders too. Triggers under it are not on the list, so the
        // next Sync sees their new version and moves their objects.
        for (Collider* c : rb->colliders_)
            c->seenVersion_ = c->transform().ChangeVersion();
    }
    // Contacts are gathered and callbacks run after the write-back loop, so listeners read the
    // poses this step produced.
    Gather();
    detail::DispatchEvents(tracker,
                           [](detail::PairEvent kind, const auto& p, bool sideA, Collider& self, Collider* other) {
                               if (!other) return;
                               self.listeners_.Refresh(self.object(), self.body_ ? &self.body_->object() : nullptr);
                               if (self.listeners_.list.empty()) return;
                               // Trigger listeners get just the other collider, so the contact
                               // data is not prepared for them.
                               if (p.trigger) {
                                   self.listeners_.Call(self.object(), [&](CollisionListener& l) {
                                       switch (kind) {
                                       case detail::PairEvent::Enter:
                                           l.OnTriggerEnter(*other);
                                           break;
                                       case detail::PairEvent::Stay:
                                           l.OnTriggerStay(*other);
                                           break;
                                       case detail::PairEvent::Exit:
                                           l.OnTriggerExit(*other);
                                           break;
                                       }
                                   });
                                   return;
                               }
                               Collision c;
                               c.collider = &self;
                               c.otherCollider = other;
                               c.rigidbody = self.body_;
                               c.otherRigidbody = other->body_;
                               // A copy, so that turning it round for side b leaves the tracker's
                               // data as it was for side a.
                               ContactData3D d = p.data;
                               if (!sideA) d.Swap();
                               c.relativeVelocity = d.relVel;
                               c.contactCount = d.count;
                               c.contacts = d.points;
                               self.listeners_.Call(self.object(), [&](CollisionListener& l) {
                                   switch (kind) {
                                   case detail::PairEvent::Enter:
                                       l.OnCollisionEnter(c);
                                       break;
                                   case detail::PairEvent::Stay:
                                       l.OnCollisionStay(c);
                                       break;
                                   case detail::PairEvent::Exit:
                                       l.OnCollisionExit(c);
                                       break;
                                   }
                               });
                           });
}

void Physics3DWorld::Gather() {
    tracker.Begin();
    const int n = dispatcher->getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* pm = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* oa = pm->getBody0();
        const btCollisionObject* ob = pm->getBody1();
        // Goes point by point because one manifold between two bodies can involve several of their
        // colliders, and each point names its own pair.
        for (int i = 0; i < pm->getNumContacts(); ++i) {
            const btManifoldPoint& pt = pm->getContactPoint(i);
            // Distance is negative when shapes overlap: -0.02 is kept, while a gap of 0.01 is
            // passed over.
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* a = ColliderAt(oa, pt.m_index0);
            Collider* b = ColliderAt(ob, pt.m_index1);
            if (!a || !b || a == b) continue;
            ContactData3D d;
            d.count = 1;
            // The normal on b points at a.
            d.points[0] = {V(pt.getPositionWorldOnB()), V(pt.m_normalWorldOnB), pt.getDistance()};
            auto velocity = [](const btCollisionObject* o) {
                // upcast gives null for plain collision objects, so static colliders and triggers
                // count as standing still.
                const btRigidBody* rb = btRigidBody::upcast(o);
                return rb ? V(rb->getLinearVelocity()) : vec3(0);
            };
            // If a moves at (3, 0, 0) and b rests, a is given (-3, 0, 0), and Swap makes it (3, 0,
            // 0) for b.
            d.relVel = velocity(ob) - velocity(oa);
            tracker.Add(a->id_, *a, b->id_, *b, a->isTrigger || b->isTrigger, d);
        }
    }
    // Appends one entry's points to another's until kMaxPoints is reached and drops the rest.
    // relVel needs no merging, since it comes from the two objects and not from the point.
    tracker.Finish([](ContactData3D& into, const ContactData3D& from) {
        for (int i = 0; i < from.count && into.count < Collision::kMaxPoints; ++i)
            into.points[into.count++] = from.points[i];
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Physics

vec3 Physics::Gravity() { return W().gravity; }
void Physics::SetGravity(vec3 g) {
    // Stored apart from the Bullet world, so it can be set before that exists; Native reads it
    // when building.
    W().gravity = g;
    for (Rigidbody* rb : W().bodies)
        if (rb->useGravity) rb->body_->setGravity(B(g)), rb->body_->activate(true);
    if (W().world) W().world->setGravity(B(g));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layer out of range ({}, {})", a, b);
        return;
    }
    // Run for both orders to keep the matrix symmetric. Ignoring 3 and 5 clears bit 5 in row 3 and
    // bit 3 in row 5.
    auto set = [&](int x, int y) { W().matrix[x] = ignore ? W().matrix[x] & ~(1u << y) : W().matrix[x] | (1u << y); };
    set(a, b);
    set(b, a);
}

void Physics::SyncTransforms() { W().Sync(); }
void Physics::Simulate(float dt) { W().Step(dt); }

// Collects colliders touching a temporary sphere, triggers included, each listed once. `out` is
// cleared even when the call returns early.
int Physics::OverlapSphere(vec3 centre, float radius, std::vector<Collider*>& out, std::uint32_t layerMask) {
    out.clear();
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!W().world || !(radius > 0)) return 0;
    SyncTransforms();
    btSphereShape sphere(radius);
    // Lives on the stack and is not added to the world. Its user pointer stays null, which is how
    // the callback tells it from real objects.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), B(centre)));
    struct Result final : btCollisionWorld::ContactResultCallback {
        std::vector<Collider*>* out;
        std::uint32_t mask;
        // Bullet calls this for contact points, so a collider can come up several times; the
        // search through `out` keeps it to one entry.
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            // The probe is one of the two; the other names the collider.
            const bool probeIsA = a->getCollisionObject()->getUserPointer() == nullptr;
            const btCollisionObjectWrapper* hit = probeIsA ? b : a;
            // A compound reports its child through the wrapper's own index.
            const int child = hit->m_index >= 0 ? hit->m_index : (probeIsA ? indexB : indexA);
            Collider* c = Physics3DWorld::ColliderAt(hit->getCollisionObject(), child);
            // The mask is checked against the collider's own layer, whereas the collision filter
            // uses the layer of the body's object.
            if (c && c->IsActiveAndEnabled() && (mask & (1u << (c->object().Layer() & 31))) &&
                std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return 0;
        }
    } result;
    result.out = &out;
    result.mask = layerMask;
    W().world->contactTest(&probe, result);
    return static_cast<int>(out.size());
}

// Needs otherCollider to be set, which Step ensures by skipping events that have no other
// collider. The result is that collider's object, which may be a child of the body's.
Object& Collision::gameObject() const { return otherCollider->object(); }

} // namespace engine
