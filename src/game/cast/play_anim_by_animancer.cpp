/*
 * Turns a request for a clip into a cross-fade on the character's player and attaches the caller's
 * callbacks to the state that results. PlayerFor turns away requests that cannot play or are
 * already playing, and Fade converts the relative fade into a duration. The public forms differ in
 * whether they go through that filter and in how long their callbacks last. Callbacks are attached
 * after the fade has started, because only then is there a state to hold them.
 */
#include "game/cast/play_anim_by_animancer.h"

#include "engine/content/type.h"
#include "engine/core/log.h"

namespace game {

ENGINE_ENUM(DirectionWomen, Left, Right)
ENGINE_TYPE(ClipTransition)
ENGINE_TYPE(PlayAnimByAnimancer)

void ClipTransition::Describe(engine::Type<ClipTransition>& type) {
    type.Field("clip", &ClipTransition::clip).Field("fadeDuration", &ClipTransition::fadeDuration);
}

void PlayAnimByAnimancer::Describe(engine::Type<PlayAnimByAnimancer>& type) {
    type.Field("mixer", &PlayAnimByAnimancer::mixer);
}

namespace {
/// A looping clip stays "playing" past its first end: asking for the idle again must not restart it.
bool AlreadyPlaying(const engine::AnimationPlayer& player, const engine::AnimationClip& clip) {
    if (player.IsPlaying(clip)) return true;
    const engine::AnimationState* current = player.Current();
    // Loop is required so that a one-shot clip that has finished can be asked for again.
    return current && &current->Clip() == &clip && current->Loop();
}
} // namespace

engine::AnimationPlayer* PlayAnimByAnimancer::PlayerFor(const ClipTransition& clip) const {
    engine::AnimationPlayer* player = mixer.Get();
    // The order matters: the player and the clip are tested before both are dereferenced for
    // AlreadyPlaying.
    if (!player || !clip || AlreadyPlaying(*player, *clip.clip)) return nullptr;
    return player;
}

engine::AnimationState& PlayAnimByAnimancer::Fade(engine::AnimationPlayer& player, const ClipTransition& clip,
                                                  float durationFade, bool restart) {
    // Her very first clip takes her pose at once: a fade from nothing would show her rest pose, arms out.
    const float fade = player.Current() ? clip.clip->length * durationFade : 0.f;
    return restart ? player.Restart(*clip.clip, fade, engine::FadeMode::FixedSpeed)
                   : player.Play(*clip.clip, fade, engine::FadeMode::FixedSpeed);
}

void PlayAnimByAnimancer::PlayAnim(const ClipTransition& clip, Action completed, float durationFade) {
    engine::AnimationPlayer* player = PlayerFor(clip);
    if (!player) return;
    engine::AnimationState& state = Fade(*player, clip, durationFade, false);
    if (completed) state.OnceEnd(*this, std::move(completed));
}

void PlayAnimByAnimancer::PlayAnim(const ClipTransition& clip, std::string_view eventName, const Action& eventAction,
                                   Action completed, float durationFade) {
    engine::AnimationPlayer* player = PlayerFor(clip);
    if (!player) return;
    engine::AnimationState& state = Fade(*player, clip, durationFade, false);
    if (completed) state.OnceEnd(*this, std::move(completed));
    // A missing event is only logged; the clip is already playing by then and its completion stays
    // attached.
    if (!state.OnEvent(eventName, *this, eventAction))
        engine::Log::Error("The clip {} has no event \"{}\" for {}.", clip.clip->name, eventName, object().Name());
}

void PlayAnimByAnimancer::PlayAnimOneTime(const ClipTransition& clip, Action completed, float durationFade) {
    // PlayerFor is bypassed on purpose, since it would refuse a clip that is already playing.
    engine::AnimationPlayer* player = mixer.Get();
    if (!player || !clip) return;
    engine::AnimationState& state = Fade(*player, clip, durationFade, true);
    // A completion left from an earlier, interrupted play would otherwise run alongside the new
    // one.
    state.ClearEnd();
    if (completed) state.OnceEnd(*this, std::move(completed));
}

void PlayAnimByAnimancer::PlayAnimNoEvent(const ClipTransition& clip) {
    engine::AnimationPlayer* player = mixer.Get();
    if (!player || !clip) return;
    // Here the fade is passed as it is, not multiplied by the clip's length.
    player->Play(*clip.clip, clip.fadeDuration);
}

void PlayAnimByAnimancer::PlayAnimByDirection(DirectionWomen direction, const ClipTransition& left,
                                              const ClipTransition& right, Action completed, float durationFade) {
    if (direction == DirectionWomen::Left)
        PlayAnim(left, std::move(completed), durationFade);
    else if (direction == DirectionWomen::Right)
        PlayAnim(right, std::move(completed), durationFade);
}

void PlayAnimByAnimancer::PlayAnimAddEvent(const ClipTransition& clip, Action eventAction, float durationAddEvent,
                                           Action completed, float durationFade) {
    engine::AnimationPlayer* player = PlayerFor(clip);
    if (!player) return;
    engine::AnimationState& state = Fade(*player, clip, durationFade, false);
    state.ClearEnd();
    // OnEnd stays attached, unlike the OnceEnd of the other forms, so old end actions are cleared
    // first to keep them from piling up.
    if (completed) state.OnEnd(*this, std::move(completed));
    state.AddEvent(durationAddEvent, *this, std::move(eventAction));
}

void PlayAnimByAnimancer::PauseAllAnimWhenFreeze() {
    if (engine::AnimationPlayer* player = mixer.Get()) {
        // Both the pause and the zero speed hold the pose, so setting her moving again means
        // undoing both.
        player->SetPaused(true);
        player->SetSpeed(0);
    }
}

void PlayAnimByAnimancer::PauseAnimByDisableComponent() {
    if (engine::AnimationPlayer* player = mixer.Get()) player->SetEnabled(false);
}

} // namespace game
