/*
 * Carries one puzzle level from its start to a single result. Start gathers the cast, subscribes
 * to the level's events and sets the state to Playing; from then on CheckWin and CheckLose answer
 * requests raised elsewhere, report to GameManager and move the state on. Since both act only
 * while the state is Playing, the first result shuts out the second. The win and lose events then
 * drop the subscriptions, and OnDestroy does so for a level that never got that far. The counters
 * read the same enemy and web lists, or search the level's children.
 */
#include "game/levels/puzzle/level_puzzle.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/cast/puzzle/dog_level_puzzle.h"
#include "game/cast/puzzle/enemy_puzzle.h"
#include "game/cast/puzzle/women_level_puzzle.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/elements/puzzle/puzzle_props.h"
#include "game/elements/puzzle/traps.h"
#include "game/feedback/haptics/vibration_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kPlayMode = "LevelPuzzle";

// The search includes inactive objects, so food switched off during play still counts and the
// answer does not change as it disappears.
bool HasFood(const engine::Object& root, TypeElementFoodPuzzle kind) {
    const std::vector<ElementFoodPuzzle*> food = root.GetComponentsInChildren<ElementFoodPuzzle>(true);
    return std::any_of(food.begin(), food.end(),
                       [kind](const ElementFoodPuzzle* f) { return f->typeFoodElement == kind; });
}
} // namespace

void InitObjectInLevelPuzzle::Describe(engine::Type<InitObjectInLevelPuzzle>& type) {
    type.Field("womenLevelPuzzle", &InitObjectInLevelPuzzle::womenLevelPuzzle)
        .Field("dogLevelPuzzle", &InitObjectInLevelPuzzle::dogLevelPuzzle);
}
ENGINE_TYPE(InitObjectInLevelPuzzle)

void LevelPuzzle::Describe(engine::Type<LevelPuzzle>& type) {
    type.Field("bonusMoney", &LevelPuzzle::bonusMoney)
        .Field("InitObjectInLevelPuzzle", &LevelPuzzle::InitObjectInLevelPuzzle)
        .Field("targetLevelPuzzle", &LevelPuzzle::targetLevelPuzzle)
        .Field("camDefault", &LevelPuzzle::camDefault)
        .Field("camPlayer", &LevelPuzzle::camPlayer)
        .Field("backgroundName", &LevelPuzzle::backgroundName)
        .Field("themeLvVk1", &LevelPuzzle::themeLvVk1)
        .Field("listSpiderTraps", &LevelPuzzle::listSpiderTraps)
        .Field("listEnemyPuzzle", &LevelPuzzle::listEnemyPuzzle)
        .Field("isSnowFall", &LevelPuzzle::isSnowFall)
        .Field("isGetSetLevel", &LevelPuzzle::isGetSetLevel);
}
ENGINE_TYPE(LevelPuzzle)

void LevelPuzzle::Start() {
    // Runs before CheckWin is subscribed: a KillAllEnemies check against a list not yet filled
    // would pass, as all_of is true for an empty range.
    if (isGetSetLevel) GetInfor();
    Observer::WinLevelPuzzle.Subscribe(this, &LevelPuzzle::OnWin);
    Observer::LoseLevelPuzzle.Subscribe(this, &LevelPuzzle::OnLose);
    Observer::CheckWinPuzzle.Subscribe(this, &LevelPuzzle::CheckWin);
    Observer::CheckLosePuzzle.Subscribe(this, &LevelPuzzle::CheckLose);
    Observer::ClaimTaskInGamePlay.Subscribe(this, &LevelPuzzle::OnClaimTaskInGamePlay);
    state = StateLevel::Playing;
}

void LevelPuzzle::GetInfor() {
    // Emptied first, so that entries stored in the template are replaced and no web is counted
    // twice; the enemy list below is treated the same way.
    listSpiderTraps.clear();
    for (SpiderTrap* web : object().GetComponentsInChildren<SpiderTrap>())
        listSpiderTraps.emplace_back(web);
    listEnemyPuzzle.clear();
    for (EnemyPuzzle* enemy : object().GetComponentsInChildren<EnemyPuzzle>())
        listEnemyPuzzle.emplace_back(enemy);
    InitObjectInLevelPuzzle.womenLevelPuzzle = object().GetComponentInChildren<WomenLevelPuzzle>();
    InitObjectInLevelPuzzle.dogLevelPuzzle = object().GetComponentInChildren<DogLevelPuzzle>();
}

void LevelPuzzle::OnDisable() { Observer::ClearSoundLoopLevelVk.Raise(); }

// The subscriptions hold this object, so they must not outlive it when the level is torn down
// without a result.
void LevelPuzzle::OnDestroy() { RemoveListener(); }

// Mirrors the subscriptions in Start; an event added there needs its line here too.
void LevelPuzzle::RemoveListener() {
    Observer::WinLevelPuzzle.Unsubscribe(this, &LevelPuzzle::OnWin);
    Observer::LoseLevelPuzzle.Unsubscribe(this, &LevelPuzzle::OnLose);
    Observer::CheckWinPuzzle.Unsubscribe(this, &LevelPuzzle::CheckWin);
    Observer::CheckLosePuzzle.Unsubscribe(this, &LevelPuzzle::CheckLose);
    Observer::ClaimTaskInGamePlay.Unsubscribe(this, &LevelPuzzle::OnClaimTaskInGamePlay);
}

void LevelPuzzle::OnWin(LevelPuzzle& /*level*/) {
    if (VibrationController* haptics = VibrationController::Instance()) haptics->HapticMedium();
    // Takes this handler off WinLevelPuzzle from inside the handler itself, and the check events
    // with it, so later requests no longer reach this level.
    RemoveListener();
}

void LevelPuzzle::OnLose(LevelPuzzle& /*level*/) {
    if (VibrationController* haptics = VibrationController::Instance()) haptics->HapticMedium();
    RemoveListener();
}

void LevelPuzzle::OnClaimTaskInGamePlay() { object().SetActive(false); }

void LevelPuzzle::CheckWin(TargetLevelPuzzle targetCheckCurrentCall, bool isForceWin) {
    // A forced win skips isWinLevel altogether, so neither the level's goal nor the woman's death
    // is looked at. Only the Playing state can still refuse it.
    if (state != StateLevel::Playing || !(isForceWin || isWinLevel(targetCheckCurrentCall))) return;
    if (GameManager* gm = GameManager::Instance()) gm->OnWinGame(kPlayMode);
    // Set after OnWinGame returns, so code running inside that call still sees Playing. It is set
    // even when there is no GameManager.
    state = StateLevel::Win;
}

// The flag is ignored: forced or not, a request made while playing loses the level.
void LevelPuzzle::CheckLose(bool /*isForceLose*/) {
    if (state != StateLevel::Playing) return;
    if (GameManager* gm = GameManager::Instance()) gm->OnLoseGame(kPlayMode);
    state = StateLevel::Lose;
}

bool LevelPuzzle::isWinLevel(TargetLevelPuzzle target) const {
    // Tested first, so a dead woman fails every goal. A level with no woman set passes this test.
    if (const WomenLevelPuzzle* woman = InitObjectInLevelPuzzle.womenLevelPuzzle.Get(); woman && woman->isDead)
        return false;
    if (target != targetLevelPuzzle) return false;
    // This goal is checked against the enemies themselves, because the request may come when just
    // one has fallen. Of three enemies, one still on keeps the level going.
    if (target == TargetLevelPuzzle::KillAllEnemies)
        return std::all_of(listEnemyPuzzle.begin(), listEnemyPuzzle.end(), [](const engine::Handle<EnemyPuzzle>& e) {
            const EnemyPuzzle* enemy = e.Get();
            // An enemy whose handle is empty counts as beaten, otherwise a removed one would block
            // the win for good.
            return !enemy || !enemy->IsOn();
        });
    // For the other goals the request is the proof: the caller asks once its goal has been met.
    return true;
}

int LevelPuzzle::CountSpiderTrapActive() const {
    return static_cast<int>(std::count_if(listSpiderTraps.begin(), listSpiderTraps.end(), [](const auto& web) {
        const SpiderTrap* w = web.Get();
        return w && w->object().ActiveSelf();
    }));
}

// Goes by isDie, while isWinLevel goes by IsOn(), so the two need not change at the same moment.
int LevelPuzzle::CountThiefActive() const {
    return static_cast<int>(std::count_if(listEnemyPuzzle.begin(), listEnemyPuzzle.end(), [](const auto& e) {
        const EnemyPuzzle* enemy = e.Get();
        return enemy && !enemy->isDie;
    }));
}

bool LevelPuzzle::IsTargetFoodLevel() const { return HasFood(object(), TypeElementFoodPuzzle::Food); }

bool LevelPuzzle::IsTargetDrinkLevel() const { return HasFood(object(), TypeElementFoodPuzzle::Drink); }

int LevelPuzzle::PinDraggedCounter() const { return PullPin2D::CountDragged(object()); }

// A dead thief counts only while its handle still resolves. With a dead thin thief, a living fat
// one and a dead enemy of another kind, the result is 1.
int LevelPuzzle::ThiefDefeatedCounter() const {
    return static_cast<int>(std::count_if(listEnemyPuzzle.begin(), listEnemyPuzzle.end(), [](const auto& e) {
        const EnemyPuzzle* enemy = e.Get();
        return enemy && enemy->isDie &&
               (enemy->enemyType == EnemyType::ThinThief || enemy->enemyType == EnemyType::FatThief);
    }));
}

} // namespace game
