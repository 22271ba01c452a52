#pragma once
/// The puzzle woman's clips: which clip each of her states plays, the idle that relaxes every fourth time, and
/// the eating and drinking that end a food pick-up by asking the level for the food goal.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/state/types.h"

#include <functional>

namespace engine {
template <class T> class Type;
}

namespace game {

class PlayAnimByAnimancer;
class WomenLevelPuzzle;

class WomenAnimLevelPuzzle : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    engine::Handle<WomenLevelPuzzle> womenPuzzle;
    ClipTransition idle, loseStart, loseLoop, winStart, winLoop, winKillEnemy, winCollectFood, collect, walk;
    ClipTransition wearMask, cleanHouse, saveChild, lootFood, hitPan, dieHit, idleRelax, WalkBroom, hitHammer;
    ClipTransition walkWithHammer, fall, standEatLeft, standEatRight, standDrinkLeft, standDrinkRight;
    ClipTransition standMirror, coldRight, coldLeft;
    int countChangeIdleRelax = 0;
    /// Where the named events of the pick-up and the hammer blow fall in their clips.
    float collectLootAt = 0.5f;
    float hitHammerAttackAt = 0.5f;

    static void Describe(engine::Type<WomenAnimLevelPuzzle>& type);

    /// Three idles, then one relaxed idle, over and over. Only for Idle.
    void PlayAnimIdle(StateCharacter state);
    void PlayAnimFall(Action completed);
    void PlayAnimRun(bool isBroom, bool isHammer);
    void PlayAnimWin(TargetLevelPuzzle goal);
    void PlayAnimLose();
    void PlayAnimCollect(const Action& eventAction, Action completed);
    void PlayAnimWearMask(Action completed);
    void PlayAnimCleanHouse(Action completed);
    /// The hand closes on the food at 0.35 of the clip (`completed`); then she eats and asks for the food goal.
    void PlayAnimLootFood(Action completed);
    void PlayAnimLootDrink(Action completed);
    void PlayAnimEat(Action completed);
    void PlayAnimDrink(Action completed);
    void PlayAnimAttack(Action completed);
    void PlayAnimAttackWithHammer(const Action& eventAction, Action completed);
    void PlayAnimDieHit(Action completed);
    void PlayAnimStandMirror(Action callback);
    /// The freeze clip of her side, then the whole animation stops where it is.
    void PlayAnimDieFreeze(int direction, Action callback);

    void Awake() override;

private:
    [[nodiscard]] PlayAnimByAnimancer* Player() const { return playAnimByAnimancer.Get(); }
    [[nodiscard]] bool FacesRight() const;
    void Loot(float eventAt, bool drink, Action completed);
};

} // namespace game
