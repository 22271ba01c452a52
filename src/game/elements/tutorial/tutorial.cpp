/*
 * Runs the hand's glide from pos1 to pos2 as a chain of callbacks: rest, glide, rest, then
 * MoveHand again. The pending step sits in _sequence or _sequence2, so killing both breaks the
 * chain. Any moved pin or cut rope deactivates the object through the two Observer handlers.
 */
#include "game/elements/tutorial/tutorial.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/pins/pin2d.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"

namespace game {

void Tutorial::Describe(engine::Type<Tutorial>& type) {
    type.Field("isMoveHand", &Tutorial::isMoveHand)
        .Field("speedMove", &Tutorial::speedMove)
        .Field("hand", &Tutorial::hand)
        .Field("pos1", &Tutorial::pos1)
        .Field("pos2", &Tutorial::pos2);
}
ENGINE_TYPE(Tutorial)

float Tutorial::timeMove() const {
    // Turns distance into seconds at constant speed: points 8 units apart at speed 4 take 2 s. A
    // missing point or a speed of zero or less gives 0, which also avoids dividing by zero.
    const engine::Transform* a = pos1.Get();
    const engine::Transform* b = pos2.Get();
    if (!a || !b || speedMove <= 0) return 0;
    return glm::distance(a->Position(), b->Position()) / speedMove;
}

void Tutorial::Start() {
    // Subscribed before the level check and released in OnDestroy, not OnDisable, so the pair
    // stays balanced even when the object is switched off right here.
    Observer::OnMovePin.Subscribe(this, &Tutorial::OffTutorial);
    Observer::CutRope.Subscribe(this, &Tutorial::OffTutorialByRope);
    const GameConfig* game = ConfigController::Game();
    if (game && Data::CurrentLevel() > game->maxLevel) {
        object().SetActive(false);
        return;
    }
    if (isMoveHand) MoveHand();
}

void Tutorial::MoveHand() {
    engine::Object* h = hand.Get();
    const engine::Transform* from = pos1.Get();
    const engine::Transform* to = pos2.Get();
    if (!h || !from || !to) return;
    // Each round jumps back to the start, so the hand only ever glides one way.
    h->transform().SetPosition(from->Position());
    _sequence.Kill();
    _sequence = Timers().After(kRest, [this] {
        // Looked up again because either object may have gone during the rest.
        engine::Object* moved = hand.Get();
        const engine::Transform* end = pos2.Get();
        if (!moved || !end) return;
        // Replaces the finished rest timer, so one Kill stops whichever of the two is current.
        _sequence = Tweens()
                        .Move(moved->transform(), end->Position(), timeMove())
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([this] {
                            _sequence2.Kill();
                            _sequence2 = Timers().After(kRest, [this] { MoveHand(); });
                        });
    });
}

void Tutorial::OffTutorial(Pin2D&) { object().SetActive(false); }
void Tutorial::OffTutorialByRope(Pin2D*) { object().SetActive(false); }

// The loop stops with the hand: hidden, it has nothing left to show.
void Tutorial::OnDisable() {
    _sequence.Kill();
    _sequence2.Kill();
}

void Tutorial::OnDestroy() {
    Observer::OnMovePin.Unsubscribe(this, &Tutorial::OffTutorial);
    Observer::CutRope.Unsubscribe(this, &Tutorial::OffTutorialByRope);
}

} // namespace game
