#pragma once
/// Anchored-rectangle helpers of the framework: optional-component setters, presets, pivots that keep
/// the element in place, and world rectangles and corners.
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/util/c_transform.h"

namespace engine {
class Canvas;
class Component;
class Object;
} // namespace engine

namespace Tamsel::C {

using engine::RectTransform;

/// The element's anchored rectangle; null for a plain transform.
[[nodiscard]] RectTransform* rectTransform(const engine::Component& component);
[[nodiscard]] RectTransform* rectTransform(const engine::Object& object);

[[nodiscard]] engine::vec4 Change(engine::vec4 v, OptionalFloat x = {}, OptionalFloat y = {}, OptionalFloat z = {},
                                  OptionalFloat w = {});

RectTransform& SetAnchoredPosition(RectTransform& t, OptionalFloat x = {}, OptionalFloat y = {});
RectTransform& SetSizeDelta(RectTransform& t, OptionalFloat x = {}, OptionalFloat y = {});
RectTransform& SetAnchorMin(RectTransform& t, OptionalFloat x = {}, OptionalFloat y = {});
RectTransform& SetAnchorMax(RectTransform& t, OptionalFloat x = {}, OptionalFloat y = {});

void Copy(RectTransform& source, const RectTransform& from);
void FullScreen(RectTransform& source, bool resetScaleToOne = true);
void Center(RectTransform& source, bool resetScaleToOne);
/// Turns the offsets into anchors, so the element stretches with its parent.
void SelfFilling(RectTransform& source);
void LocalScaleToOne(RectTransform& source);
void LocalPositionToZero(RectTransform& source);
void AnchoredPosition3DToZero(RectTransform& source);
void SizeDeltaToZero(RectTransform& source);
void AnchorMinToZero(RectTransform& source);
void AnchorMinToCenter(RectTransform& source);
void AnchorMinToOne(RectTransform& source);
void AnchorMaxToZero(RectTransform& source);
void AnchorMaxToCenter(RectTransform& source);
void AnchorMaxToOne(RectTransform& source);
void AnchorMinToValue(RectTransform& source, engine::vec2 value);
void AnchorMaxToValue(RectTransform& source, engine::vec2 value);
void OffsetMinZero(RectTransform& source);
void OffsetMaxZero(RectTransform& source);
void OffsetMin(RectTransform& source, engine::vec2 value);
void OffsetMax(RectTransform& source, engine::vec2 value);
void SetLeft(RectTransform& source, float left);
void SetBottom(RectTransform& source, float bottom);
/// Stores -right in the upper-right offset.
void SetRight(RectTransform& source, float right);
void SetTop(RectTransform& source, float top);
void CenterPivot(RectTransform& source);
void LeftPivot(RectTransform& source);
void RightPivot(RectTransform& source);
/// Pivot (0.5, 0): its y is 0, the bottom edge, whatever the name says. Callers rely on it.
void TopPivot(RectTransform& source);
/// Pivot (0.5, 1).
void BottomPivot(RectTransform& source);
/// Moves the pivot and the local position together, so the element stays where it is. Null does nothing.
void SetPivot(RectTransform* source, engine::vec2 pivot);

[[nodiscard]] RectTransform::Corners GetCorners(const RectTransform& source);
[[nodiscard]] float MinCornerX(const RectTransform& source);
[[nodiscard]] float MinCornerY(const RectTransform& source);
[[nodiscard]] float MaxCornerX(const RectTransform& source);
[[nodiscard]] float MaxCornerY(const RectTransform& source);
/// Centred on the world position, sized by the size delta times the world scale.
[[nodiscard]] engine::Rect WorldRect(const RectTransform& source);
[[nodiscard]] bool Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse = false);
/// The local rectangle carried into world space.
[[nodiscard]] engine::Rect GetWorldRect(const RectTransform& rect);
/// The element's rectangle in screen pixels, through the canvas's view when one is given (else its points are
/// taken as pixels already). Counted down from the top edge unless startAtBottom; localTransform reads the
/// local corners in place of the world ones.
[[nodiscard]] engine::Rect ToScreenRect(const RectTransform& self, bool startAtBottom = false,
                                        engine::Canvas* canvas = nullptr, bool localTransform = false);

} // namespace Tamsel::C
