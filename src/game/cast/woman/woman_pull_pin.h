#pragma once
/// The woman of a pin level. She stands at one side, takes the gifts that the delivery zone in front of her
/// flies to her and reacts to what reaches her: lava, lasers, blasts, dirty water, ice and rocks. She tells the
/// level about her wins and losses through Observer::CheckWin and CheckLose, and when the level flow announces
/// the result she plays her ending and asks for the result screen. Every clip and timed step is played by her
/// animation director, WomenAnim, on the same character.
///
/// States: `Save` marks a woman being made over or frozen, whom hazards and a second loss leave alone.
#include "engine/core/handle.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"
#include "game/state/types.h"

#include <functional>
#include <vector>

namespace engine {
class Collider2D;
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class ElementGift;
class SkinItemElement;
class SkinMakeupElement;
class LavaSeed2D;
class WaterDirty;
class IceSeed2D;
class RockPullPin;
class Level;
class WomenAnim;

class WomanPullPin : public ElementLevel,
                     public IBombed,
                     public ILavaCollision,
                     public IlavaTrigger,
                     public ILaserTrigger,
                     public IWaterDirtyTrigger,
                     public IIceCollision,
                     public IIceTrigger,
                     public IStoneCollision {
public:
    using Action = std::function<void()>;

    WomenState womenState = WomenState::Idle;
    DirectionWomen directionWomen = DirectionWomen::Right;
    engine::Handle<WomenAnim> womenAnim;
    /// Where food lands in her hands; its first mesh is the food that AfterEat hides.
    engine::Handle<engine::Transform> TargetElementGift;
    engine::Handle<engine::Transform> TargetDrink;
    engine::Handle<engine::Transform> TargetDrinkRight;
    engine::Handle<engine::Transform> TargetFreeItem;
    engine::Handle<engine::Object> dumbbellLeft;
    engine::Handle<engine::Object> dumbbellRight;
    /// The relative speed at which a rock knocks her out.
    float deadForce = 0.75f;
    engine::Handle<engine::Transform> posVfx;
    engine::Handle<engine::Transform> posHair;
    engine::Handle<engine::Transform> posShoe;
    engine::Handle<engine::Transform> posLegHair;
    engine::Handle<engine::Transform> posTop;
    engine::Handle<engine::Transform> posBottom;
    engine::Handle<engine::Transform> posFace;
    engine::Handle<engine::Transform> posLip;
    engine::Handle<engine::Object> ice;
    /// Every collider that OffBox switches off.
    std::vector<engine::Handle<engine::Collider2D>> listCollider;

    static void Describe(engine::Type<WomanPullPin>& type);

    void Start() override;
    void OnDestroy() override;

    void InitWomen();
    void WomenWin(Level& level);
    void WomenLose(Level& level);
    /// The guards and state change of a win or a loss, running the given action instead of the ending.
    void BlockWinByOtherAction(const Action& action);
    void BlockLoseByOtherAction(const Action& action);
    /// Won, or being made over or frozen: hazards leave her alone.
    [[nodiscard]] bool IsBlockState() const;
    /// Her colliders go off and the delivery zones stop catching.
    void OffBox();

    [[nodiscard]] engine::Transform& GetTargetTransform(const SkinItemElement& item);
    [[nodiscard]] engine::Transform& GetTargetTransform(const SkinMakeupElement& item);

    void WomenActionWithElementGift(ElementGift& gift, bool isSkip);
    void OnSkipLevel(Level& level);
    void WomenLoseDirty();
    void WomenLoseFire();
    void SetupShapeByElementShape(ElementGift& gift);
    void DisableDumbble();
    void AfterEat();
    void AfterChangeShape();
    /// Unlocks a gift's outfit piece and makeup as a delivered gift would, with no clip and no state change.
    void UpdateDataSkinInSkipTesting(ElementGift& gift);

    // What the substances, blasts and rocks do to her.
    void ForceBombCompleted() override;
    bool EnableChangeToPhysic3D() override { return false; }
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void TriggerLava(LavaSeed2D& lava) override;
    void ExecuteLaserTrigger() override;
    void TriggerWaterDirty(WaterDirty& water) override;
    void CollisionIce(IceSeed2D& ice) override;
    void TriggerIce(IceSeed2D& ice) override;
    /// A rock at relativeSpeed of at least deadForce knocks her out.
    void CollisionStone(RockPullPin& rock, float relativeSpeed) override;

private:
    void OnPickUpGift() { OffBox(); }
    void Freeze();
    /// Save because frozen rather than being made over.
    bool frozen_ = false;
    void BurnedBy(bool melt);
    void WomenWinMakeup(ElementGift& gift);
    void WomenWinFreeItem(ElementGift& gift);
    void UnlockOutfit(ElementGift& gift);
    void UnlockMakeup(ElementGift& gift);
    void ShowMud();
    /// The pin level being played, or nullptr.
    [[nodiscard]] static Level* CurrentLevel();
};

} // namespace game
