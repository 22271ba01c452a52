#pragma once
/// The framework's button: the standard button with six click types (single, double, long, instant,
/// delayed, hold), a guard against repeated clicks, a scale motion on press and release, and events for a
/// double click, a long click, the pointer's release and a hold (with the seconds held).
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "tamsel/tween/interpolator.h"
#include "tamsel/tween/tween.h"

namespace engine {
class Text;
}

namespace Tamsel {

enum class EButtonClickType {
    OnlySingleClick = 0,
    OnlyDoubleClick = 1,
    LongClick = 2,
    Instant = 3,
    Delayed = 4,
    Hold = 5
};
enum class EButtonMotion { Immediate = 0, Normal = 1, Uniform = 2, Late = 3 };

class IButton {
public:
    virtual ~IButton() = default;
};
class IButtonAffect {
public:
    virtual ~IButtonAffect() = default;
    [[nodiscard]] virtual engine::vec3 DefaultScale() const = 0;
    virtual void SetDefaultScale(engine::vec3 scale) = 0;
    [[nodiscard]] virtual bool IsAffectToSelf() const = 0;
    [[nodiscard]] virtual engine::Transform* AffectObject() const = 0;
};

class UIButton : public engine::Button, public IButton, public IButtonAffect {
public:
    struct MotionData {
        engine::vec2 scale{0.92f, 0.92f};
        EButtonMotion motion = EButtonMotion::Normal;
        float durationDown = 0.1f;
        float durationUp = 0.1f;
        Interpolator interpolatorDown;
        Interpolator interpolatorUp;
    };

    EButtonClickType clickType = EButtonClickType::OnlySingleClick;
    bool allowMultipleClick = true;
    float timeDisableButton = 0.2f;
    float doubleClickInterval = 0.2f;
    float longClickInterval = 0.5f;
    float delayDetectHold = 0.2f;
    engine::Event<> onDoubleClick, onLongClick, onPointerUp;
    engine::Event<float> onHold;
    bool isMotion = false;
    bool ignoreTimeScale = false;
    bool isMotionUnableInteract = false;
    bool isAffectToSelf = true;
    engine::Handle<engine::Transform> affectObject;
    MotionData motionData{{0.92f, 0.92f}, EButtonMotion::Uniform};
    MotionData motionDataUnableInteract{{1.15f, 1.15f}, EButtonMotion::Late};

    static void Describe(engine::Type<UIButton>& type);

    [[nodiscard]] engine::vec3 DefaultScale() const override { return defaultScale_; }
    void SetDefaultScale(engine::vec3 scale) override { defaultScale_ = scale; }
    [[nodiscard]] bool IsAffectToSelf() const override { return isAffectToSelf; }
    [[nodiscard]] engine::Transform* AffectObject() const override;
    [[nodiscard]] bool IsRelease() const { return isRelease_; }
    [[nodiscard]] bool IsPrevent() const { return isPrevent_; }

    void MotionDown(const MotionData& data);
    void MotionUp(const MotionData& data);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

private:
    const MotionData& ChosenMotion() const;
    [[nodiscard]] bool CanRaise() const { return IsActiveAndEnabled() && IsInteractable(); }
    [[nodiscard]] float FrameTime() const;
    void Release();
    void StandardClick();
    engine::Routine ClickRoutine();
    engine::Routine MultiClickGuard();
    engine::Routine LongClickDetection();
    engine::Routine HoldDetection();
    void RegisterLongClick();
    void ResetLongClick();
    void RegisterHold();
    void ResetHold();
    void StopHoldRoutine();
    void DipAndReturn(const MotionData& data);
    void TweenScale(engine::vec3 to, float duration, const Interpolator& ease, std::function<void()> done);

    engine::RoutineHandle longClickRoutine_, holdRoutine_, multiClickRoutine_;
    bool clickedOnce_ = false, longClickDone_ = false, holdDone_ = false, holding_ = false;
    float doubleClickTimer_ = 0, longClickTimer_ = 0, holdTimer_ = 0;
    engine::vec3 endValue_{0};
    bool isCompletePhaseUp_ = false, isCompletePhaseDown_ = false;
    bool isRelease_ = true;
    bool isPrevent_ = false;
    engine::vec3 defaultScale_{1};
};

/// The same button with a reference to its label.
class UIButtonTMP final : public UIButton {
public:
    engine::Handle<engine::Text> label;
    [[nodiscard]] engine::Text* Label() const { return label.Get(); }
    static void Describe(engine::Type<UIButtonTMP>& type);
};

} // namespace Tamsel
