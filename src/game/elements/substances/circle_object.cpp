/*
 * Moves round bodies from 2D to 3D physics when they enter a holder, and hides uncounted elements
 * when a result popup opens. The handover reads the 2D state, destroys its parts and rebuilds them
 * as 3D ones from a short timer. Elements listen to the popup events from Start to OnDestroy, so a
 * subclass overriding either must call the base.
 */
#include "game/elements/substances/circle_object.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

void CircleObject::Describe(engine::Type<CircleObject>& type) {
    type.Field("isConstraintsRotateXY", &CircleObject::isConstraintsRotateXY);
}
ENGINE_TYPE(CircleObject, ElementLevel)

void CircleObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().CompareTag(element_tags::kHolder)) ChangeTo3DPhysics(nullptr);
}

void CircleObject::ChangeTo3DPhysics(std::function<void()> completed) {
    auto* circle = object().GetComponent<engine::CircleCollider2D>();
    if (!circle) return;
    // Shape and motion are read before the 2D parts are destroyed, since the timer below builds
    // the 3D ones from these copies.
    const float radius = circle->radius;
    const engine::vec3 centre(circle->offset, 0);
    circle->SetEnabled(false);
    circle->Destroy();
    engine::vec2 velocity{0};
    float spin = 0;
    if (auto* body = object().GetComponent<engine::Rigidbody2D>()) {
        velocity = body->Velocity();
        // The 2D body gives degrees per second and the 3D one takes radians: 180 becomes about
        // 3.14.
        spin = glm::radians(body->AngularVelocity());
        body->SetSimulated(false);
        body->Destroy();
    }
    // The destroyed 2D parts leave at the frame's end; the 3D ones come after, so the two never meet.
    constexpr float kHandOver = 0.01f;
    constexpr float kTriggerMargin = 0.02f;
    Timers().After(kHandOver, [this, radius, centre, velocity, spin, completed = std::move(completed)] {
        auto& solid = object().AddComponent<engine::SphereCollider>();
        solid.radius = radius;
        solid.center = centre;
        solid.Refresh();
        auto& sensor = object().AddComponent<engine::SphereCollider>();
        // A radius of 0.25 gives a sensor of 0.27, which can overlap a surface that the solid
        // sphere only rests on.
        sensor.radius = radius + kTriggerMargin;
        sensor.center = centre;
        sensor.isTrigger = true;
        sensor.Refresh();
        // A body already present is left as it is, and `completed` is not called.
        if (object().GetComponent<engine::Rigidbody>()) return;
        auto& body = object().AddComponent<engine::Rigidbody>();
        body.SetContinuous(true);
        // Holds the body in its plane and leaves it only the spin about z.
        if (isConstraintsRotateXY)
            body.SetConstraints(static_cast<int>(engine::Freeze3D::PositionZ) |
                                static_cast<int>(engine::Freeze3D::RotationX) |
                                static_cast<int>(engine::Freeze3D::RotationY));
        body.SetVelocity(engine::vec3(velocity, 0));
        body.SetAngularVelocity(engine::vec3(spin, spin, 0));
        if (completed) completed();
    });
}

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

// Works both ways: a counted element that had been switched off is shown again.
void Element::ShowOnlyWhenCounted() { object().SetActive(isTriggerHolder); }

void Element::CheckLoseWhenTouchZoneLose() {
    Level* level = CurrentPinLevel();
    if (!level || level->targetLevel != TargetLevel::Multi) return;
    constexpr float kSettle = 1.5f;
    // Captures nothing of the element, so the check still runs if the element is switched off or
    // destroyed meanwhile.
    level->Timers().After(kSettle, [] { Observer::CheckLose.Raise(false); });
}

} // namespace game
