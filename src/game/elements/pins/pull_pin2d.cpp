/*
 * Slides a pulled pin out of the level, then deactivates it and marks it as dragged. The base
 * class turns the colliders off and then calls MovePullPin; the tween's completion does the rest.
 * CountDragged later reads the marks from the whole tree.
 */
#include "game/elements/pins/pull_pin2d.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/levels/pin/level.h"

namespace game {

void PullPin2D::Describe(engine::Type<PullPin2D>& type) {
    type.Field("DistanceMove", &PullPin2D::DistanceMove).Field("TimeMove", &PullPin2D::TimeMove);
}
ENGINE_TYPE(PullPin2D, Pin2D)

int PullPin2D::CountDragged(const engine::Object& root) {
    int dragged = 0;
    // Finished pins are inactive, so without the true argument they would be missed and the count
    // would stay at zero.
    for (const PullPin2D* pin : root.GetComponentsInChildren<PullPin2D>(true))
        dragged += pin->IsDragged ? 1 : 0;
    return dragged;
}

void PullPin2D::MovePullPin() {
    engine::Transform& t = transform();
    // The target is fixed at the start and follows the pin's rotation: an unrotated pin at x 2
    // ends at x 32.
    sequence = Tweens()
                   .Move(t, t.Position() + t.Right() * kSlideDistance, TimeMove)
                   .OnKill([&t] { engine::Tweening::KillTarget(&t); })
                   .OnComplete([this] {
                       pinState = PinState::Idle;
                       object().SetActive(false);
                       IsDragged = true;
                   });
}

void PullPin2D::TurnOffColliders() {
    if (auto* box = BoxPhysic2D.Get()) box->SetEnabled(false);
    if (auto* box = BoxTrigger2D.Get()) box->SetEnabled(false);
}

void PullPin2D::Start() {
    // The base Start dresses the pin and subscribes it to skin changes, so it must still be called
    // here.
    Pin2D::Start();
    if (Level* level = CurrentPinLevel()) level->AddPullPin();
}

void PullPin2D::OnDisable() { sequence.Kill(); }

} // namespace game
