#pragma once
/// Something the player must bring to a character: food or drink, clothing, a free item, mud, a body-shape item.
/// It rests behind pins, falls when freed, and when it enters a delivery zone it turns to show itself, zooms,
/// and flies to the character's anchor.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"
#include "game/feedback/transform_element.h"
#include "game/state/identity.h"

#include <functional>
#include <vector>

namespace engine {
struct AnimationClip;
class AnimationPlayer;
class Collider2D;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace game {

enum class TypeFreeItem {
    Iphone = 0,
    Flower = 1,
    Perfume = 2,
    Bag1 = 3,
    Bag2 = 4,
    Key = 5,
    Hammer = 6,
    NoelGift = 7,
    DogBowl = 8,
    ChickenToy = 9,
    RottenEgg = 10
};

/// Which makeover a makeup gift brings, and so which tool plays on her and where it lands.
enum class MakeupElementType { Hair = 0, Shave = 1, MakeupKit = 2, Lips = 3 };

class Level;
class PopupCollectHair;

class ElementGift : public ElementLevel,
                    public IBombed,
                    public ILavaCollision,
                    public ITeleport,
                    public ILaserTrigger,
                    public engine::CollisionListener2D {
public:
    /// Body-shape steps of 50 points that eating it changes.
    int valueChangeWhenEat = 1;
    TypeFreeItem typeFreeItem = TypeFreeItem::Iphone;
    TypeElement typeElement = TypeElement::Food;
    /// The turn to the display pose and the flight, seconds.
    float timeMove = 0.5f;
    float scaleZoom = 1.3f;
    float durationZoom = 0.4f;
    engine::Handle<engine::Collider2D> coll;
    engine::Handle<engine::Rigidbody2D> rid;
    /// The burnt look, shown when lava reaches it.
    engine::Handle<engine::Object> fireLook;
    game::TypeDatingItem typeDatingItem = game::TypeDatingItem::None;
    engine::vec3 rotationInCenterScene{0};

    static void Describe(engine::Type<ElementGift>& type);

    [[nodiscard]] game::TypeDatingItem TypeDatingItem() const { return typeDatingItem; }
    [[nodiscard]] bool IsItemLevelDating() const { return typeDatingItem != game::TypeDatingItem::None; }

    /// Starts the delivery to `to`; `completed` runs on arrival. Toward the woman or the dog
    /// (`towardCharacter`) it shows itself first; toward an enemy it flies straight.
    void CallMove(engine::Transform& to, std::function<void()> completed, bool towardCharacter);

    void OffFunction() override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    [[nodiscard]] bool IsOnScaling() const override { return isOnScaling_; }
    void SetIsOnScaling(bool scaling) override { isOnScaling_ = scaling; }
    void OnTriggerTeleport() override {}
    void ExecuteLaserTrigger() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Start() override;
    void OnDisable() override;

protected:
    virtual void MoveToCenterScreen();
    virtual void EffectZoom();
    /// Zooms up and back down by scaleZoom over durationZoom, then runs `then`.
    void ZoomThen(std::function<void()> then);
    void MoveToCharacter();
    virtual void ChangeTransformMoveToCharacter();
    void ChangeTransformMoveToEnemy();
    virtual void ActionFireByLava();
    /// Burns a gift the level needs: it is off, and the level checks for its loss.
    void BurnNeededGift();
    void UpdateMatFireLava();
    void ParticlesOff();
    /// Moves the gift and everything under it, inactive objects too, to `layer`.
    void SetLayerInChildren(int layer);

    engine::Handle<engine::Transform> target;
    std::function<void()> actionCompleted;
    bool isMoveOrhorCam = true;
    engine::Tween sequence;
    engine::Tween sequence1;
    std::vector<engine::Handle<engine::Collider2D>> listCollider;
    engine::Handle<Level> _currentLevel;

private:
    bool isOnScaling_ = false;
};

/// How a bad food makes her lose: the ordinary upset or the burning mouth of something spicy.
enum class TypeBadFood { Normal = 0, Spicy = 1 };

/// Food and drink.
class ElementItem final : public ElementGift {
public:
    TypeGift Type = TypeGift::Good_Food;
    TypeBadFood typeBadFood = TypeBadFood::Normal;
    /// How it sits in her right hand (also the dog's pose) and in her left.
    TransformElement transformWomanFood;
    TransformElement transformWomanFoodLeft;

    static void Describe(engine::Type<ElementItem>& type);

    [[nodiscard]] bool FoodLevel() const { return Type == TypeGift::Good_Food || Type == TypeGift::Bad_Food; }
    [[nodiscard]] bool DrinkLevel() const { return Type == TypeGift::Good_Drink || Type == TypeGift::Bad_Drink; }
    [[nodiscard]] bool ConditionGoodFood() const { return Type == TypeGift::Good_Food || Type == TypeGift::Good_Drink; }
    [[nodiscard]] bool ConditionBadFood() const { return Type == TypeGift::Bad_Food || Type == TypeGift::Bad_Drink; }
    [[nodiscard]] bool IsBadFood() const { return ConditionBadFood() && typeElement == TypeElement::Food; }

protected:
    void MoveToCenterScreen() override;
    void ChangeTransformMoveToCharacter() override;
    void ActionFireByLava() override;
};

/// A piece of clothing.
class SkinItemElement final : public ElementGift {
public:
    ItemType itemType = ItemType::Top;
    int idSkin = 0;

    static void Describe(engine::Type<SkinItemElement>& type);

protected:
    void ActionFireByLava() override;
};

/// A makeup gift (tagged "MakeupElement"): the zone before her flies it to the anchor of its makeover, the
/// matching tool plays on her, and every makeup of listData becomes hers.
class SkinMakeupElement final : public ElementGift {
public:
    game::MakeupElementType makeUpElementType = game::MakeupElementType::MakeupKit;
    std::vector<MakeupIdentity> listData;

    static void Describe(engine::Type<SkinMakeupElement>& type);

    [[nodiscard]] game::MakeupElementType MakeupElementType() const { return makeUpElementType; }
    [[nodiscard]] const std::vector<MakeupIdentity>& ListData() const { return listData; }

protected:
    void ActionFireByLava() override;
};

/// A hair gift box: one part of a hairstyle. She takes it, and it flies into the hair collect screen and opens
/// there; the screen then shows how many of the four parts are collected.
class HairItemElement final : public ElementGift {
public:
    /// Her hold of the box.
    TransformElement transformElement;
    engine::Handle<engine::Object> lid;
    engine::Handle<engine::AnimationPlayer> animancer;
    /// The opening; its end reveals the reward.
    std::shared_ptr<engine::AnimationClip> clipTransition;

    static void Describe(engine::Type<HairItemElement>& type);

    void Start() override;
    /// She has taken the box: it leaves the level for the collect screen and opens there.
    void Open();
    /// The opening has played: the lid goes, the box goes, the screen shows the reward.
    void OnOpenGift();

protected:
    void MoveToCenterScreen() override;

private:
    static constexpr float kScreenDepth = -250.0f;
    static constexpr float kOpenScale = 150.0f;
    static constexpr engine::vec3 kOpenAngles{-13, -30, 10};
    static constexpr float kOpenSeconds = 1.0f;

    void Opened();
    engine::Handle<PopupCollectHair> _popupCollectHair;
    bool opened_ = false;
};

} // namespace game
