#include "game/elements/gifts/element_gift.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/weapons/weapon.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/levels/pin/level.h"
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

void ElementItem::Describe(engine::Type<ElementItem>& type) { type.Field("Type", &ElementItem::Type); }
ENGINE_TYPE(ElementItem, ElementGift)

void SkinItemElement::Describe(engine::Type<SkinItemElement>& type) {
    type.Field("itemType", &SkinItemElement::itemType).Field("idSkin", &SkinItemElement::idSkin);
}
ENGINE_TYPE(SkinItemElement, ElementGift)

void ElementGift::Start() {
    listCollider.clear();
    for (engine::Collider2D* c : object().GetComponentsInChildren<engine::Collider2D>(true))
        listCollider.emplace_back(c);
    _currentLevel = CurrentPinLevel();
}

void ElementGift::OnDisable() {
    sequence.Kill();
    sequence1.Kill();
}

void ElementGift::OffFunction() {
    sequence.Kill();
    sequence1.Kill();
    ElementLevel::OffFunction();
}

void ElementGift::CallMove(engine::Transform& to, std::function<void()> completed, bool towardCharacter) {
    target = &to;
    actionCompleted = std::move(completed);
    isMoveOrhorCam = towardCharacter;
    if (auto* c = coll.Get()) c->SetEnabled(false);
    if (auto* body = rid.Get()) body->SetSimulated(false);
    if (isMoveOrhorCam) {
        std::vector<engine::Object*> all;
        for (engine::Transform* t : object().GetComponentsInChildren<engine::Transform>(true))
            t->object().SetLayer(element_layers::kCharacter);
    }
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
    const float scale = transform().LocalScale().x;
    sequence = Tweens()
                   .Scale(transform(), scale * scaleZoom, durationZoom / 2)
                   .SetEase(engine::Ease::OutQuad)
                   .OnComplete([this, scale] {
                       sequence1 = Tweens()
                                       .Scale(transform(), scale, durationZoom / 2)
                                       .SetEase(engine::Ease::OutQuad)
                                       .OnComplete([this] { MoveToCharacter(); });
                   });
}

void ElementGift::MoveToCharacter() {
    engine::Transform* to = target.Get();
    if (!to) return;
    constexpr float kInFront = -10.0f;
    const engine::vec3 at = to->Position();
    sequence = Tweens().Move(transform(), {at.x, at.y, isMoveOrhorCam ? kInFront : at.z}, timeMove).OnComplete([this] {
        if (isMoveOrhorCam)
            ChangeTransformMoveToCharacter();
        else
            ChangeTransformMoveToEnemy();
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
        transform().SetLocalPosition(engine::vec3(0));
    }
}

void ElementGift::ParticlesOff() {
    for (engine::ParticleSystem* p : object().GetComponentsInChildren<engine::ParticleSystem>())
        p->object().SetActive(false);
}

void ElementGift::ForceBombCompleted() {
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), 3.0f);
    object().SetActive(false);
    if (!IsOn()) return;
    Observer::CheckLose.Raise(false);
    OffFunction();
}

void ElementGift::ExecuteLaserTrigger() {
    Observer::LavaMelt.Raise();
    ForceBombCompleted();
}

void ElementGift::CollisionLavaSeed2D(LavaSeed2D&) {
    if (auto* egg = object().GetComponent<RottenEgg>()) egg->TriggerWithLava();
    ActionFireByLava();
}

void ElementGift::UpdateMatFireLava() {
    if (auto* look = fireLook.Get()) look->SetActive(true);
    for (engine::Transform* t : object().GetComponentsInChildren<engine::Transform>(true))
        t->object().SetLayer(element_layers::kDeath);
    ParticlesOff();
}

void ElementGift::ActionFireByLava() {
    UpdateMatFireLava();
    SpawnEffectInLevel(VisualEffectType::ExplosionHolder, transform().Position(), 3.0f);
    Observer::LavaMelt.Raise();
    const bool burns = typeElement == TypeElement::FreeItem || typeElement == TypeElement::Shape ||
                       typeElement == TypeElement::FreeHair;
    if (burns && IsOn()) {
        ElementLevel::OffFunction();
        Observer::CheckLose.Raise(false);
    }
}

void ElementItem::ActionFireByLava() {
    ElementGift::ActionFireByLava();
    if (ConditionGoodFood() && IsOn()) {
        ElementLevel::OffFunction();
        Observer::CheckLose.Raise(false);
    }
    OffFunction();
}

void SkinItemElement::ActionFireByLava() {
    ElementGift::ActionFireByLava();
    if (IsOn()) {
        ElementLevel::OffFunction();
        Observer::CheckLose.Raise(false);
    }
    OffFunction();
}

void ElementItem::MoveToCenterScreen() {
    if (!isMoveOrhorCam) {
        MoveToCharacter();
        return;
    }
    ChangeTransformMoveToCharacter();
    if (actionCompleted) actionCompleted();
    ParticlesOff();
}

void ElementItem::ChangeTransformMoveToCharacter() {
    if (engine::Transform* to = target.Get()) {
        transform().SetParent(to, false);
        transform().SetLocalPosition(engine::vec3(0));
    }
}

void ElementGift::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object& other = collision.gameObject();
    if (!other.CompareTag(element_tags::kPlayer) || !collision.otherCollider) return;
    // Gifts fall through her to the zone in front of her.
    for (const auto& c : listCollider)
        if (auto* own = c.Get()) engine::Physics2D::IgnoreCollision(*own, *collision.otherCollider);
}

} // namespace game
