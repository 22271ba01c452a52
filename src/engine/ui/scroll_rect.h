#pragma once
/// A view that scrolls its content by dragging, with inertia and an elastic or clamped edge.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
public:
    Handle<RectTransform> content;
    /// The visible window; its own rectangle when empty.
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    /// Seconds the content takes to spring back from past an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the speed kept after one second of coasting.
    float decelerationRate = 0.135f;

    /// The content's position in reference units each time it moves.
    Event<vec2> scrolled;

    static void Describe(engine::Type<ScrollRect>& type);

    [[nodiscard]] vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = vec2(0); }
    [[nodiscard]] bool Dragging() const { return dragging_; }
    /// 0 at the bottom (left), 1 at the top (right); 0 when the content fits the view.
    [[nodiscard]] float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    [[nodiscard]] float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    /// How far the content lies past the view's edges (zero inside).
    [[nodiscard]] vec2 Overshoot();

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform& View();
    /// Content and view edges in the view's space.
    void Bounds(Rect& contentBounds, Rect& viewBounds);
    vec2 LocalPointer(vec2 screen);
    void MoveContent(vec2 position);
    float Normalized(int axis);
    void SetNormalized(int axis, float value);

    vec2 pointerStart_{0}, contentStart_{0}, lastPosition_{0};
    vec2 velocity_{0};
    bool dragging_ = false;
};

} // namespace engine
