#pragma once
/// How every 3D character plays its clips: a cross-fade measured in clip lengths, a completion that runs once,
/// a clip chosen by the side she stands on, and an extra event inside a clip.
///
///     anim->PlayAnim(idle);
///     anim->PlayAnim(win, [this] { ShowResult(); }, 0.2f);
///     anim->PlayAnim(attack, "attack", [this] { Hit(); }, {}, 0.2f);
///
/// With no player, or a destroyed one, nothing plays and no completion ever runs. A clip that is already
/// playing is left alone by every form but PlayAnimOneTime, and the new completion does not run.
#include "engine/animation/player.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"

#include <functional>
#include <string_view>

namespace game {

/// The side of the level the woman stands on; it picks mirrored clips.
enum class DirectionWomen { Left = 0, Right = 1 };

class PlayAnimByAnimancer : public engine::Component {
public:
    using Action = std::function<void()>;

    /// The character's clip player; unset or destroyed, nothing plays.
    engine::Handle<engine::AnimationPlayer> mixer;

    static void Describe(engine::Type<PlayAnimByAnimancer>& type);

    /// Fades over the clip's length times durationFade, at a fixed speed (a half-faded state finishes sooner).
    void PlayAnim(const ClipTransition& clip, Action completed = {}, float durationFade = kFade);
    /// The same, and the action runs at the clip's event of that name, which the clip must have.
    void PlayAnim(const ClipTransition& clip, std::string_view eventName, const Action& eventAction, Action completed,
                  float durationFade = kFade);
    /// Plays even a clip that is already playing, from its start; the completion runs the first time the end
    /// is reached and never again.
    void PlayAnimOneTime(const ClipTransition& clip, Action completed = {}, float durationFade = kFade);
    /// With the clip's own fade; nothing is attached.
    void PlayAnimNoEvent(const ClipTransition& clip);
    void PlayAnimByDirection(DirectionWomen direction, const ClipTransition& left, const ClipTransition& right,
                             Action completed = {}, float durationFade = kFade);
    /// The completion runs at every end notification, so the caller starts another clip from it; the event
    /// action runs at the normalised time durationAddEvent of every loop.
    void PlayAnimAddEvent(const ClipTransition& clip, Action eventAction, float durationAddEvent, Action completed,
                          float durationFade = kFade);
    /// The frozen character: the whole animation stops where it is.
    void PauseAllAnimWhenFreeze();
    void PauseAnimByDisableComponent();

private:
    static constexpr float kFade = 0.2f;
    /// The player when it is there and the clip is not already playing on it.
    [[nodiscard]] engine::AnimationPlayer* PlayerFor(const ClipTransition& clip) const;
    engine::AnimationState& Fade(engine::AnimationPlayer& player, const ClipTransition& clip, float durationFade,
                                 bool restart);
};

} // namespace game
