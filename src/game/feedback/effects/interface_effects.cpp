/*
 * Animates an object's scale whenever it is enabled, either once up to full size or as an endless
 * pulse. Both effects record the scale in Awake and restart from that record, so Awake must run
 * before OnEnable changes the scale.
 */
#include "game/feedback/effects/interface_effects.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace game {

ENGINE_TYPE(EffectAppear)
ENGINE_TYPE(EffectZoomInOut)

namespace {
constexpr float kAppearFrom = 0.1f;
}

void EffectAppear::Describe(engine::Type<EffectAppear>& type) {
    type.Field("TimeScale", &EffectAppear::TimeScale).Field("EaseType", &EffectAppear::EaseType);
}

void EffectAppear::Awake() { CurrentScale = transform().LocalScale(); }

void EffectAppear::OnEnable() {
    // An object made at scale 2 starts from 0.2 and grows back to 2.
    transform().SetLocalScale(CurrentScale * kAppearFrom);
    if (object().ActiveInHierarchy()) sequence = Tweens().Scale(transform(), CurrentScale, TimeScale).SetEase(EaseType);
}

void EffectAppear::OnDisable() { sequence.Kill(); }

void EffectZoomInOut::Describe(engine::Type<EffectZoomInOut>& type) {
    type.Field("timeDelay", &EffectZoomInOut::timeDelay)
        .Field("sizeScale", &EffectZoomInOut::sizeScale)
        .Field("timeScale", &EffectZoomInOut::timeScale);
}

void EffectZoomInOut::Awake() { currentScale = transform().LocalScale(); }

void EffectZoomInOut::OnEnable() {
    // A disable can stop a pulse halfway, and without this reset the resting size would drift with
    // each enable.
    transform().SetLocalScale(currentScale);
    Step(sizeScale, false);
}

void EffectZoomInOut::OnDisable() { sequence.Kill(); }

// Schedules itself with the sign and the wait flipped: with sizeScale 0.1, scale 1 grows to 1.1 at
// once, then rests for timeDelay and shrinks to 1. An inactive object ends the chain.
void EffectZoomInOut::Step(float amount, bool wait) {
    if (!object().ActiveInHierarchy()) return;
    const engine::vec3 to = transform().LocalScale() + engine::vec3(amount, amount, 0);
    sequence = Tweens().Sequence();
    if (wait) sequence.AppendInterval(timeDelay);
    sequence.Append(Tweens().Scale(transform(), to, timeScale).SetEase(engine::Ease::Linear))
        .AppendCallback([this, amount, wait] { Step(-amount, !wait); });
}

} // namespace game
