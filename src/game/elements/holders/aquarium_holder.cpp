/*
 * Runs the fish tank's clips and its ways to win or lose. Clean drops go through TriggerWater into
 * the count kept by Holder, lava and dirty water end in Burn, and a break arrives through
 * SetupState. Start enters the Normal state, which plays the idle clip, and the WinLevel event
 * plays the win clip.
 */
#include "game/elements/holders/aquarium_holder.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

namespace game {

void AquariumHolder::Describe(engine::Type<AquariumHolder>& type) {
    type.Field("playAnimByAnimancer", &AquariumHolder::playAnimByAnimancer)
        .Field("idle", &AquariumHolder::idle)
        .Field("win", &AquariumHolder::win)
        .Field("lose", &AquariumHolder::lose)
        .Field("holderFire", &AquariumHolder::holderFire);
}
ENGINE_TYPE(AquariumHolder, Holder)

void AquariumHolder::Start() {
    Holder::Start();
    SetupState(StateHolder::Normal, true);
    Observer::WinLevel.Subscribe(this, &AquariumHolder::Win);
}

void AquariumHolder::OnDestroy() {
    Holder::OnDestroy();
    Observer::WinLevel.Unsubscribe(this, &AquariumHolder::Win);
}

void AquariumHolder::Win(Level&) { PlayClip(win); }

void AquariumHolder::PlayClip(const ClipTransition& clip) {
    // A missing player or an unset clip is passed over, so a tank without animations still works.
    if (auto* player = playAnimByAnimancer.Get(); player && clip) player->PlayAnim(clip, {}, 0.2f);
}

void AquariumHolder::SetupState(StateHolder state, bool isActiveAfterBroken) {
    Holder::SetupState(state, isActiveAfterBroken);
    if (state == StateHolder::Normal) {
        PlayClip(idle);
        return;
    }
    GameManager* game = GameManager::Instance();
    // A break after the win changes nothing here: no effect, no lose check, and the tank stays
    // visible.
    if (game && game->gameState == GameState::WinGame) return;
    // The explosion replaces a tank that is about to vanish, as after a bomb, which passes false.
    // It is spawned 3 units lower on z than the tank.
    if (!isActiveAfterBroken) {
        constexpr float kBehind = 3.0f;
        SpawnEffectInLevel(VisualEffectType::ExplosionHolder, transform().Position() - engine::vec3(0, 0, kBehind),
                           3.0f);
    }
    Observer::CheckLose.Raise(true);
    object().SetActive(isActiveAfterBroken);
}

void AquariumHolder::TriggerWater(WaterSeed2D& water) {
    if (water.IsStone() || !IsMultiLevel() || water.isTriggerHolder) return;
    // The mark stays on the drop, so one that touches the tank again is not counted twice.
    water.isTriggerHolder = true;
    TriggerMultiElement({});
    Observer::SFXWaterSuccess.Raise();
}

void AquariumHolder::Burn() {
    // Lava and dirty water can touch many times; contacts outside play are ignored.
    if (!GameManager::IsPlaying()) return;
    if (auto* look = holderFire.Get()) look->SetActive(true);
    PlayClip(lose);
    if (GameManager* game = GameManager::Instance()) game->OnLoseGame("Story");
}

void AquariumHolder::CollisionLavaSeed2D(LavaSeed2D&) { Burn(); }
void AquariumHolder::TriggerWaterDirty(WaterDirty&) { Burn(); }

} // namespace game
