/*
 * Plays a pooled toast: on enable it is put back to its starting look, then rises, shrinks and
 * fades over the same duration. The end of its image's fade, or the killing of that fade or the
 * tick's, sends it back to the pool. Disabling it kills the running tweens, so both ways out meet
 * in ReturnToPool.
 */
#include "game/screens/tasks/task_complete_notify.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tamsel/tween/ui_shortcuts.h"

namespace game {

namespace {
constexpr float kRise = 400;
constexpr float kShrink = 0.6f;

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->Color();
    c.a = alpha;
    graphic->SetColor(c);
}
} // namespace

void TaskCompleteNotify::Describe(engine::Type<TaskCompleteNotify>& type) {
    type.Field("duration", &TaskCompleteNotify::duration)
        .Field("contentText", &TaskCompleteNotify::contentText)
        .Field("tickImage", &TaskCompleteNotify::tickImage);
}
ENGINE_TYPE(TaskCompleteNotify, engine::Component)

engine::Image* TaskCompleteNotify::image() const { return GetComponent<engine::Image>(); }

// Read once, before the first flight. From a start y of 100 the toast ends at 500; reading the
// position on each enable would start the next flight from there.
void TaskCompleteNotify::Awake() { startPosition_ = transform().LocalPosition(); }

void TaskCompleteNotify::OnEnable() {
    returned_ = false;
    // A toast from the pool comes back faded out and high up: every part starts whole where it began.
    SetAlpha(contentText.Get(), 1);
    SetAlpha(tickImage.Get(), 1);
    transform().SetLocalPosition(startPosition_);
    engine::Image* own = image();
    if (own) SetAlpha(own, 1);
    transform().SetLocalScale(engine::vec3(1));
    _sequence1 = Tweens().LocalMoveY(transform(), startPosition_.y + kRise, duration);
    _sequence2 = Tweens().Scale(transform(), kShrink, duration);
    if (own) {
        _sequence3 = Tweens().Fade(*own, 0, duration);
        _sequence3.OnComplete([this] { ReturnToPool(); }).OnKill([this] { ReturnToPool(); });
    }
    if (engine::Text* text = contentText.Get()) {
        _textFade = Tamsel::TweenColorAlpha(*text, 0, duration);
        _textFade->Play();
    }
    if (engine::Image* tick = tickImage.Get()) {
        _sequence4 = Tweens().Fade(*tick, 0, duration);
        _sequence4.OnKill([this] { ReturnToPool(); });
    }
}

void TaskCompleteNotify::OnDisable() {
    for (engine::Tween* t : {&_sequence, &_sequence1, &_sequence2, &_sequence3, &_sequence4})
        t->Kill();
    if (_textFade) _textFade->Kill();
    _textFade.reset();
}

void TaskCompleteNotify::ReturnToPool() {
    if (returned_) return;
    // Set before Despawn: if that disables the object, OnDisable kills the fades and their kill
    // callbacks come back here, where the flag stops a second despawn.
    returned_ = true;
    engine::Pool::Despawn(object());
}

} // namespace game
