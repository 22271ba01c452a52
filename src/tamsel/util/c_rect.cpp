/*
 * Edits and measures anchored rectangles through the getters and setters of RectTransform, holding
 * no state between calls. The partial setters read the present vector, replace the components
 * given and write it back, while the presets write fixed anchors, pivots, offsets and sizes. The
 * measuring functions build rectangles from corners or from position and scale, and ToScreenRect
 * can carry them through a canvas. Overlaps works on WorldRect, not on GetWorldRect, and the two
 * derive their result differently.
 */
#include "tamsel/util/c_rect.h"

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Tamsel::C {

using engine::vec2;
using engine::vec3;

RectTransform* rectTransform(const engine::Component& component) {
    return dynamic_cast<RectTransform*>(&component.transform());
}
RectTransform* rectTransform(const engine::Object& object) { return dynamic_cast<RectTransform*>(&object.transform()); }

// An omitted component keeps its old value: (1, 2, 3, 4) with only y given as 9 becomes (1, 9, 3,
// 4).
engine::vec4 Change(engine::vec4 v, OptionalFloat x, OptionalFloat y, OptionalFloat z, OptionalFloat w) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z), w.value_or(v.w)};
}

namespace {
using Get2 = vec2 (RectTransform::*)() const;
using Set2 = void (RectTransform::*)(vec2);
// The property is chosen by a matching pair of member pointers, so a getter must be passed with
// the setter of the same property. The setter is called even when both components are omitted,
// with the value just read. Returning t lets calls be chained.
RectTransform& Replace(RectTransform& t, Get2 get, Set2 set, OptionalFloat x, OptionalFloat y) {
    (t.*set)(Change((t.*get)(), x, y));
    return t;
}
} // namespace

RectTransform& SetAnchoredPosition(RectTransform& t, OptionalFloat x, OptionalFloat y) {
    return Replace(t, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, x, y);
}
RectTransform& SetSizeDelta(RectTransform& t, OptionalFloat x, OptionalFloat y) {
    return Replace(t, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, x, y);
}
RectTransform& SetAnchorMin(RectTransform& t, OptionalFloat x, OptionalFloat y) {
    return Replace(t, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, x, y);
}
RectTransform& SetAnchorMax(RectTransform& t, OptionalFloat x, OptionalFloat y) {
    return Replace(t, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, x, y);
}

// The parameter called source is the one written to; the values come from the second. Rotation and
// parent are left as they are.
void Copy(RectTransform& source, const RectTransform& from) {
    source.SetLocalScale(from.LocalScale());
    source.SetAnchorMin(from.AnchorMin());
    source.SetAnchorMax(from.AnchorMax());
    source.SetPivot(from.Pivot());
    source.SetSizeDelta(from.SizeDelta());
    source.SetAnchoredPosition3D(from.AnchoredPosition3D());
}

// Anchors on the parent's opposite corners with no size delta make the element exactly as large as
// its parent.
void FullScreen(RectTransform& source, bool resetScaleToOne) {
    if (resetScaleToOne) source.SetLocalScale(vec3(1));
    source.SetAnchorMin(vec2(0));
    source.SetAnchorMax(vec2(1));
    source.SetPivot(vec2(0.5f));
    source.SetSizeDelta(vec2(0));
    source.SetAnchoredPosition3D(vec3(0));
    source.SetLocalPosition(vec3(0));
}

// With both anchors on one point the size delta is the whole size, so the element is left with no
// extent until a size is set. Unlike FullScreen, this writes no position.
void Center(RectTransform& source, bool resetScaleToOne) {
    if (resetScaleToOne) source.SetLocalScale(vec3(1));
    source.SetAnchorMin(vec2(0.5f));
    source.SetAnchorMax(vec2(0.5f));
    source.SetPivot(vec2(0.5f));
    source.SetSizeDelta(vec2(0));
}

void SelfFilling(RectTransform& source) {
    // Without a parent, or under one with a plain transform, there is no rectangle to measure
    // against and the element stays unchanged.
    auto* parent = source.Parent() ? dynamic_cast<RectTransform*>(source.Parent()) : nullptr;
    if (parent == nullptr) return;
    const engine::Rect r = parent->LocalRect();
    const vec2 size(r.width, r.height);
    // Both offsets are read before any anchor is written, so the sums below use the values from
    // the original layout.
    const vec2 offsetMin = source.OffsetMin(), offsetMax = source.OffsetMax();
    // An offset divided by the parent's size becomes an anchor fraction, so that size must not be
    // zero. In a parent 200 wide, anchors at 0.5 with offsets -50 and 50 become 0.25 and 0.75,
    // which are the same edges at 50 and 150.
    source.SetAnchorMin(source.AnchorMin() + offsetMin / size);
    source.SetAnchorMax(source.AnchorMax() + offsetMax / size);
    // The anchors now carry the whole distance; offsets left in place would count it twice.
    source.SetOffsetMin(vec2(0));
    source.SetOffsetMax(vec2(0));
    source.SetPivot(vec2(0.5f));
}

void LocalScaleToOne(RectTransform& source) { source.SetLocalScale(vec3(1)); }
void LocalPositionToZero(RectTransform& source) { source.SetLocalPosition(vec3(0)); }
void AnchoredPosition3DToZero(RectTransform& source) { source.SetAnchoredPosition3D(vec3(0)); }
void SizeDeltaToZero(RectTransform& source) { source.SetSizeDelta(vec2(0)); }
void AnchorMinToZero(RectTransform& source) { source.SetAnchorMin(vec2(0)); }
void AnchorMinToCenter(RectTransform& source) { source.SetAnchorMin(vec2(0.5f)); }
void AnchorMinToOne(RectTransform& source) { source.SetAnchorMin(vec2(1)); }
void AnchorMaxToZero(RectTransform& source) { source.SetAnchorMax(vec2(0)); }
void AnchorMaxToCenter(RectTransform& source) { source.SetAnchorMax(vec2(0.5f)); }
void AnchorMaxToOne(RectTransform& source) { source.SetAnchorMax(vec2(1)); }
void AnchorMinToValue(RectTransform& source, vec2 value) { source.SetAnchorMin(value); }
void AnchorMaxToValue(RectTransform& source, vec2 value) { source.SetAnchorMax(value); }
void OffsetMinZero(RectTransform& source) { source.SetOffsetMin(vec2(0)); }
void OffsetMaxZero(RectTransform& source) { source.SetOffsetMax(vec2(0)); }
void OffsetMin(RectTransform& source, vec2 value) { source.SetOffsetMin(value); }
void OffsetMax(RectTransform& source, vec2 value) { source.SetOffsetMax(value); }
void SetLeft(RectTransform& source, float left) { source.SetOffsetMin({left, source.OffsetMin().y}); }
void SetBottom(RectTransform& source, float bottom) { source.SetOffsetMin({source.OffsetMin().x, bottom}); }
// The sign is turned so that a positive value is an inset: 10 stores -10, putting the edge 10
// units inside the right anchor. SetTop does the same for the upper edge.
void SetRight(RectTransform& source, float right) { source.SetOffsetMax({-right, source.OffsetMax().y}); }
void SetTop(RectTransform& source, float top) { source.SetOffsetMax({source.OffsetMax().x, -top}); }
void CenterPivot(RectTransform& source) { source.SetPivot(vec2(0.5f)); }
void LeftPivot(RectTransform& source) { source.SetPivot({0, 0.5f}); }
void RightPivot(RectTransform& source) { source.SetPivot({1, 0.5f}); }
void TopPivot(RectTransform& source) { source.SetPivot({0.5f, 0}); }
void BottomPivot(RectTransform& source) { source.SetPivot({0.5f, 1}); }

void SetPivot(RectTransform* source, vec2 pivot) {
    if (source == nullptr) return;
    // Size, old pivot and position are taken before the pivot changes, since the shift is the
    // difference between old and new.
    const engine::Rect r = source->LocalRect();
    const vec2 old = source->Pivot();
    const vec3 position = source->LocalPosition();
    source->SetPivot(pivot);
    // For an unscaled element 100 wide at x 0, moving the pivot from 0 to 0.5 gives 0 - 100 * (0 -
    // 0.5) = 50. The pivot point moves to the middle while the edges stay at 0 and 100.
    source->SetLocalPosition(
        {position.x - r.width * (old.x - pivot.x), position.y - r.height * (old.y - pivot.y), position.z});
}

RectTransform::Corners GetCorners(const RectTransform& source) { return source.WorldCorners(); }
// Corners are read as 0 lower left, 1 upper left, 2 upper right and 3 lower right. They are picked
// by index and not compared, so they are true extremes only for an upright, unmirrored element.
float MinCornerX(const RectTransform& source) { return GetCorners(source)[0].x; }
float MinCornerY(const RectTransform& source) { return GetCorners(source)[0].y; }
float MaxCornerX(const RectTransform& source) { return GetCorners(source)[2].x; }
float MaxCornerY(const RectTransform& source) { return GetCorners(source)[1].y; }

engine::Rect WorldRect(const RectTransform& source) {
    const vec3 p = source.Position(), s = source.LossyScale();
    // A size delta of 4 at scale 2 and position 10 gives width 8 and left edge 6. A negative scale
    // gives a negative width or height.
    const float w = source.SizeDelta().x * s.x, h = source.SizeDelta().y * s.y;
    return {p.x - w / 2, p.y - h / 2, w, h};
}

namespace {
engine::Rect Positive(engine::Rect r) {
    if (r.width < 0) {
        // The origin moves while the width is still negative: x 10 with width -4 becomes x 6 with
        // width 4.
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}
} // namespace

bool Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse) {
    engine::Rect ra = WorldRect(a), rb = WorldRect(b);
    if (allowInverse) {
        ra = Positive(ra);
        rb = Positive(rb);
    }
    // The comparisons are strict, so rectangles that only share an edge, such as 0 to 10 and 10 to
    // 20, do not overlap.
    return ra.x < rb.x + rb.width && rb.x < ra.x + ra.width && ra.y < rb.y + rb.height && rb.y < ra.y + ra.height;
}

engine::Rect GetWorldRect(const RectTransform& rect) {
    const engine::Rect r = rect.LocalRect();
    // Only two opposite corners are transformed, so for a rotated element the result spans those
    // two points and is no bounding box.
    const vec3 lo = rect.TransformPoint({r.x, r.y, 0});
    const vec3 hi = rect.TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

engine::Rect ToScreenRect(const RectTransform& self, bool startAtBottom, engine::Canvas* canvas, bool localTransform) {
    const RectTransform::Corners corners = localTransform ? self.LocalCorners() : self.WorldCorners();
    // The starting corner matches the direction of y: lower left to upper right when counting up,
    // upper left to lower right when counting down, so an upright element gets a positive height
    // either way.
    const vec3 first = startAtBottom ? corners[0] : corners[1];
    const vec3 second = startAtBottom ? corners[2] : corners[3];
    auto toScreen = [canvas](vec3 p) { return canvas ? canvas->WorldToScreen(vec2(p)) : vec2(p); };
    vec2 a = toScreen(first);
    vec2 b = toScreen(second);
    if (!startAtBottom) {
        // On a screen 600 high, corners at y 500 and 400 become 100 and 200, giving a top of 100
        // and a height of 100.
        const float height = engine::Input::ScreenSize().y;
        a.y = height - a.y;
        b.y = height - b.y;
    }
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

} // namespace Tamsel::C
