#include "game/elements/holders/ball_holder.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/substances/gold.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

namespace game {

void BallHolder::Describe(engine::Type<BallHolder>& type) { type.Field("burnt", &BallHolder::burnt); }
ENGINE_TYPE(BallHolder, Holder)

void BallHolder::SetupState(StateHolder state, bool isActiveAfterBroken) {
    Holder::SetupState(state, isActiveAfterBroken);
    if (state != StateHolder::Broken) return;
    const GameManager* game = GameManager::Instance();
    if (game && game->gameState == GameState::WinGame) return;
    if (!isActiveAfterBroken) {
        constexpr float kBehind = 3.0f;
        SpawnEffectInLevel(VisualEffectType::ExplosionHolder, transform().Position() - engine::vec3(0, 0, kBehind),
                           3.0f);
    }
    object().SetActive(isActiveAfterBroken);
    Observer::CheckLose.Raise(true);
}

void BallHolder::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    engine::Object& entering = body ? body->object() : other.object();
    if (!entering.CompareTag("Gold")) return;
    auto* gem = entering.GetComponent<Gold>();
    if (!gem || !IsMultiLevel() || gem->isTriggerHolder || gem->GrayState() == GrayState::Gray) return;
    gem->isTriggerHolder = true;
    TriggerMultiElement({});
    Observer::BallSuccess.Raise();
}

void BallHolder::ForceBombCompleted() {
    object().SetActive(false);
    Observer::CheckLose.Raise(true);
}

void BallHolder::TriggerLava(LavaSeed2D&) {
    if (auto* look = burnt.Get()) look->SetActive(true);
    BreakByLava(true);
}

} // namespace game
