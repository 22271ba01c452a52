#pragma once
/// A holder's percentage label: how much of the level's target has arrived, and a tick 3 s after all of it.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class CountMultiTarget final : public engine::Component {
public:
    int totalElement = 0;
    engine::Handle<engine::Text> textCount;
    engine::Handle<engine::Object> greenTick;

    static void Describe(engine::Type<CountMultiTarget>& type);

    [[nodiscard]] float CountElement() const { return countElement_; }
    /// Clamped to 0..totalElement; reaching the total asks for a win and shows the tick later.
    void SetCountElement(float count);
    /// Whole percent of the total, 0 when there is no total.
    [[nodiscard]] int GetPercent() const;
    void UpdateText();
    void OffWhenWinLose();

    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kTickDelay = 3.0f;
    float countElement_ = 0;
    engine::Tween _sequence;
};

} // namespace game
