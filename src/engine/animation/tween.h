#pragma once
/// The game's tweens, sequences and timers.
///
///     sequence = Tweens().Move(transform(), target, 1.0f).SetEase(Ease::Linear).OnComplete([this] { Land(); });
///     Timers().After(1.0f, [this] { ShowPopup(); });
///     auto s = Tweens().Sequence().AppendInterval(1.5f).Append(Tweens().Move(hand, end, 2)).AppendCallback(...);
///
/// Rules the game relies on:
/// - A tween starts by itself at the next tween update (after the components' Update, see kTweenOrder) and
///   runs on scaled time unless SetUnscaled; the default ease is OutQuad.
/// - Every tween, sequence and timer belongs to the component that made it (or Forever()) and never runs,
///   nor calls back, after that owner or its target is destroyed. Deactivation does not stop it.
/// - A zero-second timer fires at a later update, never inside the call that made it. Timers and tweens due at
///   the same update run in creation order. A long frame runs every loop, step and sequence callback it passed.
/// - Kill works on any handle (empty, finished, or from the tween's own callback); it skips the completion and
///   fires OnKill. Completing normally does not fire OnKill.
/// - Handles are small values; a handle to a finished or killed tween reads as inactive and ignores calls.
#include "engine/animation/ease.h"
#include "engine/animation/targets.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Transform;

/// Tweens update in the Update phase after the components; clips are sampled after them (kAnimationOrder).
inline constexpr int kTweenOrder = 100;

enum class LoopType {
    Restart,    // each loop starts again from the start value
    Yoyo,       // every other loop runs backwards
    Incremental // each loop adds the change again (an endless spin)
};
/// How a rotation tween reads its end angles: the short way per axis, or as written (more than a full turn).
enum class RotateMode { Fast, Beyond360 };

/// A handle to a tween, sequence or timer.
class Tween {
public:
    Tween() = default;

    /// Not yet finished, killed or dropped with its owner.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    /// Stops without completing and fires OnKill. Does nothing on an empty or finished handle.
    void Kill() const;
    void Pause() const;
    void Play() const;
    /// Seconds run so far, delay included (0 for an inactive handle).
    [[nodiscard]] float Elapsed() const;
    /// Delay plus all loops; negative for endless loops.
    [[nodiscard]] float TotalDuration() const;

    // Settings return the handle so that they chain. They apply before the tween starts, except the
    // callbacks, which may be changed at any time.
    Tween& SetEase(Ease ease, float strength = kDefaultEaseStrength);
    Tween& SetDelay(float seconds);
    /// count < 0 loops for ever. A sequence loops by restarting only.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The duration given becomes a speed in units (or degrees) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Runs on real time, ignoring the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(int id);
    Tween& SetId(const void* id);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    /// After each loop (every timer tick of Every).
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Sequences. A tween added to a sequence is run by it from then on, not by itself.
    Tween& Append(Tween tween);
    /// At the start of the last appended or joined tween.
    Tween& Join(Tween tween);
    Tween& Insert(float at, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> fn);
    Tween& InsertCallback(float at, std::function<void()> fn);

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenMaker;
    friend class TimerMaker;
    friend class Tweening;
    friend struct TweenAccess;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// Makes tweens for one owner: a component's Tweens(), or TweenMaker(Forever()) in static code.
class TweenMaker {
public:
    explicit TweenMaker(const Tracked& owner) : owner_(owner) {}

    Tween Move(Transform& t, vec3 to, float duration);
    Tween LocalMove(Transform& t, vec3 to, float duration);
    Tween MoveX(Transform& t, float to, float duration);
    Tween MoveY(Transform& t, float to, float duration);
    Tween LocalMoveX(Transform& t, float to, float duration);
    Tween LocalMoveY(Transform& t, float to, float duration);
    /// Euler degrees (z, x, y applied), world or local.
    Tween Rotate(Transform& t, vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Transform& t, vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    Tween Scale(Transform& t, vec3 to, float duration);
    Tween Scale(Transform& t, float to, float duration) { return Scale(t, vec3(to), duration); }

    /// Offsets that die out: shake jumps to random points, punch springs along its vector and back.
    Tween ShakePosition(Transform& t, float duration, vec3 strength, int vibrato = 10, float randomness = 90);
    Tween ShakeRotation(Transform& t, float duration, vec3 strength, int vibrato = 10, float randomness = 90);
    Tween ShakeScale(Transform& t, float duration, vec3 strength, int vibrato = 10, float randomness = 90);
    Tween PunchPosition(Transform& t, vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchRotation(Transform& t, vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchScale(Transform& t, vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    /// The colour's alpha of a sprite or graphic; a group's alpha.
    Tween Fade(ColorTarget& target, float to, float duration);
    Tween Fade(AlphaTarget& target, float to, float duration);
    Tween Color(ColorTarget& target, engine::Color to, float duration);
    /// Clamped to 0..1 as it is written.
    Tween Fill(FillTarget& target, float to, float duration);
    Tween AnchorPos(AnchoredTarget& target, vec2 to, float duration);

    /// A 2D body moved by velocity, one physics step at a time.
    Tween BodyMove(BodyMotion2D& body, vec2 to, float duration);
    Tween BodyRotate(BodyMotion2D& body, float degrees, float duration);

    /// From one value to another through a setter; float, vec2, vec3, vec4 or Color.
    Tween Value(float from, float to, float duration, std::function<void(float)> set);
    Tween Value(vec2 from, vec2 to, float duration, std::function<void(vec2)> set);
    Tween Value(vec3 from, vec3 to, float duration, std::function<void(vec3)> set);
    Tween Value(vec4 from, vec4 to, float duration, std::function<void(vec4)> set);
    Tween Value(engine::Color from, engine::Color to, float duration, std::function<void(engine::Color)> set);
    /// From whatever the getter reads when the tween starts.
    Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);

    /// An empty sequence to Append to.
    Tween Sequence();

private:
    const Tracked& owner_;
};

/// One-shot and repeating timers for one owner.
class TimerMaker {
public:
    explicit TimerMaker(const Tracked& owner) : owner_(owner) {}
    /// Fires once, after `seconds` of scaled time, at an update later than this call.
    Tween After(float seconds, std::function<void()> fn);
    /// Fires every `seconds`, for ever, until killed.
    Tween Every(float seconds, std::function<void()> fn);

private:
    const Tracked& owner_;
};

/// The tween system as a whole.
class Tweening {
public:
    /// Kills every tween of this target (a transform, a graphic, a body) and every one with this id.
    static int KillTarget(const void* target);
    static int KillId(int id);
    static int KillId(const void* id);
    /// Grows the pools so that this many run without allocating.
    static void SetCapacity(int tweens, int sequences);
    /// Running tweens, sequences and timers, children of sequences not counted.
    [[nodiscard]] static int ActiveCount();
    /// Drops everything without callbacks (tests, shutdown).
    static void Reset();
    /// The frame loop's step; runs in the Update phase at kTweenOrder.
    static void Update();
};

inline TweenMaker Component::Tweens() const { return TweenMaker(*this); }
inline TimerMaker Component::Timers() const { return TimerMaker(*this); }

} // namespace engine
