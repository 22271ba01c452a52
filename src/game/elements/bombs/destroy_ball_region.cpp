/*
 * Removes water, lava and balls that hit this region and plays an effect where each one landed,
 * telling them apart by tag; objects with other tags are left alone. Losing water or lava also
 * raises CheckLose, whereas losing a ball does not.
 */
#include "game/elements/bombs/destroy_ball_region.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/element_level.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/state/observer.h"

namespace game {

void DestroyBallRegion::Describe(engine::Type<DestroyBallRegion>&) {}
ENGINE_TYPE(DestroyBallRegion, engine::Component)

void DestroyBallRegion::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object& fallen = collision.gameObject();
    constexpr float kFallSeconds = 0.5f;
    const engine::vec3 at = fallen.transform().Position();
    const bool water = fallen.CompareTag("Water");
    // The pin level check covers the effect alone: on other levels the substance still vanishes
    // and CheckLose is still raised.
    if (water || fallen.CompareTag("LavaSeed")) {
        fallen.SetActive(false);
        // The splash belongs to pin levels only.
        if (CurrentPinLevel())
            SpawnEffectInLevel(water ? VisualEffectType::WaterFall : VisualEffectType::LavaFall, at, kFallSeconds);
        Observer::CheckLose.Raise(false);
    } else if (fallen.CompareTag("Ball")) {
        fallen.SetActive(false);
        SpawnEffectInLevel(VisualEffectType::SnowThaw, at, kFallSeconds);
    }
}

} // namespace game
