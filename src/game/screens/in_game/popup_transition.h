#pragma once
/// The curtain between home and a level. Shown while a level is prepared, it hides every other screen and
/// plays its closing clip, whose "Close" event (bound to OnClose in content) starts the level behind it.
/// When the level it opened begins a dating group, the dating-start clip follows; shown during play, only
/// that clip plays.
///
/// Its clips come from its AnimationPlayer: `closeClip` and `datingClip` name them. It hides itself when the
/// clip it played ends. A seasonal event may hand it its own closing clip (SpineContentModifier).
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AnimationPlayer;
struct AnimationClip;
template <class T> class Type;
} // namespace engine

namespace game {

class PopupTransition final : public Popup {
public:
    engine::Handle<engine::AnimationPlayer> anim;
    std::string closeClip = "close";
    std::string datingClip = "dating";

    static void Describe(engine::Type<PopupTransition>& type);

    /// The closing clip's "Close" event: the curtain is shut, so the level starts.
    void OnClose();

    /// Plays this clip from now on in place of the closing clip, whatever the clip calls itself, and stops what
    /// the player was playing.
    void ModifySkeletonGraphic(std::shared_ptr<engine::AnimationClip> clip);

    void Awake() override;
    void BeforeShow() override;
    void AfterShown() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// How long a transition shown during play waits before it looks for a dating group's start.
    static constexpr float kDatingDelay = 0.5f;
    [[nodiscard]] static bool Preparing();
    /// The current level opens a dating group: its first pin level, none of it won yet.
    [[nodiscard]] static bool DatingStarts();
    /// After the curtain's clip, or a moment after a show during play: the dating start when one is due, then
    /// the curtain goes.
    void ShowDatingAnim();
    void Play(const std::string& clip, std::function<void()> ended);
    engine::Tween wait_;
};

} // namespace game
