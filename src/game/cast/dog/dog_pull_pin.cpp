/*
 * Runs the dog of a pin level: its idle loop, its reactions to hazards and gifts, and its ending.
 * Hazards don't end the level themselves; they change the dog's look and flags and raise
 * `CheckLose`, while gifts raise `CheckWin` after a short scene. The ending arrives through the
 * `WinLevel` and `LoseLevel` events, whose handlers pick the clip and sound from those flags. The
 * flags therefore have to be set before the check is raised. The win, lose and die clips ask for
 * the result popup when they complete.
 */
#include "game/cast/dog/dog_pull_pin.h"

#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/enemies/character_sound_loop.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/elements/element_level.h"
#include "game/elements/gifts/element_gift.h"
#include "game/flow/game_manager.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

ENGINE_TYPE(DogPullPin)
ENGINE_TYPE(DogAnim)

namespace {
constexpr float kRelaxAfter = 5.0f;
// Wait before a gift's scene counts as done, whatever the length of its clip.
constexpr float kItemSeconds = 2.0f;
constexpr float kWinFade = 0.5f;
constexpr float kPopupDelay = 1.0f;

void PopupLose() {
    if (GameManager* manager = GameManager::Instance()) manager->ShowPopupLose(kPopupDelay);
}
} // namespace

void DogPullPin::Describe(engine::Type<DogPullPin>& type) {
    type.Field("targetEat", &DogPullPin::targetEat)
        .Field("targetBowl", &DogPullPin::targetBowl)
        .Field("burnMat", &DogPullPin::burnMat)
        .Field("matDirty", &DogPullPin::matDirty)
        .Field("deadForce", &DogPullPin::deadForce)
        .Field("ice", &DogPullPin::ice)
        .Field("listSkinnedMeshRenderer", &DogPullPin::listSkinnedMeshRenderer)
        .Field("isDirty", &DogPullPin::isDirty)
        .Field("dogBowl", &DogPullPin::dogBowl)
        .Field("chickenToy", &DogPullPin::chickenToy)
        .Field("dogAnim", &DogPullPin::dogAnim)
        .Field("characterSoundLoop", &DogPullPin::characterSoundLoop)
        .Field("listCollider", &DogPullPin::listCollider);
}

// Each subscription here needs its match in `OnDestroy`, or the event would keep a pointer to a
// destroyed dog.
void DogPullPin::Start() {
    Observer::WinLevel.Subscribe(this, &DogPullPin::Win);
    Observer::LoseLevel.Subscribe(this, &DogPullPin::Lose);
    PlayIdle();
    SetUpMudDog();
    lavaMeltOneTime = false;
}

void DogPullPin::OnDestroy() {
    Observer::WinLevel.Unsubscribe(this, &DogPullPin::Win);
    Observer::LoseLevel.Unsubscribe(this, &DogPullPin::Lose);
}

// Loops by calling itself: the idle clip plays, a timer sets `isChangeAnim2` after five seconds,
// the relax clip plays once, and its end comes back here for idle again. The loop stops as soon as
// the check at the top fails.
void DogPullPin::PlayIdle() {
    DogAnim* anim = dogAnim.Get();
    if (!isIdleState || !anim || !anim->IsChange()) return;
    if (isChangeAnim2) {
        // Cleared before playing, so the callback takes the idle branch instead of relaxing again.
        isChangeAnim2 = false;
        if (PlayAnimByAnimancer* player = anim->playAnimByAnimancer.Get())
            player->PlayAnimOneTime(anim->idleRelax, [this] { PlayIdle(); });
        return;
    }
    anim->PlayAnimIdle();
    // Leaves at most one relax timer pending, however often idle is started.
    cacheCoroutine.Kill();
    cacheCoroutine = Timers().After(kRelaxAfter, [this] {
        // Checked again because the dog may have left its idle state during the wait.
        const DogAnim* holder = dogAnim.Get();
        if (!holder || !holder->IsChange()) return;
        isChangeAnim2 = true;
        PlayIdle();
    });
}

void DogPullPin::SetUpMudDog() {
    const Level* level = CurrentPinLevel();
    if (!level || !level->isStartDirty || !matDirty) return;
    // Mud laid over its own coat, so that washing it off leaves the dog as it was: the dirty look in place of
    // its coat would keep the mud's colour however clean the water made it.
    for (engine::MeshRenderer* mesh : object().GetComponentsInChildren<engine::MeshRenderer>()) {
        std::vector<std::shared_ptr<engine::Material>> muddy;
        for (const auto& own : mesh->Materials()) {
            // Copies, because the fade is written into the material itself and must not show on
            // other meshes sharing it. An empty slot starts from the mud material.
            auto copy = std::make_shared<engine::Material>(own ? *own : *matDirty);
            copy->overlay = matDirty->overlay;
            // Full mud; `ChangeDirtyFollowPercent` later brings this down.
            copy->floats["_ScaleFadePlus"] = 1.0f;
            muddy.push_back(std::move(copy));
        }
        mesh->SetMaterials(std::move(muddy));
    }
}

// Replaces the whole coat. The listed meshes are used if the list has entries, otherwise those
// found among the children; a null material changes nothing.
void DogPullPin::ChangeMaterial(const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    std::vector<engine::MeshRenderer*> meshes;
    for (const auto& handle : listSkinnedMeshRenderer)
        if (engine::MeshRenderer* mesh = handle.Get()) meshes.push_back(mesh);
    if (listSkinnedMeshRenderer.empty()) meshes = object().GetComponentsInChildren<engine::MeshRenderer>();
    // Fills every slot with the same shared material, so a mesh with three slots keeps three.
    for (engine::MeshRenderer* mesh : meshes)
        mesh->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(mesh->MaterialCount(), material));
}

// Takes a fraction, not a number up to 100: 0.25 washed leaves a fade of 0.74, and from 0.99 on it
// is 0.
void DogPullPin::ChangeDirtyFollowPercent(float percent) {
    constexpr float kClean = 0.99f;
    // Washed past its target the dog stays clean: the fade never goes below none.
    const float fade = std::max(0.0f, kClean - percent);
    for (engine::MeshRenderer* mesh : object().GetComponentsInChildren<engine::MeshRenderer>())
        for (const auto& material : mesh->Materials())
            if (material) material->floats["_ScaleFadePlus"] = fade;
}

// The colliders are off before the event goes out, so listeners already find the dog out of play.
void DogPullPin::OffBox() {
    for (const auto& handle : listCollider)
        if (engine::Collider2D* collider = handle.Get()) collider->SetEnabled(false);
    Observer::OffBoxCheckProcessOut.Raise();
}

void DogPullPin::Win(Level&) {
    HandleEndLevel([] { Observer::DogWin.Raise(); },
                   [this] {
                       if (DogAnim* anim = dogAnim.Get()) anim->PlayAnimWin();
                   });
}

// Being frozen is tested first and wins over being burnt, since a frozen dog can't play any clip.
void DogPullPin::Lose(Level&) {
    if (isFrozen) {
        // Its clip stopped with it and would never end: the screen is asked for at once.
        HandleEndLevel([] { Observer::DogLose.Raise(); }, [] { PopupLose(); });
        return;
    }
    // Set by `Burnt`, so this covers lava as well as bombs.
    if (isDieBomb)
        HandleEndLevel([] { Observer::DogDie.Raise(); },
                       [this] {
                           if (DogAnim* anim = dogAnim.Get()) anim->PlayAnimDie();
                       });
    else
        HandleEndLevel([] { Observer::DogLose.Raise(); },
                       [this] {
                           if (DogAnim* anim = dogAnim.Get()) anim->PlayAnimLose();
                       });
}

// Shared ending. The idle flag and timer go first, so neither a waiting timer nor a finishing
// relax clip can put idle over the final clip. The looping voice is silenced before the end sound
// is raised.
void DogPullPin::HandleEndLevel(const Action& playSound, const Action& playAnim) {
    isIdleState = false;
    cacheCoroutine.Kill();
    if (CharacterSoundLoop* voice = characterSoundLoop.Get()) voice->DisableAudioSource();
    OffBox();
    playAnim();
    playSound();
}

void DogPullPin::Burnt() {
    ChangeMaterial(burnMat);
    // Set before raising the check, because `Lose` reads it to choose the die clip.
    isDieBomb = true;
    Observer::CheckLose.Raise(true);
}

void DogPullPin::ForceBombCompleted() { Burnt(); }

// May run for several drops: the melt event is raised once, guarded by the flag that `Start`
// resets, while `Burnt` runs each time.
void DogPullPin::CollisionLavaSeed2D(LavaSeed2D&) {
    if (!lavaMeltOneTime) {
        lavaMeltOneTime = true;
        Observer::LavaMelt.Raise();
    }
    Burnt();
}
void DogPullPin::TriggerLava(LavaSeed2D& lava) { CollisionLavaSeed2D(lava); }

void DogPullPin::CollisionStone(RockPullPin&, float relativeSpeed) {
    // A hit exactly at `deadForce` already counts; slower ones do nothing.
    if (relativeSpeed >= deadForce) Observer::CheckLose.Raise(true);
}

void DogPullPin::TriggerWaterDirty(WaterDirty&) {
    ChangeMaterial(matDirty);
    Observer::CheckLose.Raise(true);
}

// Muddies the dog and switches off its colliders without raising `CheckLose`. A dog marked
// `isDirty` ignores the contact.
void DogPullPin::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (isDirty || !collision.gameObject().CompareTag(element_tags::kWaterDirty)) return;
    OffBox();
    ChangeMaterial(matDirty);
}

// The flag is set before the check so that `Lose` asks for the popup directly: with the animator
// off, no clip would ever complete and do it.
void DogPullPin::DieIce() {
    if (engine::Object* block = ice.Get()) block->SetActive(true);
    isFrozen = true;
    if (DogAnim* anim = dogAnim.Get()) anim->PauseAnimByDisableAnimator();
    Observer::CheckLose.Raise(true);
}

// The clips.

void DogAnim::Describe(engine::Type<DogAnim>& type) {
    type.Field("animator", &DogAnim::animator)
        .Field("playAnimByAnimancer", &DogAnim::playAnimByAnimancer)
        .Field("idle", &DogAnim::idle)
        .Field("idleRelax", &DogAnim::idleRelax)
        .Field("win", &DogAnim::win)
        .Field("lose", &DogAnim::lose)
        .Field("eat", &DogAnim::eat)
        .Field("playWithToy", &DogAnim::playWithToy)
        .Field("die", &DogAnim::die)
        .Field("dogPullPin", &DogAnim::dogPullPin)
        .Field("isChange", &DogAnim::isChange);
}

// Without a player nothing plays and `completed` is dropped, so callers can't count on it being
// called.
void DogAnim::Play(const ClipTransition& clip, Action completed, float fade) {
    if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get()) player->PlayAnim(clip, std::move(completed), fade);
}

void DogAnim::PlayAnimIdle() { Play(idle); }
void DogAnim::PlayAnimIdleRelax() { Play(idleRelax); }
// The popup is requested when the clip completes, with a further second of delay.
void DogAnim::PlayAnimWin() {
    Play(
        win,
        [] {
            if (GameManager* manager = GameManager::Instance()) manager->ShowPopupWin(kPopupDelay, true);
        },
        kWinFade);
}
void DogAnim::PlayAnimLose() {
    Play(lose, [] { PopupLose(); });
}
void DogAnim::PlayAnimDie() {
    Play(die, [] { PopupLose(); });
}

// `completed` comes from a timer, not from the clip, so it runs even when there is no player or
// the clip loops.
void DogAnim::PlayAnimEat(Action completed) {
    Play(eat);
    Timers().After(kItemSeconds, std::move(completed));
}
void DogAnim::PlayAnimPlayWithToy(Action completed) {
    Play(playWithToy);
    Timers().After(kItemSeconds, std::move(completed));
}

void DogAnim::PauseAnimByDisableAnimator() {
    if (engine::AnimationPlayer* player = animator.Get()) player->SetEnabled(false);
}

// Handles a gift reaching the dog; after a loss it is ignored. `isChange` is cleared for any gift,
// even one that is not a free item. A bowl starts the eating scene, and every other free item is
// treated as the toy.
void DogAnim::CallFxAction(ElementGift& gift, engine::Transform&) {
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->gameState == GameState::LoseGame) return;
    isChange = false;
    if (gift.typeElement != TypeElement::FreeItem) return;
    DogPullPin* dog = dogPullPin.Get();
    if (gift.typeFreeItem == TypeFreeItem::DogBowl) {
        if (engine::Object* bowl = dog ? dog->dogBowl.Get() : nullptr) bowl->SetActive(true);
        PlayAnimEat([] { Observer::CheckWin.Raise(true); });
        return;
    }
    if (engine::Object* toy = dog ? dog->chickenToy.Get() : nullptr) toy->SetActive(true);
    // The callback runs two seconds later, so it holds a handle and looks the dog up again instead
    // of keeping a raw pointer. The win check is raised even if the dog is gone.
    engine::Handle<DogPullPin> owner = dog;
    PlayAnimPlayWithToy([owner] {
        if (DogPullPin* d = owner.Get())
            if (engine::Object* toy = d->chickenToy.Get()) toy->SetActive(false);
        Observer::CheckWin.Raise(true);
    });
}

} // namespace game
