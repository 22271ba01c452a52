#pragma once
/// A pin that slides out along its own axis and is gone.
#include "engine/animation/tween.h"
#include "game/elements/pins/pin2d.h"

namespace engine {
class Object;
}

namespace game {

class PullPin2D final : public Pin2D {
public:
    /// Kept for the level files; the slide always travels the same distance.
    float DistanceMove = 10.0f;
    float TimeMove = 1.0f;
    /// Set once the pin has slid all the way out; the task counters count these.
    bool IsDragged = false;

    static void Describe(engine::Type<PullPin2D>& type);

    /// Pull pins under root, inactive ones included, that have slid out.
    [[nodiscard]] static int CountDragged(const engine::Object& root);

    void MovePullPin() override;
    void TurnOffColliders() override;
    void Start() override;
    void OnDisable() override;

private:
    /// How far the pin travels along its right-hand axis: well out of any level.
    static constexpr float kSlideDistance = 30.0f;
    engine::Tween sequence;
};

} // namespace game
