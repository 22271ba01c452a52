#pragma once
/// Plays keyframed clips on an object's descendants: skinned characters and flat "skeletal" pictures alike.
///
///     AnimationState& s = player.Play(*clip, 0.2f * clip->length);   // cross-fade at a fixed speed
///     s.OnceEnd(*this, [this] { PlayIdle(); });                       // runs once, even from a looping clip
///     s.OnEvent("throw", *this, [this] { Throw(); });
///
/// Rules:
/// - One state per clip. Play makes the clip's state current and fades every other state out. In FixedSpeed
///   mode the weights move at 1/fade per second, so a state already half faded in finishes in half the time.
/// - The end event fires at normalised time 1, for looping clips too, and at every update after, while the
///   state is current; never for a replaced clip, a paused player or an inactive one.
/// - A one-shot holds its last pose. IsPlaying means: the current clip, its end not yet passed.
/// - Per update, in order: timed and named events passed (every loop of a long frame), the completion of each
///   loop passed (the state's handlers, then the player's Completed; a one-shot completes once), then the end.
///   Any of them may play another clip; the replaced state then hears nothing more.
/// - Players update and sample in the Update phase at kAnimationOrder, after the components and the tweens,
///   whether or not anything is drawn.
#include "engine/animation/clip.h"
#include "engine/content/codec.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kAnimationOrder = 200;

enum class FadeMode {
    FixedSpeed,   // weights move at 1/fade per second
    FixedDuration // every weight reaches its target in exactly `fade` seconds
};

class AnimationPlayer;

/// A clip's playback on one player. Lives as long as the player.
class AnimationState {
public:
    [[nodiscard]] const AnimationClip& Clip() const { return *clip_; }
    /// Seconds since the clip (re)started; grows past the length.
    [[nodiscard]] float Time() const { return time_; }
    void SetTime(float seconds);
    /// Time over length, not wrapped: 2.5 is half-way through the third loop.
    [[nodiscard]] float NormalizedTime() const;
    [[nodiscard]] float Weight() const { return weight_; }
    [[nodiscard]] float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    [[nodiscard]] bool IsCurrent() const;
    /// Looping starts as the clip says; a caller may play a clip the other way.
    [[nodiscard]] bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// At each update from normalised time 1 on, while current.
    void OnEnd(const Tracked& owner, std::function<void()> fn) { Add(end_, owner, std::move(fn), -1, false); }
    /// The same, removed after it ran once.
    void OnceEnd(const Tracked& owner, std::function<void()> fn) { Add(end_, owner, std::move(fn), -1, true); }
    void ClearEnd() { end_.clear(); }
    /// When each loop completes; once for a one-shot.
    void OnComplete(const Tracked& owner, std::function<void()> fn) { Add(complete_, owner, std::move(fn), -1, false); }
    /// At the clip's named event; false (and nothing added) when the clip has no event of that name.
    bool OnEvent(std::string_view name, const Tracked& owner, const std::function<void()>& fn);
    /// At a normalised time of every loop.
    void AddEvent(float normalizedTime, const Tracked& owner, std::function<void()> fn);
    /// Drops every handler added to this state.
    void ClearHandlers();

private:
    friend class AnimationPlayer;
    struct Handler {
        SlotId owner;
        std::function<void()> fn;
        float at = -1; // timed events: normalised time in a loop
        bool once = false;
        bool removed = false;
    };
    struct Binding {
        int track = 0;
        int channel = 0;
    };
    static void Add(std::vector<Handler>& list, const Tracked& owner, std::function<void()> fn, float at, bool once);

    AnimationPlayer* player_ = nullptr;
    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    float weight_ = 0;
    float target_ = 0;
    float fadeSpeed_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool fresh_ = true; // events at time 0 are still to come
    int completedLoops_ = 0;
    std::vector<Handler> end_, complete_, timed_;
    std::vector<Handler> named_; // `at` holds the index of the clip event
    std::vector<Binding> bindings_;
    /// Some node a track names was not there when it was bound (a model still building); bound again on play.
    bool missingNodes_ = false;
};

/// A named clip event bound to methods in content.
struct ClipEventBinding {
    std::string name;
    Callback callback;
    static void Describe(Type<ClipEventBinding>& type);
};

class AnimationPlayer : public Component {
public:
    /// Clip assets ("pictures/hand/tap.clip.yaml", "models/woman.glb#idleStandSad").
    std::vector<std::shared_ptr<AnimationClip>> clips;
    /// Played, looping or not as the clip says, when the player starts; empty for none.
    std::string playOnStart;
    /// Named events of any clip, bound to methods.
    std::vector<ClipEventBinding> events;

    static void Describe(engine::Type<AnimationPlayer>& type);

    /// Makes the clip current, fading the others out over `fade` seconds (0 switches at once). A clip that is
    /// current and not past its end keeps its time; otherwise it starts from 0. The clip must outlive the
    /// player (assets do).
    AnimationState& Play(const AnimationClip& clip, float fade = 0, FadeMode mode = FadeMode::FixedSpeed);
    /// The same, always from time 0.
    AnimationState& Restart(const AnimationClip& clip, float fade = 0, FadeMode mode = FadeMode::FixedSpeed);
    /// A clip of `clips` by name; logs an error and returns nullptr when there is none.
    AnimationState* Play(std::string_view clipName, float fade = 0, FadeMode mode = FadeMode::FixedSpeed);
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;

    [[nodiscard]] AnimationState* Current() const { return current_; }
    [[nodiscard]] AnimationState* StateOf(const AnimationClip& clip) const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(const AnimationClip& clip) const;
    /// Fades everything out; the pose stays where it is.
    void Stop();

    [[nodiscard]] bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    [[nodiscard]] float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    /// After a state's own completion handlers: the general completion of flat animations.
    Event<AnimationState&> Completed;

    /// Moves time on by `seconds` (scaled by the speeds), fires what is passed and applies the pose. The frame
    /// loop calls it with the scaled frame time; tests and tools may call it directly.
    void Advance(float seconds);
    /// Applies the blended pose of the current weights and times.
    void Sample();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    AnimationPlayer();
    ~AnimationPlayer() override;

private:
    struct Channel;
    AnimationState& StateFor(const AnimationClip& clip);
    void Bind(AnimationState& state);
    void Fade(AnimationState& to, float fade, FadeMode mode);
    void Fire(AnimationState& s, std::vector<AnimationState::Handler>& list, bool dropOnce);
    void FireEvents(AnimationState& s, float from, float to);
    void FireNamed(AnimationState& s, int eventIndex);
    /// Still the state to fire for: current, on a player that is still enabled.
    [[nodiscard]] bool Live(const AnimationState& s) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::unique_ptr<Channel>> channels_;
    AnimationState* current_ = nullptr;
    bool paused_ = false;
    float speed_ = 1;
    bool registered_ = false;
};

/// A copy of a clip for the other side: "Left"/"Right", "left"/"right", ".L"/".R" and "_L"/"_R" swap in
/// node paths, and positions and rotations are reflected through the x = 0 plane.
AnimationClip MirrorClip(const AnimationClip& clip, std::string name);

/// Where clips of other files come from: the model importer registers ".glb", and a path "file.glb#clip"
/// asks it for that clip. YAML clips (".yaml") are read here; see docs/animation.md for their format.
void RegisterClipSource(
    std::string extension,
    std::function<std::shared_ptr<AnimationClip>(const std::string& file, const std::string& clip)> source);
/// Reads a YAML clip; errors are ContentErrors naming the file and line.
AnimationClip ParseClip(const Node& root);

} // namespace engine
