#pragma once
/// An enemy that takes food and drink meant for the woman: a delivery zone of its own flies them to its anchors
/// and tells it when they arrive.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class ElementItem;

class EnemyGetFood : public engine::Component {
public:
    engine::Handle<engine::Transform> targetElementGift;
    engine::Handle<engine::Transform> targetDrink;

    static void Describe(engine::Type<EnemyGetFood>& type);

    /// The item has reached its anchor.
    virtual void ActionWithElementGift(ElementItem& item) { (void)item; }
};

} // namespace game
