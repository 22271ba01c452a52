/*
 * Plays levels and raises ad signals, then compares the progress of all loop tasks at once.
 * Opening sets the unlock level, offers each task and listens for completions; a test then starts
 * the level, pulls pins if it needs to, and wins. Comparing the whole map shows a task that moved
 * when it should not have, as well as one that failed to move.
 */
#include "engine/physics/collider2d.h"
#include "flow_fixture.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/levels/pin/level.h"
#include "game/state/task_config.h"

#include <map>

namespace game {
namespace {

/// The fixture's loop tasks, all offered, with the progress of each after the play under test.
class TaskControllerTest : public test::FlowTest {
protected:
    void OpenWithTasks(int level) {
        Open(level);
        // Puts the unlock between the levels used here: at 18 nothing counts, while at 22 and 23
        // tasks do.
        Tuning().levelUnlockTask = 19;
        for (LoopTaskData& task : ConfigController::TaskConfig()->loopTaskData)
            task.isSelected = true;
        Observer::TaskCompleted.Subscribe(*log, [this] { ++completed; });
    }
    // Keyed by task id, so the order of the tasks in the config does not matter to the comparison.
    static std::map<std::string, int> Progress() {
        std::map<std::string, int> out;
        for (const LoopTaskData& task : ConfigController::TaskConfig()->loopTaskData)
            out[task.idTask] = task.CurrentTaskNumber();
        return out;
    }
    // Pulls the first pins found under the level, up to the count, then waits for them to finish
    // moving so that they are counted at the win.
    static void PullPins(int count) {
        int pulled = 0;
        for (PullPin2D* pin : Levels().currentLevel->object().GetComponentsInChildren<PullPin2D>())
            if (pulled++ < count) pin->MovePin();
        Seconds(1.2f);
    }
    int completed = 0;
};

using Counts = std::map<std::string, int>;

TEST_F(TaskControllerTest, NothingCountsBeforeTheTasksUnlock) {
    OpenWithTasks(18);
    Data::SetCurrentLevel(18);
    Flow().StartGame();
    Flow().OnWinGame("Story");
    EXPECT_EQ(Progress(), (Counts{{"Ads", 0}, {"Candy", 0}, {"Dogs", 0}, {"Lava", 0}, {"Levels", 0}, {"Pins", 0}}));
}

TEST_F(TaskControllerTest, AWonPinLevelCountsTheLevelItsPulledPinsAndItsSubstance) {
    OpenWithTasks(22); // a looped copy of the first template: a lava level of three pins
    Flow().StartGame();
    PullPins(2);
    Flow().OnWinGame("Story");
    EXPECT_EQ(Progress(), (Counts{{"Ads", 0}, {"Candy", 0}, {"Dogs", 0}, {"Lava", 1}, {"Levels", 1}, {"Pins", 2}}));
    EXPECT_EQ(completed, 0);
}

TEST_F(TaskControllerTest, ATaskThatReachesItsTargetIsAnnouncedOnceAndThenLeftAlone) {
    OpenWithTasks(22);
    Data::IdTask = "Pins";
    // Writes to the task selected by IdTask on the line above. Starting from 2, three pulled pins
    // would make 5, but the task stops at its target of 4.
    Data::SetCurrentTaskNumber(2);
    Flow().StartGame();
    PullPins(3);
    Flow().OnWinGame("Story");
    EXPECT_EQ(Progress()["Pins"], 4);
    EXPECT_EQ(completed, 1);

    // Winning moves the saved level on, so it is set back to play the same three pins again. The
    // finished task must then neither grow nor be announced a second time.
    Data::SetCurrentLevel(22);
    Flow().PrepareLevel();
    Flow().StartGame();
    PullPins(3);
    Flow().OnWinGame("Story");
    EXPECT_EQ(Progress()["Pins"], 4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TaskControllerTest, AWonPuzzleLevelCountsItsGoal) {
    OpenWithTasks(23); // the puzzle template, whose goal is saving the dog
    Flow().StartGame();
    Flow().OnWinGame("LevelPuzzle");
    EXPECT_EQ(Progress(), (Counts{{"Ads", 0}, {"Candy", 0}, {"Dogs", 1}, {"Lava", 0}, {"Levels", 1}, {"Pins", 0}}));
}

// The first ad already completes the task, so the second leaves both the progress and the number
// of announcements at 1.
TEST_F(TaskControllerTest, ARewardedAdCountsOnlyTheAdTasks) {
    OpenWithTasks(22);
    Observer::ShowReward.Raise();
    Observer::ShowReward.Raise();
    EXPECT_EQ(Progress(), (Counts{{"Ads", 1}, {"Candy", 0}, {"Dogs", 0}, {"Lava", 0}, {"Levels", 0}, {"Pins", 0}}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TaskControllerTest, TasksNotOfferedStayWhereTheyAre) {
    OpenWithTasks(22);
    // Leaves Lava as the one task on offer; the win would otherwise count for Levels as well.
    for (LoopTaskData& task : ConfigController::TaskConfig()->loopTaskData)
        task.isSelected = task.idTask == "Lava";
    Flow().StartGame();
    Flow().OnWinGame("Story");
    EXPECT_EQ(Progress(), (Counts{{"Ads", 0}, {"Candy", 0}, {"Dogs", 0}, {"Lava", 1}, {"Levels", 0}, {"Pins", 0}}));
}

} // namespace
} // namespace game
