/*
 * Plays the woman's clips in a puzzle level and chains them, so that a request such as win, lose
 * or loot runs through several clips by callbacks. Awake ensures the named events that the collect
 * and hammer clips need before those are played. The Play methods fetch the player through
 * Player(); when it gives null no clip starts and the completion callback does not run. Callbacks
 * fetch it again, as it may be gone when a clip ends. Looting leads on into eating or drinking,
 * and then to a check of the food goal.
 */
#include "game/cast/puzzle/women_anim_level_puzzle.h"

#include "engine/content/type.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/cast/puzzle/clip_event.h"
#include "game/cast/puzzle/women_level_puzzle.h"
#include "game/state/observer.h"

#include <memory>

namespace game {

namespace {
constexpr float kFade = 0.2f;
constexpr float kCollectFade = 0.5f;
constexpr float kMirrorFade = 1.0f;
constexpr int kIdlesBeforeRelax = 3;
// Food and drink share the lootFood clip, so the moment the item is taken is set here for each and
// passed to Loot.
constexpr float kLootFoodAt = 0.35f;
constexpr float kLootDrinkAt = 0.36f;
} // namespace

void WomenAnimLevelPuzzle::Describe(engine::Type<WomenAnimLevelPuzzle>& type) {
    type.Field("playAnimByAnimancer", &WomenAnimLevelPuzzle::playAnimByAnimancer)
        .Field("womenPuzzle", &WomenAnimLevelPuzzle::womenPuzzle)
        .Field("idle", &WomenAnimLevelPuzzle::idle)
        .Field("loseStart", &WomenAnimLevelPuzzle::loseStart)
        .Field("loseLoop", &WomenAnimLevelPuzzle::loseLoop)
        .Field("winStart", &WomenAnimLevelPuzzle::winStart)
        .Field("winLoop", &WomenAnimLevelPuzzle::winLoop)
        .Field("winKillEnemy", &WomenAnimLevelPuzzle::winKillEnemy)
        .Field("winCollectFood", &WomenAnimLevelPuzzle::winCollectFood)
        .Field("collect", &WomenAnimLevelPuzzle::collect)
        .Field("walk", &WomenAnimLevelPuzzle::walk)
        .Field("wearMask", &WomenAnimLevelPuzzle::wearMask)
        .Field("cleanHouse", &WomenAnimLevelPuzzle::cleanHouse)
        .Field("saveChild", &WomenAnimLevelPuzzle::saveChild)
        .Field("lootFood", &WomenAnimLevelPuzzle::lootFood)
        .Field("hitPan", &WomenAnimLevelPuzzle::hitPan)
        .Field("dieHit", &WomenAnimLevelPuzzle::dieHit)
        .Field("idleRelax", &WomenAnimLevelPuzzle::idleRelax)
        .Field("WalkBroom", &WomenAnimLevelPuzzle::WalkBroom)
        .Field("hitHammer", &WomenAnimLevelPuzzle::hitHammer)
        .Field("walkWithHammer", &WomenAnimLevelPuzzle::walkWithHammer)
        .Field("fall", &WomenAnimLevelPuzzle::fall)
        .Field("standEatLeft", &WomenAnimLevelPuzzle::standEatLeft)
        .Field("standEatRight", &WomenAnimLevelPuzzle::standEatRight)
        .Field("standDrinkLeft", &WomenAnimLevelPuzzle::standDrinkLeft)
        .Field("standDrinkRight", &WomenAnimLevelPuzzle::standDrinkRight)
        .Field("standMirror", &WomenAnimLevelPuzzle::standMirror)
        .Field("coldRight", &WomenAnimLevelPuzzle::coldRight)
        .Field("coldLeft", &WomenAnimLevelPuzzle::coldLeft)
        .Field("collectLootAt", &WomenAnimLevelPuzzle::collectLootAt)
        .Field("hitHammerAttackAt", &WomenAnimLevelPuzzle::hitHammerAttackAt);
}
ENGINE_TYPE(WomenAnimLevelPuzzle)

void WomenAnimLevelPuzzle::Awake() {
    // The names "loot" and "attack" must match those used by PlayAnimCollect and
    // PlayAnimAttackWithHammer.
    EnsureClipEvent(collect, "loot", collectLootAt);
    EnsureClipEvent(hitHammer, "attack", hitHammerAttackAt);
}

// A directionVariable of 1 means right and other values count as left. With no woman attached the
// answer is right.
bool WomenAnimLevelPuzzle::FacesRight() const {
    const WomenLevelPuzzle* woman = womenPuzzle.Get();
    return !woman || woman->directionVariable == 1;
}

// Keeps itself going: the end of each clip calls this again while the woman is still Idle. Her
// state is read afresh at that moment, because the `state` argument dates from when the clip
// began.
void WomenAnimLevelPuzzle::PlayAnimIdle(StateCharacter state) {
    PlayAnimByAnimancer* player = Player();
    if (state != StateCharacter::Idle || !player) return;
    // Three finished idles raise the count from 0 to 3, the next pass plays idleRelax, and its end
    // sets the count back to 0. An idle cut short by another clip does not clear the count.
    if (countChangeIdleRelax >= kIdlesBeforeRelax) {
        player->PlayAnim(
            idleRelax,
            [this] {
                countChangeIdleRelax = 0;
                if (const auto* w = womenPuzzle.Get(); w && w->State() == StateCharacter::Idle)
                    PlayAnimIdle(StateCharacter::Idle);
            },
            kFade);
        return;
    }
    player->PlayAnim(
        idle,
        [this] {
            ++countChangeIdleRelax;
            if (const auto* w = womenPuzzle.Get(); w && w->State() == StateCharacter::Idle)
                PlayAnimIdle(StateCharacter::Idle);
        },
        kFade);
}

void WomenAnimLevelPuzzle::PlayAnimFall(Action completed) {
    if (auto* p = Player()) p->PlayAnim(fall, std::move(completed), kFade);
}

// The broom takes precedence when both flags are set.
void WomenAnimLevelPuzzle::PlayAnimRun(bool isBroom, bool isHammer) {
    if (auto* p = Player()) p->PlayAnim(isBroom ? WalkBroom : isHammer ? walkWithHammer : walk, {}, kFade);
}

void WomenAnimLevelPuzzle::PlayAnimWin(TargetLevelPuzzle goal) {
    PlayAnimByAnimancer* player = Player();
    if (!player) return;
    // Two goals have a closing loop of their own and the rest use winLoop. The pointer refers to a
    // member of this component, so the callback can hold it without copying a clip, but it is
    // valid only as long as the component is.
    const ClipTransition* loop = goal == TargetLevelPuzzle::KillAllEnemies ? &winKillEnemy
                                 : goal == TargetLevelPuzzle::CollectFood  ? &winCollectFood
                                                                           : &winLoop;
    player->PlayAnimOneTime(
        winStart,
        [this, loop] {
            if (auto* p = Player()) p->PlayAnim(*loop, {}, kFade);
        },
        kFade);
}

void WomenAnimLevelPuzzle::PlayAnimLose() {
    if (auto* p = Player())
        p->PlayAnimOneTime(
            loseStart,
            [this] {
                if (auto* again = Player()) again->PlayAnim(loseLoop, {}, kFade);
            },
            kFade);
}

void WomenAnimLevelPuzzle::PlayAnimCollect(const Action& eventAction, Action completed) {
    if (auto* p = Player()) p->PlayAnim(collect, "loot", eventAction, std::move(completed), kCollectFade);
}

void WomenAnimLevelPuzzle::PlayAnimWearMask(Action completed) {
    if (auto* p = Player()) p->PlayAnim(wearMask, std::move(completed), kFade);
}

void WomenAnimLevelPuzzle::PlayAnimCleanHouse(Action completed) {
    if (auto* p = Player()) p->PlayAnim(cleanHouse, std::move(completed), kFade);
}

// `completed` runs at the event, when the item is taken, not at the end of the clip. The end
// starts eating or drinking, and only when that clip ends is CheckWinPuzzle raised for
// CollectFood, so the level is not asked while she is still eating.
void WomenAnimLevelPuzzle::Loot(float eventAt, bool drink, Action completed) {
    PlayAnimByAnimancer* player = Player();
    if (!player) return;
    // The clip loops its event every round; the hand closes on the item only once.
    auto taken = std::make_shared<bool>(false);
    // The flag is shared through a pointer so that copies of the callback see the same value. A
    // bool captured by value could not be changed in this lambda, and each copy would have its
    // own.
    player->PlayAnimAddEvent(
        lootFood,
        [taken, completed = std::move(completed)] {
            if (*taken) return;
            *taken = true;
            if (completed) completed();
        },
        eventAt,
        [this, drink] {
            const Action ask = [] { Observer::CheckWinPuzzle.Raise(TargetLevelPuzzle::CollectFood, false); };
            if (drink)
                PlayAnimDrink(ask);
            else
                PlayAnimEat(ask);
        },
        kFade);
}

void WomenAnimLevelPuzzle::PlayAnimLootFood(Action completed) { Loot(kLootFoodAt, false, std::move(completed)); }

void WomenAnimLevelPuzzle::PlayAnimLootDrink(Action completed) { Loot(kLootDrinkAt, true, std::move(completed)); }

// The side is chosen as the clip starts, from where she faces after looting. EatFood is raised at
// that moment too, without waiting for `completed`.
void WomenAnimLevelPuzzle::PlayAnimEat(Action completed) {
    if (auto* p = Player()) p->PlayAnim(FacesRight() ? standEatRight : standEatLeft, std::move(completed), kFade);
    Observer::EatFood.Raise();
}

void WomenAnimLevelPuzzle::PlayAnimDrink(Action completed) {
    if (auto* p = Player()) p->PlayAnim(FacesRight() ? standDrinkRight : standDrinkLeft, std::move(completed), kFade);
    Observer::WomenDrink.Raise();
}

void WomenAnimLevelPuzzle::PlayAnimAttack(Action completed) {
    if (auto* p = Player()) p->PlayAnim(hitPan, std::move(completed), kFade);
}

// eventAction belongs to the blow, at the clip's "attack" event, and `completed` to the end of the
// swing.
void WomenAnimLevelPuzzle::PlayAnimAttackWithHammer(const Action& eventAction, Action completed) {
    if (auto* p = Player()) p->PlayAnim(hitHammer, "attack", eventAction, std::move(completed), kFade);
}

void WomenAnimLevelPuzzle::PlayAnimDieHit(Action completed) {
    if (auto* p = Player()) p->PlayAnimOneTime(dieHit, std::move(completed), kFade);
}

void WomenAnimLevelPuzzle::PlayAnimStandMirror(Action callback) {
    if (auto* p = Player()) p->PlayAnim(standMirror, std::move(callback), kMirrorFade);
}

// A direction of 1 picks the right-hand clip and other values the left. The pause comes at the
// clip's end, so the freezing is seen in full, and it precedes the callback, which therefore
// starts with her animation already stopped.
void WomenAnimLevelPuzzle::PlayAnimDieFreeze(int direction, Action callback) {
    PlayAnimByAnimancer* player = Player();
    if (!player) return;
    player->PlayAnimOneTime(
        direction == 1 ? coldRight : coldLeft,
        [this, callback = std::move(callback)] {
            if (auto* p = Player()) p->PauseAllAnimWhenFreeze();
            if (callback) callback();
        },
        kFade);
}

} // namespace game
