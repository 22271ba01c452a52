/*
 * Copies a stored placement onto a transform and lists its three fields under the names that
 * stored content uses.
 */
#include "game/feedback/transform_element.h"

#include "engine/content/type.h"
#include "engine/scene/transform.h"

namespace game {

ENGINE_TYPE(TransformElement)

void TransformElement::Describe(engine::Type<TransformElement>& type) {
    type.Field("Position", &TransformElement::Position)
        .Field("Rotation", &TransformElement::Rotation)
        .Field("Scale", &TransformElement::Scale);
}

void TransformElement::SetupTransformElement(engine::Transform& target) const {
    // All three setters write parent-relative values, so moving the parent later carries the
    // target along.
    target.SetLocalPosition(Position);
    target.SetLocalEulerAngles(Rotation);
    target.SetLocalScale(Scale);
}

} // namespace game
