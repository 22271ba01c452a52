#pragma once
/// A pin level: the component on the root of a pin level's template. The level flow builds it inactive and
/// switches it on when play starts. It rebuilds its stored layout, finds its holder, gifts and delivery zones,
/// and then judges: elements and characters ask it to check, and it reports a win or a loss to the GameManager
/// when the goal is met or can no longer be.
#include "engine/core/handle.h"
#include "game/levels/pin/change_outfit_in_level.h"
#include "game/levels/pin/level_get_set.h"
#include "game/state/types.h"

#include <vector>

namespace engine {
class Camera;
template <class T> class Type;
} // namespace engine

namespace game {

class ElementGift;
class EnemyLevelPullPin;
class Holder;
class ProcessOutPut;

class Level : public LevelGetSet {
public:
    /// The camera the level is seen and touched through, and the one that films the character; the level's
    /// environment hands both over on its first frame.
    engine::Handle<engine::Camera> camDefault;
    engine::Handle<engine::Camera> camPlayer;
    bool isSnowFall = true;
    TypeLevel typeLevel = TypeLevel::Korvanel;
    TargetLevel targetLevel = TargetLevel::Multi;
    TypePlayer typePlayer = TypePlayer::Character;
    MultiTargetName multiTargetName = MultiTargetName::Lava;
    /// How many units of the substance the goal holder must count.
    int targetMultiNumber = 0;
    /// Idle seconds after which a Multi level is judged by itself.
    float timeLoseMultiTarget = 6;
    /// Coins added to the win reward.
    int bonusMoney = 0;
    /// The level dresses her in its own outfit and changes it when won.
    bool isForceChangeOutFit = false;
    ChangeOutfitInLevel changeOutfitInLevel;
    /// The dog of the level starts dirty, for its washing goal.
    bool isStartDirty = false;
    /// The gift handed to the woman when the level is skipped.
    engine::Handle<ElementGift> goodElement;

    static void Describe(engine::Type<Level>& type);

    [[nodiscard]] StateLevel State() const { return state; }
    [[nodiscard]] int BonusMoney() const { return bonusMoney; }
    [[nodiscard]] int NumberPullPin() const { return numberPullPin; }
    /// A pull pin counts itself in when it starts.
    void AddPullPin() { ++numberPullPin; }
    [[nodiscard]] Holder* GetHolder() const { return holder.Get(); }
    [[nodiscard]] const std::vector<engine::Handle<ElementGift>>& ListElementGift() const { return listElementGift; }
    [[nodiscard]] const std::vector<engine::Handle<ProcessOutPut>>& ListProcessOutPut() const {
        return listProcessOutPut;
    }
    /// 1 when the gift the woman took in a dating level was the good choice, else 0.
    [[nodiscard]] int ValueWhenWinDating() const { return valueWhenWinDating_; }
    void SetValueWhenWinDating(int value) { valueWhenWinDating_ = value; }

    /// What the gifts of the level are.
    [[nodiscard]] bool IsFoodLevel() const;
    [[nodiscard]] bool IsFreeItemLevel() const;
    [[nodiscard]] bool IsFreeHairLevel() const;
    [[nodiscard]] bool IsKeyLevel() const;
    [[nodiscard]] bool IsHammer() const;
    [[nodiscard]] bool IsNoelGift() const;
    [[nodiscard]] bool IsShapeLevel() const;
    [[nodiscard]] bool IsSingleMudLevel() const;
    /// The first piece of clothing under the level is mud to wash off.
    [[nodiscard]] bool IsTargetSoapLevel() const;
    /// The first free item under the level is something she throws.
    [[nodiscard]] bool IsWeaponLevel() const;
    [[nodiscard]] bool IsTargetDrinkLevel() const;
    [[nodiscard]] bool IsTargetFoodLevel() const;
    [[nodiscard]] bool ConditionShowMultiTarget() const {
        return typeLevel == TypeLevel::Korvanel && targetLevel == TargetLevel::Multi;
    }

    /// Counters for the tasks, over everything under the level, inactive parts included.
    [[nodiscard]] int PinDraggedCounter() const;
    [[nodiscard]] int BombExplosionCounter() const;
    /// Thieves of the level that are dead.
    [[nodiscard]] int ThiefDefeatedCounter() const;
    /// The active enemies under the level, as found now.
    [[nodiscard]] std::vector<EnemyLevelPullPin*> enemies() const;

    /// Live units of the goal substance that no holder has counted yet.
    [[nodiscard]] int GetCurrentElementMulti() const;
    void CheckWin(bool isForceWin);
    void CheckLose(bool isForceLose);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GetInfor();
    [[nodiscard]] bool IsWinLevel();
    [[nodiscard]] bool IsWinTypeMulti();
    [[nodiscard]] bool isLoseLevel() const;
    [[nodiscard]] bool IsLoseTypeMulti() const;
    [[nodiscard]] bool IsLoseTypeSingle() const;
    [[nodiscard]] bool IsLoseTypeDatingGroup() const;
    [[nodiscard]] bool IsWinTypeKillEnemy() const;
    [[nodiscard]] bool IsLoseKillEnemy() const;
    void OnWin(Level& level);
    void OnLose(Level& level);
    void MovePullPin();
    void OnClaimTaskInGamePlay();
    void RemoveListener();

    StateLevel state = StateLevel::Playing;
    int numberPullPin = 0;
    engine::Handle<Holder> holder;
    std::vector<engine::Handle<ElementGift>> listElementGift;
    std::vector<engine::Handle<ProcessOutPut>> listProcessOutPut;
    std::vector<engine::Handle<EnemyLevelPullPin>> enemiesLevelPullPin;
    bool _isCheckTime = false;
    float _timeLose = 0;
    int valueWhenWinDating_ = 0;
};

} // namespace game
