/*
 * Moves a body from one gate to another in two tweens. The entry gate pulls it to its centre while
 * shrinking it, then hands the collider and the first size to the exit gate, which places the
 * body, sets its speed and grows it back. The element's scaling flag stays up for the whole trip
 * and keeps gates from taking it again. Each gate asks the controller for its partner once, at its
 * start.
 */
#include "game/elements/teleports/teleport.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/body_lookup.h"
#include "game/elements/hazards.h"
#include "game/state/observer.h"

namespace game {

void Teleport::Describe(engine::Type<Teleport>& type) {
    type.Field("canSuckObject", &Teleport::canSuckObject)
        .Field("duration", &Teleport::duration)
        .Field("centerPoint", &Teleport::centerPoint);
}
ENGINE_TYPE(Teleport, engine::Component)

void TeleportController::Describe(engine::Type<TeleportController>&) {}
ENGINE_TYPE(TeleportController, engine::Component)

namespace {
ITeleport* Teleportable(engine::Collider2D& c) { return OnBodyOrSelf<ITeleport>(c); }
/// The object that moves: the body's, when the collider hangs under one.
engine::Object& Carried(engine::Collider2D& c) {
    engine::Rigidbody2D* body = c.AttachedRigidbody();
    return body ? body->object() : c.object();
}
} // namespace

void TeleportController::ListGates() {
    _listTeleports.clear();
    for (Teleport* gate : object().GetComponentsInChildren<Teleport>(true))
        _listTeleports.emplace_back(gate);
}

Teleport* TeleportController::GetOtherTeleportGate(const Teleport& gate) {
    // Filled on first use, so the list is there before any gate asks, whichever starts first.
    if (_listTeleports.empty()) ListGates();
    // With gates A, B and C listed in that order, A is given B, while B and C are both given A.
    for (const engine::Handle<Teleport>& h : _listTeleports)
        if (Teleport* t = h.Get(); t && t != &gate) return t;
    return nullptr;
}

void Teleport::Start() {
    auto* pair = GetComponentInParent<TeleportController>(true);
    _otherTeleportGate = pair ? pair->GetOtherTeleportGate(*this) : nullptr;
}

engine::vec3 Teleport::Centre() const {
    const engine::Transform* c = centerPoint.Get();
    return c ? c->Position() : transform().Position();
}

void Teleport::OnTriggerEnter2D(engine::Collider2D& other) {
    ITeleport* element = Teleportable(other);
    // The body comes out at the other gate's centre, which may lie inside that gate's trigger;
    // without the IsOnScaling test it could be sent straight back.
    if (!element || element->IsOnScaling() || !canSuckObject) return;
    SuckElementIntoTeleport(other);
}

// The tests on sucking and scaling are made in OnTriggerEnter2D, so a direct caller skips them.
void Teleport::SuckElementIntoTeleport(engine::Collider2D& collider) {
    ITeleport* element = Teleportable(collider);
    if (!element) return;
    Observer::Teleport.Raise();
    engine::Object& carried = Carried(collider);
    // Each transit keeps its own size: two bodies may be inside the pair at once.
    const engine::vec3 originScale = carried.transform().LocalScale();
    element->OnTriggerTeleport();
    element->SetIsOnScaling(true);
    // The collider may be destroyed during the tween, so it is held by handle and looked up again
    // at the end.
    engine::Handle<engine::Collider2D> what = &collider;
    engine::Transform& t = carried.transform();
    Tweens().Move(t, Centre(), duration);
    Tweens().Scale(t, engine::vec3(0), duration).OnComplete([this, what, originScale] {
        engine::Collider2D* c = what.Get();
        Teleport* exit = _otherTeleportGate.Get();
        if (!c) return;
        // Without a partner the body comes back out of the gate it entered.
        if (!exit) exit = this;
        exit->GetElementOutOfTeleport(*c, originScale);
    });
}

void Teleport::GetElementOutOfTeleport(engine::Collider2D& collider, engine::vec3 scale) {
    engine::Object& carried = Carried(collider);
    carried.transform().SetPosition(Centre());
    if (engine::Rigidbody2D* body = collider.AttachedRigidbody()) {
        const engine::vec2 v = body->Velocity();
        const float speed = glm::length(v);
        constexpr float kStill = 0.00001f;
        // Keeps the direction and brings the speed to 1: (3, 4) has length 5 and leaves as (0.6,
        // 0.8). A body almost at rest gets zero, which avoids dividing by zero.
        body->SetVelocity(speed < kStill ? engine::vec2(0) : v / speed);
        body->SetAngularVelocity(0);
    }
    engine::Handle<engine::Collider2D> what = &collider;
    Tweens().Scale(carried.transform(), scale, duration).OnComplete([what] {
        engine::Collider2D* c = what.Get();
        // Cleared only at full size: with 0.4 seconds at both gates, the body cannot be taken
        // again for 0.8.
        if (ITeleport* element = c ? Teleportable(*c) : nullptr) element->SetIsOnScaling(false);
    });
}

} // namespace game
