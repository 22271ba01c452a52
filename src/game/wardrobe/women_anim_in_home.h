#pragma once
/// The idles of the woman standing in her home. Before her rooms open she stands sad; from then on she relaxes,
/// four seconds in the first relaxed idle, then once through the second, then back to the first.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class PlayAnimByAnimancer;

class WomenAnimInHome final : public engine::Component {
public:
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idleRelaxHome1;
    ClipTransition idleRelaxHome2;
    ClipTransition idleStandSad;
    /// The next relaxed idle is the second one.
    bool isChangeAnim2 = false;

    static void Describe(engine::Type<WomenAnimInHome>& type);

    void PlayIdle();
    /// The idle she stands in as home first shows: sad before her rooms open, else the first relaxed one.
    [[nodiscard]] const ClipTransition& FirstIdle() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kFade = 0.2f;
    static constexpr float kRelaxSeconds = 4;
    engine::Tween wait_;
    bool started_ = false;
};

} // namespace game
