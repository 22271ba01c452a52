/*
 * Builds interface tweens by pairing a way to read a property with a way to write it and handing
 * both to PropertyTween, or by passing a plain member to FieldTween. Rectangle properties go
 * through Whole for both axes or Component for one, and a macro stamps out the three variants of
 * each. Setters that change part of a value read the rest from the target at write time, so tweens
 * on different parts of one property can run side by side.
 */
#include "tamsel/tween/ui_shortcuts.h"

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/tween/property_tween.h"
#include "tamsel/util/c_transform.h"

namespace Tamsel {
namespace {

using engine::RectTransform;
using engine::vec2;
using Get2 = vec2 (RectTransform::*)() const;
using Set2 = void (RectTransform::*)(vec2);

using detail::FieldTween;
using detail::PropertyTween;

// The accessors are member function pointers, captured by value because the lambdas are used after
// this call has returned.
TweenPtr Whole(RectTransform& t, Get2 get, Set2 set, vec2 to, float d) {
    return PropertyTween<vec2>(
        t, [get](RectTransform& r) { return (r.*get)(); }, [set](RectTransform& r, vec2 v) { (r.*set)(v); }, to, d);
}

// One component, paired with the other as it is at each write.
TweenPtr Component(RectTransform& t, Get2 get, Set2 set, int axis, float to, float d) {
    return PropertyTween<float>(
        t, [get, axis](RectTransform& r) { return (r.*get)()[axis]; },
        [get, set, axis](RectTransform& r, float v) {
            // Reading at each write keeps changes made to the other axis meanwhile. With the
            // position at (10, 20), an x write of 15 gives (15, 20); if a y tween has since moved
            // it to (15, 30), an x write of 18 gives (18, 30), not (18, 20).
            vec2 now = (r.*get)();
            now[axis] = v;
            (r.*set)(now);
        },
        to, d);
}

} // namespace

// Prop must name both a getter and, with Set in front, a setter taking a vec2.
// PP_RECT_WHOLE(SizeDelta, SizeDelta) defines TweenSizeDelta, TweenSizeDeltaX and TweenSizeDeltaY,
// the last two using axis 0 and 1. Each result needs a matching declaration in the header.
#define PP_RECT_WHOLE(Name, Prop)                                                                                      \
    TweenPtr Tween##Name(RectTransform& t, vec2 to, float d) {                                                         \
        return Whole(t, &RectTransform::Prop, &RectTransform::Set##Prop, to, d);                                       \
    }                                                                                                                  \
    TweenPtr Tween##Name##X(RectTransform& t, float to, float d) {                                                     \
        return Component(t, &RectTransform::Prop, &RectTransform::Set##Prop, 0, to, d);                                \
    }                                                                                                                  \
    TweenPtr Tween##Name##Y(RectTransform& t, float to, float d) {                                                     \
        return Component(t, &RectTransform::Prop, &RectTransform::Set##Prop, 1, to, d);                                \
    }
PP_RECT_WHOLE(AnchorMax, AnchorMax)
PP_RECT_WHOLE(AnchorMin, AnchorMin)
PP_RECT_WHOLE(AnchoredPosition, AnchoredPosition)
PP_RECT_WHOLE(SizeDelta, SizeDelta)
PP_RECT_WHOLE(OffsetMax, OffsetMax)
#undef PP_RECT_WHOLE

TweenPtr TweenPivot(RectTransform& t, vec2 to, float d) {
    // Written out by hand because the pivot has no single-axis variants.
    return Whole(t, &RectTransform::Pivot, &RectTransform::SetPivot, to, d);
}

TweenPtr TweenAnchoredPosition3D(RectTransform& t, engine::vec3 to, float d) {
    return PropertyTween<engine::vec3>(
        t, [](RectTransform& r) { return r.AnchoredPosition3D(); },
        [](RectTransform& r, engine::vec3 v) { r.SetAnchoredPosition3D(v); }, to, d);
}

TweenPtr TweenSizeWithCurrentAnchors(RectTransform& t, vec2 to, float d) {
    return PropertyTween<vec2>(
        t, [](RectTransform& r) { return r.Size(); },
        [](RectTransform& r, vec2 v) {
            // The setter takes one axis at a time, 0 for width and 1 for height, so a vec2 needs
            // two calls. The start value comes from Size(), so the target is a full size and not a
            // size delta.
            r.SetSizeWithCurrentAnchors(0, v.x);
            r.SetSizeWithCurrentAnchors(1, v.y);
        },
        to, d);
}
TweenPtr TweenSizeXWithCurrentAnchors(RectTransform& t, float to, float d) {
    // Writes the width alone, so unlike Component it has no need to read the other axis back.
    return PropertyTween<float>(
        t, [](RectTransform& r) { return r.Size().x; },
        [](RectTransform& r, float v) { r.SetSizeWithCurrentAnchors(0, v); }, to, d);
}
TweenPtr TweenSizeYWithCurrentAnchors(RectTransform& t, float to, float d) {
    return PropertyTween<float>(
        t, [](RectTransform& r) { return r.Size().y; },
        [](RectTransform& r, float v) { r.SetSizeWithCurrentAnchors(1, v); }, to, d);
}

TweenPtr TweenColor(engine::Graphic& g, engine::Color to, float d) {
    return FieldTween(g, &engine::Graphic::color, to, d);
}
TweenPtr TweenColorNoAlpha(engine::Graphic& g, engine::Color to, float d) {
    // The alpha is interpolated along with the other channels but replaced at each write by the
    // graphic's present one, so the alpha of the target colour has no effect. This lets it run
    // together with TweenColorAlpha on one graphic, whereas TweenColor writes the alpha too and
    // would compete with it.
    return PropertyTween<engine::Color>(
        g, [](engine::Graphic& x) { return x.color; },
        [](engine::Graphic& x, engine::Color v) { x.color = C::ChangeAlpha(v, x.color.a); }, to, d);
}
TweenPtr TweenColorAlpha(engine::Graphic& g, float to, float d) {
    // Takes red, green and blue from the graphic at each write, so a colour tween running
    // alongside is not undone.
    return PropertyTween<float>(
        g, [](engine::Graphic& x) { return x.color.a; },
        [](engine::Graphic& x, float v) { x.color = C::ChangeAlpha(x.color, v); }, to, d);
}
TweenPtr TweenFillAmount(engine::Image& image, float to, float d) {
    return FieldTween(image, &engine::Image::fillAmount, to, d);
}
TweenPtr TweenAlpha(engine::CanvasGroup& group, float to, float d) {
    return FieldTween(group, &engine::CanvasGroup::alpha, to, d);
}

} // namespace Tamsel
