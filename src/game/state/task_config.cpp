/*
 * Tells which quest step and loop tasks are current, claimed or complete, by reading and writing
 * the save through Data. Data's per-task properties act on the id last put in its static fields,
 * so each accessor sets that id immediately before the call. The fields are shared by all tasks,
 * so even the const getters here change them. Loop tasks are offered by marking them selected, and
 * raising a claim count takes the mark away again.
 */
#include "game/state/task_config.h"

#include "game/state/catalog.h"
#include "game/state/data.h"

#include <algorithm>

namespace game {

std::string MainTaskData::Identification() const { return engine::EnumName(roomItemName); }
// The item name keeps equal step ids of different items apart: step "2" of LivingRoomSofa gives
// "LivingRoomSofa_2". Renaming the enum member would therefore lose track of stored claims.
std::string MainTaskData::ClaimId() const { return Identification() + "_" + idTask; }

bool MainTaskData::IsClaimed() const {
    Data::IdTask = ClaimId();
    return Data::IsTaskCompleted();
}

void MainTaskData::SetIsClaimed(bool value) const {
    Data::IdTask = ClaimId();
    Data::SetIsTaskCompleted(value);
}

bool MainTaskData::IsCompleted() const {
    Data::RoomItemId = Identification();
    // An item beyond the asked level still completes the step. Completion is worked out from the
    // decor, while the claim is a separate stored flag.
    return Data::RoomItemLevel() >= level;
}

void MainTaskData::DebugDoTask() const {
    Data::RoomItemId = Identification();
    Data::SetRoomItemLevel(level);
    SetIsClaimed(true);
    // Raised last, so listeners that read the save find both the level and the claim in place.
    Observer::DebugDoTask.Raise();
}

std::string MainTask::Identity() const { return engine::EnumName(roomQuest); }

bool MainTask::IsClaimReward() const {
    // The id is the room's name alone, so two quests for one room would share this flag.
    Data::MainTaskId = Identity();
    return Data::IsClaimTaskReward();
}

void MainTask::SetIsClaimReward(bool value) const {
    Data::MainTaskId = Identity();
    Data::SetIsClaimTaskReward(value);
}

const MainTaskData* MainTask::GetMainTaskData(std::string_view idTask) const {
    return catalog::First(mainTaskData, [&](const MainTaskData& s) { return s.idTask == idTask; });
}

int MainTask::ClaimedTaskNumber() const {
    return catalog::Count(mainTaskData, [](const MainTaskData& s) { return s.IsClaimed(); });
}

bool MainTask::IsCompleted() const {
    return std::ranges::all_of(mainTaskData, [](const MainTaskData& s) { return s.IsCompleted(); });
}

int LoopTaskData::CurrentTaskNumber() const {
    Data::IdTask = idTask;
    return Data::CurrentTaskNumber();
}

void LoopTaskData::SetCurrentTaskNumber(int value) const {
    Data::IdTask = idTask;
    // std::clamp needs its low bound not above its high one, so a negative target is treated as 0.
    // With a target of 5, 7 is stored as 5 and -1 as 0.
    Data::SetCurrentTaskNumber(std::clamp(value, 0, std::max(targetNumber, 0)));
}

int LoopTaskData::ClaimedTimes() const {
    Data::IdTask = idTask;
    return Data::ClaimedTimes();
}

void LoopTaskData::SetClaimedTimes(int value) {
    // Compared before the write, while the old count is still stored. Going from 2 to 3 restarts
    // the task; storing 2 again, or 1, leaves its mark and progress alone.
    if (value > ClaimedTimes()) {
        isSelected = false;
        SetCurrentTaskNumber(0);
    }
    Data::IdTask = idTask;
    Data::SetClaimedTimes(value);
}

void TaskConfig::Initialize() {
    ResetSelectState();
    if (!IsUnlock()) return;
    // With fewer than three loop tasks the extra calls find nothing to mark and do no harm.
    for (int i = 0; i < kOfferedLoopTasks; ++i)
        GetNewLoopTaskData();
}

bool TaskConfig::IsUnlock() const { return Data::CurrentLevel() >= levelUnlockTask; }

void TaskConfig::ResetSelectState() {
    for (LoopTaskData& t : loopTaskData)
        t.isSelected = false;
}

LoopTaskData* TaskConfig::GetNewLoopTaskData() {
    LoopTaskData* best = nullptr;
    int bestClaims = 0;
    for (LoopTaskData& t : loopTaskData) {
        if (t.isSelected) continue;
        const int claims = t.ClaimedTimes();
        // The strict comparison keeps the earlier task on a tie: unoffered tasks with 2, 1 and 1
        // claims yield the second.
        if (!best || claims < bestClaims) {
            best = &t;
            bestClaims = claims;
        }
    }
    if (best) best->isSelected = true;
    return best;
}

const MainTask* TaskConfig::GetCurrentMainTask() const {
    // The reward flag decides, not the steps, so a finished quest stays current until its reward
    // is claimed.
    return catalog::First(mainTaskData, [](const MainTask& q) { return !q.IsClaimReward(); });
}

const MainTaskData* TaskConfig::GetCurrentMainTaskData() const {
    const MainTask* quest = GetCurrentMainTask();
    if (!quest) return nullptr;
    // Also null when each step is claimed but the quest's reward still waits, or when the quest
    // has no steps.
    return catalog::First(quest->mainTaskData, [](const MainTaskData& s) { return !s.IsClaimed(); });
}

const MainTask* TaskConfig::GetMainTask(std::string_view identity) const {
    return catalog::First(mainTaskData, [&](const MainTask& q) { return q.Identity() == identity; });
}

bool TaskConfig::IsShowNotify() const {
    if (!IsUnlock()) return false;
    // Only the first unclaimed step counts; a later step that is already complete gives no notice
    // until the ones before it are claimed.
    if (const MainTaskData* step = GetCurrentMainTaskData(); step && !step->IsClaimed() && step->IsCompleted())
        return true;
    // Progress is stored clamped to the target, so a met task sits exactly at it. Tasks outside
    // the offer are ignored.
    return std::ranges::any_of(
        loopTaskData, [](const LoopTaskData& t) { return t.isSelected && t.CurrentTaskNumber() >= t.targetNumber; });
}

// Claims the steps but not the quest's reward, so the quest can still be the current one
// afterwards.
void TaskConfig::CompleteAllTasks(RoomName room) const {
    const MainTask* quest = catalog::First(mainTaskData, [&](const MainTask& q) { return q.roomQuest == room; });
    if (!quest) return;
    for (const MainTaskData& s : quest->mainTaskData)
        s.DebugDoTask();
}

void TaskData::Describe(engine::Type<TaskData>& type) {
    type.Field("idTask", &TaskData::idTask)
        .Field("coinReward", &TaskData::coinReward)
        .Field("description", &TaskData::description)
        .Field("icon", &TaskData::icon);
}
// Lists only the fields added to TaskData; the shared ones are described there, and the
// registration below names it as the base.
void MainTaskData::Describe(engine::Type<MainTaskData>& type) {
    type.Field("roomItemName", &MainTaskData::roomItemName).Field("level", &MainTaskData::level);
}
void MainTaskGift::Describe(engine::Type<MainTaskGift>& type) {
    type.Field("comboGiftSprite", &MainTaskGift::comboGiftSprite)
        .Field("shoes", &MainTaskGift::shoes)
        .Field("bottom", &MainTaskGift::bottom)
        .Field("top", &MainTaskGift::top);
}
void MainTask::Describe(engine::Type<MainTask>& type) {
    type.Field("roomQuest", &MainTask::roomQuest)
        .Field("roomTextImage", &MainTask::roomTextImage)
        .Field("mainTaskGift", &MainTask::mainTaskGift)
        .Field("mainTaskData", &MainTask::mainTaskData);
}
void LoopTaskData::Describe(engine::Type<LoopTaskData>& type) {
    // isSelected is left out, so the offer does not come from content.
    type.Field("loopTaskType", &LoopTaskData::loopTaskType).Field("targetNumber", &LoopTaskData::targetNumber);
}
void TaskConfig::Describe(engine::Type<TaskConfig>& type) {
    type.Field("mainTaskData", &TaskConfig::mainTaskData)
        .Field("loopTaskData", &TaskConfig::loopTaskData)
        .Field("levelUnlockTask", &TaskConfig::levelUnlockTask);
}

ENGINE_TYPE(TaskData)
ENGINE_TYPE(MainTaskData, TaskData)
ENGINE_TYPE(MainTaskGift)
ENGINE_TYPE(MainTask)
ENGINE_TYPE(LoopTaskData, TaskData)
ENGINE_TYPE(TaskConfig)

} // namespace game
