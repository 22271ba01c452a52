/*
 * Keeps the puzzle dog's state and plays the clip that goes with it. DogLevelPuzzle decides: level
 * endings reach it through the observer, hazards through direct calls and the trigger, and
 * stateDog is set before the matching clip is played or events are raised. DogAnimLevelPuzzle does
 * the playing, and its idle cycle reads the state back to know when to stop. A death goes out as
 * DogLose and then CheckLosePuzzle.
 */
#include "game/cast/puzzle/dog_level_puzzle.h"

#include "engine/animation/tween.h"
#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/elements/element_level.h"
#include "game/state/observer.h"

namespace game {

namespace {
constexpr float kFade = 0.2f;
constexpr float kRelaxAfterSeconds = 3;
} // namespace

ENGINE_ENUM(StateDog, Idle, Walk, Die, Win, Lose)

void DogAnimLevelPuzzle::Describe(engine::Type<DogAnimLevelPuzzle>& type) {
    type.Field("dogController", &DogAnimLevelPuzzle::dogController)
        .Field("playAnimByAnimancer", &DogAnimLevelPuzzle::playAnimByAnimancer)
        .Field("idle", &DogAnimLevelPuzzle::idle)
        .Field("win", &DogAnimLevelPuzzle::win)
        .Field("lose", &DogAnimLevelPuzzle::lose)
        .Field("walk", &DogAnimLevelPuzzle::walk)
        .Field("IdleRelax", &DogAnimLevelPuzzle::IdleRelax)
        .Field("die", &DogAnimLevelPuzzle::die);
}
ENGINE_TYPE(DogAnimLevelPuzzle)

void DogAnimLevelPuzzle::PlayAnimIdle() {
    const DogLevelPuzzle* dog = dogController.Get();
    PlayAnimByAnimancer* player = playAnimByAnimancer.Get();
    if (!player || (dog && dog->IsOver())) return;
    player->PlayAnim(idle, {}, kFade);
    // Idle and IdleRelax take turns: three seconds of idle, one relax clip, then this method
    // again. Nothing here cancels the timer when the state changes, so the state is read afresh
    // when it fires; otherwise a dead dog would start to relax.
    Timers().After(kRelaxAfterSeconds, [this] {
        const DogLevelPuzzle* d = dogController.Get();
        PlayAnimByAnimancer* p = playAnimByAnimancer.Get();
        if (!p || !d || d->stateDog != StateDog::Idle) return;
        p->PlayAnim(
            IdleRelax, [this] { PlayAnimIdle(); }, kFade);
    });
}

void DogAnimLevelPuzzle::PlayAnimWin() {
    if (auto* p = playAnimByAnimancer.Get()) p->PlayAnim(win, {}, kFade);
}
void DogAnimLevelPuzzle::PlayAnimLose() {
    if (auto* p = playAnimByAnimancer.Get()) p->PlayAnim(lose, {}, kFade);
}
void DogAnimLevelPuzzle::PlayAnimDie() {
    if (auto* p = playAnimByAnimancer.Get()) p->PlayAnim(die, {}, kFade);
}
void DogAnimLevelPuzzle::PauseAnimByDisableAnimator() {
    if (auto* p = playAnimByAnimancer.Get()) p->PauseAnimByDisableComponent();
}

void DogLevelPuzzle::Describe(engine::Type<DogLevelPuzzle>& type) {
    type.Field("dogDirtyMaterial", &DogLevelPuzzle::dogDirtyMaterial)
        .Field("dogAnim", &DogLevelPuzzle::dogAnim)
        .Field("ice", &DogLevelPuzzle::ice);
}
ENGINE_TYPE(DogLevelPuzzle)

void DogLevelPuzzle::Start() {
    Idle();
    // Takes the colliders of the dog's own object, while DogBurn also reaches the meshes of its
    // children.
    listCollider2D = object().GetComponents<engine::Collider2D>();
    Observer::LoseLevelPuzzle.Subscribe(this, &DogLevelPuzzle::Lose);
    Observer::WinLevelPuzzle.Subscribe(this, &DogLevelPuzzle::Win);
    // The woman's death by ice is a loss for the dog too. Each subscription here needs its match
    // in OnDestroy.
    Observer::WomenDieByIce.Subscribe(this, &DogLevelPuzzle::Lose);
}

void DogLevelPuzzle::OnDestroy() {
    Observer::LoseLevelPuzzle.Unsubscribe(this, &DogLevelPuzzle::Lose);
    Observer::WinLevelPuzzle.Unsubscribe(this, &DogLevelPuzzle::Win);
    Observer::WomenDieByIce.Unsubscribe(this, &DogLevelPuzzle::Lose);
}

void DogLevelPuzzle::Idle() {
    stateDog = StateDog::Idle;
    if (auto* anim = dogAnim.Get()) anim->PlayAnimIdle();
}

void DogLevelPuzzle::Win(LevelPuzzle& /*level*/) {
    // Once the state is Win or Lose, neither method does anything more, so a second ending cannot
    // change the clip or raise its event again.
    if (stateDog == StateDog::Win || stateDog == StateDog::Lose) return;
    stateDog = StateDog::Win;
    if (auto* anim = dogAnim.Get()) anim->PlayAnimWin();
    Observer::DogWin.Raise();
}

void DogLevelPuzzle::Lose(LevelPuzzle& /*level*/) {
    if (stateDog == StateDog::Win || stateDog == StateDog::Lose) return;
    // A dead dog keeps its die clip; it only mourns again.
    if (stateDog != StateDog::Die) {
        stateDog = StateDog::Lose;
        if (auto* anim = dogAnim.Get()) anim->PlayAnimLose();
    }
    Observer::DogLose.Raise();
}

void DogLevelPuzzle::Die() {
    if (IsOver()) return;
    OffBoxCheckWhenEnd();
    // Set before the events go out: if a listener raises LoseLevelPuzzle at once, Lose finds Die
    // here and leaves the die clip alone.
    stateDog = StateDog::Die;
    Observer::DogLose.Raise();
    if (auto* anim = dogAnim.Get()) anim->PlayAnimDie();
    Observer::CheckLosePuzzle.Raise(true);
}

void DogLevelPuzzle::DieIce() {
    if (IsOver()) return;
    if (engine::Object* block = ice.Get()) block->SetActive(true);
    OffBoxCheckWhenEnd();
    stateDog = StateDog::Die;
    Observer::DogLose.Raise();
    // No die clip is played: pausing the player leaves the dog in the pose it had when the ice
    // came.
    if (auto* anim = dogAnim.Get()) anim->PauseAnimByDisableAnimator();
    Observer::CheckLosePuzzle.Raise(true);
}

void DogLevelPuzzle::OffBoxCheckWhenEnd() {
    for (engine::Collider2D* c : listCollider2D)
        c->object().SetLayer(element_layers::kDeath);
}

void DogLevelPuzzle::DogBurn() {
    if (!dogDirtyMaterial) return;
    // Each material slot is replaced, since a mesh may have several: one with three gets the dirty
    // material at 0, 1 and 2.
    for (engine::MeshRenderer* mesh : object().GetComponentsInChildren<engine::MeshRenderer>(true))
        for (std::size_t i = 0; i < mesh->MaterialCount(); ++i)
            mesh->SetMaterial(i, dogDirtyMaterial);
}

void DogLevelPuzzle::ForceBombCompleted() {
    if (stateDog == StateDog::Win) return;
    // Comes before Die, which may return early on IsOver(), so the burnt look does not depend on
    // that check.
    DogBurn();
    Die();
}

void DogLevelPuzzle::TriggerLava(LavaSeed2D& /*lava*/) {
    if (stateDog == StateDog::Win) return;
    DogBurn();
    Observer::LavaMelt.Raise();
    Die();
}

// A lava seed has the same effect whether it arrives as a collision or as a trigger.
void DogLevelPuzzle::CollisionLavaSeed2D(LavaSeed2D& lava) { TriggerLava(lava); }

void DogLevelPuzzle::ExecuteLaserTrigger() {
    Observer::LavaMelt.Raise();
    DogBurn();
    Die();
}

void DogLevelPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (stateDog == StateDog::Win) return;
    if (other.object().CompareTag("Trap")) Die();
}

} // namespace game
