#pragma once
/// Advances every playing top-level tween once per tick of the frame-driver phase it chose, holds the
/// global tween speed and hands out sequences. It lives on a hidden persistent object, made on first use.
/// Tweens that containers own are advanced by their container, never here.
#include "engine/scene/component.h"
#include "tamsel/core/action.h"
#include "tamsel/tween/tween.h"

#include <array>
#include <memory>
#include <vector>

namespace Tamsel {

class TweenManager final : public engine::Component {
public:
    static TweenManager& Instance();
    /// The manager existed and is gone (the application is shutting down): tweens are ignored.
    [[nodiscard]] static bool IsDestroyed();
    /// 1 once the manager is gone, so tweens still driven by a container at shutdown do not fail.
    [[nodiscard]] static float TimeScale() { return IsDestroyed() ? 1.f : Instance().timeScale_; }
    static void SetTimeScale(float scale) {
        if (!IsDestroyed()) Instance().timeScale_ = scale;
    }
    [[nodiscard]] static std::shared_ptr<Tamsel::Sequence> Sequence() { return Tamsel::Sequence::Create(); }
    /// Takes a played tween in: queued in its phase when not alive yet, started when not playing.
    static void Add(const TweenPtr& tween);

    [[nodiscard]] int GetAliveTweensCounts() const;
    [[nodiscard]] int GetPlayingTweensCounts() const;

    void Awake() override;
    void OnDestroy() override;

    /// Forgets the manager so that the next use makes a new one (tests).
    static void ResetForTests();

private:
    static constexpr int kPhases = 5;
    void Step(int phase);

    std::array<std::vector<TweenPtr>, kPhases> aliveTweens_, tweensToAdd_, tweensToRemove_;
    std::array<Action<>, kPhases> steps_;
    float timeScale_ = 1;
};

} // namespace Tamsel
