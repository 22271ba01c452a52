/*
 * Keeps the state of an on/off control and a ranged control in step with their visuals and
 * listeners. Clicks and drags end in the same setters that code calls, and these store the state,
 * update the visuals and only then notify, so listeners see the finished change. The slider also
 * has an authored starting value, which counts until the first set.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Toggle::Describe(engine::Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ShowState();
    if (!notify) return;
    onValueChanged.Invoke();
    changed.Raise(isOn);
}

// Only clicks depend on being interactable; code may call `SetIsOn` at any time.
void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowState() {
    if (Graphic* g = checkmark.Get()) g->object().SetActive(isOn);
}

void Slider::Describe(engine::Type<Slider>& type) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("value", &Slider::value);
}

void Slider::SetValue(float v, bool notify) {
    // Sorted because the limits may be given in reverse, and std::clamp needs them in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // From here `value_` is the truth; otherwise `ShowValue` would overwrite it with the authored
    // value.
    started_ = true;
    // Listeners stay quiet, but the visuals are redrawn since the limits may have changed.
    if (v == value_) {
        ShowValue();
        return;
    }
    value_ = value = v;
    ShowValue();
    if (!notify) return;
    onValueChanged.Invoke();
    changed.Raise(value_);
}

float Slider::NormalizedValue() const {
    float v = started_ ? value_ : value;
    // Equal limits give 0 rather than a division by zero. Reversed limits work: from 10 to 0, a
    // value of 2.5 gives 0.75.
    return maxValue == minValue ? 0 : std::clamp((v - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

// Projects the pointer onto the track's edge in world space, so a rotated track works too. On a
// track from x 100 to 300, a pointer at 150 gives 50 * 200 / 40000 = 0.25, or 0.75 when reversed.
void Slider::FollowPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    auto* track = RectOf(object());
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    if (!track || !canvas) return;
    vec2 world = canvas->ScreenToWorld(e.screenPosition);
    auto c = track->WorldCorners();
    vec2 start(c[0]), alongX = vec2(c[3]) - start, alongY = vec2(c[1]) - start;
    bool horizontalTrack = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    vec2 along = horizontalTrack ? alongX : alongY;
    float length2 = glm::dot(along, along);
    if (length2 <= 0) return;
    float t = std::clamp(glm::dot(world - start, along) / length2, 0.f, 1.f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

// Moves anchors, which are fractions of the parent. At 0.25 the fill spans 0 to 0.25, or 0.75 to 1
// when reversed; the handle has both anchors at 0.25 or 0.75. The other axis stays stretched.
void Slider::ShowValue() {
    if (!started_) value_ = value;
    float t = NormalizedValue();
    int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = fillRect.Get()) {
        vec2 lo(0), hi(1);
        if (reversed)
            lo[axis] = 1 - t;
        else
            hi[axis] = t;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        vec2 lo(0), hi(1);
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

ENGINE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
ENGINE_TYPE(Toggle, Selectable)
ENGINE_TYPE(Slider, Selectable)

} // namespace engine
