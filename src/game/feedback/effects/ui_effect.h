#pragma once
/// An entrance for an interface element, played when it is enabled (or when a screen asks): a pop from a small
/// scale with an overshoot, a shake, or a slide. Disabling puts the element back where and as big as it was made.
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
template <class T> class Type;
class RectTransform;
} // namespace engine

namespace game {

enum class AnimType { OutBack = 0, Shake = 1, Move = 2 };
enum class MoveType { Vector3 = 0, Direction = 1 };
enum class DirectionType { Up = 0, Down = 1, Left = 2, Right = 3 };

class UIEffect final : public engine::Component {
public:
    AnimType animType = AnimType::OutBack;
    bool playOnAwake = true;
    float animTime = 0.5f;
    float delayAnimTime = 0.0f;
    /// Where OutBack pops from.
    engine::vec3 fromScale{0.0f};
    /// Degrees of the shake.
    float strength = 3.0f;
    MoveType moveType = MoveType::Vector3;
    /// Shown for a Vector3 slide, which runs from the element's own place back to it.
    engine::vec3 fromPosition{0.0f};
    DirectionType directionType = DirectionType::Up;
    /// How far a Direction slide goes.
    float offset = 0.0f;

    static void Describe(engine::Type<UIEffect>& type);

    void PlayAnim();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    engine::RectTransform* rect = nullptr;
    engine::vec3 anchoredPosition{0.0f};
    engine::vec3 localScale{1.0f};
    engine::Tween sequence;
};

} // namespace game
