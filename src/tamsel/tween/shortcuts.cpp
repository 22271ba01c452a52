/*
 * Turns a transform property, given as a getter and setter pair, into an unplayed tween, and
 * forwards the synchronisation calls to TweenSynchronizer. The public functions choose the pair
 * and, for a single component, an axis index; Whole, Component and Angle wrap these in closures
 * for Tween::To. The reading and writing closures hold an engine::Handle instead of the reference
 * they were given, and Alive supplies the check that the target still exists. Rotations differ
 * from the other properties in that their end value is computed from the present angles when the
 * tween asks for it.
 */
#include "tamsel/tween/shortcuts.h"

#include "engine/core/handle.h"
#include "engine/scene/transform.h"
#include "tamsel/tween/synchronizer.h"
#include "tamsel/util/c_transform.h"

namespace Tamsel {
namespace {

using engine::Transform;
using engine::vec3;
using Get3 = vec3 (Transform::*)() const;
using Set3 = void (Transform::*)(vec3);

// The closures below dereference their handles without testing them, so each tween built here must
// also be given this check. It captures its own handle by value and does not depend on the
// reference outliving the call.
std::function<bool()> Alive(Transform& t) {
    return [h = engine::Handle<Transform>(t)] { return static_cast<bool>(h); };
}

// A whole vector property.
TweenPtr Whole(Transform& t, Get3 get, Set3 set, vec3 to, float duration) {
    // `get` and `set` must name the same property in the same space; pairing a world getter with a
    // local setter would still compile but write world values as local ones.
    engine::Handle<Transform> h(t);
    return Tween::To<vec3>([h, get] { return ((*h).*get)(); }, [h, set](vec3 v) { ((*h).*set)(v); },
                           [to] { return to; }, duration, Alive(t));
}

// One component: each write keeps the other components as they are at that moment.
TweenPtr Component(Transform& t, Get3 get, Set3 set, int axis, float to, float duration) {
    engine::Handle<Transform> h(t);
    return Tween::To<float>([h, get, axis] { return ((*h).*get)()[axis]; },
                            [h, get, set, axis](float v) {
                                // The vector is read afresh on each write, so tweens on different
                                // axes can run together. If a y tween has just written 2, an x
                                // tween writing 5 stores 5 and 2; a vector captured at the start
                                // would undo the y movement.
                                vec3 now = ((*h).*get)();
                                // `axis` is not range-checked: 0, 1 and 2 stand for x, y and z.
                                now[axis] = v;
                                ((*h).*set)(now);
                            },
                            [to] { return to; }, duration, Alive(t));
}

// One Euler angle, heading for the angle nearest the present one in Fast mode.
TweenPtr Angle(Transform& t, Get3 get, Set3 set, int axis, float to, float duration, RotationMode mode) {
    // Works like Component except for the end value, which is a calculation on the present angle
    // instead of a constant. From 350 towards 10, the nearest equivalent is 370, a turn of 20
    // degrees instead of 340 back.
    engine::Handle<Transform> h(t);
    return Tween::To<float>(
        [h, get, axis] { return ((*h).*get)()[axis]; },
        [h, get, set, axis](float v) {
            vec3 now = ((*h).*get)();
            now[axis] = v;
            ((*h).*set)(now);
        },
        [h, get, axis, to, mode] { return AngleUtils::GetDestinationAngle(((*h).*get)()[axis], to, mode); }, duration,
        Alive(t));
}

} // namespace

TweenPtr TweenPosition(Transform& t, vec3 to, float d) {
    return Whole(t, &Transform::Position, &Transform::SetPosition, to, d);
}
TweenPtr TweenPositionX(Transform& t, float to, float d) {
    return Component(t, &Transform::Position, &Transform::SetPosition, 0, to, d);
}
TweenPtr TweenPositionY(Transform& t, float to, float d) {
    return Component(t, &Transform::Position, &Transform::SetPosition, 1, to, d);
}
TweenPtr TweenPositionZ(Transform& t, float to, float d) {
    return Component(t, &Transform::Position, &Transform::SetPosition, 2, to, d);
}
// Both pointers change to the local versions here, so the value is relative to the parent and `to`
// must be given in that space.
TweenPtr TweenLocalPosition(Transform& t, vec3 to, float d) {
    return Whole(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, d);
}
TweenPtr TweenLocalPositionX(Transform& t, float to, float d) {
    return Component(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, d);
}
TweenPtr TweenLocalPositionY(Transform& t, float to, float d) {
    return Component(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, d);
}
TweenPtr TweenLocalPositionZ(Transform& t, float to, float d) {
    return Component(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, to, d);
}
TweenPtr TweenLocalScale(Transform& t, vec3 to, float d) {
    return Whole(t, &Transform::LocalScale, &Transform::SetLocalScale, to, d);
}
TweenPtr TweenLocalScaleX(Transform& t, float to, float d) {
    return Component(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, d);
}
TweenPtr TweenLocalScaleY(Transform& t, float to, float d) {
    return Component(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, to, d);
}
TweenPtr TweenLocalScaleZ(Transform& t, float to, float d) {
    return Component(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, to, d);
}

// All three world angles are handled together, so Angle is not used; the end is worked out from
// the whole present vector.
TweenPtr TweenRotation(Transform& t, vec3 to, float d, RotationMode mode) {
    engine::Handle<Transform> h(t);
    return Tween::To<vec3>([h] { return h->EulerAngles(); }, [h](vec3 v) { h->SetEulerAngles(v); },
                           [h, to, mode] { return AngleUtils::GetDestinationAngle(h->EulerAngles(), to, mode); }, d,
                           Alive(t));
}
TweenPtr TweenLocalRotation(Transform& t, vec3 to, float d, RotationMode mode) {
    engine::Handle<Transform> h(t);
    // Unlike the world version, this call names no value type and hands `mode` to Tween::To as
    // well as to the end calculation, which selects a different overload.
    return Tween::To([h] { return h->LocalEulerAngles(); }, [h](vec3 v) { h->SetLocalEulerAngles(v); },
                     [h, to, mode] { return AngleUtils::GetDestinationAngle(h->LocalEulerAngles(), to, mode); }, mode,
                     d, Alive(t));
}
TweenPtr TweenRotationX(Transform& t, float to, float d, RotationMode m) {
    return Angle(t, &Transform::EulerAngles, &Transform::SetEulerAngles, 0, to, d, m);
}
TweenPtr TweenRotationY(Transform& t, float to, float d, RotationMode m) {
    return Angle(t, &Transform::EulerAngles, &Transform::SetEulerAngles, 1, to, d, m);
}
TweenPtr TweenRotationZ(Transform& t, float to, float d, RotationMode m) {
    return Angle(t, &Transform::EulerAngles, &Transform::SetEulerAngles, 2, to, d, m);
}
TweenPtr TweenLocalRotationX(Transform& t, float to, float d, RotationMode m) {
    return Angle(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, 0, to, d, m);
}
TweenPtr TweenLocalRotationY(Transform& t, float to, float d, RotationMode m) {
    return Angle(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, 1, to, d, m);
}
TweenPtr TweenLocalRotationZ(Transform& t, float to, float d, RotationMode m) {
    return Angle(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, 2, to, d, m);
}

// Keys are shared by all tweens, whatever they animate: a scale tween and a position tween under
// one key belong to the same set.
TweenPtr SyncWithPrimary(const TweenPtr& tween, const std::string& key) {
    return TweenSynchronizer::SyncWithPrimary(tween, key);
}
// The key matters only while the tween is playing; otherwise the tween leaves all sets it is in.
TweenPtr Unsync(const TweenPtr& tween, const std::string& key) { return TweenSynchronizer::Unregister(tween, key); }
// Drops the whole set under the key, including the other tweens in it.
TweenPtr UnsyncAll(const TweenPtr& tween, const std::string& key) {
    return TweenSynchronizer::UnregisterAll(tween, key);
}
void SyncAgain(const TweenPtr& tween, const std::string& key) { TweenSynchronizer::SyncAgain(tween, key); }
void ClearAllSync() { TweenSynchronizer::Clear(); }

} // namespace Tamsel
