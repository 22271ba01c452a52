#pragma once
/// The toast that flies up and fades when a repeatable task reaches its target. It comes from a pool and
/// goes back to it once its fades end, or once they are cut short.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "tamsel/tween/tween.h"

namespace engine {
class Image;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class TaskCompleteNotify final : public engine::Component {
public:
    float duration = 1;
    engine::Handle<engine::Text> contentText;
    engine::Handle<engine::Image> tickImage;

    static void Describe(engine::Type<TaskCompleteNotify>& type);

    [[nodiscard]] engine::Image* image() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnToPool();

    engine::vec3 startPosition_{0};
    engine::Tween _sequence, _sequence1, _sequence2, _sequence3, _sequence4;
    /// The label fades with the framework's alpha shortcut, which leaves its colour to whoever else sets it.
    Tamsel::TweenPtr _textFade;
    bool returned_ = false;
};

} // namespace game
