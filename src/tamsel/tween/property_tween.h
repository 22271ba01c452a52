#pragma once
/// What every shortcut is made of: a value tween over one property of a target that it stops writing once
/// the target is destroyed. The getter and setter take the target; the end value is fixed.
#include "engine/core/handle.h"
#include "tamsel/tween/tween.h"

namespace Tamsel::detail {

template <class T, class C, class G, class S> TweenPtr PropertyTween(C& target, G get, S set, T to, float duration) {
    engine::Handle<C> h(target);
    return Tween::To<T>([h, get] { return get(*h); }, [h, set](T v) { set(*h, v); }, [to] { return to; }, duration,
                        [h] { return static_cast<bool>(h); });
}

/// A plain data member of the target, written whole.
template <class C, class M> TweenPtr FieldTween(C& target, M C::*member, M to, float duration) {
    return PropertyTween<M>(
        target, [member](C& c) { return c.*member; }, [member](C& c, M v) { c.*member = v; }, to, duration);
}

} // namespace Tamsel::detail
