#pragma once
/// A pin that shuttles between the two ends of its rail and carries what rests on it.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/pins/pin2d.h"

#include <vector>

namespace engine {
class Collider2D;
class Rigidbody2D;
} // namespace engine

namespace game {

class MoldingPin;

class RepeatPin2D final : public Pin2D {
public:
    struct CaughtObject {
        engine::Handle<engine::Rigidbody2D> rigidbody;
        engine::Handle<engine::Collider2D> collider;
        bool inContact = false;
        bool checkedThisFrame = false;
    };

    PinTypeMove pinTypeMove = PinTypeMove::MovePhysic;
    bool IsStartPos1 = true;
    engine::Handle<engine::Transform> Pos1;
    engine::Handle<engine::Transform> Pos2;
    engine::Handle<MoldingPin> moldingPin;
    engine::Handle<engine::Rigidbody2D> rb2D;
    engine::ContactFilter2D contactFilter;
    engine::Handle<engine::Collider2D> m_Collider;
    /// Nearer than this to Pos1 counts as being at Pos1.
    float maxDistance = 0.4f;

    static void Describe(engine::Type<RepeatPin2D>& type);

    void MoveRepeatPin() override;
    [[nodiscard]] const std::vector<CaughtObject>& CaughtObjects() const { return m_CaughtObjects; }

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    static constexpr int kMaxContacts = 20;
    static constexpr float kRestingDot = 0.8f;
    void Catch(engine::Rigidbody2D& body);
    void Carry();
    std::vector<CaughtObject> m_CaughtObjects;
    std::vector<engine::ContactPoint2D> m_ContactPoints;
    engine::Tween sequence;
};

} // namespace game
