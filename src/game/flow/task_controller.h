#pragma once
/// Advances the repeatable tasks from play: every won pin or puzzle level and every rewarded ad watched adds
/// to the offered tasks that count such things, and each task that reaches its target is announced with
/// Observer::TaskCompleted. Nothing counts before the tasks unlock.
#include "game/state/singleton.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class Level;
class LevelPuzzle;
struct LoopTaskData;

class TaskController final : public SingletonDontDestroy<TaskController> {
public:
    void DoLevelTask(Level& level);
    void DoLevelPuzzleTask(LevelPuzzle& levelPuzzle);
    void DoWatchAdsTask();

    void Start() override;

private:
    /// Adds what `progress` answers for each offered task not yet completed, in catalog order, and announces
    /// each one that this completes.
    template <class F> static void Advance(F&& progress);
};

} // namespace game
