/*
 * Turns pointer presses into a pressed flag, a click and a short sinking animation. Pointer down
 * and up set the flag and report the change through OnPressChanged; Button::Update then moves
 * pose_ towards 1 or 0 frame by frame, and ApplyPose lays the transform out from the rest values.
 * Clicks take a separate path through Press and do not wait for the animation.
 */
#include "engine/ui/button.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void Selectable::Describe(engine::Type<Selectable>& type) { type.Field("interactable", &Selectable::interactable); }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Of(object()).interactable; }

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    OnPressChanged();
}

// Interactability is not asked here, so a button locked in mid-press still lets go.
void Selectable::OnPointerUp(PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    OnPressChanged();
}

void Button::Describe(engine::Type<Button>& type) {
    type.Field("onClick", &Button::onClick)
        .Field("pressSink", &Button::pressSink)
        .Field("pressScale", &Button::pressScale)
        .Field("pressSeconds", &Button::pressSeconds)
        .Field("releaseSeconds", &Button::releaseSeconds);
}

void Button::Awake() {
    restPosition_ = transform().LocalPosition();
    restScale_ = transform().LocalScale();
}

// Taps and calls from code share this check; the bound onClick methods run before the subscribers
// of clicked.
void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
    clicked.Raise();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

void Button::OnPressChanged() {
    if (IsPressed()) {
        restPosition_ = transform().LocalPosition();
        restScale_ = transform().LocalScale();
    }
}

// Each pose is worked out from the rest values, so steps do not add up rounding. With the
// defaults, t = 0.5 sinks the face by 4 units, scales x and y by 0.98 and halves the depth.
void Button::ApplyPose(float t) {
    pose_ = t;
    transform().SetLocalPosition(restPosition_ - vec3(0, pressSink * t, 0));
    float s = 1 + (pressScale - 1) * t;
    // A pressed face is flat: depth goes to zero with the press.
    transform().SetLocalScale({restScale_.x * s, restScale_.y * s, restScale_.z * (1 - t)});
}

void Button::Update() {
    float target = IsPressed() ? 1.f : 0.f;
    // Exact comparison works because the clamps below end on exactly 0 or 1.
    if (pose_ == target) return;
    float dt = Clock::Main().UnscaledDeltaTime();
    // A 0.014 s frame covers a fifth of the default 0.07 s press. The floor keeps a duration of
    // zero from dividing by zero; such a press ends within an ordinary frame.
    float step = IsPressed() ? dt / std::max(pressSeconds, 1e-4f) : dt / std::max(releaseSeconds, 1e-4f);
    ApplyPose(IsPressed() ? std::min(1.f, pose_ + step) : std::max(0.f, pose_ - step));
}

void Button::OnDisable() {
    if (pose_ != 0) ApplyPose(0);
}

ENGINE_TYPE(Selectable)
ENGINE_TYPE(Button, Selectable)

} // namespace engine
