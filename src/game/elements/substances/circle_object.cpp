#include "game/elements/substances/circle_object.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

void CircleObject::Describe(engine::Type<CircleObject>& type) {
    type.Field("isConstraintsRotateXY", &CircleObject::isConstraintsRotateXY);
}
ENGINE_TYPE(CircleObject, ElementLevel)

void Element::Describe(engine::Type<Element>& type) { type.Field("isTriggerHolder", &Element::isTriggerHolder); }
ENGINE_TYPE(Element, CircleObject)

void Element::Start() {
    Observer::OnShowPopupWin.Subscribe(this, &Element::ShowOnlyWhenCounted);
    Observer::OnShowPopupLose.Subscribe(this, &Element::ShowOnlyWhenCounted);
}

void Element::OnDestroy() {
    Observer::OnShowPopupWin.Unsubscribe(this, &Element::ShowOnlyWhenCounted);
    Observer::OnShowPopupLose.Unsubscribe(this, &Element::ShowOnlyWhenCounted);
}

void Element::ShowOnlyWhenCounted() { object().SetActive(isTriggerHolder); }

void Element::CheckLoseWhenTouchZoneLose() {
    Level* level = CurrentPinLevel();
    if (!level || level->targetLevel != TargetLevel::Multi) return;
    constexpr float kSettle = 1.5f;
    level->Timers().After(kSettle, [] { Observer::CheckLose.Raise(false); });
}

} // namespace game
