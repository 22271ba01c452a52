#pragma once
/// A pair of gates. A body that can be teleported and enters a gate that sucks is drawn to its centre, shrinks
/// to nothing, comes out of the other gate's centre and grows back to the size it had.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class Teleport final : public engine::Component, public engine::CollisionListener2D {
public:
    /// A gate without it is an exit only.
    bool canSuckObject = true;
    /// Seconds to shrink in, and to grow out at this gate.
    float duration = 0.4f;
    engine::Handle<engine::Transform> centerPoint;

    static void Describe(engine::Type<Teleport>& type);

    [[nodiscard]] Teleport* OtherGate() const { return _otherTeleportGate.Get(); }
    void SuckElementIntoTeleport(engine::Collider2D& collider);
    /// Lets the body out here, growing back to `scale`.
    void GetElementOutOfTeleport(engine::Collider2D& collider, engine::vec3 scale);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Start() override;

private:
    [[nodiscard]] engine::vec3 Centre() const;

    engine::Handle<Teleport> _otherTeleportGate;
};

class TeleportController final : public engine::Component {
public:
    static void Describe(engine::Type<TeleportController>& type);

    /// The first gate of the pair that is not `gate`.
    [[nodiscard]] Teleport* GetOtherTeleportGate(const Teleport& gate);

private:
    void ListGates();
    std::vector<engine::Handle<Teleport>> _listTeleports;
};

} // namespace game
