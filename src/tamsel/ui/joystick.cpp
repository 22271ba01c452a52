/*
 * Turns touches into stick state and stick state into movement. MovementInfluencedByJoystick
 * receives the finger events and writes the finger, the knob position and the movement delta into
 * the Joystick it points to; its Tick then reads that delta each time to turn and move its own
 * object. A down event claims a free stick, and only the finger with the stored index can move or
 * release it.
 */
#include "tamsel/ui/joystick.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/core/my_input.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Tamsel {

using engine::vec2;
using engine::vec3;

void Joystick::Describe(engine::Type<Joystick>& type) {
    type.Field("knob", &Joystick::knob).Field("size", &Joystick::size);
}

engine::RectTransform& Joystick::Rect() {
    // The cast is to a reference, so a stick on an object without a RectTransform throws
    // std::bad_cast.
    if (rectTransform_ == nullptr) rectTransform_ = &dynamic_cast<engine::RectTransform&>(transform());
    return *rectTransform_;
}

void Joystick::Awake() { Rect().SetSizeDelta(size); }

void Joystick::ClampPosition(vec2 startPosition) {
    const float top = engine::Input::ScreenSize().y - size.y / 2;
    // With size 200 and a screen 1080 high, a touch at (30, 1050) puts the stick at (100, 980).
    // The lower bound is applied last, so it wins on a screen shorter than the stick.
    Rect().SetAnchoredPosition(
        {std::max(startPosition.x, size.x / 2), std::max(std::min(startPosition.y, top), size.y / 2)});
}

// The floating stick hides its own object, so the component that drives it must sit where it stays
// enabled, or no touch could show the stick again.
void FloatingJoystick::OnStart() { object().SetActive(false); }
void FloatingJoystick::OnFingerUp() { object().SetActive(false); }
void FloatingJoystick::OnFingerDown() {
    object().SetActive(true);
    if (Finger()) ClampPosition(Finger()->screenPosition);
}

void MovementInfluencedByJoystick::Describe(engine::Type<MovementInfluencedByJoystick>& type) {
    type.Field("joystick", &MovementInfluencedByJoystick::joystick)
        .Field("speed", &MovementInfluencedByJoystick::speed);
}

void MovementInfluencedByJoystick::Awake() {
    cacheTransform_ = &transform();
    // The actions hold a handle rather than this, so an event arriving after the component is
    // destroyed does nothing. They are kept as members so that OnDisabled removes the same ones
    // OnEnabled added.
    engine::Handle<MovementInfluencedByJoystick> self(this);
    down_ = MakeAction<const engine::Finger&>([self](const engine::Finger& f) {
        if (auto* m = self.Get()) m->OnFingerDown(f);
    });
    up_ = MakeAction<const engine::Finger&>([self](const engine::Finger& f) {
        if (auto* m = self.Get()) m->OnFingerUp(f);
    });
    move_ = MakeAction<const engine::Finger&>([self](const engine::Finger& f) {
        if (auto* m = self.Get()) m->OnFingerMove(f);
    });
}

void MovementInfluencedByJoystick::OnEnabled() {
    MyInput::FingerDownEvent.Add(down_);
    MyInput::FingerUpEvent.Add(up_);
    MyInput::FingerMoveEvent.Add(move_);
}

void MovementInfluencedByJoystick::OnDisabled() {
    MyInput::FingerDownEvent.Remove(down_);
    MyInput::FingerUpEvent.Remove(up_);
    MyInput::FingerMoveEvent.Remove(move_);
}

void MovementInfluencedByJoystick::OnFingerDown(const engine::Finger& finger) {
    Joystick* stick = joystick.Get();
    if (stick == nullptr || stick->Finger()) return;
    // Set before the callback, because FloatingJoystick::OnFingerDown reads the finger to place
    // itself.
    stick->SetFinger(finger);
    stick->SetMovementDelta(vec2(0));
    stick->OnFingerDown();
}

void MovementInfluencedByJoystick::OnFingerUp(const engine::Finger& finger) {
    Joystick* stick = joystick.Get();
    if (stick == nullptr || !stick->Finger() || stick->Finger()->index != finger.index) return;
    stick->SetFinger(std::nullopt);
    if (engine::RectTransform* k = stick->knob.Get()) k->SetAnchoredPosition(vec2(0));
    // Without this reset Tick would keep walking with the last delta.
    stick->SetMovementDelta(vec2(0));
    stick->OnFingerUp();
}

void MovementInfluencedByJoystick::OnFingerMove(const engine::Finger& finger) {
    Joystick* stick = joystick.Get();
    if (stick == nullptr || !stick->Finger() || stick->Finger()->index != finger.index) return;
    stick->SetFinger(finger);
    const float radius = stick->size.x / 2;
    // Subtracting directly requires the anchored position to use the same origin and units as
    // screen points.
    vec2 offset = finger.screenPosition - stick->Rect().AnchoredPosition();
    // Beyond the radius only the direction is kept: with size 200, an offset of (300, 400) has
    // length 500 and becomes (60, 80), a delta of (0.6, 0.8). The inner test avoids dividing by a
    // tiny length when the radius is about zero.
    if (const float length = glm::length(offset); length > radius)
        offset = (length > 1e-5f ? offset / length : vec2(0)) * radius;
    if (engine::RectTransform* k = stick->knob.Get()) k->SetAnchoredPosition(offset);
    stick->SetMovementDelta(radius > 0 ? offset / radius : vec2(0));
    stick->OnFingerMove();
}

// An idle stick leaves the facing as it is.
void MovementInfluencedByJoystick::Tick() {
    const Joystick* stick = joystick.Get();
    if (stick == nullptr || cacheTransform_ == nullptr) return;
    const float step = speed * engine::Clock::Main().DeltaTime();
    const vec3 move(step * stick->MovementDelta().x, 0, step * stick->MovementDelta().y);
    // A zero vector cannot be normalised, hence the test. The move has no y part, so it is never
    // parallel to the up vector.
    if (glm::dot(move, move) > 0) cacheTransform_->SetRotation(glm::quatLookAtLH(glm::normalize(move), vec3(0, 1, 0)));
    cacheTransform_->SetPosition(cacheTransform_->Position() + move);
}

ENGINE_TYPE(Joystick)
ENGINE_TYPE(FloatingJoystick, Joystick)
ENGINE_TYPE(FixedJoystick, Joystick)
ENGINE_TYPE(MovementInfluencedByJoystick)

} // namespace Tamsel
