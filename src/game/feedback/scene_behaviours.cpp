/*
 * Switches objects on or off from the current level and the test mode. Each component works out
 * its state once at the start and again whenever an event it subscribed to is raised, until its
 * destruction removes the subscription.
 */
#include "game/feedback/scene_behaviours.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <algorithm>

namespace game {

ENGINE_TYPE(ShowObject)
ENGINE_TYPE(GoDebug)

void ShowObject::Describe(engine::Type<ShowObject>& type) {
    type.Field("IsShowByTesting", &ShowObject::IsShowByTesting)
        .Field("IsShowByLevel", &ShowObject::IsShowByLevel)
        .Field("DelayShowTime", &ShowObject::DelayShowTime)
        .Field("LevelsShow", &ShowObject::LevelsShow);
}

void ShowObject::Awake() {
    Setup();
    if (IsShowByLevel) Observer::CurrentLevelChanged.Subscribe(this, &ShowObject::Setup);
    if (IsShowByTesting) Observer::DebugChanged.Subscribe(this, &ShowObject::Setup);
}

void ShowObject::OnDestroy() {
    // Both are removed whatever the flags say now, so a flag changed after Awake cannot leave a
    // subscription behind.
    Observer::CurrentLevelChanged.Unsubscribe(this, &ShowObject::Setup);
    Observer::DebugChanged.Unsubscribe(this, &ShowObject::Setup);
}

void ShowObject::Setup() {
    if (DelayShowTime > 0) object().SetActive(false);
    // MayShow is asked when the timer fires, not when it is set, so a level change during the
    // delay is taken into account.
    Timers().After(DelayShowTime, [this] { object().SetActive(MayShow()); });
}

bool ShowObject::MayShow() const {
    // A condition that is switched off counts as met, so with both off the object shows. By level
    // alone with LevelsShow {3, 7}, level 4 hides it.
    const bool byTesting = !IsShowByTesting || Data::IsTesting();
    const bool byLevel =
        !IsShowByLevel || std::find(LevelsShow.begin(), LevelsShow.end(), Data::CurrentLevel()) != LevelsShow.end();
    return byTesting && byLevel;
}

void GoDebug::Describe(engine::Type<GoDebug>&) {}

void GoDebug::Start() {
    OnDebugChanged();
    Observer::DebugChanged.Subscribe(this, &GoDebug::OnDebugChanged);
}

void GoDebug::OnDestroy() { Observer::DebugChanged.Unsubscribe(this, &GoDebug::OnDebugChanged); }

void GoDebug::OnDebugChanged() { object().SetActive(Data::IsTesting()); }

} // namespace game
