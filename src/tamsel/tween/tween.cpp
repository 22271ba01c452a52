#include "tamsel/tween/tween.h"

#include "tamsel/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tamsel {

// ---- the shared lifecycle

void Tween::Setup() {
    SetEase(Ease::Linear);
    SetTimeScale(1, Tamsel::TimeMode::Unscaled);
    updateMode_ = Tamsel::UpdateMode::Update;
}

void Tween::Run(const std::vector<TweenCallback>& slot) {
    if (slot.empty()) return;
    // A callback may replace its own slot: walk a copy.
    const std::vector<TweenCallback> callbacks = slot; // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& c : callbacks)
        c();
}

Tween& Tween::Replace(std::vector<TweenCallback>& slot, TweenCallback callback) {
    slot.clear();
    if (callback) slot.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnTimeScaleChanged(TweenScaleCallback callback) {
    onTimeScaleChanged_.clear();
    if (callback) onTimeScaleChanged_.push_back(std::move(callback));
    return *this;
}

Tween& Tween::AddOnCompleteOrKill(TweenCallback callback) {
    if (callback) onCompleteOrKill_.push_back(std::move(callback));
    return *this;
}

float Tween::GetElapsed() {
    if (isPlaying_) return OnGetElapsed();
    if (isCompleted_) return OnGetDuration();
    return 0;
}

float Tween::GetNormalizedProgress() {
    const float duration = GetDuration();
    return duration <= 0 ? 0.f : GetElapsed() / duration;
}

Tween& Tween::SetTimeScale(float timeScale, Tamsel::TimeMode timeMode) {
    timeMode_ = timeMode;
    OnTimeModeChange(timeMode);
    if (!Approximately(timeScale, timeScale_)) {
        timeScale_ = timeScale;
        OnTimeScaleChange(timeScale);
        const auto callbacks = onTimeScaleChanged_;
        for (const auto& c : callbacks)
            c(timeScale);
    }
    return *this;
}

Tween& Tween::SetUpdateMode(Tamsel::UpdateMode updateMode) {
    updateMode_ = updateMode;
    return *this;
}

void Tween::SetEaseFunction(EaseDelegate easeFunction) {
    easeFunction_ = std::move(easeFunction);
    OnEaseDelegateChange(easeFunction_);
}

Tween& Tween::SetEase(Ease ease) {
    SetEaseFunction(Interpolator::Get(ease));
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (!curve) throw std::invalid_argument("Tried to SetEase with a null AnimationCurve on Tween");
    SetEaseFunction(Interpolator::Get(curve));
    return *this;
}

Tween& Tween::SetEase(const Interpolator& interpolator) {
    return interpolator.ease == EaseCustomCurve ? SetEase(interpolator.customCurve) : SetEase(interpolator.ease);
}

Tween& Tween::SetLoops(int loops, ResetMode resetMode) {
    if (loops < 0) loops = -1;
    loops_ = loops;
    loopsRemaining_ = loops;
    loopResetMode_ = resetMode;
    return *this;
}

Tween& Tween::Delay(float delay) {
    timeDelay = delay;
    OnTimeDelayChange(delay);
    return *this;
}

float Tween::FrameDelta() const { return Runtime::GetDeltaTime(timeMode_) * TweenManager::TimeScale() * timeScale_; }

void Tween::Start(bool isCompletingInstantly) {
    if (isPlaying_) Kill();
    isPlaying_ = true;
    isCompleted_ = false;
    elapsedDelay = 0;
    markDelayCompleted = false;
    Run(onStart_);
    OnTweenStart(isCompletingInstantly);
    Run(onStartLate_);
}

bool Tween::ValidateDelay() {
    if (timeDelay <= 0 || markDelayCompleted) return false;
    elapsedDelay += FrameDelta();
    if (elapsedDelay < timeDelay) return true;
    elapsedDelay = timeDelay;
    markDelayCompleted = true;
    return false;
}

void Tween::NewMarkCompleted() {
    if (!isPlaying_) return;
    if (NewLoop(loopResetMode_)) return;
    isPlaying_ = false;
    isCompleted_ = true;
    OnTweenComplete();
    Run(onComplete_);
    Run(onCompleteOrKill_);
    EndWaits();
}

bool Tween::NewLoop(ResetMode loopResetMode) {
    if ((loopsRemaining_ <= 0 && loopsRemaining_ != -1) || !Loopable()) return false;
    if (loopsRemaining_ > 0) --loopsRemaining_;
    Reset(false, loopResetMode);
    isPlaying_ = true;
    isCompleted_ = false;
    elapsedDelay = 0;
    markDelayCompleted = false;
    Run(onStart_);
    OnTweenStart(false);
    Run(onStartLate_);
    Run(onLoop_);
    return true;
}

void Tween::Kill() {
    if (!isPlaying_) return;
    isPlaying_ = false;
    isCompleted_ = true;
    OnTweenKill();
    Run(onKill_);
    Run(onCompleteOrKill_);
    EndWaits();
}

void Tween::EndWaits() {
    auto waits = std::move(waits_);
    waits_.clear();
    for (auto& w : waits)
        w();
}

engine::Routine Tween::AwaitCompleteOrKill(std::stop_token token) {
    if (!isPlaying_) co_return;
    auto done = std::make_shared<bool>(false);
    waits_.emplace_back([done] { *done = true; });
    std::weak_ptr<Tween> self = weak_from_this();
    auto until = engine::Until([done, token, self] {
        if (!*done && token.stop_requested())
            if (auto t = self.lock()) t->Kill();
        return *done || self.expired();
    });
    co_await until;
}

void Tween::Complete() {
    if (!isPlaying_ && !isCompleted_) Start(true);
    loopsRemaining_ = 0;
    OnTweenComplete();
    NewMarkCompleted();
}

void Tween::Reset(bool kill, ResetMode resetMode) {
    if (kill) {
        Kill();
        isPlaying_ = false;
    }
    isCompleted_ = false;
    elapsedDelay = 0;
    markDelayCompleted = false;
    OnTweenReset(kill, resetMode);
    Run(onReset_);
}

void Tween::Replay() {
    Reset(true, ResetMode::InitialValues);
    TweenManager::Add(shared_from_this());
}

Tween& Tween::Play() {
    TweenManager::Add(shared_from_this());
    return *this;
}

void Tween::Pause() { isPlaying_ = false; }

TweenPtr Tween::To(std::function<engine::vec3()> currValueGetter, std::function<void(engine::vec3)> setter,
                   std::function<engine::vec3()> finalValueGetter, RotationMode rotationMode, float duration,
                   std::function<bool()> validation) {
    auto tween = InterpolationTween::Create();
    tween->Add(std::make_shared<Tweener<engine::vec3>>(
        std::move(currValueGetter), std::move(setter), std::move(finalValueGetter), duration,
        std::make_shared<Vector3RotationInterpolator>(rotationMode), std::move(validation)));
    return tween;
}

// ---- interpolation tween

std::shared_ptr<InterpolationTween> InterpolationTween::Create() {
    std::shared_ptr<InterpolationTween> t(new InterpolationTween());
    t->Setup();
    return t;
}

void InterpolationTween::Add(std::shared_ptr<ITweener> tweener) {
    if (!tweener) throw std::invalid_argument("Tried to Add a null ITweener on InterpolationTween");
    if (tweener->IsPlaying())
        throw std::invalid_argument("Tried to Add a ITweener on InterpolationTween but it was already playing");
    if (std::find(tweeners_.begin(), tweeners_.end(), tweener) != tweeners_.end())
        throw std::invalid_argument("Tried to Add a ITweener on InterpolationTween but it was already added");
    tweener->TimeMode = TimeMode();
    tweeners_.push_back(std::move(tweener));
    durationCalculated_ = false;
}

void InterpolationTween::OnTweenStart(bool) {
    playingTweeners_ = tweeners_;
    for (auto i = playingTweeners_.size(); i-- > 0;) {
        auto& t = playingTweeners_[i];
        t->TimeScale = TimeScale();
        t->SetEase(EaseFunction());
        t->Start();
        if (!t->IsPlaying()) playingTweeners_.erase(playingTweeners_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (playingTweeners_.empty()) NewMarkCompleted();
}

void InterpolationTween::OnTweenUpdate() {
    if (ValidateDelay()) return;
    for (auto i = playingTweeners_.size(); i-- > 0;) {
        if (i >= playingTweeners_.size()) continue; // a setter killed the tween
        const auto t = playingTweeners_[i];
        t->Update();
        if (!t->IsPlaying() && i < playingTweeners_.size())
            playingTweeners_.erase(playingTweeners_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (playingTweeners_.empty()) NewMarkCompleted();
}

void InterpolationTween::OnTweenKill() {
    for (auto& t : playingTweeners_)
        t->Kill();
    playingTweeners_.clear();
}

void InterpolationTween::OnTweenComplete() {
    const auto playing = std::move(playingTweeners_);
    playingTweeners_.clear();
    for (const auto& t : playing)
        t->Complete();
    NewMarkCompleted();
}

void InterpolationTween::OnTweenReset(bool, ResetMode mode) {
    for (auto i = tweeners_.size(); i-- > 0;)
        tweeners_[i]->Reset(mode);
}

void InterpolationTween::OnEaseDelegateChange(const EaseDelegate& ease) {
    for (auto& t : tweeners_)
        t->SetEase(ease);
}
void InterpolationTween::OnTimeScaleChange(float scale) {
    for (auto& t : tweeners_)
        t->TimeScale = scale;
}
void InterpolationTween::OnTimeModeChange(Tamsel::TimeMode mode) {
    for (auto& t : tweeners_)
        t->TimeMode = mode;
}
float InterpolationTween::OnGetDuration() {
    if (!durationCalculated_) {
        cachedCalculatedDuration_ = 0;
        for (auto& t : tweeners_)
            cachedCalculatedDuration_ += t->Duration();
        durationCalculated_ = true;
    }
    return cachedCalculatedDuration_;
}
float InterpolationTween::OnGetElapsed() {
    float sum = 0;
    for (auto& t : tweeners_)
        sum += t->Elapsed();
    return sum;
}
void InterpolationTween::OnGoto(float elapsed) {
    for (auto& t : tweeners_)
        t->Goto(elapsed);
}

// ---- containers' shared parts

namespace {

bool CanAddTween(const TweenPtr& tween) { return tween && !tween->IsPlaying() && !tween->IsNested; }

float SumDurations(const std::vector<TweenPtr>& tweens) {
    float sum = 0;
    for (auto& t : tweens)
        sum += t->GetDuration();
    return sum;
}
float SumElapsed(const std::vector<TweenPtr>& tweens) {
    float sum = 0;
    for (auto& t : tweens)
        sum += t->GetElapsed();
    return sum;
}
int SumCounts(const std::vector<TweenPtr>& tweens) {
    int n = 1;
    for (auto& t : tweens)
        n += t->GetTweensCount();
    return n;
}
int SumPlayingCounts(bool playing, const std::vector<TweenPtr>& tweens) {
    if (!playing) return 0;
    int n = 1;
    for (auto& t : tweens)
        n += t->GetPlayingTweensCount();
    return n;
}
// Drives every unfinished part to its end, starting those not yet begun.
void CompleteAll(const std::vector<TweenPtr>& tweens) {
    for (auto& t : tweens) {
        if (t->IsCompleted()) continue;
        if (!t->IsPlaying()) t->Start(true);
        t->Complete();
    }
}
void ResetAll(const std::vector<TweenPtr>& tweens, bool kill, ResetMode mode) {
    for (auto i = tweens.size(); i-- > 0;)
        tweens[i]->Reset(kill, mode);
}
} // namespace

void ContainerTween::Adopt(const TweenPtr& tween) {
    tween->IsNested = true;
    tweens_.push_back(tween);
    durationCalculated_ = false;
}

void ContainerTween::OnTweenKill() {
    const auto parts = std::move(playingTweens_);
    playingTweens_.clear();
    for (auto& t : parts)
        t->Kill();
}

void ContainerTween::OnTweenComplete() {
    const auto playing = std::move(playingTweens_);
    playingTweens_.clear();
    CompleteAll(playing);
    NewMarkCompleted();
}

void ContainerTween::OnTweenReset(bool kill, ResetMode mode) { ResetAll(tweens_, kill, mode); }
void ContainerTween::OnEaseDelegateChange(const EaseDelegate& ease) {
    for (auto& t : tweens_)
        t->OnEaseDelegateChange(ease);
    easeFunction_ = ease;
}
void ContainerTween::OnTimeScaleChange(float scale) {
    for (auto& t : tweens_)
        t->OnTimeScaleChange(scale);
}
void ContainerTween::OnTimeModeChange(Tamsel::TimeMode mode) {
    for (auto& t : tweens_)
        t->OnTimeModeChange(mode);
}
float ContainerTween::OnGetDuration() {
    if (!durationCalculated_) {
        cachedCalculatedDuration_ = SumDurations(tweens_);
        durationCalculated_ = true;
    }
    return cachedCalculatedDuration_;
}
float ContainerTween::OnGetElapsed() { return SumElapsed(tweens_); }
int ContainerTween::OnGetTweensCount() { return SumCounts(tweens_); }
int ContainerTween::OnGetPlayingTweensCount() { return SumPlayingCounts(IsPlaying(), tweens_); }

// ---- group

std::shared_ptr<GroupTween> GroupTween::Create() {
    std::shared_ptr<GroupTween> t(new GroupTween());
    t->Setup();
    return t;
}

void GroupTween::Add(const TweenPtr& tween) {
    if (!tween) throw std::invalid_argument("Tried to Add a null Tween on GroupTween");
    if (IsPlaying() || !CanAddTween(tween)) return;
    Adopt(tween);
}

void GroupTween::OnTweenStart(bool isCompletingInstantly) {
    playingTweens_ = tweens_;
    for (auto i = playingTweens_.size(); i-- > 0;) {
        const auto t = playingTweens_[i];
        t->Start(isCompletingInstantly);
        if (!t->IsPlaying() && i < playingTweens_.size())
            playingTweens_.erase(playingTweens_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (playingTweens_.empty()) NewMarkCompleted();
}

void GroupTween::OnTweenUpdate() {
    if (ValidateDelay()) return;
    for (auto i = playingTweens_.size(); i-- > 0;) {
        if (i >= playingTweens_.size()) continue;
        const auto t = playingTweens_[i];
        if (t->IsPlaying()) t->OnTweenUpdate();
        if (!t->IsPlaying() && i < playingTweens_.size())
            playingTweens_.erase(playingTweens_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (IsPlaying() && playingTweens_.empty()) NewMarkCompleted();
}

void GroupTween::OnGoto(float fraction) {
    for (auto& t : tweens_)
        t->OnGoto(t->GetDuration() * fraction);
}

// ---- sequence

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> t(new Sequence());
    t->Setup();
    return t;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (!tween) throw std::invalid_argument("Tried to Append a null Tween on Sequence");
    if (!CanAddTween(tween)) return *this;
    Adopt(tween);
    creatingGroupTween_ = false;
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (!tween) throw std::invalid_argument("Tried to Join a null Tween on Sequence");
    if (!CanAddTween(tween)) return *this;
    if (creatingGroupTween_) {
        std::static_pointer_cast<GroupTween>(tweens_.back())->Add(tween);
    } else {
        auto group = GroupTween::Create();
        group->Add(tween);
        Adopt(group);
        creatingGroupTween_ = true;
    }
    durationCalculated_ = false;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback, bool callIfCompletingInstantly) {
    return Append(CallbackTween::Create(std::move(callback), callIfCompletingInstantly));
}
Sequence& Sequence::JoinCallback(std::function<void()> callback, bool callIfCompletingInstantly) {
    return Join(CallbackTween::Create(std::move(callback), callIfCompletingInstantly));
}
Sequence& Sequence::AppendResetableCallback(std::function<void()> callback, std::function<void()> reset,
                                            bool callIfCompletingInstantly) {
    return Append(CallbackTween::Create(std::move(callback), callIfCompletingInstantly, std::move(reset)));
}
Sequence& Sequence::JoinResetableCallback(std::function<void()> callback, std::function<void()> reset,
                                          bool callIfCompletingInstantly) {
    return Join(CallbackTween::Create(std::move(callback), callIfCompletingInstantly, std::move(reset)));
}

void Sequence::OnTweenStart(bool isCompletingInstantly) {
    playingTweens_ = tweens_;
    if (playingTweens_.empty()) {
        NewMarkCompleted();
        return;
    }
    const auto first = playingTweens_.front();
    first->Start(isCompletingInstantly);
}

void Sequence::OnTweenUpdate() {
    if (ValidateDelay()) return;
    if (playingTweens_.empty()) {
        NewMarkCompleted();
        return;
    }
    const auto head = playingTweens_.front();
    if (head->IsPlaying()) {
        head->OnTweenUpdate();
        // A step's callback may have killed, completed or paused this very sequence.
        if (!IsPlaying()) return;
        if (head->IsPlaying()) return;
    }
    if (playingTweens_.empty() || playingTweens_.front() != head) return;
    playingTweens_.erase(playingTweens_.begin());
    if (!playingTweens_.empty()) {
        const auto next = playingTweens_.front();
        next->Start(false);
        return;
    }
    if (IsPlaying()) OnTweenUpdate();
}

void Sequence::OnGoto(float elapsed) {
    float remaining = elapsed;
    for (auto& step : tweens_) {
        const float duration = step->GetDuration();
        const bool group = std::dynamic_pointer_cast<GroupTween>(step) != nullptr;
        const bool last = remaining <= duration;
        // A group jumps by a fraction of its summed duration.
        const float target = last ? remaining : duration;
        const float jump = group ? (duration > 0 ? target / duration : 1.f) : target;
        if (step->IsPlaying()) {
            step->OnGoto(jump);
        } else {
            std::weak_ptr<Tween> weak = step;
            step->OnStartLate([weak, jump] {
                if (auto s = weak.lock()) {
                    s->onStartLate_.clear();
                    s->OnGoto(jump);
                }
            });
        }
        if (last) return;
        remaining -= duration;
    }
}

// ---- callbacks and waits

std::shared_ptr<CallbackTween> CallbackTween::Create(std::function<void()> action, bool callIfCompletingInstantly,
                                                     std::function<void()> resetAction) {
    std::shared_ptr<CallbackTween> t(new CallbackTween());
    t->action_ = std::move(action);
    t->resetAction_ = std::move(resetAction);
    t->callIfCompletingInstantly_ = callIfCompletingInstantly;
    t->Setup();
    return t;
}

Tween& CallbackTween::Delay(float) {
    throw std::logic_error(resetAction_ ? "Delay() can not use for ResetableCallbackTween"
                                        : "Delay() can not use for CallbackTween");
}

void CallbackTween::OnTweenStart(bool isCompletingInstantly) {
    if ((!isCompletingInstantly || callIfCompletingInstantly_) && action_) action_();
    NewMarkCompleted();
}

std::shared_ptr<WaitTween> WaitTween::Create(float duration) {
    std::shared_ptr<WaitTween> t(new WaitTween());
    t->Setup();
    t->timeDelay = duration;
    return t;
}

Tween& WaitTween::Delay(float) { throw std::logic_error("Delay() can not use for WaitTween"); }

void WaitTween::OnTweenUpdate() {
    elapsedDelay += FrameDelta();
    if (elapsedDelay >= timeDelay) NewMarkCompleted();
}

void WaitTween::OnTweenComplete() {
    elapsedDelay = timeDelay;
    NewMarkCompleted();
}

} // namespace Tamsel
