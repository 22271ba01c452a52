/*
 * Runs 2D physics on one Box2D world that is created on first use and dropped once no body or
 * collider is registered. A step copies changed transforms into Box2D, applies requested moves and
 * freezes, runs the solver and writes the poses back. It then gathers the touching pairs, diffs
 * them with the last step's and sends the events, so listeners see transforms that are already
 * current. Casts and overlap queries sync transforms first, then filter what they meet by layer,
 * trigger setting and active state.
 */
#include "engine/physics/physics2d.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/pair_tracker.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world2d.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kSystemOrder = 100;
// Longest cast allowed, so an infinite distance still gives a finite end point; RayInput applies
// it.
constexpr float kFarDistance = 1e4f;
constexpr int kMaxSweepSamples = 32;

b2Vec2 B(vec2 v) { return {v.x, v.y}; }
vec2 V(b2Vec2 v) { return {v.x, v.y}; }

/// The turn about z of a 3D rotation: the angle of its x axis in the screen plane.
float ZAngle(quat q) {
    vec3 right = q * vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

// Fixtures must carry their Collider2D in the user data: the contact filter, Gather and the
// queries rely on it being non-null. The ground body has no fixtures, so it does not turn up here.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

/// Contact data from side a's view: normals point towards a; velocity is b's minus a's.
struct ContactData {
    vec2 relVel{0};
    int count = 0;
    std::array<ContactPoint2D, Collision2D::kMaxPoints> points{};
    // Turns the data to the other side's view. The tracker calls it when it reorders a pair by id,
    // Dispatch when it serves side b; a velocity of (3, 0) then reads (-3, 0).
    void Swap() {
        relVel = -relVel;
        for (int i = 0; i < count; ++i)
            points[i].normal = -points[i].normal;
    }
};

} // namespace

// The state shared by Physics2D and the detail functions, which also receives Box2D's contact,
// filter and destruction callbacks. The body, collider and joint lists hold non-owning pointers,
// so a component has to unregister before it is destroyed.
struct Physics2DWorld final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    vec2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    // Bit y of matrix[x] says whether layers x and y collide. IgnoreLayerCollision writes the bit
    // both ways round, so Allowed needs to read just one of them.
    std::array<std::uint32_t, 32> matrix{};
    std::vector<std::uint64_t> ignored; // sorted collider-id pairs
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> pendingJoints;
    // Starts at 1 because 0 marks a collider without an id. It keeps counting across world resets,
    // so ids held in the ignored list are not handed out again from the start.
    std::uint32_t nextId = 1;
    bool hooked = false;
    detail::PairTracker<Collider2D, ContactData> tracker;
    struct Begun {
        b2Contact* contact;
        vec2 relVel;
    };
    std::vector<Begun> begun;
    std::vector<b2Fixture*> found;

    Physics2DWorld() { matrix.fill(~0u); }

    static Physics2DWorld& Get() {
        static Physics2DWorld w;
        return w;
    }

    // Creates the world on demand. The reset check runs on every call, so a body or collider
    // should be registered before native bodies are made: with both lists empty, the next call
    // would destroy them and start over.
    b2World& Native() {
        MaybeReset(); // a fresh world for a fresh scene, so one seed gives one run
        if (!world) {
            world = std::make_unique<b2World>(B(gravity));
            world->SetContactListener(this);
            world->SetContactFilter(this);
            world->SetDestructionListener(this);
            b2BodyDef def;
            ground = world->CreateBody(&def);
            if (!hooked) {
                hooked = true;
                World::Main().AddHook(Phase::FixedStep, kSystemOrder,
                                      [] { Physics2D::Simulate(Clock::Main().FixedDeltaTime()); });
            }
        }
        return *world;
    }

    // Same layout as the tracker's key, which TouchingPair depends on: the smaller id goes in the
    // high half. Ids 7 and 3 give (3 << 32) | 7 in either order.
    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
        if (a > b) std::swap(a, b);
        return (std::uint64_t{a} << 32) | b;
    }

    // Reads the layer last stored by Sync, not the object's present one. The solver's filter,
    // TriggerPass and Collide2D share this rule, so swept triggers and native contacts follow the
    // same layers and ignored pairs.
    bool Allowed(const Collider2D& a, const Collider2D& b) const {
        if (!(matrix[a.seenLayer_ & 31] & (1u << (b.seenLayer_ & 31)))) return false;
        return ignored.empty() || !std::binary_search(ignored.begin(), ignored.end(), PairKey(a.id_, b.id_));
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Allowed(*ColliderOf(a), *ColliderOf(b)); }

    void BeginContact(b2Contact* contact) override {
        // Velocities here are those from before the solver, which is what an impact's strength is judged by.
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        b2Vec2 p = contact->GetManifold()->pointCount > 0 ? m.points[0] : a->GetWorldCenter();
        begun.push_back({contact, V(b->GetLinearVelocityFromWorldPoint(p) - a->GetLinearVelocityFromWorldPoint(p))});
    }

    void SayGoodbye(b2Joint* joint) override {
        // Box2D destroys a body's joints along with the body. Clearing joint_ keeps the component
        // from using a native joint that no longer exists.
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}

    void Sync();
    void Step(float dt);
    void Gather();
    void TriggerPass();
    void Dispatch();
    // Drops the world when nothing is registered. Gravity, the layer matrix and ignored pairs
    // stay, as they are settings and not scene state. The tracker is emptied too, so the old pairs
    // cause no exit events in the next world.
    void MaybeReset() {
        if (world && bodies.empty() && colliders.empty()) {
            world.reset();
            ground = nullptr;
            tracker.Reset();
            pendingJoints.clear();
        }
    }
};

namespace {
Physics2DWorld& W() { return Physics2DWorld::Get(); }

// Box2D does not wake the neighbours of a body placed with SetTransform; a box asleep on a
// platform that was moved away would hang in the air.
void WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
}

// Bit n of the mask stands for layer n, so mask 5 (binary 101) accepts layers 0 and 2.
bool Passes(const Collider2D& c, std::uint32_t mask, bool triggers) {
    return (mask & (1u << (c.object().Layer() & 31))) && (triggers || !c.IsTrigger()) && c.IsActiveAndEnabled();
}

// Calls f for fixtures whose broad-phase box overlaps lo to hi, until f returns false. Those boxes
// are enlarged, and a fixture with several children can come up more than once, so a caller has to
// test the real shapes and expect repeats.
template <class F> void QueryBox(b2Vec2 lo, b2Vec2 hi, F&& f) {
    struct Cb final : b2QueryCallback {
        F* fn;
        bool ReportFixture(b2Fixture* fixture) override { return (*fn)(fixture); }
    } cb;
    cb.fn = &f;
    b2AABB box;
    box.lowerBound = lo;
    box.upperBound = hi;
    W().Native().QueryAABB(&cb, box);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The step

void Physics2DWorld::Sync() {
    // Pushes transform and layer changes into Box2D. An object whose version and layer are
    // unchanged is passed over, which keeps the call before a query cheap.
    if (!world) return;
    for (Rigidbody2D* rb : bodies) {
        if (!rb->body_) continue;
        const Transform& t = rb->transform();
        if (t.ChangeVersion() == rb->seenVersion_) continue;
        rb->seenVersion_ = t.ChangeVersion();
        vec3 p = t.Position();
        float angle = ZAngle(t.Rotation());
        b2Body* b = rb->body_;
        if (b->GetPosition() == B(vec2(p)) && b->GetAngle() == angle) continue;
        b->SetTransform(B(vec2(p)), angle);
        // Both poses take the new value, so interpolation jumps with a teleport instead of sliding
        // across the gap.
        rb->prevPos_ = rb->curPos_ = vec2(p);
        rb->prevAngle_ = rb->curAngle_ = angle;
        rb->depth_ = p.z;
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
        WakeTouching(b);
    }
    for (Collider2D* c : colliders) {
        const Transform& t = c->transform();
        // The new layer must be stored before the native step, because Allowed reads seenLayer_
        // when Box2D asks the filter again for the refiltered fixtures. A stored -1 differs from a
        // real layer and so forces this branch.
        if (c->object().Layer() != c->seenLayer_) {
            c->seenLayer_ = c->object().Layer();
            for (b2Fixture* f : c->fixtures_)
                f->Refilter();
        }
        if (t.ChangeVersion() == c->seenVersion_) continue;
        c->seenVersion_ = t.ChangeVersion();
        if (c->static_) {
            vec3 p = t.Position();
            float angle = ZAngle(t.Rotation());
            if (c->static_->GetPosition() != B(vec2(p)) || c->static_->GetAngle() != angle) {
                c->static_->SetTransform(B(vec2(p)), angle);
                WakeTouching(c->static_);
            }
        }
        c->RefreshPose();
    }
    // Pending joints are tried now that the bodies are in place. One that got its native joint, or
    // is switched off, leaves the list; i stays put after an erase, so the joint that slid into
    // its slot is not skipped.
    for (std::size_t i = 0; i < pendingJoints.size();) {
        Joint2D* j = pendingJoints[i];
        j->Rebuild();
        if (j->joint_ || !j->IsActiveAndEnabled())
            pendingJoints.erase(pendingJoints.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void Physics2DWorld::Step(float dt) {
    MaybeReset();
    if (!world || dt <= 0) return;
    Sync();
    const float inv = 1.0f / dt;
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->body_;
        if (!b) continue;
        // The last result becomes the start of this step's interpolation. Sleeping bodies do this
        // too, so one that has stopped ends up with two equal poses and draws at rest.
        rb->prevPos_ = rb->curPos_;
        rb->prevAngle_ = rb->curAngle_;
        // A requested move becomes the velocity that gets there in one step, so the body pushes
        // what is in its way. From x = 2 to x = 2.5 with dt = 0.02 that is 0.5 * 50 = 25. The real
        // velocity is held and given back after the step.
        if (rb->hasMove_) {
            rb->heldVelocity_ = V(b->GetLinearVelocity());
            b->SetLinearVelocity(B((rb->moveTarget_ - V(b->GetPosition())) * inv));
            b->SetAwake(true);
        }
        if (rb->hasTurn_) {
            rb->heldSpin_ = b->GetAngularVelocity();
            b->SetAngularVelocity((rb->turnTarget_ - b->GetAngle()) * inv);
            b->SetAwake(true);
        }
        // Box2D can fix rotation but not a single axis, so the speed is zeroed before the step and
        // the position put back afterwards. This comes after the move code, so a frozen axis also
        // cancels a requested move along it.
        if (rb->constraints & (static_cast<int>(Freeze2D::PositionX) | static_cast<int>(Freeze2D::PositionY))) {
            rb->frozenPos_ = V(b->GetPosition());
            b2Vec2 v = b->GetLinearVelocity();
            if (rb->constraints & static_cast<int>(Freeze2D::PositionX)) v.x = 0;
            if (rb->constraints & static_cast<int>(Freeze2D::PositionY)) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }
    // An entry left from an earlier step could hold the address of a contact that has since been
    // freed and reused, and Gather would match it by mistake.
    begun.clear();
    world->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->body_;
        if (!b) continue;
        const bool moved = rb->hasMove_ || rb->hasTurn_;
        if (rb->hasMove_ || rb->hasTurn_) {
            // Lands exactly on the target, whatever collisions or the solver's limits did on the
            // way, then gives back the held velocity so the move leaves no extra speed.
            b->SetTransform(rb->hasMove_ ? B(rb->moveTarget_) : b->GetPosition(),
                            rb->hasTurn_ ? rb->turnTarget_ : b->GetAngle());
            if (rb->hasMove_) b->SetLinearVelocity(B(rb->heldVelocity_));
            if (rb->hasTurn_) b->SetAngularVelocity(rb->heldSpin_);
            rb->hasMove_ = rb->hasTurn_ = false;
        }
        const int fx = rb->constraints & static_cast<int>(Freeze2D::PositionX);
        const int fy = rb->constraints & static_cast<int>(Freeze2D::PositionY);
        if (fx || fy) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (fx) p.x = rb->frozenPos_.x, v.x = 0;
            if (fy) p.y = rb->frozenPos_.y, v.y = 0;
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        // The solver does not move a static or sleeping body, so its transform is left alone. A
        // requested move is written back regardless, since the body was just placed by hand and
        // may be asleep.
        if (!moved && (!b->IsAwake() || b->GetType() == b2_staticBody)) continue;
        vec2 p = V(b->GetPosition());
        float angle = b->GetAngle();
        Transform& t = rb->transform();
        if (p != rb->curPos_ || angle != rb->curAngle_) {
            // Applies the change of angle and not the angle itself, so a tilt about x or y
            // survives. From 0.5 to 0.7 radians the rotation gets a further 0.2 about z.
            quat turn = glm::angleAxis(angle - rb->curAngle_, vec3(0, 0, 1));
            t.SetPositionAndRotation(vec3(p, rb->depth_), glm::normalize(turn * t.Rotation()));
            rb->curPos_ = p;
            rb->curAngle_ = angle;
        }
        // Marks this write as already seen; otherwise the next Sync would take the solver's result
        // for a move by the game and refresh the colliders' poses for nothing.
        rb->seenVersion_ = t.ChangeVersion();
        for (Collider2D* c : rb->colliders_)
            c->seenVersion_ = c->transform().ChangeVersion();
    }
    // Listeners run last, when no loop over bodies, colliders or contacts is under way, because a
    // callback may add or remove them.
    Gather();
    Dispatch();
}

void Physics2DWorld::Gather() {
    // Collects touching pairs from Box2D's contact list and from TriggerPass. A pair found by
    // both, or through several fixtures, becomes one entry in Finish.
    tracker.Begin();
    for (b2Contact* c = world->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        ContactData d;
        if (!trigger) {
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            d.count = std::min(c->GetManifold()->pointCount, Collision2D::kMaxPoints);
            // Box2D's normal points from a to b, so it is negated to point towards a.
            for (int i = 0; i < d.count; ++i)
                d.points[i] = {V(m.points[i]), -V(m.normal), m.separations[i]};
            // A contact that began in this step keeps the impact velocity recorded at its start,
            // which the solver may have changed since. One that was already touching uses the
            // present velocities.
            auto it = std::find_if(begun.begin(), begun.end(), [c](const Begun& x) { return x.contact == c; });
            if (it != begun.end()) {
                d.relVel = it->relVel;
            } else {
                b2Vec2 p = d.count > 0 ? m.points[0] : fa->GetBody()->GetWorldCenter();
                d.relVel = V(fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                             fa->GetBody()->GetLinearVelocityFromWorldPoint(p));
            }
        }
        tracker.Add(a->id_, *a, b->id_, *b, trigger, d);
    }
    TriggerPass();
    // Both entries are already turned to the same side, so points are appended as they are until
    // kMaxPoints is reached. The relative velocity stays that of the entry merged into.
    tracker.Finish([](ContactData& into, const ContactData& from) {
        for (int i = 0; i < from.count && into.count < Collision2D::kMaxPoints; ++i)
            into.points[into.count++] = from.points[i];
    });
}

/// Box2D pairs nothing without a dynamic body, and a fast sensor can pass through a thin collider between two
/// steps; triggers moved by transform or moving fast are tested here, along their path.
void Physics2DWorld::TriggerPass() {
    for (Collider2D* c : colliders) {
        if (!c->isTrigger || c->fixtures_.empty()) continue;
        b2Body* nb = c->NativeBody();
        // A switched-off body has left the broad phase: it has no box to sweep, touches nothing, and starts its
        // sweeps afresh once it is back.
        if (!nb->IsEnabled()) {
            c->swept_ = false;
            continue;
        }
        const b2Transform now = nb->GetTransform();
        // The last pose is read before it is overwritten, and overwritten before the early exits
        // below, so the next sweep starts from here even when this one is skipped.
        const vec2 last = c->lastPos_;
        const float lastAngle = c->lastAngle_;
        c->lastPos_ = V(now.p);
        c->lastAngle_ = now.q.GetAngle();
        if (!c->swept_) {
            c->swept_ = true;
            continue;
        }
        const bool dynamic = nb->GetType() == b2_dynamicBody && nb->IsEnabled();
        b2AABB box = c->fixtures_[0]->GetAABB(0);
        for (b2Fixture* f : c->fixtures_)
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                box.Combine(f->GetAABB(i));
        const vec2 extent = V(box.upperBound - box.lowerBound);
        // Half the thinner side is how far a trigger may go before it counts as fast: a 2 by 1 box
        // has a reach of 0.5. The floor of b2_linearSlop keeps the division below away from zero.
        const float reach = std::max(0.5f * std::min(extent.x, extent.y), b2_linearSlop);
        const vec2 travel = V(now.p) - last;
        const float distance = glm::length(travel);
        const bool fast = distance > reach;
        if (dynamic && !fast) continue;
        // Three units at a reach of 0.5 give 6 samples, so neighbouring poses are at most one
        // reach apart until the cap is hit. A slow trigger gets 0, which means a single test at
        // its present pose.
        const int samples = fast ? std::min(kMaxSweepSamples, static_cast<int>(std::ceil(distance / reach))) : 0;
        // Stretches the box back over the path just travelled. Moving +3 in x lowers the lower
        // bound by 3; moving -3 raises the upper bound by 3.
        b2AABB swept = box;
        swept.lowerBound -= b2Vec2(std::max(travel.x, 0.f), std::max(travel.y, 0.f));
        swept.upperBound -= b2Vec2(std::min(travel.x, 0.f), std::min(travel.y, 0.f));
        found.clear();
        QueryBox(swept.lowerBound, swept.upperBound, [this](b2Fixture* f) {
            found.push_back(f);
            return true;
        });
        for (b2Fixture* f : found) {
            Collider2D* o = ColliderOf(f);
            if (o == c || f->GetBody() == nb) continue;
            const bool otherDynamic = f->GetBody()->GetType() == b2_dynamicBody && f->GetBody()->IsEnabled();
            if (!fast && otherDynamic) continue; // the solver reports it
            // A box query does not go through Box2D's contact filter, so the layer and ignore
            // rules are applied by hand.
            if (!Allowed(*c, *o) || !f->GetBody()->IsEnabled()) continue;
            bool hit = false;
            for (int s = 0; s <= samples && !hit; ++s) {
                b2Transform xf = now;
                if (samples > 0) {
                    if (s == 0) continue; // where it stood last step was tested then
                    // With 6 samples, s = 3 gives k = 0.5, the pose halfway, and s = 6 the present
                    // one. The other body is tested where it is now.
                    float k = static_cast<float>(s) / static_cast<float>(samples);
                    xf.Set(B(last + travel * k), lastAngle + (now.q.GetAngle() - lastAngle) * k);
                }
                for (b2Fixture* mine : c->fixtures_)
                    for (int i = 0; i < mine->GetShape()->GetChildCount() && !hit; ++i)
                        for (int k = 0; k < f->GetShape()->GetChildCount() && !hit; ++k)
                            hit =
                                b2TestOverlap(mine->GetShape(), i, f->GetShape(), k, xf, f->GetBody()->GetTransform());
            }
            if (hit) tracker.Add(c->id_, *c, o->id_, *o, true, ContactData{});
        }
    }
}

void Physics2DWorld::Dispatch() {
    // Builds the collision as one side sees it, with the receiver as collider. The stored data is
    // side a's, so b gets a swapped copy and the pair stays untouched. For an exit, the points are
    // those of the last step in which the pair touched.
    auto view = [](const detail::PairTracker<Collider2D, ContactData>::Pair& p, bool sideA) {
        Collision2D c;
        c.collider = sideA ? p.a.Get() : p.b.Get();
        c.otherCollider = sideA ? p.b.Get() : p.a.Get();
        c.rigidbody = c.collider ? c.collider->AttachedRigidbody() : nullptr;
        c.otherRigidbody = c.otherCollider ? c.otherCollider->AttachedRigidbody() : nullptr;
        ContactData d = p.data;
        if (!sideA) d.Swap();
        c.relativeVelocity = d.relVel;
        c.contactCount = d.count;
        c.contacts = d.points;
        return c;
    };
    detail::DispatchEvents(tracker,
                           [&](detail::PairEvent kind, const auto& p, bool sideA, Collider2D& self, Collider2D* other) {
                               // Refreshed just before use, since an earlier callback may have
                               // added or removed components.
                               self.listeners_.Refresh(self.object(), self.body_ ? &self.body_->object() : nullptr);
                               // An exit whose other collider is gone is dropped here, because the
                               // trigger callbacks take a reference and a collision's gameObject
                               // needs otherCollider.
                               if (self.listeners_.list.empty() || !other) return;
                               if (p.trigger) {
                                   self.listeners_.Call(self.object(), [&](CollisionListener2D& l) {
                                       switch (kind) {
                                       case detail::PairEvent::Enter:
                                           l.OnTriggerEnter2D(*other);
                                           break;
                                       case detail::PairEvent::Stay:
                                           l.OnTriggerStay2D(*other);
                                           break;
                                       case detail::PairEvent::Exit:
                                           l.OnTriggerExit2D(*other);
                                           break;
                                       }
                                   });
                                   return;
                               }
                               const Collision2D c = view(p, sideA);
                               self.listeners_.Call(self.object(), [&](CollisionListener2D& l) {
                                   switch (kind) {
                                   case detail::PairEvent::Enter:
                                       l.OnCollisionEnter2D(c);
                                       break;
                                   case detail::PairEvent::Stay:
                                       l.OnCollisionStay2D(c);
                                       break;
                                   case detail::PairEvent::Exit:
                                       l.OnCollisionExit2D(c);
                                       break;
                                   }
                               });
                           });
}

// ---------------------------------------------------------------------------------------------------------------
// What the components reach

namespace detail {
b2World& World2D() { return W().Native(); }
bool World2DExists() { return W().world != nullptr; }
// The comma runs Native first, so the world and its ground body exist before the pointer is read.
b2Body* Ground2D() { return W().Native(), W().ground; }
std::uint32_t NewColliderId() { return W().nextId++; }
// Registering twice leaves one entry, so a step does not handle the same component twice.
template <class T> void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
void RegisterBody(Rigidbody2D& b) { AddOnce(W().bodies, &b); }
void UnregisterBody(Rigidbody2D& b) { std::erase(W().bodies, &b); }
void RegisterCollider(Collider2D& c) { AddOnce(W().colliders, &c); }
void UnregisterCollider(Collider2D& c) { std::erase(W().colliders, &c); }
void AddPendingJoint(Joint2D& j) { AddOnce(W().pendingJoints, &j); }
void RemovePendingJoint(Joint2D& j) { std::erase(W().pendingJoints, &j); }
bool Collide2D(const Collider2D& a, const Collider2D& b) { return W().Allowed(a, b); }
// Answers from the last finished step, trigger pairs included, so colliders moved since then still
// count as they did. Argument order does not matter.
bool TouchingPair(const Collider2D& a, const Collider2D& b) {
    const auto& t = W().tracker.Touching();
    const std::uint64_t key = Physics2DWorld::PairKey(a.id_, b.id_);
    return std::any_of(t.begin(), t.end(), [key](const auto& p) { return p.key == key; });
}
} // namespace detail

// ---------------------------------------------------------------------------------------------------------------
// Physics2D

ENGINE_TYPE(LayerPair2D)
ENGINE_TYPE(PhysicsSettings2D)

void LayerPair2D::Describe(engine::Type<LayerPair2D>& type) {
    type.Field("a", &LayerPair2D::a).Field("b", &LayerPair2D::b);
}
void PhysicsSettings2D::Describe(engine::Type<PhysicsSettings2D>& type) {
    type.Field("gravity", &PhysicsSettings2D::gravity)
        .Field("queriesHitTriggers", &PhysicsSettings2D::queriesHitTriggers)
        .Field("ignoredLayers", &PhysicsSettings2D::ignoredLayers);
}

void Physics2D::Apply(const PhysicsSettings2D& s) {
    SetGravity(s.gravity);
    SetQueriesHitTriggers(s.queriesHitTriggers);
    W().matrix.fill(~0u);
    for (const LayerPair2D& pair : s.ignoredLayers) {
        int a = Layers::Parse(pair.a), b = Layers::Parse(pair.b);
        if (a < 0 || b < 0) {
            Log::Error("physics settings: unknown layer in pair '{}' / '{}'", pair.a, pair.b);
            continue;
        }
        IgnoreLayerCollision(a, b, true);
    }
}

vec2 Physics2D::Gravity() { return W().gravity; }
// Stored as well, so that a world created later starts with it. Box2D leaves sleeping bodies out
// of the solver, so they are woken to feel the change.
void Physics2D::SetGravity(vec2 g) {
    W().gravity = g;
    if (W().world) {
        W().world->SetGravity(B(g));
        for (b2Body* b = W().world->GetBodyList(); b; b = b->GetNext())
            b->SetAwake(true);
    }
}
bool Physics2D::QueriesHitTriggers() { return W().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { W().queriesHitTriggers = hit; }

// Ignoring layers 2 and 5 clears bit 5 of matrix[2] and bit 2 of matrix[5]. Layers outside 0 to 31
// are refused, as they would index past the table.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layer out of range ({}, {})", a, b);
        return;
    }
    auto set = [&](int x, int y) {
        if (ignore)
            W().matrix[x] &= ~(1u << y);
        else
            W().matrix[x] |= 1u << y;
    };
    set(a, b);
    set(b, a);
    for (Collider2D* c : W().colliders)
        if (c->object().Layer() == a || c->object().Layer() == b) c->seenLayer_ = -1; // refiltered at the next sync
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !(W().matrix[a & 31] & (1u << (b & 31))); }

// Pairs are stored by id, so a collider without one gets it now; otherwise different pairs would
// share the same key.
void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    for (Collider2D* c : {&a, &b})
        if (c->id_ == 0) c->id_ = W().nextId++;
    auto& list = W().ignored;
    const std::uint64_t key = Physics2DWorld::PairKey(a.id_, b.id_);
    // The search gives both the match and the place to insert, which keeps the list sorted for the
    // binary searches. Ignoring a pair twice, or restoring one that is not listed, changes
    // nothing.
    auto it = std::lower_bound(list.begin(), list.end(), key);
    const bool present = it != list.end() && *it == key;
    if (ignore && !present) list.insert(it, key);
    if (!ignore && present) list.erase(it);
    a.seenLayer_ = -1; // refilter at the next sync, as for a layer change
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return std::binary_search(W().ignored.begin(), W().ignored.end(), Physics2DWorld::PairKey(a.id_, b.id_));
}

void Physics2D::SyncTransforms() { W().Sync(); }
void Physics2D::Simulate(float dt) { W().Step(dt); }
int Physics2D::BodyCount() { return W().world ? W().world->GetBodyCount() - 1 : 0; }

namespace {
// Box2D reports fixtures in no set order and reads the returned number: -1 ignores the fixture, 1
// goes on with the ray as it is, and a fraction cuts the ray there. When all is true, out must be
// set.
struct RayCollector final : b2RayCastCallback {
    std::uint32_t mask;
    bool triggers;
    bool all;
    std::vector<RaycastHit2D>* out;
    RaycastHit2D best;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!Passes(*c, mask, triggers)) return -1;
        RaycastHit2D hit{c, c->AttachedRigidbody(), V(point), V(normal), 0, fraction};
        if (all) {
            out->push_back(hit);
            return 1;
        }
        // The ray is cut at this hit, so a later report cannot be farther and the last one stored
        // is the nearest.
        best = hit;
        return fraction;
    }
};

// Normalizes and limits in place, or rejects the ray. Direction (3, 4) with distance 20000 becomes
// (0.6, 0.8) and 10000. The negated comparisons also turn NaN away.
bool RayInput(vec2& direction, float& distance) {
    const float len = glm::length(direction);
    if (!(len > 1e-6f) || !(distance > 0) || !std::isfinite(len)) return false;
    direction /= len;
    distance = std::min(distance, kFarDistance);
    return true;
}
} // namespace

RaycastHit2D Physics2D::Raycast(vec2 origin, vec2 direction, float distance, std::uint32_t layerMask) {
    if (!W().world || !RayInput(direction, distance)) return {};
    SyncTransforms();
    RayCollector cb;
    cb.mask = layerMask;
    cb.triggers = W().queriesHitTriggers;
    cb.all = false;
    W().world->RayCast(&cb, B(origin), B(origin + direction * distance));
    // The distance is already limited here, so a fraction of 0.25 on a ray of 40 means 10 units.
    if (cb.best) cb.best.distance = cb.best.fraction * distance;
    return cb.best;
}

int Physics2D::RaycastAll(vec2 origin, vec2 direction, std::vector<RaycastHit2D>& out, float distance,
                          std::uint32_t layerMask) {
    out.clear();
    if (!W().world || !RayInput(direction, distance)) return 0;
    SyncTransforms();
    RayCollector cb;
    cb.mask = layerMask;
    cb.triggers = W().queriesHitTriggers;
    cb.all = true;
    cb.out = &out;
    W().world->RayCast(&cb, B(origin), B(origin + direction * distance));
    // Nearest first, which lets the pass below keep a collider's first hit and drop the rest.
    // Equal fractions are ordered by pointer.
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.collider < b.collider);
    });
    // One hit per collider, its nearest.
    std::vector<Collider2D*> seen;
    std::erase_if(out, [&](const RaycastHit2D& h) {
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) return true;
        seen.push_back(h.collider);
        return false;
    });
    for (auto& h : out)
        h.distance = h.fraction * distance;
    return static_cast<int>(out.size());
}

namespace {
// Sweeps the box and hands each collider it meets to `hit` with its nearest point along the way.
template <class OnHit> void SweepBox(vec2 origin, vec2 size, float angle, vec2 direction, float distance,
                                     std::uint32_t layerMask, OnHit&& hit) {
    size = glm::abs(size);
    if (!W().world || !(size.x > b2_linearSlop && size.y > b2_linearSlop) || !RayInput(direction, distance)) return;
    Physics2D::SyncTransforms();
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    b2Transform xf(B(origin), b2Rot(angle * kDegToRad));
    const vec2 travel = direction * distance;
    b2AABB start;
    box.ComputeAABB(&start, xf, 0);
    // Covers the box at both ends of its path. With x from -1 to 1 and a travel of -5, the search
    // runs from -6 to 1.
    b2Vec2 lo = b2Min(start.lowerBound, start.lowerBound + B(travel));
    b2Vec2 hi = b2Max(start.upperBound, start.upperBound + B(travel));
    const bool triggers = W().queriesHitTriggers;
    QueryBox(lo, hi, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!Passes(*c, layerMask, triggers)) return true;
        RaycastHit2D nearest;
        // Above the 0 to 1 range of a cast's lambda, so the first child hit is taken and later
        // ones must be nearer.
        nearest.fraction = 2;
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), i);
            in.proxyB.Set(&box, 0);
            in.transformA = f->GetBody()->GetTransform();
            in.transformB = xf;
            in.translationB = B(travel);
            b2ShapeCastOutput outp;
            if (b2ShapeCast(&outp, &in) && outp.lambda < nearest.fraction)
                nearest = {c,          c->AttachedRigidbody(), V(outp.point), V(outp.normal), outp.lambda * distance,
                           outp.lambda};
        }
        if (nearest.collider) hit(nearest);
        return true;
    });
}
} // namespace

RaycastHit2D Physics2D::BoxCast(vec2 origin, vec2 size, float angle, vec2 direction, float distance,
                                std::uint32_t layerMask) {
    RaycastHit2D best;
    // Hits arrive in broad-phase order and not by distance, so the smallest fraction has to be
    // kept.
    SweepBox(origin, size, angle, direction, distance, layerMask, [&](const RaycastHit2D& h) {
        if (!best.collider || h.fraction < best.fraction) best = h;
    });
    return best;
}

int Physics2D::BoxCastAll(vec2 origin, vec2 size, float angle, vec2 direction, std::vector<RaycastHit2D>& out,
                          float distance, std::uint32_t layerMask) {
    out.clear();
    SweepBox(origin, size, angle, direction, distance, layerMask, [&](const RaycastHit2D& h) { out.push_back(h); });
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.collider < b.collider);
    });
    return static_cast<int>(out.size());
}

int Physics2D::OverlapCircleAll(vec2 point, float radius, std::vector<Collider2D*>& out, std::uint32_t layerMask) {
    out.clear();
    if (!W().world || !(radius > 0)) return 0;
    SyncTransforms();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(B(point), b2Rot(0));
    const bool triggers = W().queriesHitTriggers;
    // The query takes the square around the circle, so a shape near a corner can come up without
    // touching; b2TestOverlap settles it. A collider already in out is passed over, so several
    // fixtures still list it once.
    QueryBox(B(point - vec2(radius)), B(point + vec2(radius)), [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!Passes(*c, layerMask, triggers) || std::find(out.begin(), out.end(), c) != out.end()) return true;
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
        return true;
    });
    return static_cast<int>(out.size());
}

Collider2D* Physics2D::OverlapCircle(vec2 point, float radius, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleAll(point, radius, out, layerMask);
    // The first collider met, which need not be the one nearest the centre.
    return out.empty() ? nullptr : out.front();
}

Collider2D* Physics2D::OverlapPoint(vec2 point, std::uint32_t layerMask) {
    if (!W().world) return nullptr;
    SyncTransforms();
    Collider2D* hit = nullptr;
    const bool triggers = W().queriesHitTriggers;
    // TestPoint does the exact check, and returning false ends the search, so of several colliders
    // over the point the one Box2D reports first wins. Edge and chain shapes have no inside and
    // are not found.
    QueryBox(B(point), B(point), [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (Passes(*c, layerMask, triggers) && f->TestPoint(B(point))) {
            hit = c;
            return false;
        }
        return true;
    });
    return hit;
}

RaycastHit2D Physics2D::GetRayIntersection(vec3 origin, vec3 direction, float distance, std::uint32_t layerMask) {
    const float len = glm::length(direction);
    if (!W().world || !(len > 1e-6f) || !(distance > 0)) return {};
    direction /= len;
    SyncTransforms();
    RaycastHit2D best;
    // Doubles as the search limit: it starts at the full distance and shrinks with each hit, so
    // farther planes are skipped. A miss is therefore told by the collider and not by the
    // distance.
    best.distance = distance;
    for (Collider2D* c : W().colliders) {
        if (!Passes(*c, layerMask, W().queriesHitTriggers) || c->fixtures_.empty()) continue;
        const float z = c->transform().Position().z;
        if (std::abs(direction.z) < 1e-6f) continue;
        // Each collider counts as flat at its transform's z. From z = 10 with direction z = -1, a
        // plane at z = 4 gives -6 / -1 = 6; a negative t lies behind the origin.
        const float t = (z - origin.z) / direction.z;
        if (t < 0 || t > best.distance) continue;
        const vec2 p = vec2(origin + direction * t);
        for (b2Fixture* f : c->fixtures_)
            if (f->TestPoint(B(p))) {
                best = {c, c->AttachedRigidbody(), p, vec2(0), t, t / distance};
                break;
            }
    }
    return best.collider ? best : RaycastHit2D{};
}

mat4 Physics2D::DrawMatrix(const Transform& transform) {
    // The nearest object up the chain with a native body decides. If that body does not
    // interpolate, the plain matrix is used and bodies further up are not considered.
    for (const Transform* t = &transform; t; t = t->Parent()) {
        auto* rb = t->object().GetComponent<Rigidbody2D>();
        if (!rb || !rb->Native()) continue;
        if (rb->interpolation != Interpolation2D::Interpolate) break;
        const vec2 p = rb->InterpolatedPosition();
        const float turn = rb->InterpolatedRotation() * kDegToRad - rb->curAngle_;
        // Read from right to left: bring the body's stepped position to the origin, turn by the
        // difference, move to the drawn position. With the body at x = 10, drawn at 9.5 and no
        // turn, a child at 11 is drawn at 10.5.
        mat4 correction = glm::translate(mat4(1), vec3(p, 0)) * glm::mat4_cast(glm::angleAxis(turn, vec3(0, 0, 1))) *
                          glm::translate(mat4(1), vec3(-rb->curPos_, 0));
        return correction * transform.LocalToWorld();
    }
    return transform.LocalToWorld();
}

bool ContactFilter2D::AcceptsNormal(vec2 normal) const {
    if (!useNormalAngle) return true;
    const float angle = WrapAngle(std::atan2(normal.y, normal.x) * kRadToDeg);
    if (minNormalAngle <= maxNormalAngle) return angle >= minNormalAngle && angle <= maxNormalAngle;
    // With min above max the range runs through the wrap point, so meeting one bound is enough. A
    // normal of (0, 1) is at 90 degrees: 45 to 135 accepts it, 135 to 45 does not.
    return angle >= minNormalAngle || angle <= maxNormalAngle;
}

// Needs otherCollider to be set; Dispatch drops events whose other collider is gone before it
// builds a collision.
Object& Collision2D::gameObject() const { return otherCollider->object(); }

} // namespace engine
