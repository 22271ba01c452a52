#include "game/elements/gifts/process_out_put.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/gifts/element_gift.h"
#include "game/flow/game_manager.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(TypeCharacter, Player, Enemy)

void ProcessOutPut::Describe(engine::Type<ProcessOutPut>& type) {
    type.Field("typeCharacter", &ProcessOutPut::typeCharacter)
        .Field("targetFood", &ProcessOutPut::targetFood)
        .Field("targetDrink", &ProcessOutPut::targetDrink)
        .Field("targetFreeItem", &ProcessOutPut::targetFreeItem)
        .Field("targetSkin", &ProcessOutPut::targetSkin);
}
ENGINE_TYPE(ProcessOutPut, ElementLevel)

engine::BoxCollider2D* ProcessOutPut::Box() const { return object().GetComponent<engine::BoxCollider2D>(); }

void ProcessOutPut::Start() {
    Observer::OffBoxCheckProcessOut.Subscribe(this, &ProcessOutPut::OffFunction);
    curLevel = CurrentPinLevel();
}

void ProcessOutPut::OnDisable() { Observer::OffBoxCheckProcessOut.Unsubscribe(this, &ProcessOutPut::OffFunction); }

void ProcessOutPut::OffFunction() {
    ElementLevel::OffFunction();
    if (auto* box = Box()) box->SetEnabled(false);
}

void ProcessOutPut::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsOn() || other.object().Layer() == element_layers::kDeath) return;
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    ElementGift* gift = body ? body->object().GetComponent<ElementGift>() : other.object().GetComponent<ElementGift>();
    if (!gift) return;
    GameManager* game = GameManager::Instance();
    if (game && game->gameState == GameState::PlayingGame) {
        game->gameState = GameState::WaitingResult;
        Observer::OnWaitResult.Raise();
    }
    Observer::PickUpGiftElement.Raise();
    engine::Transform* anchor = nullptr;
    switch (gift->typeElement) {
    case TypeElement::Food: {
        const auto* item = dynamic_cast<const ElementItem*>(gift);
        anchor = item && item->DrinkLevel() ? targetDrink.Get() : targetFood.Get();
        break;
    }
    case TypeElement::Skin:
        anchor = targetSkin.Get();
        break;
    case TypeElement::Mud:
        gift->object().SetActive(false);
        break;
    default:
        anchor = targetFreeItem.Get();
        break;
    }
    if (!anchor) anchor = &transform();
    if (gift->typeElement != TypeElement::Mud) Deliver(*gift, *anchor);
    OffFunction();
    Observer::DisableLoopSound.Raise();
}

void ProcessOutPut::Deliver(ElementGift& gift, engine::Transform& anchor) {
    gift.CallMove(anchor, {}, typeCharacter == TypeCharacter::Player);
}

} // namespace game
