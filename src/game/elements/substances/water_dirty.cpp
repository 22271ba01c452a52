/*
 * Lets a dirty drop soil the zones it enters and leave play by holder, laser or bomb. These three
 * switch its object off without raising CheckLose, which clean water does for laser and bomb.
 * Touching stone sets it, and a meeting with lava sets both drops through SetWithLava.
 */
#include "game/elements/substances/water_dirty.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/state/observer.h"

namespace game {

void WaterDirty::Describe(engine::Type<WaterDirty>&) {}
ENGINE_TYPE(WaterDirty, Unit)

void WaterDirty::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!IsStone() && collision.gameObject().CompareTag(element_tags::kSmallRock)) ChangeStone();
}

void WaterDirty::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& zone = other.object();
    // Asked before the holder test, so a holder that can be soiled meets the drop while it is
    // still active.
    if (auto* soiled = zone.GetComponent<IWaterDirtyTrigger>()) soiled->TriggerWaterDirty(*this);
    if (zone.CompareTag(element_tags::kHolder)) object().SetActive(false);
}

void WaterDirty::CollisionLavaSeed2D(LavaSeed2D& lava) { SetWithLava(lava); }

void WaterDirty::ExecuteLaserTrigger() {
    constexpr float kThawSeconds = 0.8f;
    SpawnEffectInLevel(VisualEffectType::SnowThaw, transform().Position(), kThawSeconds);
    object().SetActive(false);
}

void WaterDirty::ForceBombCompleted() {
    AfterBlast([this] { object().SetActive(false); });
}

void WaterDirty::OnDestroy() {
    Element::OnDestroy();
    _sequence.Kill();
}

} // namespace game
