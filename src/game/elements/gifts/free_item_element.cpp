/*
 * Settles a free item on its target, with the route picked by typeFreeItem. MoveToCenterScreen
 * starts it: snapping kinds attach at once, while the rest turn first and go on to EffectZoom,
 * whose callback either starts a flight or attaches the item on the spot. Both attaching routes go
 * through ChangeTransformMoveToCharacter and then ParticlesOff.
 */
#include "game/elements/gifts/free_item_element.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace game {

void FreeItemElement::Describe(engine::Type<FreeItemElement>& type) {
    type.Field("transformWomanFreeItem", &FreeItemElement::transformWomanFreeItem)
        .Field("posInCharacter", &FreeItemElement::posInCharacter)
        .Field("rotationWhenInCharacter", &FreeItemElement::rotationWhenInCharacter);
}
ENGINE_TYPE(FreeItemElement, ElementGift)

bool FreeItemElement::SnapsOn() const {
    switch (typeFreeItem) {
    case TypeFreeItem::Key:
    case TypeFreeItem::Hammer:
    case TypeFreeItem::NoelGift:
    case TypeFreeItem::RottenEgg:
        return true;
    default:
        return false;
    }
}

// Perfume is in neither this list nor the one in SnapsOn, so it zooms and then goes straight to
// ChangeTransformMoveToCharacter.
bool FreeItemElement::FliesAfterZoom() const {
    return typeFreeItem == TypeFreeItem::DogBowl || typeFreeItem == TypeFreeItem::ChickenToy;
}

void FreeItemElement::SetPositionForElement() {
    transform().SetLocalPosition(posInCharacter);
    transform().SetLocalEulerAngles(rotationWhenInCharacter);
}

void FreeItemElement::MoveToCenterScreen() {
    // Nothing of ours is for an enemy.
    if (!isMoveOrhorCam) return;
    if (SnapsOn()) {
        // Here the item is placed before actionCompleted runs; after a zoom the order is the
        // reverse.
        ChangeTransformMoveToCharacter();
        if (actionCompleted) actionCompleted();
        ParticlesOff();
        return;
    }
    sequence = Tweens().LocalRotate(transform(), rotationInCenterScene, timeMove).OnComplete([this] { EffectZoom(); });
}

void FreeItemElement::EffectZoom() {
    ZoomThen([this] {
        if (FliesAfterZoom()) {
            MoveToCharacter();
            return;
        }
        // Her reaction begins where it shows itself; a perfume vanishes only once its spray has started.
        if (actionCompleted) actionCompleted();
        ChangeTransformMoveToCharacter();
        ParticlesOff();
    });
}

void FreeItemElement::ChangeTransformMoveToCharacter() {
    // An empty target leaves the item under its present parent, and the steps below still run.
    if (engine::Transform* to = target.Get()) transform().SetParent(to, true);
    if (typeFreeItem == TypeFreeItem::Perfume) {
        object().SetActive(false);
        return;
    }
    transformWomanFreeItem.SetupTransformElement(transform());
}

} // namespace game
