/*
 * Handles the key, the doors it opens and the spring pad, all driven from physics callbacks. A
 * touch on the key looks up its parents for a controller, which opens the closed doors below it;
 * each door then runs its own tweens and is switched off when they end. The spring shares no state
 * with them: a countdown run every frame gates the impulse it gives.
 */
#include "game/elements/doors/door_key.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/elements/body_lookup.h"
#include "game/elements/element_level.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/state/observer.h"

namespace game {

void Door::Describe(engine::Type<Door>& type) {
    type.Field("doorImage", &Door::doorImage)
        .Field("doorCollider", &Door::doorCollider)
        .Field("endPos", &Door::endPos)
        .Field("duration", &Door::duration);
}
ENGINE_TYPE(Door, engine::Component)

void DoorKeyController::Describe(engine::Type<DoorKeyController>&) {}
ENGINE_TYPE(DoorKeyController, engine::Component)

void Key::Describe(engine::Type<Key>&) {}
ENGINE_TYPE(Key, engine::Component)

void Spring::Describe(engine::Type<Spring>& type) {
    type.Field("force", &Spring::force)
        .Field("cooldown", &Spring::cooldown)
        .Field("animancer", &Spring::animancer)
        .Field("action", &Spring::action);
}
ENGINE_TYPE(Spring, engine::Component)

void Door::OpenTheDoor() {
    // Set before any tween starts, so a second OpenAllDoor during the slide skips this door.
    isOpened_ = true;
    if (engine::Transform* block = doorCollider.Get()) {
        // Only x shrinks: a blocker scaled (2, 3, 1) ends at (0, 3, 1), in the same time as the
        // picture's slide.
        const engine::vec3 s = block->LocalScale();
        Tweens().Scale(*block, {0, s.y, s.z}, duration).SetEase(engine::Ease::Linear);
    }
    engine::Transform* picture = doorImage.Get();
    const engine::Transform* end = endPos.Get();
    // With no picture or end point there is no slide whose end could hide the door, so it is
    // hidden at once.
    if (!picture || !end) {
        object().SetActive(false);
        return;
    }
    Tweens().Move(*picture, end->Position(), duration).SetEase(engine::Ease::Linear).OnComplete([this] {
        object().SetActive(false);
    });
}

void DoorKeyController::OpenAllDoor() {
    for (Door* door : object().GetComponentsInChildren<Door>(true))
        if (!door->IsOpened()) door->OpenTheDoor();
}

void Key::OnTriggerEnter2D(engine::Collider2D& other) {
    IKeyTrigger* taker = OnBodyOrSelf<IKeyTrigger>(other);
    if (!taker) return;
    taker->OnTriggerKey();
    object().SetActive(false);
    Observer::SoundCollectKey.Raise();
    // A key outside any group is still used up; it just opens nothing.
    if (auto* group = GetComponentInParent<DoorKeyController>(true)) group->OpenAllDoor();
}

void Key::ForceBombCompleted() { object().SetActive(false); }
void Spring::ForceBombCompleted() { object().SetActive(false); }

void Key::TriggerLava(LavaSeed2D&) {
    Observer::LavaMelt.Raise();
    object().SetActive(false);
}

void Key::ExecuteLaserTrigger() {
    Observer::LavaMelt.Raise();
    // Under whichever level runs, pin or puzzle.
    constexpr float kEffectSeconds = 3.0f;
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), kEffectSeconds);
    object().SetActive(false);
}

void Spring::Update() { _cooldownTimeCounter -= engine::Clock::Main().DeltaTime(); }

// Stay rather than Enter: a body still on the pad when the cooldown runs out is launched again
// without leaving first.
void Spring::OnTriggerStay2D(engine::Collider2D& other) {
    // A character's sensors reach ahead of her; only her body stands on the pad.
    if (other.IsTrigger() || _cooldownTimeCounter > 0 || !OnBodyOrSelf<ISpring>(other)) return;
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    if (!body) return;
    // Charged only once a rigidbody is found, so a collider without one does not use up the
    // bounce.
    _cooldownTimeCounter = cooldown;
    body->AddForce({0, force}, engine::ForceMode2D::Impulse);
    if (PlayAnimByAnimancer* player = animancer.Get(); player && action) player->PlayAnim(action);
    if (SoundController* sound = SoundController::Instance()) sound->PlayFX(SoundType::TriggerSpring);
}

} // namespace game
