/*
 * Turns a snowball into water or lava on contact, or melts it at a holder or under a laser. A
 * contact goes through SetState, which shows one look and then has RemoveBall detach it and strip
 * the ball of its body, collider and component. Melting and blasts only deactivate the object, a
 * blast after a delay kept in one timer.
 */
#include "game/elements/substances/ball.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(StateBall, Ball, Water, LavaSeed, Coal, WaterDirty)
ENGINE_TYPE(Ball, Element)

namespace {
constexpr float kThawSeconds = 3.0f;
constexpr float kBlastLifetime = 3.0f;
} // namespace

void Ball::Describe(engine::Type<Ball>& type) {
    type.Field("stateBall", &Ball::stateBall)
        .Field("lava", &Ball::lava)
        .Field("water", &Ball::water)
        .Field("ball", &Ball::ball)
        .Field("circleColl2D", &Ball::circleColl2D)
        .Field("rigid2D", &Ball::rigid2D);
}

void Ball::Start() {
    Element::Start();
    // Overrides whatever state was loaded, so a ball starts as snow with the other looks hidden.
    SetState(StateBall::Ball);
}

void Ball::OnDestroy() {
    Element::OnDestroy();
    _sequence.Kill();
}

void Ball::OffAllState() {
    for (const auto* look : {&lava, &water, &ball})
        if (engine::Object* o = look->Get()) o->SetActive(false);
}

void Ball::SetState(StateBall state) {
    stateBall = state;
    OffAllState();
    switch (state) {
    case StateBall::Ball:
        if (engine::Object* look = ball.Get()) look->SetActive(true);
        break;
    case StateBall::Water:
        // The look must be active before RemoveBall, which detaches only active looks. Coal and
        // WaterDirty show none, so nothing is left behind for them.
        if (engine::Object* look = water.Get()) look->SetActive(true);
        RemoveBall();
        break;
    case StateBall::LavaSeed:
        if (engine::Object* look = lava.Get()) look->SetActive(true);
        RemoveBall();
        break;
    case StateBall::Coal:
    case StateBall::WaterDirty:
        RemoveBall();
        break;
    }
}

void Ball::RemoveBall() {
    // The particles of the shown look leave the ball where it is, so the ball's body no longer carries them.
    for (const auto* look : {&lava, &water})
        if (engine::Object* o = look->Get(); o && o->ActiveSelf()) o->transform().SetParent(transform().Parent(), true);
    if (engine::Rigidbody2D* body = rigid2D.Get()) body->Destroy();
    if (engine::CircleCollider2D* circle = circleColl2D.Get()) circle->Destroy();
    Destroy();
}

void Ball::CollisionLavaSeed2D(LavaSeed2D&) {
    if (!IsOn()) return;
    SetState(StateBall::LavaSeed);
    OffFunction();
}

void Ball::CollisionWaterSeed2D(WaterSeed2D&) {
    if (!IsOn()) return;
    SetState(StateBall::Water);
    OffFunction();
}

void Ball::Thaw() {
    SpawnEffectInLevel(VisualEffectType::SnowThaw, transform().Position(), kThawSeconds);
    object().SetActive(false);
}

void Ball::OnTriggerEnter2D(engine::Collider2D& other) {
    // Replaces the base reaction, so a snowball never goes over to 3D physics at a holder.
    if (!other.object().CompareTag(element_tags::kHolder)) return;
    Thaw();
    Observer::BallSuccess.Raise();
}

// Unlike melting at a holder, this raises no BallSuccess.
void Ball::ExecuteLaserTrigger() { Thaw(); }

void Ball::ForceBombCompleted() {
    // A running countdown is kept: blasts at 0 s and 2 s still remove the ball at 3 s.
    if (_sequence.IsActive()) return;
    _sequence = Timers().After(kBlastLifetime, [this] {
        object().SetActive(false);
        const Level* level = CurrentPinLevel();
        if (level && level->targetLevel == TargetLevel::Multi) Observer::CheckLose.Raise(false);
    });
}

} // namespace game
