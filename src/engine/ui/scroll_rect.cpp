/*
 * Moves a content rectangle inside a view by drag, by inertia and by code. A drag places the
 * content relative to where finger and content started and measures a speed; after release,
 * LateUpdate carries that speed on or pulls the content back from past an edge. Both rely on
 * Overshoot, which compares the two rectangles that Bounds gives in the view's local space. Moves
 * made here raise `scrolled`, which RecyclingList listens to.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Rubber band: the further past the edge, the less the finger moves the content.
float Rubber(float overshoot, float viewSize) {
    // In a view of 600, an overshoot of 100 becomes about 50 and one of 600 about 213; the result
    // stays below the view size however far the finger goes.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.f : 1.f);
}

/// Critically damped approach of `current` to `target` (velocity carried between frames).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x). From 100 at rest towards 0, with a smoothTime of 0.1 and a dt of 0.02,
    // x is 0.4, e about 0.67 and the result about 93.8.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target, from either side: the value then lands on
    // it and stops instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

} // namespace

void ScrollRect::Describe(engine::Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
}

RectTransform& ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return *v;
    auto* r = RectOf(object());
    if (!r) throw std::logic_error("'" + object().Name() + "' scrolls but has no rectangle");
    return *r;
}

void ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) {
    RectTransform& view = View();
    viewBounds = view.LocalRect();
    RectTransform* c = content.Get();
    if (!c) {
        // Equal bounds make both the overshoot and the room to scroll zero.
        contentBounds = viewBounds;
        return;
    }
    // The content's corners brought into the view's space through the forward matrices only.
    auto corners = c->WorldCorners();
    vec2 lo(1e30f), hi(-1e30f);
    vec3 origin = view.Position();
    vec3 right = view.TransformPoint(vec3(1, 0, 0)) - origin, up = view.TransformPoint(vec3(0, 1, 0)) - origin;
    for (const vec3& p : corners) {
        vec3 d = p - origin;
        // Dividing by the squared axis length takes out the view's scale: with `right` of length
        // 2, a point 10 away along it gives 20 / 4 = 5 local units.
        vec2 local(glm::dot(d, right) / glm::dot(right, right), glm::dot(d, up) / glm::dot(up, up));
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    contentBounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Gives per axis what to subtract from the content's position to bring it back, or zero when
// nothing is out of place or the axis is off. In a view from 0 to 600, content from 50 to 1050
// gives 50, and content from -500 to 500 gives -100.
vec2 ScrollRect::Overshoot() {
    Rect c, v;
    Bounds(c, v);
    vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        float cMin = c.Min()[a], cMax = c.Max()[a], vMin = v.Min()[a], vMax = v.Max()[a];
        float cSize = cMax - cMin, vSize = vMax - vMin;
        if (cSize <= vSize) {
            // Short content rests against the top (vertical) or the left (horizontal).
            out[a] = a == 1 ? cMax - vMax : cMin - vMin;
        } else if (cMin > vMin) {
            out[a] = cMin - vMin;
        } else if (cMax < vMax) {
            out[a] = cMax - vMax;
        }
    }
    if (!horizontal) out.x = 0;
    if (!vertical) out.y = 0;
    return out;
}

vec2 ScrollRect::LocalPointer(vec2 screen) {
    RectTransform& view = View();
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
    vec3 origin = view.Position();
    vec3 right = view.TransformPoint(vec3(1, 0, 0)) - origin, up = view.TransformPoint(vec3(0, 1, 0)) - origin;
    vec3 d = vec3(world, origin.z) - origin;
    return {glm::dot(d, right) / glm::dot(right, right), glm::dot(d, up) / glm::dot(up, up)};
}

void ScrollRect::MoveContent(vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    vec2 now = c->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // A position that did not change raises nothing, so a resting view costs its listeners no
    // work.
    if (position == now) return;
    c->SetAnchoredPosition(position);
    scrolled.Raise(position);
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = vec2(0);
    // Measured in the view's space, which does not move with the content, so the drag does not
    // disturb its own measure.
    pointerStart_ = LocalPointer(e.screenPosition);
    contentStart_ = lastPosition_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& e) {
    if (!dragging_ || !content) return;
    vec2 target = contentStart_ + LocalPointer(e.screenPosition) - pointerStart_;
    // The raw target is applied first because Overshoot measures the content where it stands. If
    // the target is 150 and 100 of that is overshoot in a view of 600, Clamped ends at 50 and
    // Elastic near 100.
    MoveContent(target);
    if (movementType != ScrollMovement::Unrestricted) {
        vec2 over = Overshoot();
        vec2 viewSize = View().Size();
        vec2 fixed = target;
        for (int a = 0; a < 2; ++a)
            if (over[a] != 0)
                fixed[a] = movementType == ScrollMovement::Clamped ? target[a] - over[a]
                                                                   : target[a] - over[a] + Rubber(over[a], viewSize[a]);
        MoveContent(fixed);
    }
    float dt = Clock::Main().UnscaledDeltaTime();
    if (dt > 0) {
        vec2 now = content->AnchoredPosition();
        vec2 speed = (now - lastPosition_) / dt;
        // A frame of 0.02 s blends in a fifth of the new speed, so one uneven move does not decide
        // the flick; from 0.1 s on the new speed replaces the old.
        velocity_ = glm::mix(velocity_, speed, std::min(1.f, dt * 10));
        lastPosition_ = now;
    }
}

// The velocity is kept, for LateUpdate to carry on.
void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = vec2(0);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || dragging_) return;
    float dt = Clock::Main().UnscaledDeltaTime();
    if (dt <= 0) return;
    vec2 over = Overshoot();
    vec2 position = c->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        if (movementType == ScrollMovement::Elastic && over[a] != 0) {
            position[a] = SmoothDamp(position[a], position[a] - over[a], velocity_[a], elasticity, dt);
            if (std::abs(over[a]) < 0.01f) velocity_[a] = 0;
        } else if (inertia) {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.1, a speed of 1000 falls to 100.
            velocity_[a] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
            position[a] += velocity_[a] * dt;
        } else {
            velocity_[a] = 0;
        }
    }
    MoveContent(position);
    if (movementType == ScrollMovement::Clamped) {
        // Measured again after the move, so that only an axis that ran past its edge loses its
        // speed.
        vec2 after = Overshoot();
        if (after != vec2(0)) {
            MoveContent(c->AnchoredPosition() - after);
            for (int a = 0; a < 2; ++a)
                if (after[a] != 0) velocity_[a] = 0;
        }
    }
}

// Gives 0 when the left or bottom edges meet and 1 when the opposite ones do. Content of 1000 in a
// view of 600 has a room of 400; with its bottom 100 below the view's, the result is 0.25. Content
// that fits gives 0.
float ScrollRect::Normalized(int axis) {
    Rect c, v;
    Bounds(c, v);
    float room = (axis == 0 ? c.width - v.width : c.height - v.height);
    if (room <= 0) return 0;
    return std::clamp((v.Min()[axis] - c.Min()[axis]) / room, 0.f, 1.f);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* ct = content.Get();
    if (!ct) return;
    Rect c, v;
    Bounds(c, v);
    float room = (axis == 0 ? c.width - v.width : c.height - v.height);
    if (room <= 0) return;
    float wantMin = v.Min()[axis] - std::clamp(value, 0.f, 1.f) * room;
    vec2 p = ct->AnchoredPosition();
    // Shifts by the distance between the present and the wanted low edge, so the content's own
    // anchors and pivot need no handling.
    p[axis] += wantMin - c.Min()[axis];
    ct->SetAnchoredPosition(p);
    scrolled.Raise(p);
    velocity_ = vec2(0);
}

float ScrollRect::VerticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
float ScrollRect::HorizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

ENGINE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)
ENGINE_TYPE(ScrollRect)

} // namespace engine
