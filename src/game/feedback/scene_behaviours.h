#pragma once
/// Objects that show themselves only on some levels or only in test mode.
#include "engine/scene/component.h"

#include <vector>

namespace engine {
template <class T> class Type;
}

namespace game {

/// Shown when (not by testing, or test mode is on) and (not by level, or the current level is listed), after a
/// delay; hidden at once while the delay runs.
class ShowObject final : public engine::Component {
public:
    bool IsShowByTesting = false;
    bool IsShowByLevel = false;
    float DelayShowTime = 0.0f;
    std::vector<int> LevelsShow;

    static void Describe(engine::Type<ShowObject>& type);

    void Setup();

    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool MayShow() const;
};

/// Active exactly while test mode is on; it keeps listening while hidden.
class GoDebug final : public engine::Component {
public:
    static void Describe(engine::Type<GoDebug>& type);
    void OnDebugChanged();

    void Start() override;
    void OnDestroy() override;
};

} // namespace game
