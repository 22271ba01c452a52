#pragma once
/// One pin skin's parts: the body stretched to the pin's length, the handle, and the anchors that mark where the
/// handle sits and where the stretched body ends.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class BoxCollider2D;
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class PinSkin final : public engine::Component {
public:
    int pinId = 0;
    engine::Handle<engine::Transform> Pin_body;
    engine::Handle<engine::Transform> Pin_tail;
    engine::Handle<engine::Transform> Pin_archor_tail;
    engine::Handle<engine::Transform> Pin_archor_right;
    engine::Handle<engine::Transform> Pin_archor_left;

    static void Describe(engine::Type<PinSkin>& type);
};

/// Empties the container and puts in it the skin of the equipped pin among `skins` (the last of them when
/// several match); nullptr when none does.
PinSkin* WearEquippedPinSkin(engine::Transform& container, const std::vector<engine::Handle<engine::Object>>& skins);
/// Stretches the skin's body to `length` and fits the pin's boxes over it, measured with the pin unrotated.
void FitPinToSkin(engine::Transform& pin, PinSkin& skin, float length, engine::BoxCollider2D* solid,
                  engine::BoxCollider2D* trigger);

} // namespace game
