/*
 * Plays one of three entrances on an interface element, chosen by animType. Awake records the home
 * position and scale before anything moves, and PlayAnim and OnDisable both return to that record.
 * The sequence member holds the pop, the shake or the Direction slide.
 */
#include "game/feedback/effects/ui_effect.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

ENGINE_ENUM(AnimType, OutBack, Shake, Move)
ENGINE_ENUM(MoveType, Vector3, Direction)
ENGINE_ENUM(DirectionType, Up, Down, Left, Right)
ENGINE_TYPE(UIEffect)

namespace {
engine::vec3 Offset(DirectionType direction, float offset) {
    switch (direction) {
    case DirectionType::Up:
        return {0, offset, 0};
    case DirectionType::Down:
        return {0, -offset, 0};
    case DirectionType::Left:
        return {-offset, 0, 0};
    case DirectionType::Right:
        return {offset, 0, 0};
    }
    // Reached only by a value outside the enum, which then means no movement.
    return engine::vec3(0);
}
} // namespace

void UIEffect::Describe(engine::Type<UIEffect>& type) {
    type.Field("animType", &UIEffect::animType)
        .Field("playOnAwake", &UIEffect::playOnAwake)
        .Field("animTime", &UIEffect::animTime)
        .Field("delayAnimTime", &UIEffect::delayAnimTime)
        .Field("fromScale", &UIEffect::fromScale)
        .Field("strength", &UIEffect::strength)
        .Field("moveType", &UIEffect::moveType)
        .Field("fromPosition", &UIEffect::fromPosition)
        .Field("directionType", &UIEffect::directionType)
        .Field("offset", &UIEffect::offset)
        .Method("PlayAnim", &UIEffect::PlayAnim);
}

void UIEffect::Awake() {
    // Stays null when the object has a plain transform, and the steps that use the anchored
    // position are then skipped.
    rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (rect) anchoredPosition = engine::vec3(rect->AnchoredPosition(), 0.0f);
    localScale = transform().LocalScale();
}

void UIEffect::OnEnable() {
    // With playOnAwake off, nothing plays until PlayAnim is called from elsewhere.
    if (playOnAwake) PlayAnim();
}

void UIEffect::OnDisable() {
    if (rect) rect->SetAnchoredPosition(engine::vec2(anchoredPosition));
    transform().SetLocalScale(localScale);
    sequence.Kill();
}

void UIEffect::PlayAnim() {
    engine::Transform& t = transform();
    switch (animType) {
    case AnimType::OutBack:
        // The element keeps its present size through the delay, and only then drops to fromScale.
        // The pop aims at scale 1 whatever size was recorded, and the kill callback puts the
        // recorded scale back.
        sequence = Tweens()
                       .Sequence()
                       .AppendInterval(delayAnimTime)
                       .AppendCallback([this] { transform().SetLocalScale(fromScale); })
                       .Append(Tweens().Scale(t, engine::vec3(1.0f), animTime).SetEase(engine::Ease::OutBack))
                       .OnKill([this] { transform().SetLocalScale(localScale); });
        break;
    case AnimType::Shake:
        // The same strength is given to all three axes, and the shake leaves position and scale
        // alone.
        sequence = Tweens()
                       .Sequence()
                       .AppendInterval(delayAnimTime)
                       .Append(Tweens()
                                   .ShakeRotation(t, animTime, engine::vec3(strength), kShakeVibrato, kShakeRandomness)
                                   .SetEase(engine::Ease::Linear));
        break;
    case AnimType::Move:
        // Starting from home keeps repeated plays from adding up: with offset 100 upwards, a
        // second play again ends 100 above home, not 200.
        if (rect) rect->SetAnchoredPosition(engine::vec2(anchoredPosition));
        if (moveType == MoveType::Direction) {
            // The slide leaves home and ends offset away from it. InBack first pulls slightly the
            // opposite way, then speeds up towards the target.
            sequence = Tweens()
                           .Sequence()
                           .AppendInterval(delayAnimTime)
                           .Append(Tweens()
                                       .LocalMove(t, t.LocalPosition() + Offset(directionType, offset), animTime)
                                       .SetEase(engine::Ease::InBack));
        } else {
            // The target is the recorded home position, and the wait is set on the tween itself
            // instead of as an interval in a sequence.
            Tweens().LocalMove(t, anchoredPosition, animTime).SetDelay(delayAnimTime).SetEase(engine::Ease::Linear);
        }
        break;
    }
}

} // namespace game
