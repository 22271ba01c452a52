#pragma once
/// The pointing hand of the first levels: it glides from one point to the other over and over until the player
/// moves any pin. Past the last authored level it never shows.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class Pin2D;

class Tutorial final : public engine::Component {
public:
    bool isMoveHand = true;
    /// World units a second.
    float speedMove = 4.0f;
    engine::Handle<engine::Object> hand;
    engine::Handle<engine::Transform> pos1;
    engine::Handle<engine::Transform> pos2;

    static void Describe(engine::Type<Tutorial>& type);

    [[nodiscard]] float timeMove() const;
    void MoveHand();
    void OffTutorial(Pin2D& pin);
    /// A cut rope has no pin.
    void OffTutorialByRope(Pin2D* pin);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float kRest = 1.5f;
    engine::Tween _sequence;
    engine::Tween _sequence2;
};

} // namespace game
