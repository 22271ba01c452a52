#pragma once
/// One pin skin's parts: the body stretched to the pin's length, the handle, and the anchors that mark where the
/// handle sits and where the stretched body ends.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {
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

} // namespace game
