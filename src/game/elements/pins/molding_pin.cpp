/*
 * Lays out a rail from its length and keeps a separate kind of body turning. The rail is
 * recomputed only when UpdateMoldingPin is called, so a changed Length shows after the next call.
 * The spinning body is driven by one endless tween set up in Start, which reads speed and
 * direction just once.
 */
#include "game/elements/pins/molding_pin.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace game {

void MoldingPin::Describe(engine::Type<MoldingPin>& type) {
    type.Field("Length", &MoldingPin::Length)
        .Field("speedMove", &MoldingPin::speedMove)
        .Field("Molding_body", &MoldingPin::Molding_body)
        .Field("Molding_head1", &MoldingPin::Molding_head1)
        .Field("Molding_head2", &MoldingPin::Molding_head2)
        .Field("Head1Pos", &MoldingPin::Head1Pos)
        .Field("Head2Pos", &MoldingPin::Head2Pos);
}
ENGINE_TYPE(MoldingPin)

void MoldingPin::UpdateMoldingPin() {
    engine::Object* body = Molding_body.Get();
    engine::Object* head1 = Molding_head1.Get();
    engine::Object* head2 = Molding_head2.Get();
    const engine::Transform* at1 = Head1Pos.Get();
    const engine::Transform* at2 = Head2Pos.Get();
    if (!body || !head1 || !head2 || !at1 || !at2) return;
    const engine::vec3 s = body->transform().LocalScale();
    // The rail is stretched along its local z; x and y keep their thickness. The heads are placed
    // afterwards, so that anchors hanging under the body are read at their stretched positions.
    body->transform().SetLocalScale({s.x, s.y, Length});
    head1->transform().SetPosition(at1->Position());
    head2->transform().SetPosition(at2->Position());
}

void RotateElement::Describe(engine::Type<RotateElement>& type) {
    type.Field("rotateSpeed", &RotateElement::rotateSpeed).Field("clockwise", &RotateElement::clockwise);
}
ENGINE_TYPE(RotateElement)

void RotateElement::Start() {
    auto* body = object().GetComponent<engine::Rigidbody2D>();
    // A speed of zero would divide by zero in the duration below, so such a body stays still.
    if (!body || rotateSpeed <= 0) return;
    constexpr float kTurn = 179.9f;
    const float dir = clockwise ? 1.0f : -1.0f;
    engine::Handle<engine::Rigidbody2D> spun = body;
    const float from = body->Rotation();
    // Incremental loops add each pass to the last: 0 to 179.9, then 179.9 to 359.8, with no jump
    // back. At rotateSpeed 2 a pass takes 0.5 seconds. The starting angle is added on top, and the
    // handle lets the callback skip a body that is gone.
    Tweens()
        .Value(0.0f, dir * kTurn, 1.0f / rotateSpeed,
               [spun, from](float turned) {
                   if (auto* b = spun.Get()) b->MoveRotation(from + turned);
               })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

} // namespace game
