#pragma once
/// A puzzle level: a woman walks by herself through a house while the player opens her way. The component on
/// the root of a puzzle level's template; built inactive by the level flow and switched on when play starts.
///
/// Its rule is short: the characters and things of the house ask it to check the goal they have just met, and
/// it wins when that goal is its own and the woman lives; any request to lose loses. The first result holds.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <vector>

namespace engine {
class Camera;
template <class T> class Type;
} // namespace engine

namespace game {

class DogLevelPuzzle;
class EnemyPuzzle;
class SpiderTrap;
class WomenLevelPuzzle;

/// The woman and the dog of a puzzle level.
struct InitObjectInLevelPuzzle {
    engine::Handle<WomenLevelPuzzle> womenLevelPuzzle;
    engine::Handle<DogLevelPuzzle> dogLevelPuzzle;
    static void Describe(engine::Type<InitObjectInLevelPuzzle>& type);
};

class LevelPuzzle : public engine::Component {
public:
    /// Coins added to the win reward.
    int bonusMoney = 0;
    StateLevel state = StateLevel::Playing;
    game::InitObjectInLevelPuzzle InitObjectInLevelPuzzle;
    TargetLevelPuzzle targetLevelPuzzle = TargetLevelPuzzle::CollectCoin;
    engine::Handle<engine::Camera> camDefault;
    engine::Handle<engine::Camera> camPlayer;
    /// Chosen for the level in its template; the level's look is drawn from them, no rule reads them.
    BackgroundName backgroundName = BackgroundName::Room1;
    ThemeLvPuzzle themeLvVk1 = ThemeLvPuzzle::White;
    std::vector<engine::Handle<SpiderTrap>> listSpiderTraps;
    std::vector<engine::Handle<EnemyPuzzle>> listEnemyPuzzle;
    bool isSnowFall = true;
    /// Look up the characters, enemies and webs when the level starts; off, the template's lists stand.
    bool isGetSetLevel = true;

    static void Describe(engine::Type<LevelPuzzle>& type);

    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
    [[nodiscard]] StateLevel State() const { return state; }
    [[nodiscard]] const std::vector<engine::Handle<EnemyPuzzle>>& ListEnemyPuzzle() const { return listEnemyPuzzle; }

    void CheckWin(TargetLevelPuzzle targetCheckCurrentCall, bool isForceWin);
    void CheckLose(bool isForceLose);
    [[nodiscard]] bool isWinLevel(TargetLevelPuzzle target) const;

    /// Webs whose object is still shown; the broom is put away at 0.
    [[nodiscard]] int CountSpiderTrapActive() const;
    /// Enemies of any kind still alive.
    [[nodiscard]] int CountThiefActive() const;

    /// Counters for the tasks, over everything under the level, inactive parts included.
    [[nodiscard]] bool IsTargetFoodLevel() const;
    [[nodiscard]] bool IsTargetDrinkLevel() const;
    /// No bombs are laid in the houses, so none has exploded.
    [[nodiscard]] int BombExplosionCounter() const { return 0; }
    [[nodiscard]] int PinDraggedCounter() const;
    /// Dead thieves, thin or fat; spiders and the rival do not count.
    [[nodiscard]] int ThiefDefeatedCounter() const;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GetInfor();
    void OnWin(LevelPuzzle& level);
    void OnLose(LevelPuzzle& level);
    void OnClaimTaskInGamePlay();
    void RemoveListener();
};

} // namespace game
