#pragma once
/// The framework's tweens. A tween changes values over time along an ease; several run together in a
/// group or one after another in a sequence. Unlike the game's own tween library these start only when
/// played, run on the unscaled clock and linearly by default, and a Join opens a parallel block after the
/// step before it.
///
///     auto t = Tamsel::Tween::To<float>(get, set, [] { return 1.f; }, 0.3f);
///     t->SetEase(Tamsel::Ease::OutBack).OnComplete([this] { Done(); }).Play();
///
/// Handles may be dropped at once: the tween manager keeps every playing tween alive. Main thread only.
#include "tamsel/core/runtime.h"
#include "tamsel/tween/interpolator.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace Tamsel {

enum class ResetMode { InitialValues = 0, IncrementalValues = 1, CurrentValues = 2 };

using TweenCallback = std::function<void()>;
using TweenScaleCallback = std::function<void(float)>;

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    [[nodiscard]] float TimeScale() const { return timeScale_; }
    [[nodiscard]] int Loops() const { return loops_; }
    [[nodiscard]] ResetMode LoopResetMode() const { return loopResetMode_; }
    [[nodiscard]] Tamsel::TimeMode TimeMode() const { return timeMode_; }
    [[nodiscard]] Tamsel::UpdateMode UpdateMode() const { return updateMode_; }
    [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
    [[nodiscard]] bool IsCompleted() const { return isCompleted_; }

    /// Each replaces its slot with the one callback (an empty one clears it).
    Tween& OnTimeScaleChanged(TweenScaleCallback callback);
    Tween& OnStart(TweenCallback callback) { return Replace(onStart_, std::move(callback)); }
    Tween& OnStartLate(TweenCallback callback) { return Replace(onStartLate_, std::move(callback)); }
    Tween& OnLoop(TweenCallback callback) { return Replace(onLoop_, std::move(callback)); }
    Tween& OnReset(TweenCallback callback) { return Replace(onReset_, std::move(callback)); }
    Tween& OnComplete(TweenCallback callback) { return Replace(onComplete_, std::move(callback)); }
    Tween& OnKill(TweenCallback callback) { return Replace(onKill_, std::move(callback)); }
    Tween& OnCompleteOrKill(TweenCallback callback) { return Replace(onCompleteOrKill_, std::move(callback)); }
    /// Adds beside what the slot holds.
    Tween& AddOnCompleteOrKill(TweenCallback callback);

    [[nodiscard]] float GetDuration() { return OnGetDuration(); }
    /// While playing the time run so far; once finished the whole duration; otherwise 0.
    [[nodiscard]] float GetElapsed();
    [[nodiscard]] float GetNormalizedProgress();
    [[nodiscard]] int GetTweensCount() { return OnGetTweensCount(); }
    [[nodiscard]] int GetPlayingTweensCount() { return OnGetPlayingTweensCount(); }

    /// Always sets the clock; the scale (and its callbacks) only when it really changes.
    Tween& SetTimeScale(float timeScale = 1, Tamsel::TimeMode timeMode = Tamsel::TimeMode::Unscaled);
    /// Read when the manager takes the tween in, so it reaches a live tween only when it plays again.
    Tween& SetUpdateMode(Tamsel::UpdateMode updateMode);
    Tween& SetEase(Ease ease);
    /// An empty curve is std::invalid_argument.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(const Interpolator& interpolator);
    /// Extra runs: 0 plays once, 2 three times, any negative count loops until killed or completed.
    Tween& SetLoops(int loops, ResetMode resetMode = ResetMode::InitialValues);
    /// Wait before each run; not part of the duration.
    virtual Tween& Delay(float timeDelay);

    /// Drives the tween to its end; an idle one is started first.
    void Complete();
    /// Ends a playing tween without completing it; an idle, paused or finished one is left alone.
    void Kill();
    void Reset(bool kill, ResetMode resetMode = ResetMode::InitialValues);
    void Replay();
    Tween& Play();
    /// Stops the tween where it is; no callback runs. Play starts it again.
    void Pause();
    void Goto(float elapsed) { OnGoto(elapsed); }
    /// A routine that ends when the tween completes or is killed (at once when it is not playing); a stop
    /// request on the token kills the tween. Slot setters do not cancel the wait.
    engine::Routine AwaitCompleteOrKill(std::stop_token token = {});

    // For containers and the manager.
    void Start(bool isCompletingInstantly = false);
    void NewMarkCompleted();
    bool NewLoop(ResetMode loopResetMode);
    /// True when this tick is to be skipped for the delay.
    bool ValidateDelay();
    void SetEaseFunction(EaseDelegate easeFunction);
    [[nodiscard]] const EaseDelegate& EaseFunction() const { return easeFunction_; }
    bool IsNested = false;
    bool IsAlive = false;
    virtual void OnTweenUpdate() = 0;
    virtual void OnTweenKill() = 0;
    virtual void OnTweenComplete() = 0;
    virtual void OnTweenReset(bool kill, ResetMode loopResetMode) = 0;
    virtual void OnEaseDelegateChange(const EaseDelegate& easeFunction) = 0;
    virtual void OnTimeScaleChange(float timeScale) = 0;
    virtual void OnTimeModeChange(Tamsel::TimeMode timeMode) = 0;
    virtual float OnGetDuration() = 0;
    virtual int OnGetTweensCount() = 0;
    virtual int OnGetPlayingTweensCount() = 0;
    virtual void OnGoto(float elapsed) = 0;

    /// Builds a value tween: getter of the present value, setter, getter of the end value (asked once, at
    /// the first start), duration and an optional liveness test of the target.
    template <class T> static TweenPtr To(std::function<T()> currValueGetter, std::function<void(T)> setter,
                                          std::function<T()> finalValueGetter, float duration,
                                          std::function<bool()> validation = {});
    /// One tweener per index that all three lists have, sharing one duration and validation.
    template <class T> static TweenPtr To(const std::vector<std::function<T()>>& currValueGetters,
                                          const std::vector<std::function<void(T)>>& setters,
                                          const std::vector<std::function<T()>>& finalValueGetters, float duration,
                                          std::function<bool()> validation = {});
    static TweenPtr To(std::function<engine::vec3()> currValueGetter, std::function<void(engine::vec3)> setter,
                       std::function<engine::vec3()> finalValueGetter, RotationMode rotationMode, float duration,
                       std::function<bool()> validation = {});

protected:
    Tween() = default;
    /// Runs the construction defaults through the ordinary operations, once the kind's lists exist.
    void Setup();
    [[nodiscard]] float FrameDelta() const;
    virtual bool Loopable() const { return true; }
    virtual void OnTweenStart(bool isCompletingInstantly) = 0;
    virtual float OnGetElapsed() = 0;
    virtual void OnTimeDelayChange(float) {}

    float timeDelay = 0;
    float elapsedDelay = 0;
    bool markDelayCompleted = false;

private:
    friend class ContainerTween;
    friend class Sequence;
    friend class TweenSynchronizer;
    static void Run(const std::vector<TweenCallback>& slot);
    Tween& Replace(std::vector<TweenCallback>& slot, TweenCallback callback);

    void EndWaits();
    int loopsRemaining_ = 0;
    std::vector<std::function<void()>> waits_;
    std::vector<TweenCallback> onStart_, onStartLate_, onLoop_, onReset_, onComplete_, onKill_, onCompleteOrKill_;
    std::vector<TweenScaleCallback> onTimeScaleChanged_;
    EaseDelegate easeFunction_;
    float timeScale_ = 1;
    int loops_ = 0;
    ResetMode loopResetMode_ = ResetMode::InitialValues;
    Tamsel::TimeMode timeMode_ = Tamsel::TimeMode::Unscaled;
    Tamsel::UpdateMode updateMode_ = Tamsel::UpdateMode::Update;
    bool isPlaying_ = false;
    bool isCompleted_ = false;
};

/// What an interpolation tween drives: one value of one type.
class ITweener {
public:
    virtual ~ITweener() = default;
    [[nodiscard]] virtual float Duration() const = 0;
    [[nodiscard]] virtual float Elapsed() const = 0;
    bool UseGeneralTimeScale = true;
    float TimeScale = 1;
    Tamsel::TimeMode TimeMode = Tamsel::TimeMode::Normal;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    virtual void SetEase(EaseDelegate easeFunction) = 0;
    virtual void Reset(ResetMode mode) = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Complete() = 0;
    virtual void Kill() = 0;
    virtual void Goto(float elapsed) = 0;
};

/// The global tween speed: value tweeners, delays and waits multiply their deltas by it.
float GlobalTweenTimeScale();

template <class T> class Tweener final : public ITweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Validation = std::function<bool()>;

    Tweener(Getter currValueGetter, Setter setter, Getter finalValueGetter, float duration,
            std::shared_ptr<const IInterpolator<T>> interpolator, Validation validation)
        : interpolator_(std::move(interpolator)), get_(std::move(currValueGetter)), set_(std::move(setter)),
          final_(std::move(finalValueGetter)), validation_(std::move(validation)),
          duration_(duration < 0 ? 0 : duration) {}

    float Duration() const override { return duration_; }
    float Elapsed() const override { return elapsed_; }
    bool IsPlaying() const override { return playing_; }
    void SetEase(EaseDelegate easeFunction) override { ease_ = std::move(easeFunction); }
    void Kill() override { playing_ = false; }
    void Goto(float elapsed) override { elapsed_ = elapsed; }

    void Start() override {
        if (playing_) return;
        playing_ = true;
        elapsed_ = 0;
        if (!Valid()) {
            playing_ = false;
            return;
        }
        initial_ = get_();
        if (firstTime_) {
            final_value_ = final_();
            firstInitial_ = initial_;
            firstFinal_ = final_value_;
            firstTime_ = false;
        }
        if (duration_ == 0) Complete();
    }
    void Update() override {
        if (!playing_) return;
        if (!Valid()) {
            playing_ = false;
            return;
        }
        elapsed_ += (UseGeneralTimeScale ? GlobalTweenTimeScale() : 1.f) * Runtime::GetDeltaTime(TimeMode) * TimeScale;
        if (elapsed_ >= duration_) {
            Complete();
            return;
        }
        Write(interpolator_->Evaluate(initial_, final_value_, elapsed_ / duration_, ease_));
    }
    void Complete() override {
        if (Valid()) Write(interpolator_->Evaluate(initial_, final_value_, 1, ease_));
        playing_ = false;
    }
    void Reset(ResetMode mode) override {
        if (firstTime_) return;
        if (!Valid()) {
            playing_ = false;
            return;
        }
        elapsed_ = 0;
        switch (mode) {
        case ResetMode::CurrentValues:
            final_value_ = firstFinal_;
            break;
        case ResetMode::IncrementalValues:
            final_value_ = interpolator_->Add(current_, interpolator_->Subtract(firstInitial_, firstFinal_));
            break;
        case ResetMode::InitialValues:
            set_(firstInitial_);
            final_value_ = firstFinal_;
            break;
        }
    }

private:
    bool Valid() const { return !validation_ || validation_(); }
    void Write(const T& v) {
        current_ = v;
        set_(v);
    }
    std::shared_ptr<const IInterpolator<T>> interpolator_;
    Getter get_;
    Setter set_;
    Getter final_;
    Validation validation_;
    bool firstTime_ = true;
    T firstInitial_{}, firstFinal_{}, initial_{}, final_value_{}, current_{};
    EaseDelegate ease_;
    bool playing_ = false;
    float duration_ = 0;
    float elapsed_ = 0;
};

/// Drives value tweeners side by side; what Tween::To and every shortcut return.
class InterpolationTween final : public Tween {
public:
    static std::shared_ptr<InterpolationTween> Create();
    /// Throws std::invalid_argument for an empty, playing or already added tweener.
    void Add(std::shared_ptr<ITweener> tweener);

    void OnTweenUpdate() override;
    void OnTweenKill() override;
    void OnTweenComplete() override;
    void OnTweenReset(bool kill, ResetMode loopResetMode) override;
    void OnEaseDelegateChange(const EaseDelegate& easeFunction) override;
    void OnTimeScaleChange(float timeScale) override;
    void OnTimeModeChange(Tamsel::TimeMode timeMode) override;
    float OnGetDuration() override;
    int OnGetTweensCount() override { return 1; }
    int OnGetPlayingTweensCount() override { return IsPlaying() ? 1 : 0; }
    void OnGoto(float elapsed) override;

protected:
    void OnTweenStart(bool isCompletingInstantly) override;
    float OnGetElapsed() override;

private:
    InterpolationTween() = default;
    std::vector<std::shared_ptr<ITweener>> tweeners_, playingTweeners_;
    bool durationCalculated_ = false;
    float cachedCalculatedDuration_ = 0;
};

/// What groups and sequences share: children they own for life, and the hooks that treat them alike.
class ContainerTween : public Tween {
public:
    void OnTweenKill() override;
    void OnTweenComplete() override;
    void OnTweenReset(bool kill, ResetMode loopResetMode) override;
    void OnEaseDelegateChange(const EaseDelegate& easeFunction) override;
    void OnTimeScaleChange(float timeScale) override;
    void OnTimeModeChange(Tamsel::TimeMode timeMode) override;
    /// The sum of the children's durations, not the longest.
    float OnGetDuration() override;
    int OnGetTweensCount() override;
    int OnGetPlayingTweensCount() override;

protected:
    ContainerTween() = default;
    float OnGetElapsed() override;
    void Adopt(const TweenPtr& tween);

    std::vector<TweenPtr> tweens_, playingTweens_;
    bool durationCalculated_ = false;
    float cachedCalculatedDuration_ = 0;
};

/// Children side by side.
class GroupTween final : public ContainerTween {
public:
    static std::shared_ptr<GroupTween> Create();
    /// Refuses (silently) while the group plays, or a tween that plays or already belongs to a container.
    void Add(const TweenPtr& tween);
    void OnTweenUpdate() override;
    /// The argument is a fraction of each child's duration.
    void OnGoto(float fraction) override;

protected:
    void OnTweenStart(bool isCompletingInstantly) override;

private:
    GroupTween() = default;
};

/// Steps one after another. Append adds a step; Join adds to an open parallel block that follows the step
/// before it (or opens one).
class Sequence final : public ContainerTween {
public:
    static std::shared_ptr<Sequence> Create();
    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& AppendCallback(std::function<void()> callback, bool callIfCompletingInstantly = true);
    Sequence& JoinCallback(std::function<void()> callback, bool callIfCompletingInstantly = true);
    Sequence& AppendResetableCallback(std::function<void()> callback, std::function<void()> reset,
                                      bool callIfCompletingInstantly = true);
    Sequence& JoinResetableCallback(std::function<void()> callback, std::function<void()> reset,
                                    bool callIfCompletingInstantly = true);
    [[nodiscard]] const std::vector<TweenPtr>& Tweens() const { return tweens_; }
    void OnTweenUpdate() override;
    void OnGoto(float elapsed) override;

protected:
    void OnTweenStart(bool isCompletingInstantly) override;

private:
    Sequence() = default;
    bool creatingGroupTween_ = false;
};

/// A step that runs an action; the resettable kind also runs its reset action at every reset.
class CallbackTween final : public Tween {
public:
    static std::shared_ptr<CallbackTween> Create(std::function<void()> action, bool callIfCompletingInstantly,
                                                 std::function<void()> resetAction = {});
    /// Callback steps take no delay: std::logic_error.
    Tween& Delay(float timeDelay) override;

    void OnTweenUpdate() override {}
    void OnTweenKill() override {}
    void OnTweenComplete() override {}
    void OnTweenReset(bool, ResetMode) override {
        if (resetAction_) resetAction_();
    }
    void OnEaseDelegateChange(const EaseDelegate&) override {}
    void OnTimeScaleChange(float) override {}
    void OnTimeModeChange(Tamsel::TimeMode) override {}
    float OnGetDuration() override { return 0; }
    int OnGetTweensCount() override { return 1; }
    int OnGetPlayingTweensCount() override { return IsPlaying() ? 1 : 0; }
    void OnGoto(float) override {}

protected:
    bool Loopable() const override { return false; }
    void OnTweenStart(bool isCompletingInstantly) override;
    float OnGetElapsed() override { return 0; }

private:
    CallbackTween() = default;
    std::function<void()> action_, resetAction_;
    bool callIfCompletingInstantly_ = true;
};

/// Lets time pass; its length is the delay slot and its waited time the delay's elapsed time.
class WaitTween final : public Tween {
public:
    static std::shared_ptr<WaitTween> Create(float duration);
    Tween& Delay(float timeDelay) override;

    void OnTweenUpdate() override;
    void OnTweenKill() override {}
    void OnTweenComplete() override;
    void OnTweenReset(bool, ResetMode) override { elapsedDelay = 0; }
    void OnEaseDelegateChange(const EaseDelegate&) override {}
    void OnTimeScaleChange(float) override {}
    void OnTimeModeChange(Tamsel::TimeMode) override {}
    float OnGetDuration() override { return timeDelay; }
    int OnGetTweensCount() override { return 1; }
    int OnGetPlayingTweensCount() override { return IsPlaying() ? 1 : 0; }
    void OnGoto(float elapsed) override { elapsedDelay = elapsed; }

protected:
    void OnTweenStart(bool) override { elapsedDelay = 0; }
    float OnGetElapsed() override { return elapsedDelay; }

private:
    WaitTween() = default;
};

template <class T> TweenPtr Tween::To(std::function<T()> currValueGetter, std::function<void(T)> setter,
                                      std::function<T()> finalValueGetter, float duration,
                                      std::function<bool()> validation) {
    auto tween = InterpolationTween::Create();
    tween->Add(std::make_shared<Tweener<T>>(
        std::move(currValueGetter), std::move(setter), std::move(finalValueGetter), duration,
        std::shared_ptr<const IInterpolator<T>>(std::shared_ptr<void>(), &SharedInterpolator<T>()),
        std::move(validation)));
    return tween;
}

template <class T> TweenPtr Tween::To(const std::vector<std::function<T()>>& currValueGetters,
                                      const std::vector<std::function<void(T)>>& setters,
                                      const std::vector<std::function<T()>>& finalValueGetters, float duration,
                                      std::function<bool()> validation) {
    auto tween = InterpolationTween::Create();
    const std::size_t n = std::min({currValueGetters.size(), setters.size(), finalValueGetters.size()});
    for (std::size_t i = 0; i < n; ++i)
        tween->Add(std::make_shared<Tweener<T>>(
            currValueGetters[i], setters[i], finalValueGetters[i], duration,
            std::shared_ptr<const IInterpolator<T>>(std::shared_ptr<void>(), &SharedInterpolator<T>()), validation));
    return tween;
}

} // namespace Tamsel
