#pragma once
/// Who acts out a story choice's ending: the woman plays her win or her loss, the rival the opposite one.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/cast/enemies/enemy_level_pull_pin.h"
#include "game/state/types.h"

#include <functional>
#include <vector>

namespace engine {
class Collider2D;
template <class T> class Type;
} // namespace engine

namespace game {

class CharacterSoundLoop;
class LevelSelect;
class PlayAnimByAnimancer;

/// The woman's clips in a story choice.
class WomenAnimLevelSelect final : public engine::Component {
public:
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle;
    ClipTransition loseStart;
    ClipTransition loseLoop;
    ClipTransition winStart;
    ClipTransition winLoop;
    ClipTransition idleRelax;
    /// Idle cycles since the last relax clip.
    int countChangeIdleRelax = 0;

    static void Describe(engine::Type<WomenAnimLevelSelect>& type);

    /// Three idle clips, then one relax clip, for as long as she stays idle; nothing for any other state.
    void PlayAnimIdle(WomenState state);
    /// The start clip, then its loop; the action runs as the start clip begins.
    void PlayAnimWin(const std::function<void()>& actionWin = {});
    void PlayAnimLose(const std::function<void()>& actionLose = {});

private:
    static constexpr int kIdlesBeforeRelax = 3;
    void StartThenLoop(const ClipTransition& start, const ClipTransition& loop, const std::function<void()>& action);
};

class WomenLevelSelect final : public engine::Component {
public:
    /// Switched off when her ending begins.
    std::vector<engine::Handle<engine::Collider2D>> listCollider;
    WomenState womenState = WomenState::Idle;
    engine::Handle<WomenAnimLevelSelect> womenAnim;

    static void Describe(engine::Type<WomenLevelSelect>& type);

    void Win(LevelSelect& level);
    void Lose(LevelSelect& level);
    /// The same endings with another action in place of her clips.
    void BlockWinByOtherAction(const std::function<void()>& action);
    void BlockLoseByOtherAction(const std::function<void()>& action);
    void OffBox();

    void Awake() override;
    void OnDestroy() override;

private:
    /// Moves her to the ending once; false when she already has one.
    bool Begin(WomenState ending);
};

/// The rival's clips and her idle loop.
struct BitchAnimLevelSelect {
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle;
    ClipTransition idleRelax;
    ClipTransition win;
    ClipTransition lose;
    /// Her ending has begun: the idle loop stops for good.
    bool endAnim = false;
    engine::Tween _sequence;

    static void Describe(engine::Type<BitchAnimLevelSelect>& type);

    [[nodiscard]] bool EndAnim() const { return endAnim; }
    /// Idle, and after 3 s two relax clips, then again; `owner` keeps the timer.
    void PlayAnimIdle(const engine::Component& owner);
    void PlayAnimWin() const;
    void PlayAnimLose() const;

private:
    static constexpr float kRelaxAfter = 3.0f;
    static constexpr float kRelaxFade = 1.0f;
};

/// The rival: she wins when the player loses, and loses when the player wins.
class BitchLevelSelect final : public engine::Component {
public:
    BitchAnimLevelSelect bitchAnim;

    static void Describe(engine::Type<BitchLevelSelect>& type);

    void Win(LevelSelect& level);
    void Lose(LevelSelect& level);
    void Idle();

    void Start() override;
    void OnDestroy() override;
};

/// The ex: like the rival he takes the opposite of the player's ending, and falls silent when it begins.
class BoyExLevelSelect final : public engine::Component {
public:
    CharacterAnim boyExAnim;
    engine::Handle<CharacterSoundLoop> characterSoundLoop;

    static void Describe(engine::Type<BoyExLevelSelect>& type);

    void Win(LevelSelect& level);
    void Lose(LevelSelect& level);

    void Start() override;
    void OnDestroy() override;

private:
    void Silence() const;
};

} // namespace game
