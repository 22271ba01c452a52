#pragma once
/// Two entrances designers put on screen objects: a pop-in from a tenth of the size, and an endless pulse.
/// Both start again at every enable from the scale the object had when it was made.
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class EffectAppear final : public engine::Component {
public:
    float TimeScale = 0.7f;
    engine::Ease EaseType = engine::Ease::OutQuad;

    static void Describe(engine::Type<EffectAppear>& type);
    void Awake() override;
    void OnEnable() override;
    /// The scale stays where the pop-in had got to.
    void OnDisable() override;

private:
    engine::vec3 CurrentScale{1.0f};
    engine::Tween sequence;
};

class EffectZoomInOut final : public engine::Component {
public:
    /// Seconds of rest before each shrink.
    float timeDelay = 0.0f;
    /// Added to x and y at the top of the pulse.
    float sizeScale = 0.1f;
    /// Seconds a grow or a shrink takes.
    float timeScale = 0.7f;

    static void Describe(engine::Type<EffectZoomInOut>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(float amount, bool wait);
    engine::vec3 currentScale{1.0f};
    engine::Tween sequence;
};

} // namespace game
