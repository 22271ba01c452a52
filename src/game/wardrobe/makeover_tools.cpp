/*
 * Runs a makeover tool through a list of poses around the model, then ends its look and reports
 * completion. StartAnim stores the anchor and resets the index; PlayOneTimeAnim applies a pose and
 * hands the subclass's PoseActions a callback that advances the index and calls it again. The run
 * therefore moves only when that callback fires, from the end of a clip or, for the lipstick, from
 * a tween. Past the last pose, EndActions runs before the caller's completion.
 */
#include "game/wardrobe/makeover_tools.h"

#include "engine/animation/player.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(FXTransformBase)
ENGINE_TYPE(FXFace, FXTransformBase)
ENGINE_TYPE(FXHair, FXTransformBase)
ENGINE_TYPE(FXLegHair, FXTransformBase)
ENGINE_TYPE(FXLip, FXTransformBase)
ENGINE_TYPE(FXPerfume, FXTransformBase)

namespace {
/// The copies left on her stand in front of her.
constexpr float kInFront = -1.0f;
// Lifetime in seconds of the copies put on an anchor; those made by the base InstantiateFx have no
// timer.
constexpr float kCopySeconds = 1.0f;

void PlayParticles(engine::Object& o) {
    for (engine::ParticleSystem* particles : o.GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Play();
}
} // namespace

void FXTransformBase::Describe(engine::Type<FXTransformBase>& type) {
    type.Field("ske", &FXTransformBase::ske)
        .Field("anim", &FXTransformBase::anim)
        .Field("listTransform", &FXTransformBase::listTransform)
        .Field("listTransform1", &FXTransformBase::listTransform1)
        .Field("fx", &FXTransformBase::fx);
}
void FXLip::Describe(engine::Type<FXLip>& type) { type.Field("timeMoveOneStep", &FXLip::timeMoveOneStep); }
void FXPerfume::Describe(engine::Type<FXPerfume>& type) { type.Field("posFxPerfume", &FXPerfume::posFxPerfume); }

// The anchor is stored before the first step because an empty pose list goes straight to
// EndActions, which may spawn on it. Resetting the index lets the same tool run again, but hidden
// sprites stay hidden until ShowLook is called.
void FXTransformBase::StartAnim(engine::Transform& anchor, Action completed, bool isListTransform) {
    posFx = &anchor;
    i = 0;
    PlayOneTimeAnim(std::move(completed), isListTransform);
}

// With three poses, the index takes 0, 1 and 2; at 3 the run ends. An empty list completes within
// the StartAnim call.
void FXTransformBase::PlayOneTimeAnim(Action completed, bool isListTransform) {
    const std::vector<TransformElement>& poses = isListTransform ? listTransform : listTransform1;
    if (i >= static_cast<int>(poses.size())) {
        EndActions();
        if (completed) completed();
        return;
    }
    poses[static_cast<std::size_t>(i)].SetupTransformElement(transform());
    // The callback carries the completion and the list choice to the next step, so the same list
    // is used for the whole run.
    PoseActions([this, completed = std::move(completed), isListTransform] {
        ++i;
        PlayOneTimeAnim(completed, isListTransform);
    });
}

// Counts down by restarting the clip from its own end: with `times` 2, the first end calls this
// again with 1, and the second calls `finished`. Values of 1 or less play it once.
void FXTransformBase::PlayAnimTimes(int times, Action finished, bool loop) {
    engine::AnimationPlayer* player = ske.Get();
    const engine::AnimationClip* clip = player ? player->FindClip(anim) : nullptr;
    // Without a player or a matching clip the callback runs at once, so the run goes on instead of
    // waiting for an end that cannot come.
    if (!clip) {
        if (finished) finished();
        return;
    }
    engine::AnimationState& state = player->Restart(*clip);
    state.SetLoop(loop);
    // Clears the state's end handling before the new callback is set, and also when there is no
    // callback to set.
    state.ClearEnd();
    if (!finished) return;
    state.OnceEnd(*this, [this, times, finished = std::move(finished), loop] {
        if (times > 1)
            PlayAnimTimes(times - 1, finished, loop);
        else
            finished();
    });
}

void FXTransformBase::PlayFx() {
    if (engine::Object* sparkle = fx.Get()) PlayParticles(*sparkle);
}

// The copy is a sibling of the tool, not its child, so later poses do not carry it along and
// hiding the tool does not hide it.
void FXTransformBase::InstantiateFx() {
    engine::Object* sparkle = fx.Get();
    if (!sparkle) return;
    engine::Object& copy = engine::Instantiate(*sparkle, transform().Parent());
    copy.transform().SetPosition(transform().Position());
    PlayParticles(copy);
}

// Needs both the sparkle and the anchor from StartAnim. An anchor at (2, 3, 5) puts the copy at
// (2, 3, -1): only the depth is replaced.
void FXTransformBase::SpawnEndEffect(bool unrotated) {
    engine::Object* sparkle = fx.Get();
    engine::Transform* anchor = posFx.Get();
    if (!sparkle || !anchor) return;
    engine::Object& copy = engine::Instantiate(*sparkle, anchor);
    const engine::vec3 at = anchor->Position();
    copy.transform().SetPosition({at.x, at.y, kInFront});
    if (unrotated) copy.transform().SetRotation(engine::quat(1, 0, 0, 0));
    PlayParticles(copy);
    // The copy is a child of the anchor and may be gone before the timer fires, so the timer holds
    // a handle and checks it instead of keeping a pointer.
    engine::Handle<engine::Object> held(copy);
    Timers().After(kCopySeconds, [held] {
        if (engine::Object* o = held.Get()) o->Destroy();
    });
}

// Turns off only the sprites and leaves the object active, so ShowLook is enough to undo it.
void FXTransformBase::HideLook() {
    for (engine::SpriteRenderer* sprite : object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->SetEnabled(false);
}

void FXTransformBase::ShowLook() {
    for (engine::SpriteRenderer* sprite : object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->SetEnabled(true);
}

// The sound and sparkle start once a pose, though the clip plays twice.
void FXFace::PoseActions(Action finished) {
    Observer::SfxMakeup.Raise();
    PlayFx();
    PlayAnimTimes(2, std::move(finished));
}
void FXFace::EndActions() {
    SpawnEndEffect(false);
    HideLook();
}

// The clip's second end advances the pose. InstantiateFx is virtual, so this call also raises the
// cutting sound, once a pose.
void FXHair::PoseActions(Action finished) {
    PlayFx();
    PlayAnimTimes(2, std::move(finished));
    InstantiateFx();
}
void FXHair::InstantiateFx() {
    FXTransformBase::InstantiateFx();
    Observer::SfxCut.Raise();
}
// Deactivates the whole object, which ShowLook does not undo; another run needs the object
// activated again.
void FXHair::EndActions() { object().SetActive(false); }

void FXLegHair::PoseActions(Action finished) {
    PlayFx();
    PlayAnimTimes(1, std::move(finished));
    InstantiateFx();
}
void FXLegHair::InstantiateFx() {
    FXTransformBase::InstantiateFx();
    Observer::SfxCut.Raise();
}
void FXLegHair::EndActions() { object().SetActive(false); }

void FXLip::PoseActions(Action finished) {
    // The pose is already applied: the tweens run from their end values, so the stick holds the pose.
    sequence.Kill();
    sequence1.Kill();
    // Only this tween carries `finished`, so each pose advances the run once. It turns towards the
    // rotation the tool already has, which makes it a timer: four poses at 0.5 s take 2 s.
    sequence = Tweens()
                   .LocalRotate(transform(), transform().LocalEulerAngles(), timeMoveOneStep)
                   .OnComplete(std::move(finished));
    sequence1 = Tweens().LocalMove(transform(), transform().LocalPosition(), timeMoveOneStep);
    // The empty callback keeps the looping clip from advancing the run; the tween above decides
    // when the pose is over.
    PlayAnimTimes(1, {}, true);
}
void FXLip::EndActions() {
    SpawnEndEffect(true);
    HideLook();
}
// Stops both tweens with the tool, so they do not go on driving its transform while it is
// disabled.
void FXLip::OnDisable() {
    sequence.Kill();
    sequence1.Kill();
}

void FXPerfume::PoseActions(Action finished) {
    InstantiateFx();
    PlayAnimTimes(2, std::move(finished));
}
// Replaces the base version without calling it: the copy goes on `posFxPerfume`, not on the anchor
// given to StartAnim, and is removed by a timer. The sound is raised even when no copy can be
// made.
void FXPerfume::InstantiateFx() {
    engine::Object* sparkle = fx.Get();
    engine::Transform* anchor = posFxPerfume.Get();
    if (sparkle && anchor) {
        engine::Object& copy = engine::Instantiate(*sparkle, anchor);
        const engine::vec3 at = anchor->Position();
        copy.transform().SetPosition({at.x, at.y, kInFront});
        PlayParticles(copy);
        engine::Handle<engine::Object> held(copy);
        Timers().After(kCopySeconds, [held] {
            if (engine::Object* o = held.Get()) o->Destroy();
        });
    }
    Observer::SfxPerfume.Raise();
}

} // namespace game
