/*
 * Routes a gift that enters the trigger to the zone's receiver and shuts the zone behind it.
 * OnTriggerEnter2D finds the gift, drops what nobody here can take, moves the game to
 * WaitingResult where a result is due, and hands the gift to CallMove with the receiver's reaction
 * as a callback. SetData has to fill the receiver handles first, since a gift that finds none is
 * ignored and the zone stays open. The callbacks hold handles, not pointers, and look them up
 * again before use.
 */
#include "game/elements/gifts/process_out_put.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/dog/dog_pull_pin.h"
#include "game/cast/rat/enemy_get_food.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/cast/woman/women_anim.h"
#include "game/elements/gifts/element_gift.h"
#include "game/flow/game_manager.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(TypeCharacter, Player, Enemy)

void ProcessOutPut::Describe(engine::Type<ProcessOutPut>& type) {
    type.Field("typeCharacter", &ProcessOutPut::typeCharacter);
}
ENGINE_TYPE(ProcessOutPut, ElementLevel)

engine::BoxCollider2D* ProcessOutPut::Box() const { return object().GetComponent<engine::BoxCollider2D>(); }

void ProcessOutPut::Start() {
    Observer::OffBoxCheckProcessOut.Subscribe(this, &ProcessOutPut::OffFunction);
    curLevel = CurrentPinLevel();
}

void ProcessOutPut::OnDisable() { Observer::OffBoxCheckProcessOut.Unsubscribe(this, &ProcessOutPut::OffFunction); }

void ProcessOutPut::OffFunction() {
    // The base state goes off first, then the trigger box, so a closed zone takes no further gift.
    // The same method answers OffBoxCheckProcessOut, which closes every zone subscribed at that
    // moment.
    ElementLevel::OffFunction();
    if (auto* box = Box()) box->SetEnabled(false);
}

// typeCharacter must be set before this call, because it decides which arguments are kept. An
// Enemy zone given all three stores the enemy and clears the woman and the dog, even if they were
// set earlier.
void ProcessOutPut::SetData(WomanPullPin* woman, EnemyGetFood* enemy, DogPullPin* dog) {
    const bool player = typeCharacter == TypeCharacter::Player;
    womanPullPin = player ? woman : nullptr;
    dogPullPin = player ? dog : nullptr;
    enemyBase = player ? nullptr : enemy;
}

bool ProcessOutPut::DeliverToDog(ElementGift& gift) {
    DogPullPin* dog = dogPullPin.Get();
    if (!dog) return false;
    // DogBowl goes to the bowl anchor and any other gift to the eating anchor; when the chosen one
    // is missing, the dog's own transform serves.
    engine::Transform* anchor = gift.typeFreeItem == TypeFreeItem::DogBowl ? dog->TargetBowl() : dog->TargetEat();
    if (!anchor) anchor = &dog->transform();
    engine::Handle<DogAnim> receiver = dog->dogAnim;
    engine::Handle<engine::Transform> at = anchor;
    engine::Handle<ElementGift> delivered = gift;
    gift.CallMove(
        *anchor,
        [receiver, at, delivered] {
            // Dog, anchor or gift may be gone by the time this runs; if one is, the reaction is
            // skipped.
            if (DogAnim* anim = receiver.Get(); anim && at.Get() && delivered.Get())
                anim->CallFxAction(*delivered, *at);
        },
        true);
    return true;
}

void ProcessOutPut::ProcessWithFood(ElementItem& item) {
    EnemyGetFood* enemy = enemyBase.Get();
    if (!enemy) return;
    // Drink and food have separate anchors on the enemy, and a missing one falls back to the
    // enemy's own transform, so the item still has somewhere to go.
    engine::Transform* anchor = item.DrinkLevel() ? enemy->targetDrink.Get() : enemy->targetElementGift.Get();
    if (!anchor) anchor = &enemy->transform();
    engine::Handle<EnemyGetFood> receiver = enemy;
    engine::Handle<ElementItem> delivered = &item;
    item.CallMove(
        *anchor,
        [receiver, delivered] {
            if (receiver.Get() && delivered.Get()) receiver->ActionWithElementGift(*delivered);
        },
        false);
}

// Picks the spot on the woman by element type, and for some types by her facing or the level's
// goal. Null means no special spot: OnTriggerEnter2D then uses her own transform, so a new element
// type without a case here still reaches her.
engine::Transform* ProcessOutPut::Anchor(ElementGift& gift) const {
    WomanPullPin* woman = womanPullPin.Get();
    if (!woman) return nullptr;
    switch (gift.typeElement) {
    case TypeElement::Food: {
        const auto* item = dynamic_cast<const ElementItem*>(&gift);
        // An item that is no ElementItem, or is one but not a drink, takes the general gift
        // anchor; only drinks depend on the side she faces.
        if (!item || !item->DrinkLevel()) return woman->TargetElementGift.Get();
        return woman->directionWomen == DirectionWomen::Right ? woman->TargetDrinkRight.Get()
                                                              : woman->TargetDrink.Get();
    }
    case TypeElement::Skin:
        if (const auto* skin = dynamic_cast<const SkinItemElement*>(&gift)) return &woman->GetTargetTransform(*skin);
        return nullptr;
    case TypeElement::FreeItem: {
        const Level* level = curLevel.Get();
        // A hammer goes to the right-hand drink anchor only when the level's target is KillEnemy;
        // in other levels, or with no level, it lands on the free item anchor like the rest.
        const bool thrown =
            gift.typeFreeItem == TypeFreeItem::Hammer && level && level->targetLevel == TargetLevel::KillEnemy;
        return thrown ? woman->TargetDrinkRight.Get() : woman->TargetFreeItem.Get();
    }
    case TypeElement::Shape:
        return woman->TargetElementGift.Get();
    case TypeElement::Weapon:
        return woman->TargetDrinkRight.Get();
    case TypeElement::FreeHair:
        return woman->TargetFreeItem.Get();
    // Mud never flies: OnTriggerEnter2D handles it before asking for an anchor.
    case TypeElement::Mud:
        return nullptr;
    }
    return nullptr;
}

void ProcessOutPut::DeliverMakeup(ElementGift& gift, GameManager* game) {
    WomanPullPin* woman = womanPullPin.Get();
    auto* makeup = dynamic_cast<SkinMakeupElement*>(&gift);
    // Checked before anything changes, so a tagged gift that is no SkinMakeupElement, or a zone
    // without a woman, leaves the game state alone and the zone open.
    if (!woman || !makeup) return;
    // Only PlayingGame moves on to WaitingResult, so a result already awaited or decided is not
    // overwritten and OnWaitResult is not raised again.
    if (game && game->gameState == GameState::PlayingGame) {
        game->gameState = GameState::WaitingResult;
        Observer::OnWaitResult.Raise();
    }
    // Hazards leave her alone while she is made over.
    woman->womenState = WomenState::Save;
    engine::Transform& anchor = woman->GetTargetTransform(*makeup);
    FlyToWoman(gift, *woman, anchor);
    OffFunction();
}

void ProcessOutPut::FlyToWoman(ElementGift& gift, WomanPullPin& woman, engine::Transform& anchor) {
    engine::Handle<WomanPullPin> receiver = &woman;
    engine::Handle<engine::Transform> at = &anchor;
    engine::Handle<ElementGift> delivered = &gift;
    gift.CallMove(
        anchor,
        [receiver, at, delivered] {
            WomanPullPin* w = receiver.Get();
            WomenAnim* anim = w ? w->womenAnim.Get() : nullptr;
            // She, her animator, the anchor and the gift are all checked again here; if one has
            // gone, no reaction plays.
            if (anim && at.Get() && delivered.Get()) anim->CallFXActionWithElement(*delivered, *at);
        },
        true);
}

void ProcessOutPut::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsOn() || other.object().Layer() == element_layers::kDeath) return;
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    // With a rigidbody attached, the gift is looked up on the body's object, so a collider on a
    // child object still leads to its gift.
    ElementGift* gift = body ? body->object().GetComponent<ElementGift>() : other.object().GetComponent<ElementGift>();
    if (!gift) return;
    GameManager* game = GameManager::Instance();
    // Tested before the zone's type. In an Enemy zone SetData has cleared the woman, so
    // DeliverMakeup returns without effect.
    if (gift->object().CompareTag(element_tags::kMakeupElement)) {
        DeliverMakeup(*gift, game);
        return;
    }
    // Unlike the state change, PickUpGiftElement is raised on each call, whatever state the game
    // is in.
    const auto waitForResult = [game] {
        if (game && game->gameState == GameState::PlayingGame) {
            game->gameState = GameState::WaitingResult;
            Observer::OnWaitResult.Raise();
        }
        Observer::PickUpGiftElement.Raise();
    };
    if (typeCharacter == TypeCharacter::Enemy) {
        // Only food and drink go to the enemy; nothing else closes its zone.
        auto* item = dynamic_cast<ElementItem*>(gift);
        // Has to come before waitForResult: a rejected gift must not stop play, and it leaves the
        // zone open for the next one.
        if (!item || !enemyBase.Get() || (!item->FoodLevel() && !item->DrinkLevel())) return;
        // Bad food taken away from her ends nothing: the zone closes alone and play goes on. Good food was hers,
        // so the result is awaited.
        if (!item->ConditionBadFood()) waitForResult();
        ProcessWithFood(*item);
        OffFunction();
        if (!item->ConditionBadFood()) Observer::DisableLoopSound.Raise();
        return;
    }
    WomanPullPin* woman = womanPullPin.Get();
    // Without a receiver nothing may change, or the game would wait for a result that no reaction
    // brings.
    if (!woman && !dogPullPin.Get()) return;
    waitForResult();
    // The dog is served only when there is no woman; if both handles were set, she would get the
    // gift.
    if (!woman) {
        DeliverToDog(*gift);
    } else if (gift->typeElement == TypeElement::Mud) {
        // Mud is hidden at once and her reaction is called directly, with no flight and no
        // callback.
        gift->object().SetActive(false);
        woman->WomenActionWithElementGift(*gift, false);
    } else {
        engine::Transform* anchor = Anchor(*gift);
        FlyToWoman(*gift, *woman, anchor ? *anchor : woman->transform());
    }
    OffFunction();
    Observer::DisableLoopSound.Raise();
}

} // namespace game
