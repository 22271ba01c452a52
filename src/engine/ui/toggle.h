#pragma once
/// Two-state and ranged controls.
#include "engine/content/codec.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Flips on each click; shows `checkmark` while on.
class Toggle final : public Selectable {
public:
    bool isOn = false;
    Handle<Graphic> checkmark;
    Callback onValueChanged;
    Event<bool> changed;

    static void Describe(engine::Type<Toggle>& type);

    /// Sets the state; listeners hear only a real change, and only when `notify`.
    void SetIsOn(bool on, bool notify = true);

    void Awake() override { ShowState(); }
    void OnPointerClick(PointerEvent& e) override;

private:
    void ShowState();
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value dragged along a track; the fill and the handle follow it.
class Slider final : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Stretched from the track's start to the value.
    Handle<RectTransform> fillRect;
    /// Anchored at the value.
    Handle<RectTransform> handleRect;
    Callback onValueChanged;
    Event<float> changed;

    static void Describe(engine::Type<Slider>& type);

    [[nodiscard]] float Value() const { return value_; }
    void SetValue(float v, bool notify = true);
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void Awake() override { ShowValue(); }
    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override { FollowPointer(e); }
    void OnDrag(PointerEvent& e) override { FollowPointer(e); }
    void OnEndDrag(PointerEvent&) override {}

    float value = 0; // the content's starting value

private:
    void FollowPointer(const PointerEvent& e);
    void ShowValue();
    float value_ = 0;
    bool started_ = false;
};

} // namespace engine
