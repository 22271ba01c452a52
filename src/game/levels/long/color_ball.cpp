/*
 * Moves a ball through its two one-way marks, achieved and expired, and announces each on the
 * observer, where the level counts arrivals and judges the loss. Each frame checks the play zone
 * and tunes collision by speed, while holders, bombs, lava and beams end the ball through their
 * own entry points. Those paths test the marks first, so a ball that is already out is not
 * announced again.
 */
#include "game/levels/long/color_ball.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/levels/long/level_long.h"
#include "game/levels/long/open_gift_accessory.h"
#include "game/state/observer.h"
#include "tamsel/util/c_random.h"

#include <glm/geometric.hpp>

namespace game {

void ColorBall::Describe(engine::Type<ColorBall>& type) {
    type.Field("isActive", &ColorBall::isActive)
        .Field("rigid2D", &ColorBall::rigid2D)
        .Field("meshRenderer", &ColorBall::meshRenderer)
        .Field("materials", &ColorBall::materials);
}
ENGINE_TYPE(ColorBall, Element)

void ColorBall::SetIsAchieved(bool value) {
    isAchieved_ = value;
    if (value) Observer::ColorBallArchived.Raise();
}

void ColorBall::SetIsExpired(bool value) {
    // The mark is set before the event goes out, so a listener that recounts live balls already
    // leaves this one out.
    isExpired_ = value;
    if (value) Observer::ColorBallExpired.Raise();
}

void ColorBall::Arrive() {
    if (isAchieved_ || isExpired_) return;
    // Counted before it leaves play, so the loss test that its expiry runs already sees it.
    isTriggerHolder = true;
    SetIsAchieved(true);
    SetIsExpired(true);
}

void ColorBall::SetColor() {
    engine::SpriteRenderer* look = meshRenderer.Get();
    if (!look || materials.empty()) return;
    look->SetColor(Tamsel::C::PickRandom(materials));
}

void ColorBall::Disable() { object().SetActive(false); }

void ColorBall::Start() {
    Element::Start();
    if (auto* level = GetComponentInParent<LevelLong>(true)) {
        levelLong = level;
        // The zone is copied once; a ball with no level above it keeps its own default limits.
        minX = level->MinX();
        maxX = level->MaxX();
        minY = level->MinY();
    }
}

void ColorBall::Update() {
    if (isExpired_) return;
    const engine::vec3 at = transform().Position();
    // There is no upper limit, so a ball may start or bounce as high as it likes without expiring.
    if (at.x < minX || at.x > maxX || at.y < minY) {
        SetIsExpired(true);
        Disable();
        return;
    }
    if (engine::Rigidbody2D* body = rigid2D.Get()) body->continuous = glm::length(body->Velocity()) >= kContinuousSpeed;
}

void ColorBall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isAchieved_ || isExpired_ || !other.CompareTag("Holder")) return;
    // The gift box counts the balls that reach it itself.
    if (other.GetComponentInParent<OpenGiftAccessory>(true)) return;
    if (isActive) {
        Arrive();
        return;
    }
    Disable();
    SetIsExpired(true);
}

void ColorBall::ForceBombCompleted() {
    if (isExpired_) return;
    // Out of play at once, though the ball stays visible until the timer hides it.
    SetIsExpired(true);
    sequence.Kill();
    sequence = Timers().After(kBlastHide, [this] { Disable(); });
}

void ColorBall::Burn() {
    if (isExpired_) return;
    if (auto* effects = VisualEffectsController::Instance()) {
        engine::Transform* root = levelLong ? &levelLong->transform() : nullptr;
        // The effect is placed relative to the level's root: a ball at height -12 under a root at
        // -2 gives -10. Without a level the world position is used as it is.
        const engine::vec3 at = transform().Position() - (root ? root->Position() : engine::vec3(0));
        effects->SpawnEffect(VisualEffectType::DestroyFood, at, root, engine::vec3(kBurnEffectScale));
    }
    SetIsExpired(true);
    Disable();
}

void ColorBall::CollisionLavaSeed2D(LavaSeed2D&) { Burn(); }
void ColorBall::ExecuteLaserTrigger() { Burn(); }

void PackColorBall::Describe(engine::Type<PackColorBall>&) {}
ENGINE_TYPE(PackColorBall)

void PackColorBall::SetColorBalls() const {
    for (ColorBall* ball : object().GetComponentsInChildren<ColorBall>(true))
        ball->SetColor();
}

} // namespace game
