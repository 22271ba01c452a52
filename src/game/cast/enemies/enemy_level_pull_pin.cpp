/*
 * Turns what hits an enemy into a death, a burn or a soiling, and asks the level to check its goal
 * through Observer::CheckWin. The level's answer comes back through WinLevel and LoseLevel, which
 * Start subscribes to and which pick the final clip. Two separate facts are kept: isDie says the
 * enemy was killed, state says which result it has shown, and neither sets the other. Dying ends
 * the subscriptions, so a later result does not replace the death pose. The subclasses run the
 * base step first and then raise their own event.
 */
#include "game/cast/enemies/enemy_level_pull_pin.h"

#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/enemies/character_sound_loop.h"
#include "game/elements/element_level.h"
#include "game/elements/gifts/element_gift.h"
#include "game/elements/weapons/weapon.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

#include <glm/geometric.hpp>

namespace game {

ENGINE_ENUM(EnemyPullPinState, NoState, Win, Lose)
ENGINE_TYPE(CharacterAnim)
ENGINE_TYPE(EnemyLevelPullPin)
ENGINE_TYPE(BitchPullPin, EnemyLevelPullPin)
ENGINE_TYPE(BoyExPullPin, EnemyLevelPullPin)
ENGINE_TYPE(FatThiefPullPin, EnemyLevelPullPin)
ENGINE_TYPE(ThinThiefPullPin, EnemyLevelPullPin)

namespace {
constexpr float kWinFade = 0.5f;
constexpr const char* kLavaSeed = "LavaSeed";
constexpr const char* kBigRock = "BigRock";
constexpr const char* kRottenEgg = "RottenEgg";
/// The moment her hand lets go in the drawn throw.
constexpr float kThrowRelease = 0.43f;
} // namespace

void CharacterAnim::Describe(engine::Type<CharacterAnim>& type) {
    type.Field("animator", &CharacterAnim::animator)
        .Field("playAnimByAnimancer", &CharacterAnim::playAnimByAnimancer)
        .Field("idle", &CharacterAnim::idle)
        .Field("win", &CharacterAnim::win)
        .Field("lose", &CharacterAnim::lose)
        .Field("die", &CharacterAnim::die);
}

void CharacterAnim::PlayAnimIdle() const {
    if (PlayAnimByAnimancer* anim = playAnimByAnimancer.Get()) anim->PlayAnim(idle);
}
void CharacterAnim::PlayAnimWin() const {
    if (PlayAnimByAnimancer* anim = playAnimByAnimancer.Get()) anim->PlayAnim(win, {}, kWinFade);
}
void CharacterAnim::PlayAnimLose() const {
    if (PlayAnimByAnimancer* anim = playAnimByAnimancer.Get()) anim->PlayAnim(lose);
}
void CharacterAnim::PlayAnimDie() const {
    // The question waits for the end of the clip, so it is not asked from here if the clip is
    // refused or the animator is disabled before then.
    if (PlayAnimByAnimancer* anim = playAnimByAnimancer.Get())
        anim->PlayAnim(die, [] { Observer::CheckWin.Raise(false); });
}
void CharacterAnim::PauseAllAnimByDisableAnimator() const {
    if (engine::AnimationPlayer* player = animator.Get()) player->SetEnabled(false);
}

void EnemyLevelPullPin::Describe(engine::Type<EnemyLevelPullPin>& type) {
    type.Field("matDirty", &EnemyLevelPullPin::matDirty)
        .Field("matBurn", &EnemyLevelPullPin::matBurn)
        .Field("listSkinnedMeshRenderer", &EnemyLevelPullPin::listSkinnedMeshRenderer)
        .Field("characterAnim", &EnemyLevelPullPin::characterAnim)
        .Field("characterSoundLoop", &EnemyLevelPullPin::characterSoundLoop)
        .Field("isDirty", &EnemyLevelPullPin::isDirty)
        .Field("isDie", &EnemyLevelPullPin::isDie)
        .Field("listCollider", &EnemyLevelPullPin::listCollider)
        .Field("deadForce", &EnemyLevelPullPin::deadForce)
        .Field("ice", &EnemyLevelPullPin::ice)
        .Field("state", &EnemyLevelPullPin::state);
}

void EnemyLevelPullPin::Start() {
    characterAnim.PlayAnimIdle();
    currentLevel = CurrentPinLevel();
    state = EnemyPullPinState::NoState;
    // Win and Lose are virtual, so these base pointers still reach a subclass's override, and
    // StopListening can remove them for every subclass.
    Observer::WinLevel.Subscribe(this, &EnemyLevelPullPin::Win);
    Observer::LoseLevel.Subscribe(this, &EnemyLevelPullPin::Lose);
}

void EnemyLevelPullPin::OnDestroy() { StopListening(); }

void EnemyLevelPullPin::StopListening() {
    Observer::WinLevel.Unsubscribe(this, &EnemyLevelPullPin::Win);
    Observer::LoseLevel.Unsubscribe(this, &EnemyLevelPullPin::Lose);
}

void EnemyLevelPullPin::Die() {
    // The first death wins: a second hit neither restarts the clip nor repeats the steps below.
    if (isDie) return;
    isDie = true;
    OffBox();
    characterAnim.PlayAnimDie();
    if (CharacterSoundLoop* voice = characterSoundLoop.Get()) voice->DisableAudioSource();
    // A dead enemy must not hear the result, or its defeat or celebration clip would replace the
    // death clip.
    StopListening();
}

void EnemyLevelPullPin::Win(Level&) {
    // The first result shown stands. A thief already celebrating over his loot sack keeps doing so
    // if the level is won afterwards.
    if (state != EnemyPullPinState::NoState) return;
    // The state is named from the level's side, so Win goes with the enemy's losing clip and Lose
    // with its winning one.
    state = EnemyPullPinState::Win;
    characterAnim.PlayAnimLose();
    if (CharacterSoundLoop* voice = characterSoundLoop.Get()) voice->DisableAudioSource();
}

void EnemyLevelPullPin::Lose(Level&) { Celebrate(); }
void EnemyLevelPullPin::LoseWithOutLevel() { Celebrate(); }

void EnemyLevelPullPin::Celebrate() {
    if (state != EnemyPullPinState::NoState) return;
    state = EnemyPullPinState::Lose;
    characterAnim.PlayAnimWin();
    if (CharacterSoundLoop* voice = characterSoundLoop.Get()) voice->DisableAudioSource();
}

void EnemyLevelPullPin::Lose() { Observer::CheckWin.Raise(false); }

void EnemyLevelPullPin::ChangeMaterial(const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    std::vector<engine::MeshRenderer*> meshes;
    for (const auto& handle : listSkinnedMeshRenderer)
        if (engine::MeshRenderer* mesh = handle.Get()) meshes.push_back(mesh);
    // Only a list with no entries falls back to the child meshes; a list whose handles are all
    // dead changes nothing.
    if (listSkinnedMeshRenderer.empty()) meshes = object().GetComponentsInChildren<engine::MeshRenderer>();
    // Every slot gets the same shared material: a mesh with three slots receives a list of three
    // pointers to it.
    for (engine::MeshRenderer* mesh : meshes)
        mesh->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(mesh->MaterialCount(), material));
}

void EnemyLevelPullPin::Dirty() {
    isDirty = true;
    ChangeMaterial(matDirty);
    // This writes to the shared material itself, not to a copy, so whatever else holds that
    // material sees the value too.
    if (matDirty) matDirty->floats["_GreenScaleIntensity"] = 1;
}

void EnemyLevelPullPin::Burn() { ChangeMaterial(matBurn); }

void EnemyLevelPullPin::OffBox() {
    for (const auto& handle : listCollider)
        if (engine::Collider2D* collider = handle.Get()) collider->SetEnabled(false);
}

void EnemyLevelPullPin::DieIce() {
    // Shown before the isDie test, so an enemy that is already dead is still encased when ice
    // reaches it.
    if (engine::Object* block = ice.Get()) block->SetActive(true);
    if (isDie) return;
    // The frozen pose replaces the death clip. With the animator off no clip end would come to ask
    // the level, so the question is raised directly below.
    characterAnim.PauseAllAnimByDisableAnimator();
    isDie = true;
    OffBox();
    StopListening();
    Observer::CheckWin.Raise(false);
}

void EnemyLevelPullPin::ForceBombCompleted() {
    Die();
    // Asks the level at once, and the end of the death clip asks again, so one death can raise
    // CheckWin more than once.
    Lose();
    Burn();
}

void EnemyLevelPullPin::RockHit(float relativeSpeed) {
    // A speed equal to deadForce already kills. Both the stone interface and the plain collision
    // come through this test.
    if (relativeSpeed < deadForce) return;
    OffBox();
    Die();
    Lose();
    characterAnim.PlayAnimDie();
}

void EnemyLevelPullPin::CollisionStone(RockPullPin&, float relativeSpeed) { RockHit(relativeSpeed); }

void EnemyLevelPullPin::CollisionIce(IceSeed2D&) {
    // An enemy showing its result can no longer be frozen. Death leaves state untouched, so a dead
    // enemy still passes here.
    if (state != EnemyPullPinState::NoState) return;
    DieIce();
    Lose();
}

void EnemyLevelPullPin::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Object& other = collision.gameObject();
    if (other.CompareTag(element_tags::kWaterDirty) && !isDirty) {
        OffBox();
        // IsDown reads isDirty, so the flag has to be set before Lose asks the level. Soiling
        // leaves isDie and the subscriptions alone, and the enemy still reacts to the result.
        Dirty();
        Lose();
    } else if (other.CompareTag(element_tags::kSmallRock) || other.CompareTag(kBigRock)) {
        // Only the length counts, not the direction. With the default deadForce of 0.75, a
        // relative velocity of (0.6, 0.8) has length 1.0 and kills, while (0.3, 0.4) gives 0.5 and
        // does nothing.
        RockHit(glm::length(collision.relativeVelocity));
    } else if (other.CompareTag(kLavaSeed)) {
        OffBox();
        Die();
        Burn();
        Lose();
        Observer::LavaMelt.Raise();
    }
}

// The rival.

void BitchPullPin::Describe(engine::Type<BitchPullPin>& type) {
    type.Field("holdToThrowTransform", &BitchPullPin::holdToThrowTransform)
        .Field("throwWeaponClip", &BitchPullPin::throwWeaponClip)
        .Field("directionWomen", &BitchPullPin::directionWomen);
}

void BitchPullPin::Awake() {
    // An x of exactly 0 counts as the right side. At x = -1.2 she is on the left, and BeingThrown
    // later receives true.
    directionWomen = transform().Position().x < 0 ? DirectionWomen::Left : DirectionWomen::Right;
}

void BitchPullPin::Die() {
    EnemyLevelPullPin::Die();
    Observer::BitchDie.Raise();
}
// The event is named from her side, the reverse of the method: the level's win is her loss.
void BitchPullPin::Win(Level& level) {
    EnemyLevelPullPin::Win(level);
    Observer::BitchLose.Raise();
}
void BitchPullPin::Lose(Level& level) {
    EnemyLevelPullPin::Lose(level);
    Observer::BitchWin.Raise();
}

void BitchPullPin::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The base rules run first, so water, rocks and lava act on her as on the other enemies.
    EnemyLevelPullPin::OnCollisionEnter2D(collision);
    if (collision.gameObject().CompareTag(kRottenEgg)) CatchEgg(collision.gameObject());
}

// Works in two steps: the egg flies to her hand, and only its arrival starts the throwing clip,
// whose event releases it. Without a gift component or a hand transform the egg is left alone.
void BitchPullPin::CatchEgg(engine::Object& egg) {
    ElementGift* gift = egg.GetComponent<ElementGift>();
    engine::Transform* hold = holdToThrowTransform.Get();
    if (!gift || !hold) return;
    // The egg may be destroyed during the flight or the clip. A handle then yields null and the
    // throw is skipped, where a raw pointer would dangle.
    engine::Handle<engine::Object> held(egg);
    gift->CallMove(
        *hold,
        [this, held] {
            PlayAnimByAnimancer* anim = characterAnim.playAnimByAnimancer.Get();
            if (!anim) return;
            // The release time is a share of the clip: at 0.43 a two-second clip lets go after
            // 0.86 s. The event and the completion repeat with each loop, so the completion moves
            // her on to the idle clip.
            anim->PlayAnimAddEvent(
                throwWeaponClip,
                [this, held] {
                    engine::Object* thrown = held.Get();
                    if (Weapon* weapon = thrown ? thrown->GetComponent<Weapon>() : nullptr)
                        weapon->BeingThrown(directionWomen == DirectionWomen::Left);
                },
                kThrowRelease, [this] { characterAnim.PlayAnimIdle(); });
        },
        false);
}

// The ex and the thieves add their own voices to the base rules.

void BoyExPullPin::Die() {
    EnemyLevelPullPin::Die();
    Observer::BoyExDie.Raise();
}
void BoyExPullPin::Win(Level& level) {
    EnemyLevelPullPin::Win(level);
    Observer::BoyExLose.Raise();
}
void BoyExPullPin::Lose(Level& level) {
    EnemyLevelPullPin::Lose(level);
    Observer::BoyExWin.Raise();
}

void FatThiefPullPin::Describe(engine::Type<FatThiefPullPin>& type) {
    type.Field("counter", &FatThiefPullPin::counter);
}
void FatThiefPullPin::Start() {
    EnemyLevelPullPin::Start();
    Observer::BombThiefHolder.Subscribe(this, &FatThiefPullPin::OnBombThiefHolder);
}
void FatThiefPullPin::OnDestroy() {
    EnemyLevelPullPin::OnDestroy();
    // StopListening covers only the level's results, so this extra subscription has to be removed
    // here.
    Observer::BombThiefHolder.Unsubscribe(this, &FatThiefPullPin::OnBombThiefHolder);
}
void FatThiefPullPin::HideCounter() {
    if (engine::Object* display = counter.Get()) display->SetActive(false);
}
void FatThiefPullPin::OnBombThiefHolder() {
    // This takes the state without going through Lose(Level&), so FatThiefWin is not raised, and a
    // later level result does not change his clip.
    LoseWithOutLevel();
    HideCounter();
}
void FatThiefPullPin::Die() {
    EnemyLevelPullPin::Die();
    HideCounter();
    Observer::FatThiefDie.Raise();
}
void FatThiefPullPin::Win(Level& level) {
    EnemyLevelPullPin::Win(level);
    Observer::FatThiefLose.Raise();
}
void FatThiefPullPin::Lose(Level& level) {
    EnemyLevelPullPin::Lose(level);
    Observer::FatThiefWin.Raise();
}

void ThinThiefPullPin::Die() {
    EnemyLevelPullPin::Die();
    Observer::ThinThiefDie.Raise();
}
void ThinThiefPullPin::Win(Level& level) {
    EnemyLevelPullPin::Win(level);
    Observer::ThinThiefLose.Raise();
}
// The base part comes first, so the clip and the voice are settled before listeners hear of his
// win.
void ThinThiefPullPin::Lose(Level& level) {
    EnemyLevelPullPin::Lose(level);
    Observer::ThinThiefWin.Raise();
}

} // namespace game
