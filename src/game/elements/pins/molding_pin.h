#pragma once
/// The rail drawn under a slide pin; its length over its speed is the pin's travel time.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class MoldingPin final : public engine::Component {
public:
    float Length = 1.0f;
    float speedMove = 1.0f;
    engine::Handle<engine::Object> Molding_body;
    engine::Handle<engine::Object> Molding_head1;
    engine::Handle<engine::Object> Molding_head2;
    engine::Handle<engine::Transform> Head1Pos;
    engine::Handle<engine::Transform> Head2Pos;

    static void Describe(engine::Type<MoldingPin>& type);

    [[nodiscard]] float TimeMove() const { return Length / speedMove; }
    /// Stretches the rail and puts its heads at their ends; does nothing unless every part is set.
    void UpdateMoldingPin();
};

/// A body that spins for ever.
class RotateElement final : public engine::Component {
public:
    /// Half-turns a second.
    float rotateSpeed = 1.0f;
    bool clockwise = false;

    static void Describe(engine::Type<RotateElement>& type);
    void Start() override;
};

} // namespace game
