#pragma once
/// The placement of an interface element inside its parent's rectangle.
///
/// Two anchors (normalised points of the parent's rectangle), a pivot (a normalised point of the element's own
/// rectangle), a size delta and an anchored position are the state; the offsets, the local rectangle, the local
/// position and the corners are views of it, valid whether or not the object is active. Writing the local
/// position through the plain transform (a tween, a reparent keeping the world pose) moves the anchored position
/// with it. A parent that is not a rectangle counts as an empty rectangle at its origin.
#include "engine/content/type.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"

#include <array>

namespace engine {

class RectTransform : public Transform {
public:
    /// Corners in the order bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<vec3, 4>;

    [[nodiscard]] vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(vec2 v);
    [[nodiscard]] vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(vec2 v);
    [[nodiscard]] vec2 Pivot() const { return pivot_; }
    /// The anchored position is kept, so the rectangle moves around its new pivot.
    void SetPivot(vec2 v);
    [[nodiscard]] vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(vec2 v);
    [[nodiscard]] vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(vec2 v);
    [[nodiscard]] vec3 AnchoredPosition3D() const { return {anchoredPosition_, LocalPosition().z}; }
    void SetAnchoredPosition3D(vec3 v);
    /// The lower-left corner's offset from the lower-left anchor, and the upper-right's from the upper-right.
    [[nodiscard]] vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(vec2 v);
    [[nodiscard]] vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (vec2(1) - pivot_); }
    void SetOffsetMax(vec2 v);
    /// Sets the size along one axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in local space: the pivot is the origin.
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] vec2 Size() const;
    [[nodiscard]] Corners LocalCorners() const;
    [[nodiscard]] Corners WorldCorners() const;
    /// The parent's rectangle, or an empty one for a parent that is not a rectangle.
    [[nodiscard]] Rect ParentRect() const;

    /// Whether a world point lies inside the rectangle seen along z, from the forward matrix alone, so an
    /// element flattened to zero depth (a pressed button) is still hit.
    [[nodiscard]] bool ContainsWorldPoint(vec2 world) const;

    /// Runs after this rectangle's size changed (layouts, fitted text, masks listen).
    Event<> sizeChanged;

    void OnFieldsLoaded() override;

    static void Describe(engine::Type<RectTransform>& type);

protected:
    void OnParentChanged() override;
    void OnMoved() override;

private:
    [[nodiscard]] vec2 AnchorReference() const;
    /// Writes the local position the state implies and lets the children follow.
    void Apply();
    void Assign(vec2& field, vec2 v);

    vec2 anchorMin_{0.5f};
    vec2 anchorMax_{0.5f};
    vec2 pivot_{0.5f};
    vec2 sizeDelta_{100};
    vec2 anchoredPosition_{0};
    vec2 written_{0}; // the local x, y last written or adopted
    vec2 lastSize_{-1};
};

/// The rectangle of an object, or nullptr for a plain transform.
RectTransform* RectOf(Object& o);

} // namespace engine
