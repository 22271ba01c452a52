/*
 * Delivers a gift to a character, or takes it out of play when a hazard reaches it first. CallMove
 * stores the target and the callback, switches physics off and enters MoveToCenterScreen, where
 * the kinds differ: the base turns, zooms and flies through chained tweens, while food for a
 * character and hair boxes go straight into a hold. Lava, blasts and lasers share the IsOn state,
 * which keeps one gift from raising the loss check twice. A hair box has a second stage, Open,
 * which carries it to the collect screen, where it is destroyed.
 */
#include "game/elements/gifts/element_gift.h"

#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/elements/weapons/weapon.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/levels/pin/level.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rewards/popup_collect_hair.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(TypeFreeItem, Iphone, Flower, Perfume, Bag1, Bag2, Key, Hammer, NoelGift, DogBowl, ChickenToy, RottenEgg)

void ElementGift::Describe(engine::Type<ElementGift>& type) {
    type.Field("valueChangeWhenEat", &ElementGift::valueChangeWhenEat)
        .Field("typeFreeItem", &ElementGift::typeFreeItem)
        .Field("typeElement", &ElementGift::typeElement)
        .Field("timeMove", &ElementGift::timeMove)
        .Field("scaleZoom", &ElementGift::scaleZoom)
        .Field("durationZoom", &ElementGift::durationZoom)
        .Field("coll", &ElementGift::coll)
        .Field("rid", &ElementGift::rid)
        .Field("fireLook", &ElementGift::fireLook)
        .Field("typeDatingItem", &ElementGift::typeDatingItem)
        .Field("rotationInCenterScene", &ElementGift::rotationInCenterScene);
}
ENGINE_TYPE(ElementGift, ElementLevel)

ENGINE_ENUM(TypeBadFood, Normal, Spicy)

void ElementItem::Describe(engine::Type<ElementItem>& type) {
    type.Field("Type", &ElementItem::Type)
        .Field("transformWomanFood", &ElementItem::transformWomanFood)
        .Field("transformWomanFoodLeft", &ElementItem::transformWomanFoodLeft)
        .Field("typeBadFood", &ElementItem::typeBadFood);
}
ENGINE_TYPE(ElementItem, ElementGift)

void SkinItemElement::Describe(engine::Type<SkinItemElement>& type) {
    type.Field("itemType", &SkinItemElement::itemType).Field("idSkin", &SkinItemElement::idSkin);
}
ENGINE_TYPE(SkinItemElement, ElementGift)

ENGINE_ENUM(MakeupElementType, Hair, Shave, MakeupKit, Lips)

void SkinMakeupElement::Describe(engine::Type<SkinMakeupElement>& type) {
    type.Field("makeUpElementType", &SkinMakeupElement::makeUpElementType)
        .Field("listData", &SkinMakeupElement::listData);
}
ENGINE_TYPE(SkinMakeupElement, ElementGift)

void HairItemElement::Describe(engine::Type<HairItemElement>& type) {
    type.Field("transformElement", &HairItemElement::transformElement)
        .Field("lid", &HairItemElement::lid)
        .Field("animancer", &HairItemElement::animancer)
        .Field("clipTransition", &HairItemElement::clipTransition)
        .Method("OnOpenGift", &HairItemElement::OnOpenGift);
}
ENGINE_TYPE(HairItemElement, ElementGift)

void ElementGift::Start() {
    // Cleared first so that a repeated Start does not list colliders twice. OnCollisionEnter2D and
    // the hair box's Open work from this list, so a collider added later is not covered.
    listCollider.clear();
    for (engine::Collider2D* c : object().GetComponentsInChildren<engine::Collider2D>(true))
        listCollider.emplace_back(c);
    _currentLevel = CurrentPinLevel();
}

void ElementGift::OnDisable() {
    // Both handles are needed: the zoom's way back down runs in sequence1, every other stage in
    // sequence.
    sequence.Kill();
    sequence1.Kill();
}

// Leaving play also stops a delivery under way. Code that calls ElementLevel::OffFunction directly
// skips this and changes only the state.
void ElementGift::OffFunction() {
    sequence.Kill();
    sequence1.Kill();
    ElementLevel::OffFunction();
}

void ElementGift::CallMove(engine::Transform& to, std::function<void()> completed, bool towardCharacter) {
    // Target and callback are stored before anything moves, because the overrides for food and
    // hair boxes can run the callback before CallMove returns.
    target = &to;
    actionCompleted = std::move(completed);
    isMoveOrhorCam = towardCharacter;
    // From here the tweens alone move the gift; a simulated body would fall and collide during the
    // flight.
    if (auto* c = coll.Get()) c->SetEnabled(false);
    if (auto* body = rid.Get()) body->SetSimulated(false);
    if (isMoveOrhorCam) SetLayerInChildren(element_layers::kCharacter);
    MoveToCenterScreen();
}

void ElementGift::MoveToCenterScreen() {
    if (!isMoveOrhorCam) {
        MoveToCharacter();
        return;
    }
    sequence = Tweens().LocalRotate(transform(), rotationInCenterScene, timeMove).OnComplete([this] { EffectZoom(); });
}

void ElementGift::EffectZoom() {
    ZoomThen([this] { MoveToCharacter(); });
}

void ElementGift::ZoomThen(std::function<void()> then) {
    // Only x is read and the result is applied to all axes, so the gift is expected to be scaled
    // uniformly. With scale 2, scaleZoom 1.3 and durationZoom 0.4 it grows to 2.6 in 0.2 s and
    // returns to 2 in another 0.2 s.
    const float scale = transform().LocalScale().x;
    sequence = Tweens()
                   .Scale(transform(), scale * scaleZoom, durationZoom / 2)
                   .SetEase(engine::Ease::OutQuad)
                   .OnComplete([this, scale, then = std::move(then)] {
                       sequence1 = Tweens()
                                       .Scale(transform(), scale, durationZoom / 2)
                                       .SetEase(engine::Ease::OutQuad)
                                       .OnComplete(then);
                   });
}

void ElementGift::MoveToCharacter() {
    engine::Transform* to = target.Get();
    // The target can disappear during the turn and zoom; the delivery then ends here and the
    // callback does not run.
    if (!to) return;
    constexpr float kInFront = -10.0f;
    // Sampled once at take-off, so a target that moves is not followed during the flight. Toward a
    // character the gift flies at z -10, toward an enemy at the enemy's own depth.
    const engine::vec3 at = to->Position();
    sequence = Tweens().Move(transform(), {at.x, at.y, isMoveOrhorCam ? kInFront : at.z}, timeMove).OnComplete([this] {
        if (isMoveOrhorCam)
            ChangeTransformMoveToCharacter();
        else
            ChangeTransformMoveToEnemy();
        // Runs before the general hiding below, while most gifts are still shown; a Shape gift
        // going to a character is already hidden by now. Food stays visible under its new parent.
        if (actionCompleted) actionCompleted();
        if (typeElement != TypeElement::Food) object().SetActive(false);
        ParticlesOff();
    });
}

void ElementGift::ChangeTransformMoveToCharacter() {
    if (engine::Transform* to = target.Get()) transform().SetParent(to, true);
    if (typeElement == TypeElement::Shape) object().SetActive(false);
}

void ElementGift::ChangeTransformMoveToEnemy() {
    if (engine::Transform* to = target.Get()) {
        transform().SetParent(to, true);
        // Set after the parenting, because a local position is measured from the new parent; zero
        // puts the gift exactly on the enemy's anchor.
        transform().SetLocalPosition(engine::vec3(0));
    }
}

void ElementGift::SetLayerInChildren(int layer) {
    for (engine::Transform* t : object().GetComponentsInChildren<engine::Transform>(true))
        t->object().SetLayer(layer);
}

void ElementGift::ParticlesOff() {
    for (engine::ParticleSystem* p : object().GetComponentsInChildren<engine::ParticleSystem>())
        p->object().SetActive(false);
}

void ElementGift::ForceBombCompleted() {
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), 3.0f);
    object().SetActive(false);
    // A gift already out of play still shows the effect and disappears, but does not ask for the
    // loss check again.
    if (!IsOn()) return;
    Observer::CheckLose.Raise(false);
    OffFunction();
}

// A laser hit is a blast with the lava event raised first, so the same IsOn guard covers it.
void ElementGift::ExecuteLaserTrigger() {
    Observer::LavaMelt.Raise();
    ForceBombCompleted();
}

void ElementGift::CollisionLavaSeed2D(LavaSeed2D&) {
    // A rotten egg reacts through its own component first and then burns like any other gift. The
    // call after it is virtual, so food, clothing and makeup apply their own rules for loss.
    if (auto* egg = object().GetComponent<RottenEgg>()) egg->TriggerWithLava();
    ActionFireByLava();
}

void ElementGift::UpdateMatFireLava() {
    if (auto* look = fireLook.Get()) look->SetActive(true);
    SetLayerInChildren(element_layers::kDeath);
    ParticlesOff();
}

void ElementGift::ActionFireByLava() {
    UpdateMatFireLava();
    SpawnEffectInLevel(VisualEffectType::ExplosionHolder, transform().Position(), 3.0f);
    Observer::LavaMelt.Raise();
    // For other types this base version only shows the burn and leaves the gift in play; the
    // overrides for food, clothing and makeup do the rest.
    const bool burns = typeElement == TypeElement::FreeItem || typeElement == TypeElement::Shape ||
                       typeElement == TypeElement::FreeHair;
    if (burns && IsOn()) {
        // Off comes before the check, since the goal rules skip Off elements and must already see
        // this gift as lost.
        ElementLevel::OffFunction();
        Observer::CheckLose.Raise(false);
    }
}

void ElementItem::ActionFireByLava() {
    ElementGift::ActionFireByLava();
    if (ConditionGoodFood() && IsOn()) {
        // Off before the lose check hears of it; its moves are stopped just below.
        ElementLevel::OffFunction(); // NOLINT(bugprone-parent-virtual-call)
        Observer::CheckLose.Raise(false);
    }
    // Reached by bad food too, which leaves play without a loss check from this method.
    OffFunction();
}

void ElementGift::BurnNeededGift() {
    // The qualified call is essential: a virtual one would go back to the override that called
    // this method and recurse without end.
    ElementGift::ActionFireByLava();
    // The base call has already switched the gift off and raised the check if its type is
    // FreeItem, Shape or FreeHair; this test prevents a second check.
    if (IsOn()) {
        ElementLevel::OffFunction();
        Observer::CheckLose.Raise(false);
    }
    // The state is already Off here; this call is for the tweens, which the direct base calls left
    // running.
    OffFunction();
}

void SkinItemElement::ActionFireByLava() { BurnNeededGift(); }

// A burnt makeup is as lost as a burnt dress: without the loss check its level would wait for ever.
void SkinMakeupElement::ActionFireByLava() { BurnNeededGift(); }

void ElementItem::MoveToCenterScreen() {
    if (!isMoveOrhorCam) {
        MoveToCharacter();
        return;
    }
    // No turn, zoom or flight here: food is in the hold and the callback has run before CallMove
    // returns.
    ChangeTransformMoveToCharacter();
    if (actionCompleted) actionCompleted();
    ParticlesOff();
}

void ElementItem::ChangeTransformMoveToCharacter() {
    engine::Transform* to = target.Get();
    if (!to) return;
    transform().SetParent(to, false);
    // The dog takes it as her right hand does; the woman on the right of the level reaches with her left.
    bool rightHand = true;
    // Without a level, or without a woman in it, the right-hand pose stands.
    if (const Level* level = _currentLevel.Get(); level && level->typePlayer == TypePlayer::Character)
        if (const auto* woman = level->object().GetComponentInChildren<WomanPullPin>())
            rightHand = woman->directionWomen == DirectionWomen::Right;
    (rightHand ? transformWomanFood : transformWomanFoodLeft).SetupTransformElement(transform());
}

// The first contact switches off later ones between the gift's listed colliders and the one player
// collider that was hit. Another collider of hers is dealt with when it is touched in turn.
void ElementGift::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object& other = collision.gameObject();
    if (!other.CompareTag(element_tags::kPlayer) || !collision.otherCollider) return;
    // Gifts fall through her to the zone in front of her.
    for (const auto& c : listCollider)
        if (auto* own = c.Get()) engine::Physics2D::IgnoreCollision(*own, *collision.otherCollider);
}

void HairItemElement::Start() {
    ElementGift::Start();
    // May stay empty; Open has a path for a missing screen.
    if (auto* popups = PopupController::Instance()) _popupCollectHair = popups->Get<PopupCollectHair>();
}

void HairItemElement::MoveToCenterScreen() {
    // The direction flag is not consulted: a hair box goes into the hold whoever takes it. Without
    // a target it stays where it is, yet the callback still runs so the level can go on.
    if (engine::Transform* to = target.Get()) {
        transform().SetParent(to, false);
        transformElement.SetupTransformElement(transform());
    }
    if (actionCompleted) actionCompleted();
    ParticlesOff();
}

void HairItemElement::Open() {
    // CallMove only paused the physics; the box never returns to the level, so its body and main
    // collider are removed for good.
    if (auto* body = rid.Get()) body->Destroy();
    if (auto* c = coll.Get()) c->Destroy();
    for (const auto& c : listCollider)
        if (auto* own = c.Get()) own->SetEnabled(false);
    PopupCollectHair* screen = _popupCollectHair.Get();
    if (!screen) {
        // Without its screen the box still gives the level its result.
        if (auto* flow = GameManager::Instance()) flow->OnWinGame("Story");
        return;
    }
    transform().SetParent(&screen->transform(), true);
    // Only the depth jumps at once; x and y keep their values, so the move below glides the box
    // from where she held it to the middle of the screen.
    const engine::vec3 at = transform().LocalPosition();
    transform().SetLocalPosition({at.x, at.y, kScreenDepth});
    SetLayerInChildren(engine::Layers::Index("UI"));
    screen->Show();
    // Scale, turn and move run side by side for the same kOpenSeconds, so the end of the move
    // alone can signal that the box is ready to open.
    Tweens().Scale(transform(), kOpenScale, kOpenSeconds);
    Tweens().LocalRotate(transform(), kOpenAngles, kOpenSeconds);
    sequence = Tweens().LocalMove(transform(), {0, 0, kScreenDepth}, kOpenSeconds).OnComplete([this] { Opened(); });
}

void HairItemElement::Opened() {
    Observer::OpenGiftHair.Raise();
    engine::AnimationPlayer* player = animancer.Get();
    // With no player or no clip there is no animation end to wait for, so the reward is shown at
    // once.
    if (!player || !clipTransition) {
        OnOpenGift();
        return;
    }
    player->Restart(*clipTransition).OnComplete(*this, [this] { OnOpenGift(); });
}

void HairItemElement::OnOpenGift() {
    // The method is also registered by name in Describe, so it can be reached from more than the
    // clip's end; only the first call opens the box.
    if (opened_) return;
    opened_ = true;
    if (engine::Object* l = lid.Get()) l->SetActive(false);
    // Fetched before the box is destroyed, because the handle is a member of the box.
    PopupCollectHair* screen = _popupCollectHair.Get();
    object().Destroy();
    if (screen) screen->ShowContainer();
}

} // namespace game
