#include "tamsel/ui/ui_button.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "tamsel/core/runtime.h"
#include "tamsel/tween/shortcuts.h"

namespace Tamsel {

void UIButton::Describe(engine::Type<UIButton>& type) {
    type.Field("clickType", &UIButton::clickType)
        .Field("allowMultipleClick", &UIButton::allowMultipleClick)
        .Field("timeDisableButton", &UIButton::timeDisableButton)
        .Field("doubleClickInterval", &UIButton::doubleClickInterval)
        .Field("longClickInterval", &UIButton::longClickInterval)
        .Field("delayDetectHold", &UIButton::delayDetectHold)
        .Field("isMotion", &UIButton::isMotion)
        .Field("ignoreTimeScale", &UIButton::ignoreTimeScale)
        .Field("isMotionUnableInteract", &UIButton::isMotionUnableInteract)
        .Field("isAffectToSelf", &UIButton::isAffectToSelf)
        .Field("affectObject", &UIButton::affectObject);
}

void UIButtonTMP::Describe(engine::Type<UIButtonTMP>& type) { type.Field("label", &UIButtonTMP::label); }

engine::Transform* UIButton::AffectObject() const { return isAffectToSelf ? &transform() : affectObject.Get(); }

float UIButton::FrameTime() const {
    const auto& clock = engine::Clock::Main();
    return ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime();
}

void UIButton::Awake() {
    Button::Awake();
    if (engine::Transform* t = AffectObject()) defaultScale_ = t->LocalScale();
}

// With its own motion on, the standard press pose would fight the scale tweens.
void UIButton::Update() {
    if (!isMotion) Button::Update();
}

void UIButton::OnDisable() {
    Button::OnDisable();
    for (auto* h : {&multiClickRoutine_, &longClickRoutine_, &holdRoutine_})
        Runtime::EndCoroutine(*h);
    interactable = true;
    clickedOnce_ = longClickDone_ = holdDone_ = false;
    holding_ = false;
    doubleClickTimer_ = longClickTimer_ = 0;
    if (engine::Transform* t = AffectObject()) t->SetLocalScale(defaultScale_);
}

const UIButton::MotionData& UIButton::ChosenMotion() const {
    return !IsInteractable() && isMotionUnableInteract ? motionDataUnableInteract : motionData;
}

void UIButton::OnPointerDown(engine::PointerEvent& e) {
    Button::OnPointerDown(e);
    isRelease_ = false;
    isPrevent_ = false;
    // What an earlier press left behind (a hold or long click released without a click) must not
    // swallow this one.
    longClickDone_ = false;
    holdDone_ = false;
    if (clickType == EButtonClickType::LongClick && IsInteractable()) RegisterLongClick();
    if (clickType == EButtonClickType::Hold && IsInteractable()) RegisterHold();
    if (isMotion) MotionDown(ChosenMotion());
}

void UIButton::OnPointerUp(engine::PointerEvent& e) {
    if (isRelease_) return;
    Button::OnPointerUp(e);
    Release();
}

void UIButton::Release() {
    isRelease_ = true;
    onPointerUp.Raise();
    if (clickType == EButtonClickType::LongClick) {
        if (longClickDone_) {
            if (isMotion) MotionUp(ChosenMotion());
            return;
        }
        ResetLongClick();
    }
    if (clickType == EButtonClickType::Hold) {
        if (holding_) {
            holdDone_ = true;
            holding_ = false;
            StopHoldRoutine(); // no more hold events once the finger is up, click or not
        } else if (!holdDone_) {
            ResetHold();
        }
    }
    if (isMotion) MotionUp(ChosenMotion());
}

void UIButton::OnPointerExit(engine::PointerEvent& e) {
    if (isRelease_) return;
    e.unhandled = false;
    isPrevent_ = true;
    if (clickType == EButtonClickType::LongClick) ResetLongClick();
    if (clickType == EButtonClickType::Hold) {
        if (holding_) {
            holdDone_ = true;
            holding_ = false;
        }
        ResetHold();
    }
    engine::PointerEvent up = e;
    Button::OnPointerUp(up);
    Release();
}

void UIButton::OnPointerClick(engine::PointerEvent&) {
    if ((isRelease_ && isPrevent_) || !IsInteractable()) return;
    if (clickType == EButtonClickType::Hold && holdDone_) {
        ResetHold();
        return;
    }
    if (clickType == EButtonClickType::LongClick && longClickDone_) {
        ResetLongClick();
        return;
    }
    StartRoutine(ClickRoutine());
}

void UIButton::StandardClick() {
    if (IsActiveAndEnabled()) Press();
}

engine::Routine UIButton::ClickRoutine() {
    const auto type = clickType;
    if (type == EButtonClickType::OnlySingleClick || type == EButtonClickType::LongClick ||
        type == EButtonClickType::Instant || type == EButtonClickType::Hold)
        StandardClick();
    if (type == EButtonClickType::OnlySingleClick && !allowMultipleClick && IsInteractable())
        multiClickRoutine_ = Runtime::RunCoroutine(MultiClickGuard());
    if (type == EButtonClickType::OnlySingleClick || type == EButtonClickType::LongClick ||
        type == EButtonClickType::Hold)
        co_return;
    if (clickedOnce_ || doubleClickTimer_ >= doubleClickInterval) {
        clickedOnce_ = false; // tells the first click's routine that the second came
        co_return;
    }
    clickedOnce_ = true;
    co_await engine::NextFrame{};
    while (true) {
        if (doubleClickTimer_ < doubleClickInterval) {
            if (clickedOnce_) {
                doubleClickTimer_ += FrameTime();
                co_await engine::NextFrame{};
                continue;
            }
            if (CanRaise()) onDoubleClick.Raise();
        } else if (type == EButtonClickType::Delayed) {
            StandardClick();
        }
        doubleClickTimer_ = 0;
        clickedOnce_ = false;
        co_return;
    }
}

engine::Routine UIButton::MultiClickGuard() {
    interactable = false;
    engine::Seconds wait(timeDisableButton);
    co_await wait;
    interactable = true;
}

void UIButton::RegisterLongClick() {
    if (longClickDone_ || clickType != EButtonClickType::LongClick) return;
    ResetLongClick();
    longClickRoutine_ = Runtime::RunCoroutine(LongClickDetection());
}

void UIButton::ResetLongClick() {
    if (clickType != EButtonClickType::LongClick) return;
    longClickDone_ = false;
    longClickTimer_ = 0;
    Runtime::EndCoroutine(longClickRoutine_);
}

engine::Routine UIButton::LongClickDetection() {
    while (longClickTimer_ < longClickInterval) {
        longClickTimer_ += FrameTime();
        co_await engine::NextFrame{};
    }
    if (CanRaise() && clickType == EButtonClickType::LongClick) onLongClick.Raise();
    longClickDone_ = true;
}

void UIButton::RegisterHold() {
    if (holdDone_ || clickType != EButtonClickType::Hold) return;
    ResetHold();
    holdRoutine_ = Runtime::RunCoroutine(HoldDetection());
}

void UIButton::ResetHold() {
    if (clickType != EButtonClickType::Hold) return;
    holdDone_ = false;
    holdTimer_ = 0;
    StopHoldRoutine();
}

void UIButton::StopHoldRoutine() { Runtime::EndCoroutine(holdRoutine_); }

engine::Routine UIButton::HoldDetection() {
    holding_ = false;
    engine::Seconds wait(delayDetectHold);
    co_await wait;
    while (true) {
        holding_ = true;
        holdTimer_ += FrameTime();
        if (CanRaise() && clickType == EButtonClickType::Hold) onHold.Raise(holdTimer_);
        co_await engine::NextFrame{};
    }
}

void UIButton::TweenScale(engine::vec3 to, float duration, const Interpolator& ease, std::function<void()> done) {
    engine::Transform* target = AffectObject();
    if (target == nullptr) return;
    auto tween = TweenLocalScale(*target, to, duration);
    tween->SetEase(ease).OnComplete(std::move(done)).Play();
}

// Down to the pressed scale, then back to the default one.
void UIButton::DipAndReturn(const MotionData& data) {
    engine::Handle<UIButton> self(*this);
    isCompletePhaseDown_ = isCompletePhaseUp_ = false;
    TweenScale(endValue_, data.durationDown, data.interpolatorDown, [self, data] {
        if (!self) return;
        self->isCompletePhaseDown_ = true;
        self->TweenScale(self->defaultScale_, data.durationUp, data.interpolatorUp, [self] {
            if (self) self->isCompletePhaseUp_ = true;
        });
    });
}

void UIButton::MotionDown(const MotionData& data) {
    endValue_ = {defaultScale_.x * data.scale.x, defaultScale_.y * data.scale.y, 0};
    engine::Handle<UIButton> self(*this);
    switch (data.motion) {
    case EButtonMotion::Immediate:
        if (auto* t = AffectObject()) t->SetLocalScale(endValue_);
        break;
    case EButtonMotion::Normal:
        isCompletePhaseDown_ = false;
        TweenScale(endValue_, data.durationDown, data.interpolatorDown, [self] {
            if (self) self->isCompletePhaseDown_ = true;
        });
        break;
    case EButtonMotion::Uniform:
        DipAndReturn(data);
        break;
    case EButtonMotion::Late:
        break;
    }
}

void UIButton::MotionUp(const MotionData& data) {
    endValue_ = {defaultScale_.x * data.scale.x, defaultScale_.y * data.scale.y, 0};
    engine::Handle<UIButton> self(*this);
    switch (data.motion) {
    case EButtonMotion::Immediate:
        if (auto* t = AffectObject()) t->SetLocalScale(defaultScale_);
        break;
    case EButtonMotion::Normal:
        isCompletePhaseUp_ = false;
        TweenScale(defaultScale_, data.durationUp, data.interpolatorUp, [self] {
            if (self) self->isCompletePhaseUp_ = true;
        });
        break;
    case EButtonMotion::Late:
        DipAndReturn(data);
        break;
    case EButtonMotion::Uniform:
        break;
    }
}

ENGINE_ENUM(EButtonClickType, OnlySingleClick, OnlyDoubleClick, LongClick, Instant, Delayed, Hold)
ENGINE_TYPE(UIButton, engine::Button)
ENGINE_TYPE(UIButtonTMP, UIButton)

} // namespace Tamsel
