#pragma once
/// Plays everything the pin-level woman shows: the opening clip, the idle cycle, the first-pin reaction, eating
/// and drinking with their outcome, shape, makeover, free-item, free-hair and weapon sequences, and her win and
/// loss endings. It places the makeover effects on her, shows a shape effect whenever her body shape changes,
/// and at the end of several sequences asks the level flow for the result screen or the level to check its goal.
///
/// Before the first ending or gift sequence she runs her idle cycle; once one starts (isBreakIdle) only explicit
/// sequences play.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/state/types.h"

#include <functional>
#include <vector>

namespace engine {
class Object;
class Transform;
class AnimationPlayer;
template <class T> class Type;
} // namespace engine

namespace game {

class ElementGift;
class ElementItem;
class Level;
class Pin2D;
class WomanPullPin;

class WomenAnim : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Handle<WomanPullPin> womanPullPin;
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    /// Stopped when she freezes.
    engine::Handle<engine::AnimationPlayer> animator;

    ClipTransition idleStandSad, idleStandHurry, coldRight, coldLeft, coldRightShort, coldLeftShort;
    ClipTransition idleStandTakeLeft, idleStandTakeRight, idleWaitLeft, idleWaitRight;
    ClipTransition standTakeLeft, standTakeRight, standEatLeft, standEatRight, standDrinkLeft, standDrinkRight;
    ClipTransition idleStandHappy, loseBadFoodStartLeft, loseBadFoodStartRight, idleLoseBadFood;
    ClipTransition loseStandStartSpicyLeft, loseStandStartSpicyRight, loseStandLoopSpicyLeft, loseStandLoopSpicyRight;
    ClipTransition winStandStart, idleStandWin, winCollectFood, winKillEnemy, winDatingBad, winIdleVK;
    ClipTransition winStandSway, bathWin, bathIdle, startStandLose, loseStandLoop, loseKneeStart, idleKneeLose;
    ClipTransition takePhoto, smellFlower, startWinBag, idleWinBag, winHoldLeft, winHoldRight;
    ClipTransition dumbellAnim, throwHammer;

    bool isBreakIdle = false;
    bool isFirstChangeAnimIdle = false;
    engine::Handle<engine::Object> fXHair, fXLegHair, fXFace, fXLip, fXPerfume;
    engine::Handle<engine::Object> Bag1, Bag2;
    engine::Handle<engine::Object> IceFreeze;
    int countChangeRelaxAnim = 0;

    static void Describe(engine::Type<WomenAnim>& type);

    void Start() override;
    void OnDestroy() override;

    /// The level controller's current pin level, or nullptr.
    [[nodiscard]] static Level* currentLevel();
    [[nodiscard]] DirectionWomen Direction() const;

    void StartAnimWomen();
    void PlayAnimIdle();
    void PlayAnimIdleInGame2(Pin2D& pin);
    void PlayAnimWin(const Action& completed);
    void PlayAnimLose(const Action& completed);
    void PlayAnimEatDrink(ElementItem& item, const Action& completed);
    void PlayAnimWithShape(ElementGift& gift, const Action& completed);
    void PlayAnimWinMakeup(const Action& completed);
    void PlayAnimWinMakeupButBadChoice(const Action& completed);
    void PlayAnimWinFreeItem(ElementGift& gift, const Action& completed);
    void PlayAnimWinFreeHair(ElementGift& gift, const Action& completed);
    void PlayAnimWeaponItem(ElementGift& gift, const Action& completed);
    void PlayAnimLoseDirty(const Action& completed);
    void PlayAnimLoseFreeze(const Action& callback);
    void ChangeShapeWithFx(bool isIncreasingSize);
    void CallFXActionWithElement(ElementGift& gift, engine::Transform& posFX);
    /// Plays the makeover tool of `tool` at `posFX` on her; `completed` runs after its last pose (at once
    /// without a tool).
    void CallFX(engine::Object* tool, engine::Transform& posFX, Action completed);
    /// The good or bad shape effect at her effect point, under the level, for 1 s.
    void ShapeEffect(bool good, float scale);

private:
    void Play(const ClipTransition& clip, Action completed = {});
    void PlayOnce(const ClipTransition& clip, Action completed = {});
    void PlayBySide(const ClipTransition& left, const ClipTransition& right, Action completed = {});
    /// The win ending followed by the win screen after 1 s, with hearts.
    void WinThenPopup(const Action& completed);
    /// The one timed step of the director; a new one replaces the old.
    void After(float seconds, Action action);
    /// The first clip of a loss and its loop; losses that reach her while it runs wait for its end.
    /// The result of eating or drinking, 1 s on: the win check, or her loss and its screen.
    void CheckEatDrinkDone(bool good);
    void StartLose(const ClipTransition& first, const ClipTransition& loop, bool once, Action completed);
    engine::Tween sequence;
    const ClipTransition* loseRunning_ = nullptr;
    std::vector<Action> losing_;
};

} // namespace game
