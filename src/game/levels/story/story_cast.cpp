/*
 * Animates the characters of a story level, from their idles to the ending the player picks. Each
 * character component subscribes to WinLevelSelect and LoseLevelSelect and passes the result to
 * its animation part. The woman plays the ending as named, while the other two play the opposite
 * one: a won level shows their losing clip. Idles keep going by callbacks and timers that start
 * the next clip, so an ending has to stop that chain or be overrun by it.
 */
#include "game/levels/story/story_cast.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "game/cast/enemies/character_sound_loop.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/levels/story/level_select.h"
#include "game/state/observer.h"

namespace game {

namespace {
constexpr float kFade = 0.2f;
} // namespace

void WomenAnimLevelSelect::Describe(engine::Type<WomenAnimLevelSelect>& type) {
    type.Field("playAnimByAnimancer", &WomenAnimLevelSelect::playAnimByAnimancer)
        .Field("idle", &WomenAnimLevelSelect::idle)
        .Field("loseStart", &WomenAnimLevelSelect::loseStart)
        .Field("loseLoop", &WomenAnimLevelSelect::loseLoop)
        .Field("winStart", &WomenAnimLevelSelect::winStart)
        .Field("winLoop", &WomenAnimLevelSelect::winLoop)
        .Field("idleRelax", &WomenAnimLevelSelect::idleRelax);
}
ENGINE_TYPE(WomenAnimLevelSelect)

void WomenAnimLevelSelect::StartThenLoop(const ClipTransition& start, const ClipTransition& loop,
                                         const std::function<void()>& action) {
    // The callback holds loop by reference until the start clip ends, so callers must pass a clip
    // that lives that long. Both callers pass fields of this component.
    if (PlayAnimByAnimancer* anim = playAnimByAnimancer.Get())
        anim->PlayAnim(
            start,
            [this, &loop] {
                // The handle is resolved again because the player may have gone while the start
                // clip ran.
                if (PlayAnimByAnimancer* again = playAnimByAnimancer.Get()) again->PlayAnim(loop, {}, kFade);
            },
            kFade);
    // Called at once, not when the clips finish, and also when there is no animation player.
    if (action) action();
}

void WomenAnimLevelSelect::PlayAnimWin(const std::function<void()>& actionWin) {
    StartThenLoop(winStart, winLoop, actionWin);
}

void WomenAnimLevelSelect::PlayAnimLose(const std::function<void()>& actionLose) {
    StartThenLoop(loseStart, loseLoop, actionLose);
}

void WomenAnimLevelSelect::PlayAnimIdle(WomenState state) {
    // Any other state ends the chain here.
    if (state != WomenState::Idle) return;
    PlayAnimByAnimancer* anim = playAnimByAnimancer.Get();
    if (!anim) return;
    // Counts finished idle clips. If kIdlesBeforeRelax were 3, the order would be idle, idle,
    // idle, relax, and then the same again.
    if (countChangeIdleRelax == kIdlesBeforeRelax) {
        anim->PlayAnimOneTime(
            idleRelax,
            [this, state] {
                // Must be reset before the restart, or the test above would pick the relax clip
                // every time from then on.
                countChangeIdleRelax = 0;
                PlayAnimIdle(state);
            },
            kFade);
        return;
    }
    anim->PlayAnimOneTime(
        idle,
        [this, state] {
            // Counted when the clip ends, so an idle still running is not included; the call that
            // follows chooses the next clip.
            ++countChangeIdleRelax;
            PlayAnimIdle(state);
        },
        kFade);
}

void WomenLevelSelect::Describe(engine::Type<WomenLevelSelect>& type) {
    type.Field("listCollider", &WomenLevelSelect::listCollider).Field("womenAnim", &WomenLevelSelect::womenAnim);
}
ENGINE_TYPE(WomenLevelSelect)

void WomenLevelSelect::Awake() {
    Observer::WinLevelSelect.Subscribe(this, &WomenLevelSelect::Win);
    Observer::LoseLevelSelect.Subscribe(this, &WomenLevelSelect::Lose);
}

// Both events hold this object from Awake on, so they are released here even if no ending was ever
// played.
void WomenLevelSelect::OnDestroy() {
    Observer::WinLevelSelect.Unsubscribe(this, &WomenLevelSelect::Win);
    Observer::LoseLevelSelect.Unsubscribe(this, &WomenLevelSelect::Lose);
}

// Claims the ending for the first caller. Once Win or Lose is set, every later call returns false:
// after BlockWinByOtherAction, a WinLevelSelect event neither switches off the colliders nor plays
// the clip.
bool WomenLevelSelect::Begin(WomenState ending) {
    if (womenState == WomenState::Win || womenState == WomenState::Lose) return false;
    womenState = ending;
    return true;
}

void WomenLevelSelect::OffBox() {
    for (const auto& collider : listCollider)
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
}

void WomenLevelSelect::Win(LevelSelect&) {
    if (!Begin(WomenState::Win)) return;
    // Done only once the ending is claimed, so a refused event leaves the colliders as they are.
    OffBox();
    if (auto* anim = womenAnim.Get()) anim->PlayAnimWin();
}

void WomenLevelSelect::Lose(LevelSelect&) {
    if (!Begin(WomenState::Lose)) return;
    OffBox();
    if (auto* anim = womenAnim.Get()) anim->PlayAnimLose();
}

// Claims the win and runs the action in place of the usual ending: the colliders stay on and no
// clip is played from here. Begin is evaluated first, so an empty action still claims the ending,
// and an action that comes too late is dropped.
void WomenLevelSelect::BlockWinByOtherAction(const std::function<void()>& action) {
    if (Begin(WomenState::Win) && action) action();
}

void WomenLevelSelect::BlockLoseByOtherAction(const std::function<void()>& action) {
    if (Begin(WomenState::Lose) && action) action();
}

void BitchAnimLevelSelect::Describe(engine::Type<BitchAnimLevelSelect>& type) {
    type.Field("playAnimByAnimancer", &BitchAnimLevelSelect::playAnimByAnimancer)
        .Field("idle", &BitchAnimLevelSelect::idle)
        .Field("idleRelax", &BitchAnimLevelSelect::idleRelax)
        .Field("win", &BitchAnimLevelSelect::win)
        .Field("lose", &BitchAnimLevelSelect::lose);
}
ENGINE_TYPE(BitchAnimLevelSelect)

void BitchAnimLevelSelect::PlayAnimIdle(const engine::Component& owner) {
    // Tested again in the timer and in the clip callback, since an ending may begin while either
    // is still waiting.
    if (endAnim) return;
    PlayAnimByAnimancer* anim = playAnimByAnimancer.Get();
    if (!anim) return;
    anim->PlayAnim(idle, {}, kFade);
    // Ends the wait left by an earlier call, so that repeated idles do not leave several timers
    // running side by side.
    _sequence.Kill();
    // The timer keeps this and owner by reference, so both must outlive it;
    // BitchLevelSelect::OnDestroy kills it for that reason.
    _sequence = owner.Timers().After(kRelaxAfter, [this, &owner] {
        if (endAnim) return;
        PlayAnimByAnimancer* relax = playAnimByAnimancer.Get();
        if (!relax) return;
        // The relax clip plays twice in a row, the first time blended in over kRelaxFade and the
        // second over kFade. The end of the second calls PlayAnimIdle, which sets a new timer.
        relax->PlayAnimOneTime(
            idleRelax,
            [this, &owner] {
                if (endAnim) return;
                if (PlayAnimByAnimancer* again = playAnimByAnimancer.Get())
                    again->PlayAnimOneTime(
                        idleRelax, [this, &owner] { PlayAnimIdle(owner); }, kFade);
            },
            kRelaxFade);
    });
}

void BitchAnimLevelSelect::PlayAnimWin() const {
    if (PlayAnimByAnimancer* anim = playAnimByAnimancer.Get()) anim->PlayAnim(win, {}, kFade);
}

void BitchAnimLevelSelect::PlayAnimLose() const {
    if (PlayAnimByAnimancer* anim = playAnimByAnimancer.Get()) anim->PlayAnim(lose, {}, kFade);
}

void BitchLevelSelect::Describe(engine::Type<BitchLevelSelect>& type) {
    type.Field("bitchAnim", &BitchLevelSelect::bitchAnim);
}
ENGINE_TYPE(BitchLevelSelect)

void BitchLevelSelect::Start() {
    Observer::WinLevelSelect.Subscribe(this, &BitchLevelSelect::Win);
    Observer::LoseLevelSelect.Subscribe(this, &BitchLevelSelect::Lose);
    bitchAnim.PlayAnimIdle(*this);
}

void BitchLevelSelect::OnDestroy() {
    Observer::WinLevelSelect.Unsubscribe(this, &BitchLevelSelect::Win);
    Observer::LoseLevelSelect.Unsubscribe(this, &BitchLevelSelect::Lose);
    // The pending timer refers to this component and its animation part, so it must not fire once
    // they are gone.
    bitchAnim._sequence.Kill();
}

void BitchLevelSelect::Win(LevelSelect&) {
    // Set before the clip starts, so that a timer or relax clip finishing later returns early
    // instead of replacing the ending.
    bitchAnim.endAnim = true;
    bitchAnim.PlayAnimLose();
    Observer::BitchLose.Raise();
}

void BitchLevelSelect::Lose(LevelSelect&) {
    bitchAnim.endAnim = true;
    bitchAnim.PlayAnimWin();
    Observer::BitchWin.Raise();
}

// Does nothing once an ending has set endAnim, as no method here sets it back.
void BitchLevelSelect::Idle() { bitchAnim.PlayAnimIdle(*this); }

void BoyExLevelSelect::Describe(engine::Type<BoyExLevelSelect>& type) {
    type.Field("boyExAnim", &BoyExLevelSelect::boyExAnim)
        .Field("characterSoundLoop", &BoyExLevelSelect::characterSoundLoop);
}
ENGINE_TYPE(BoyExLevelSelect)

void BoyExLevelSelect::Start() {
    boyExAnim.PlayAnimIdle();
    Observer::WinLevelSelect.Subscribe(this, &BoyExLevelSelect::Win);
    Observer::LoseLevelSelect.Subscribe(this, &BoyExLevelSelect::Lose);
}

void BoyExLevelSelect::OnDestroy() {
    Observer::WinLevelSelect.Unsubscribe(this, &BoyExLevelSelect::Win);
    Observer::LoseLevelSelect.Unsubscribe(this, &BoyExLevelSelect::Lose);
}

// Called for either ending, so the voice loop does not go on under the final clip. A character
// without a sound loop is passed over.
void BoyExLevelSelect::Silence() const {
    if (CharacterSoundLoop* voice = characterSoundLoop.Get()) voice->DisableAudioSource();
}

void BoyExLevelSelect::Win(LevelSelect&) {
    boyExAnim.PlayAnimLose();
    Silence();
    // Raised last, after the losing clip has been requested and the voice switched off.
    Observer::BoyExLose.Raise();
}

void BoyExLevelSelect::Lose(LevelSelect&) {
    boyExAnim.PlayAnimWin();
    Silence();
    Observer::BoyExWin.Raise();
}

} // namespace game
