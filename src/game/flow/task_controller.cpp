/*
 * Turns three announcements (a pin level won, a puzzle level won, a reward shown) into progress on
 * the looping tasks. Start ties each one to its handler. A handler only maps a task's type to a
 * step and passes that mapping to Advance, which does the rest: the unlock check, the walk over
 * the tasks, the write and the announcement. The handlers keep no state, so all progress lives in
 * the task data.
 */
#include "game/flow/task_controller.h"

#include "engine/content/type.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"

namespace game {

ENGINE_TYPE(TaskController)

void TaskController::Start() {
    Observer::WinLevel.Subscribe(this, &TaskController::DoLevelTask);
    Observer::WinLevelPuzzle.Subscribe(this, &TaskController::DoLevelPuzzleTask);
    Observer::ShowReward.Subscribe(this, &TaskController::DoWatchAdsTask);
}

// A step of 0 leaves the stored number unwritten. A task at 3 that gets a step of 2 is set to 5.
template <class F> void TaskController::Advance(F&& progress) {
    // Wins are announced before the level number advances, so this is the level just won.
    if (Data::CurrentLevel() < LevelController::Game().levelUnlockTask) return;
    TaskConfig* tasks = ConfigController::TaskConfig();
    if (!tasks) return;
    for (LoopTaskData& task : tasks->loopTaskData) {
        // Finished tasks are passed over before `progress` is asked, so a later win does not
        // announce them again.
        if (!task.isSelected || task.IsCompleted()) continue;
        if (const int step = progress(task); step != 0) task.SetCurrentTaskNumber(task.CurrentTaskNumber() + step);
        if (task.IsCompleted()) Observer::TaskCompleted.Raise();
    }
}

// The lambda's return type is deduced, so each branch has to be an int; that is why the yes-or-no
// goals are written as ? 1 : 0.
void TaskController::DoLevelTask(Level& level) {
    Advance([&level](const LoopTaskData& task) {
        switch (task.loopTaskType) {
        case LoopTaskType::CompleteLevel:
            return 1;
        case LoopTaskType::DragPin:
            return level.PinDraggedCounter();
        case LoopTaskType::CollectLava:
            return level.multiTargetName == MultiTargetName::Lava ? 1 : 0;
        case LoopTaskType::CollectFood:
            return level.IsTargetFoodLevel() ? 1 : 0;
        case LoopTaskType::DefuseBomb:
            return level.BombExplosionCounter();
        case LoopTaskType::CollectCoin:
            return level.multiTargetName == MultiTargetName::Gold ? 1 : 0;
        case LoopTaskType::CollectWater:
            return level.multiTargetName == MultiTargetName::Water ? 1 : 0;
        case LoopTaskType::CollectDrink:
            return level.IsTargetDrinkLevel() ? 1 : 0;
        case LoopTaskType::KillThief:
            return level.ThiefDefeatedCounter();
        default:
            return 0;
        }
    });
}

// Puzzle goals are read from targetLevelPuzzle. Lava and water tasks have no case here, so a
// puzzle win gives them 0.
void TaskController::DoLevelPuzzleTask(LevelPuzzle& levelPuzzle) {
    Advance([&levelPuzzle](const LoopTaskData& task) {
        switch (task.loopTaskType) {
        case LoopTaskType::CompleteLevel:
            return 1;
        case LoopTaskType::DragPin:
            return levelPuzzle.PinDraggedCounter();
        case LoopTaskType::CollectFood:
            return levelPuzzle.IsTargetFoodLevel() ? 1 : 0;
        case LoopTaskType::DefuseBomb:
            return levelPuzzle.BombExplosionCounter();
        case LoopTaskType::CollectCoin:
            return levelPuzzle.targetLevelPuzzle == TargetLevelPuzzle::CollectCoin ? 1 : 0;
        case LoopTaskType::CollectDrink:
            return levelPuzzle.IsTargetDrinkLevel() ? 1 : 0;
        case LoopTaskType::SaveTheDog:
            return levelPuzzle.targetLevelPuzzle == TargetLevelPuzzle::SaveTheDog ? 1 : 0;
        case LoopTaskType::KillThief:
            return levelPuzzle.ThiefDefeatedCounter();
        default:
            return 0;
        }
    });
}

// Goes through the same level check, so a reward shown before the unlock level adds nothing.
void TaskController::DoWatchAdsTask() {
    Advance([](const LoopTaskData& task) { return task.loopTaskType == LoopTaskType::WatchAds ? 1 : 0; });
}

} // namespace game
