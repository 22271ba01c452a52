#pragma once
/// Room quests (ordered steps, each asking a decor item to reach a level) and the repeatable loop tasks, three
/// of which are offered at a time. Claims and progress live in the save.
#include "engine/render/sprite.h"
#include "game/state/identity.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TaskData {
    std::string idTask;
    int coinReward = 0;
    std::string description;
    std::shared_ptr<engine::Sprite> icon;

    static void Describe(engine::Type<TaskData>& type);
};

/// One step of a room quest.
struct MainTaskData : TaskData {
    RoomItemName roomItemName = RoomItemName::LivingRoomWindow;
    int level = 0; // the decor level the step asks for

    [[nodiscard]] std::string Identification() const;
    /// The save key's id: the item's member name, an underscore and the step's id.
    [[nodiscard]] std::string ClaimId() const;
    [[nodiscard]] bool IsClaimed() const;
    void SetIsClaimed(bool value) const;
    /// The decor item has reached the level.
    [[nodiscard]] bool IsCompleted() const;
    /// Debug: raises the item to the level, claims the step and raises Observer::DebugDoTask.
    void DebugDoTask() const;

    static void Describe(engine::Type<MainTaskData>& type);
};

/// The outfit combo that finishing a quest gives.
struct MainTaskGift {
    std::shared_ptr<engine::Sprite> comboGiftSprite;
    ItemIdentity shoes;
    ItemIdentity bottom;
    ItemIdentity top;

    static void Describe(engine::Type<MainTaskGift>& type);
};

struct MainTask {
    RoomName roomQuest = RoomName::LivingRoom;
    std::shared_ptr<engine::Sprite> roomTextImage;
    MainTaskGift mainTaskGift;
    std::vector<MainTaskData> mainTaskData;

    [[nodiscard]] std::string Identity() const;
    [[nodiscard]] bool IsClaimReward() const;
    void SetIsClaimReward(bool value) const;
    [[nodiscard]] const MainTaskData* GetMainTaskData(std::string_view idTask) const;
    [[nodiscard]] int ClaimedTaskNumber() const;
    [[nodiscard]] int TotalTaskNumber() const { return static_cast<int>(mainTaskData.size()); }
    /// Every step is complete (so is a quest without steps).
    [[nodiscard]] bool IsCompleted() const;

    static void Describe(engine::Type<MainTask>& type);
};

struct LoopTaskData : TaskData {
    LoopTaskType loopTaskType = LoopTaskType::CompleteLevel;
    int targetNumber = 0;
    /// Offered now. Held in memory only: the offer is rebuilt at every start.
    bool isSelected = false;

    /// Progress, kept within 0 and the target.
    [[nodiscard]] int CurrentTaskNumber() const;
    void SetCurrentTaskNumber(int value) const;
    [[nodiscard]] int ClaimedTimes() const;
    /// A higher count withdraws the task from the offer and restarts its progress before it is stored.
    void SetClaimedTimes(int value);
    [[nodiscard]] bool IsCompleted() const { return CurrentTaskNumber() >= targetNumber; }

    static void Describe(engine::Type<LoopTaskData>& type);
};

class TaskConfig {
public:
    static constexpr int kOfferedLoopTasks = 3;

    std::vector<MainTask> mainTaskData;
    std::vector<LoopTaskData> loopTaskData;
    /// Player level from which loop tasks are offered and the task notice shows.
    int levelUnlockTask = 11;

    /// At every start: clears the offer and, once tasks are open, offers three loop tasks.
    void Initialize();
    [[nodiscard]] bool IsUnlock() const;
    void ResetSelectState();
    /// Offers one more loop task: the least claimed of those not offered, the earlier on a tie. nullptr
    /// when every task is already offered.
    LoopTaskData* GetNewLoopTaskData();
    /// The first quest whose reward is unclaimed; nullptr once all are.
    [[nodiscard]] const MainTask* GetCurrentMainTask() const;
    /// The current quest's first unclaimed step.
    [[nodiscard]] const MainTaskData* GetCurrentMainTaskData() const;
    [[nodiscard]] const MainTask* GetMainTask(std::string_view identity) const;
    /// The task notice of the home and in-level screens.
    [[nodiscard]] bool IsShowNotify() const;
    /// Debug: does every step of the room's first quest.
    void CompleteAllTasks(RoomName room) const;

    static void Describe(engine::Type<TaskConfig>& type);
};

} // namespace game
