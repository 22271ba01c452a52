#include "engine/ui/rect_transform.h"

#include "engine/scene/object.h"

namespace engine {

namespace {
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
} // namespace

void RectTransform::Describe(engine::Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_);
}

// Writing a value a rectangle already has changes nothing: the subtree was laid out when it last changed (a
// setter, a new parent or a load), so layouts that place every child every frame cost nothing while still.
void RectTransform::Assign(vec2& field, vec2 v) {
    if (field == v) return;
    field = v;
    Apply();
}

void RectTransform::SetAnchorMin(vec2 v) { Assign(anchorMin_, v); }
void RectTransform::SetAnchorMax(vec2 v) { Assign(anchorMax_, v); }
void RectTransform::SetPivot(vec2 v) { Assign(pivot_, v); }
void RectTransform::SetSizeDelta(vec2 v) { Assign(sizeDelta_, v); }
void RectTransform::SetAnchoredPosition(vec2 v) { Assign(anchoredPosition_, v); }
void RectTransform::SetAnchoredPosition3D(vec3 v) {
    anchoredPosition_ = vec2(v);
    vec3 local = LocalPosition();
    local.z = v.z;
    written_ = vec2(local); // adopted below by Apply, not by OnMoved
    SetLocalPosition(local);
    Apply();
}

void RectTransform::SetOffsetMin(vec2 v) {
    vec2 shift = v - OffsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += shift * (vec2(1) - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(vec2 v) {
    vec2 shift = v - OffsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += shift * pivot_;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    vec2 d = sizeDelta_;
    Rect parent = ParentRect();
    vec2 parentSize(parent.width, parent.height);
    d[axis] = size - parentSize[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(d);
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(Parent())) return p->LocalRect();
    return {};
}

vec2 RectTransform::Size() const {
    Rect parent = ParentRect();
    return vec2(parent.width, parent.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

RectTransform::Corners RectTransform::LocalCorners() const {
    Rect r = LocalRect();
    return {vec3(r.x, r.y, 0), vec3(r.x, r.y + r.height, 0), vec3(r.x + r.width, r.y + r.height, 0),
            vec3(r.x + r.width, r.y, 0)};
}

RectTransform::Corners RectTransform::WorldCorners() const {
    Corners c = LocalCorners();
    const mat4& m = LocalToWorld();
    for (vec3& p : c)
        p = vec3(m * vec4(p, 1));
    return c;
}

bool RectTransform::ContainsWorldPoint(vec2 world) const {
    Corners c = WorldCorners();
    // Inside a convex quad when the point is on the same side of all four edges; a degenerate quad holds nothing.
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        vec2 a(c[i]), b(c[(i + 1) % 4]);
        float s = Cross(b - a, world - a);
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if ((s > 0) != (sign > 0))
            return false;
    }
    return sign != 0;
}

vec2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    vec2 size(parent.width, parent.height);
    return parent.Min() + size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Apply() {
    vec2 target = AnchorReference() + anchoredPosition_;
    vec3 local = LocalPosition();
    if (vec2(local) != target) {
        written_ = target;
        SetLocalPosition({target, local.z});
    }
    for (Transform* child : Children())
        if (auto* r = dynamic_cast<RectTransform*>(child)) r->Apply();
    vec2 size = Size();
    if (size != lastSize_) {
        lastSize_ = size;
        sizeChanged.Raise();
    }
}

void RectTransform::OnMoved() {
    // Someone wrote the local position through the plain transform: the anchored position follows it.
    vec2 local(LocalPosition());
    if (local != written_) {
        written_ = local;
        anchoredPosition_ = local - AnchorReference();
    }
}

void RectTransform::OnParentChanged() { Apply(); }

void RectTransform::OnFieldsLoaded() {
    written_ = vec2(LocalPosition());
    Apply();
}

RectTransform* RectOf(Object& o) { return dynamic_cast<RectTransform*>(&o.transform()); }

ENGINE_TYPE(RectTransform)

} // namespace engine
