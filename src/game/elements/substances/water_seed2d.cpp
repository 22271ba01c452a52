/*
 * Moves a drop of water between its forms. Stone keeps this component and goes through
 * Unit::ChangeStone; ice and dirty water go through SetupState, which shows another object and
 * destroys the drop's collider, body and component. Collisions start stone and soiling here, while
 * ice and lava call in through their interfaces. Laser and bomb switch the object off, then raise
 * CheckLose.
 */
#include "game/elements/substances/water_seed2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(WaterState, Water, WaterDirty, ice, Rock)

void WaterSeed2D::Describe(engine::Type<WaterSeed2D>& type) {
    type.Field("waterState", &WaterSeed2D::waterState)
        .Field("rigid2D", &WaterSeed2D::rigid2D)
        .Field("waterDirty", &WaterSeed2D::waterDirty)
        .Field("water", &WaterSeed2D::water)
        .Field("ice", &WaterSeed2D::ice);
}
ENGINE_TYPE(WaterSeed2D, Unit)

void WaterSeed2D::OffFunction() {
    Unit::OffFunction();
    CheckLoseWhenTouchZoneLose();
}

void WaterSeed2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (IsStone()) return;
    const bool nearStone = ScanNeighbours();
    engine::Object& other = collision.gameObject();
    // Stone is tested first: a drop that meets dirty water with stone close by sets and is not
    // soiled.
    if (other.CompareTag(element_tags::kSmallRock) || nearStone) {
        ChangeStone();
    } else if (other.CompareTag(element_tags::kWaterDirty)) {
        SetupState(WaterState::WaterDirty);
        OffFunction();
    }
    if (auto* reacts = other.GetComponent<IWaterCollision>()) reacts->CollisionWaterSeed2D(*this);
}

void WaterSeed2D::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isTriggerHolder) return;
    if (auto* reacts = other.object().GetComponent<IWaterTrigger>()) reacts->TriggerWater(*this);
}

void WaterSeed2D::CollisionIce(IceSeed2D&) { Freeze(); }
void WaterSeed2D::TriggerIce(IceSeed2D&) { Freeze(); }

void WaterSeed2D::Freeze() {
    // A shard resting on the drop calls in again and again while they touch, and a trigger may
    // call too; only the first call freezes.
    if (activeChangeIce) return;
    activeChangeIce = true;
    SetupState(WaterState::ice);
    OffFunction();
}

void WaterSeed2D::CollisionLavaSeed2D(LavaSeed2D& lava) { SetWithLava(lava); }

void WaterSeed2D::ExecuteLaserTrigger() {
    constexpr float kThawSeconds = 0.8f;
    SpawnEffectInLevel(VisualEffectType::SnowThaw, transform().Position(), kThawSeconds);
    object().SetActive(false);
    Observer::LavaMelt.Raise();
    Observer::CheckLose.Raise(false);
}

void WaterSeed2D::ForceBombCompleted() {
    AfterBlast([this] {
        object().SetActive(false);
        Observer::CheckLose.Raise(false);
    });
}

void WaterSeed2D::SetupState(WaterState state) {
    // A drop turned to stone does not pass here, so its waterState keeps the old value; IsStone is
    // what tells.
    waterState = state;
    for (auto* form : {water.Get(), rock.Get(), waterDirty.Get()})
        if (form) form->SetActive(false);
    engine::Object* shown = state == WaterState::WaterDirty ? waterDirty.Get()
                            : state == WaterState::ice      ? ice.Get()
                                                            : nullptr;
    // Only dirty water and ice have a form that replaces the drop; for the other states its
    // collider, body and component are left alone.
    if (state != WaterState::WaterDirty && state != WaterState::ice) return;
    if (shown) shown->SetActive(true);
    // The form shown now takes the drop's place: it has its own body and reactions.
    if (auto* c = col.Get()) c->Destroy();
    if (auto* body = rigid2D.Get()) body->Destroy();
    Destroy();
}

void WaterSeed2D::Update() {
    // Neighbours found by the last contact's scan may set later without a new contact, so they are
    // looked at here.
    if (!IsStone() && NeighbourTurnedStone()) ChangeStone();
}

void WaterSeed2D::OnDestroy() {
    Element::OnDestroy();
    _sequence.Kill();
}

} // namespace game
