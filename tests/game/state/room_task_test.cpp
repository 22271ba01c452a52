/*
 * Checks room decoration, room unlocking and the two kinds of task on small tables built by hand
 * with Decor, Room, Loop and Step. The builders fill in prices, targets and levels, while progress
 * such as item levels and claim counts is saved in the profile under names or ids. The player's
 * level is set before Initialize or the notice is asked for, since it decides whether tasks are
 * open.
 */
#include "game/state/data.h"
#include "game/state/room_config.h"
#include "game/state/state_fixture.h"
#include "game/state/task_config.h"

namespace game {
namespace {

class RoomTaskTest : public test::StateTest {};

// Numbers the upgrade steps from 1 in price order: {100, 200, 300} gives step 1 for 100 up to step
// 3 for 300.
RoomItemData Decor(RoomItemName name, std::vector<int> prices) {
    RoomItemData item;
    item.name = name;
    for (std::size_t i = 0; i < prices.size(); ++i)
        item.upgradeData.push_back({static_cast<int>(i) + 1, prices[i]});
    return item;
}

RoomData Room(RoomName name, std::vector<RoomItemData> items) {
    RoomData room;
    room.name = name;
    room.elementsRoom = std::move(items);
    return room;
}

LoopTaskData Loop(const char* id, int target = 5) {
    LoopTaskData t;
    t.idTask = id;
    t.targetNumber = target;
    return t;
}

MainTaskData Step(const char* id, RoomItemName item, int level) {
    MainTaskData s;
    s.idTask = id;
    s.roomItemName = item;
    s.level = level;
    return s;
}

// Ids come out in table order, not in the order the tasks were picked.
std::vector<std::string> Offered(const TaskConfig& tasks) {
    std::vector<std::string> ids;
    for (const LoopTaskData& t : tasks.loopTaskData)
        if (t.isSelected) ids.push_back(t.idTask);
    return ids;
}

TEST_F(RoomTaskTest, ADecorLevelIsCappedAtItsStepsAndPricesTheNextStep) {
    // The item can be const because its level is saved in the profile under the item's name. The
    // price is that of the step after the current level: 100 at level 0, 300 at level 2, and 0
    // once level 3 of 3 is reached.
    const RoomItemData sofa = Decor(RoomItemName::LivingRoomSofa, {100, 200, 300});
    EXPECT_EQ(sofa.CurrentLevel(), 0);
    EXPECT_EQ(sofa.GetCoinUpgrade(), 100);
    sofa.SetCurrentLevel(2);
    EXPECT_EQ(engine::Preferences::GetInt("LivingRoomSofa"), 2);
    EXPECT_EQ(sofa.GetCoinUpgrade(), 300);
    sofa.SetCurrentLevel(9);
    EXPECT_EQ(sofa.CurrentLevel(), 3);
    EXPECT_TRUE(sofa.IsMaxLevel());
    EXPECT_EQ(sofa.GetCoinUpgrade(), 0);
}

TEST_F(RoomTaskTest, TheDecorNoticeLooksOnlyAtOpenRoomsAndItemsBelowTheirTop) {
    RoomConfig rooms;
    rooms.rooms = {Room(RoomName::LivingRoom,
                        {Decor(RoomItemName::LivingRoomWindow, {50}), Decor(RoomItemName::LivingRoomSofa, {400})}),
                   Room(RoomName::BedRoom, {Decor(RoomItemName::BedRoomBed, {10})})};
    // With 100 coins the window at 50 is affordable and the sofa at 400 is not. The bed at 10 is
    // affordable too, but its room stays locked, so it must not raise the notice.
    Data::SetCurrencyTotal(100);
    EXPECT_FALSE(rooms.IsEnableToBuyRoomItem()); // nothing is open yet
    rooms.Initialize();
    EXPECT_TRUE(rooms.rooms[0].IsUnlocked());
    EXPECT_TRUE(rooms.IsEnableToBuyRoomItem());
    rooms.rooms[0].elementsRoom[0].SetCurrentLevel(1);
    EXPECT_FALSE(rooms.IsEnableToBuyRoomItem()); // the window is done and the sofa costs too much
    EXPECT_EQ(rooms.GetNextRoomUnlock(), &rooms.rooms[1]);
    EXPECT_EQ(rooms.GetRoomItemData(RoomItemName::BedRoomBed), &rooms.rooms[1].elementsRoom[0]);
    EXPECT_EQ(rooms.GetRoomItemData(RoomItemName::GymMat), nullptr);
    rooms.UnlockAllRooms();
    EXPECT_EQ(rooms.GetNextRoomUnlock(), nullptr);
}

TEST_F(RoomTaskTest, TheOfferTakesTheLeastClaimedTasksAndAClaimPutsATaskBackInTheDraw) {
    TaskConfig tasks;
    tasks.loopTaskData = {Loop("A"), Loop("B"), Loop("C"), Loop("D")};
    const int claims[] = {2, 0, 0, 1};
    // Changing a claim count also takes a task off offer, so the counts are set before Initialize
    // makes its picks.
    for (std::size_t i = 0; i < 4; ++i)
        tasks.loopTaskData[i].SetClaimedTimes(claims[i]);
    Data::SetCurrentLevel(tasks.levelUnlockTask);
    tasks.Initialize();
    EXPECT_EQ(Offered(tasks), (std::vector<std::string>{"B", "C", "D"}));

    LoopTaskData& b = tasks.loopTaskData[1];
    b.SetCurrentTaskNumber(5);
    // Going from 0 claims to 1 ends the round: the task leaves the offer and its progress returns
    // to 0. A, with 2 claims, and B, with 1, are then the tasks not on offer, and the next pick is
    // B as the less claimed.
    b.SetClaimedTimes(1);
    EXPECT_FALSE(b.isSelected);
    EXPECT_EQ(b.CurrentTaskNumber(), 0);
    EXPECT_EQ(tasks.GetNewLoopTaskData(), &b);
}

TEST_F(RoomTaskTest, AClaimCountWrittenUnchangedKeepsTheTaskOnOffer) {
    TaskConfig tasks;
    tasks.loopTaskData = {Loop("A")};
    LoopTaskData& a = *tasks.GetNewLoopTaskData();
    a.SetCurrentTaskNumber(3);
    // The count is 0 already, so nothing is reset; it takes a changed count to end a round.
    a.SetClaimedTimes(0);
    EXPECT_TRUE(a.isSelected);
    EXPECT_EQ(a.CurrentTaskNumber(), 3);
}

TEST_F(RoomTaskTest, WithEveryTaskOfferedAnotherPickAnswersNone) {
    TaskConfig tasks;
    EXPECT_EQ(tasks.GetNewLoopTaskData(), nullptr);
    tasks.loopTaskData = {Loop("A"), Loop("B")};
    Data::SetCurrentLevel(tasks.levelUnlockTask);
    tasks.Initialize(); // asks for three of two
    EXPECT_EQ(Offered(tasks), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(tasks.GetNewLoopTaskData(), nullptr);
}

TEST_F(RoomTaskTest, NoTaskIsOfferedBeforeTasksOpen) {
    TaskConfig tasks;
    tasks.loopTaskData = {Loop("A"), Loop("B"), Loop("C")};
    Data::SetCurrentLevel(tasks.levelUnlockTask - 1);
    tasks.Initialize();
    EXPECT_TRUE(Offered(tasks).empty());
}

TEST_F(RoomTaskTest, ProgressStaysBetweenZeroAndTheTarget) {
    const LoopTaskData t = Loop("pins", 8);
    t.SetCurrentTaskNumber(-3);
    EXPECT_EQ(t.CurrentTaskNumber(), 0);
    t.SetCurrentTaskNumber(13);
    EXPECT_EQ(t.CurrentTaskNumber(), 8);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(RoomTaskTest, QuestsMoveOnAsTheirRewardsAreClaimed) {
    TaskConfig tasks;
    MainTask living;
    living.roomQuest = RoomName::LivingRoom;
    living.mainTaskData = {Step("1", RoomItemName::LivingRoomWindow, 1), Step("2", RoomItemName::LivingRoomSofa, 2)};
    MainTask bed;
    bed.roomQuest = RoomName::BedRoom;
    tasks.mainTaskData = {living, bed};

    EXPECT_EQ(tasks.GetCurrentMainTask(), &tasks.mainTaskData[0]);
    EXPECT_EQ(tasks.GetCurrentMainTaskData()->idTask, "1");
    tasks.mainTaskData[0].mainTaskData[0].SetIsClaimed(true);
    // A step's claim is keyed by its item and level, not by its idTask, so changing either in the
    // table would lose saved claims.
    EXPECT_TRUE(engine::Preferences::HasKey("TASK_CLAIMED_LivingRoomWindow_1"));
    EXPECT_EQ(tasks.GetCurrentMainTaskData()->idTask, "2");
    EXPECT_EQ(tasks.mainTaskData[0].ClaimedTaskNumber(), 1);
    EXPECT_EQ(tasks.GetMainTask("BedRoom"), &tasks.mainTaskData[1]);
    EXPECT_TRUE(tasks.mainTaskData[1].IsCompleted()); // a quest without steps

    // The quest advances on its own reward, even though step 2 is still unclaimed. The bedroom
    // quest has no steps, so a current quest can exist without a current step, and callers must be
    // ready for that null.
    tasks.mainTaskData[0].SetIsClaimReward(true);
    EXPECT_EQ(tasks.GetCurrentMainTask(), &tasks.mainTaskData[1]);
    EXPECT_EQ(tasks.GetCurrentMainTaskData(), nullptr);
    tasks.mainTaskData[1].SetIsClaimReward(true);
    EXPECT_EQ(tasks.GetCurrentMainTask(), nullptr);
    EXPECT_EQ(tasks.GetCurrentMainTaskData(), nullptr);
}

TEST_F(RoomTaskTest, TheTaskNoticeShowsForADoneStepOrAFinishedOfferedTask) {
    TaskConfig tasks;
    MainTask living;
    living.mainTaskData = {Step("1", RoomItemName::LivingRoomWindow, 1)};
    tasks.mainTaskData = {living};
    tasks.loopTaskData = {Loop("A", 2)};
    // Level 1 of the window completes the step, whose unclaimed reward is what raises the notice.
    Data::RoomItemId = "LivingRoomWindow";
    Data::SetRoomItemLevel(1);
    EXPECT_FALSE(tasks.IsShowNotify()); // tasks are not open yet
    Data::SetCurrentLevel(tasks.levelUnlockTask);
    EXPECT_TRUE(tasks.IsShowNotify());
    tasks.mainTaskData[0].mainTaskData[0].SetIsClaimed(true);
    EXPECT_FALSE(tasks.IsShowNotify());
    tasks.loopTaskData[0].SetCurrentTaskNumber(2);
    EXPECT_FALSE(tasks.IsShowNotify()); // finished, but not on offer
    // Being picked keeps the progress of 2 out of 2, so the task is ready to claim at once.
    tasks.GetNewLoopTaskData();
    EXPECT_TRUE(tasks.IsShowNotify());
}

TEST_F(RoomTaskTest, TheDebugCompletionDoesEveryStepOfTheRoomsQuest) {
    TaskConfig tasks;
    MainTask pool;
    pool.roomQuest = RoomName::Pool;
    pool.mainTaskData = {Step("1", RoomItemName::PoolBar, 2), Step("2", RoomItemName::PoolLamp, 1)};
    tasks.mainTaskData = {pool};
    test::Recorder recorder;
    recorder.Listen(Observer::DebugDoTask, "DebugDoTask");
    // One event is raised for each of the two steps, the bar rises to the level its step asks for,
    // and both steps end up claimed.
    tasks.CompleteAllTasks(RoomName::Pool);
    EXPECT_EQ(recorder.heard.size(), 2u);
    EXPECT_TRUE(tasks.mainTaskData[0].IsCompleted());
    EXPECT_EQ(tasks.mainTaskData[0].ClaimedTaskNumber(), 2);
    EXPECT_EQ(engine::Preferences::GetInt("PoolBar"), 2);
}

} // namespace
} // namespace game
