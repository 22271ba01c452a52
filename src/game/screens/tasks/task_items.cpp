/*
 * Runs the rows and the chest of the tasks screen. TaskItem holds the look and the coin payment
 * that room quest steps and repeatable tasks share, and the two row types add their own data and
 * go buttons. A normal claim hides the buttons, records the claim in the task's data, lets
 * PopupTask replace the row, then pays and logs. The popup also refreshes the chest after a quest
 * step; once the chest's bar has run to full, the chest plays its opening and tells the popup that
 * the quest is complete.
 */
#include "game/screens/tasks/task_items.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/feedback/money_handler.h"
#include "game/flow/game_manager.h"
#include "game/rooms/room_controller.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rooms/popup_room.h"
#include "game/screens/screen_actions.h"
#include "game/screens/tasks/popup_task.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/state/task_config.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

constexpr float kRoomCameraSeconds = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kIdleBob = 0.06f;
constexpr float kIdleSeconds = 0.9f;
constexpr float kOpenSeconds = 0.6f;

// Without a GameManager the state counts as PrepareGame, which neither go button treats as a
// running level or a result.
GameState FlowState() {
    const GameManager* flow = GameManager::Instance();
    return flow ? flow->gameState : GameState::PrepareGame;
}

/// A result is being decided or shown: the go buttons leave the level as it is.
bool InResult(GameState state) {
    return state == GameState::WaitingResult || state == GameState::WinGame || state == GameState::LoseGame;
}

void HideTasks() {
    if (auto* popups = PopupController::Instance()) popups->Hide<PopupTask>();
}

// Call after PayCoins, because the balance is read here: with 200 coins and a reward of 50, the
// logged total is 250.
void LogTaskCoins(int coins, const char* sourceId) {
    FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", coins, Data::CurrencyTotal(), "task",
                                    "free");
    FirebaseController::OnEarnMoney2("task", sourceId, "coin", std::to_string(coins));
}

} // namespace

void TaskItem::Describe(engine::Type<TaskItem>& type) {
    type.Field("icon", &TaskItem::icon)
        .Field("content", &TaskItem::content)
        .Field("rewardText", &TaskItem::rewardText)
        .Field("btnGo", &TaskItem::btnGo)
        .Field("btnClaim", &TaskItem::btnClaim)
        .Method("OnClickGo", &TaskItem::OnClickGo)
        .Method("OnClickClaim", &TaskItem::OnClickClaim);
}
ENGINE_TYPE(TaskItem, engine::Component)

void TaskItem::OnClickClaim() {
    // Both buttons go at once, so a row that is still sliding out cannot be claimed and paid a
    // second time.
    SetActive(btnClaim, false);
    SetActive(btnGo, false);
    Observer::PurchaseSucceed.Raise();
}

void TaskItem::ShowTask(const std::shared_ptr<engine::Sprite>& picture, const std::string& term, int value, int coins,
                        bool completed) {
    if (engine::Image* image = icon.Get()) image->sprite = picture;
    if (engine::LocalizedText* text = content.Get()) {
        text->SetTerm(term);
        text->SetParameter("value", std::to_string(value));
    }
    if (engine::Text* text = rewardText.Get()) text->text = std::to_string(coins);
    // Go and claim exclude each other: a finished task can be claimed, an unfinished one leads to
    // where it is done.
    SetActive(btnGo, !completed);
    SetActive(btnClaim, completed);
}

void TaskItem::PayCoins(int coins) const {
    // The start point is set before the balance changes, so whatever reacts to the new balance
    // already finds it. The claim button is hidden by now but still has its position.
    if (auto* money = MoneyHandler::Instance())
        if (const engine::Object* claim = btnClaim.Get()) money->SetFrom(claim->transform().Position());
    Data::SetCurrencyTotal(Data::CurrencyTotal() + coins);
}

void MainTaskItem::Describe(engine::Type<MainTaskItem>& type) {
    type.Field("task", &MainTaskItem::task)
        .Field("done", &MainTaskItem::done)
        .Method("OnClickClaimDebug", &MainTaskItem::OnClickClaimDebug);
}
ENGINE_TYPE(MainTaskItem, TaskItem)

void MainTaskItem::Setup(PopupTask& popupTask, const MainTaskData* mainTaskData, RoomName roomName) {
    _popupTask = engine::Handle<PopupTask>(&popupTask);
    _mainTaskData = mainTaskData;
    _roomName = roomName;
    SetActive(task, false);
    SetActive(done, false);
    // Null means there is no step to show, so the row keeps just its done look.
    if (!mainTaskData) {
        SetActive(done, true);
        return;
    }
    SetActive(task, true);
    ShowTask(mainTaskData->icon, mainTaskData->description, mainTaskData->level, mainTaskData->coinReward,
             mainTaskData->IsCompleted());
}

void MainTaskItem::OnClickGo() {
    // In testing mode the go button claims the step outright, finished or not.
    if (Data::IsTesting()) {
        OnClickClaimDebug();
        return;
    }
    if (InResult(FlowState())) {
        HideTasks();
        return;
    }
    if (auto* flow = GameManager::Instance()) flow->ReturnHome();
    PopupController* popups = PopupController::Instance();
    if (popups) popups->HideAll();
    if (auto* rooms = RoomController::Instance()) rooms->SetupForRoom(kRoomCameraSeconds);
    // Copied so that the callback does not need this row to exist when it runs.
    const RoomName room = _roomName;
    if (popups) popups->Show<PopupRoom>([room] { Data::SetCurrentRoom(std::string(engine::EnumName(room))); });
}

void MainTaskItem::OnClickClaim() {
    if (!_mainTaskData) return;
    TaskItem::OnClickClaim();
    FirebaseController::ClaimTask("main_task", _mainTaskData->Identification());
    // Recorded before the popup is told, because the popup asks the config for the current step to
    // build the next row.
    _mainTaskData->SetIsClaimed(true);
    const int coins = _mainTaskData->coinReward;
    // The popup destroys this row only after its slide, so PayCoins can still use the claim
    // button.
    if (PopupTask* popup = _popupTask.Get()) popup->OnClaimMainTask(*this);
    PayCoins(coins);
    LogTaskCoins(coins, "earn_task_main_reward");
}

// Pays like a normal claim but goes through DebugDoTask, does not ask whether the step is
// finished, and logs nothing.
void MainTaskItem::OnClickClaimDebug() {
    if (!_mainTaskData) return;
    TaskItem::OnClickClaim();
    _mainTaskData->DebugDoTask();
    const int coins = _mainTaskData->coinReward;
    if (PopupTask* popup = _popupTask.Get()) popup->OnClaimMainTask(*this);
    PayCoins(coins);
}

void LoopTaskItem::Describe(engine::Type<LoopTaskItem>& type) {
    type.Field("progressText", &LoopTaskItem::progressText);
}
ENGINE_TYPE(LoopTaskItem, TaskItem)

void LoopTaskItem::Setup(PopupTask& popupTask, LoopTaskData* loopTaskData) {
    _popupTask = engine::Handle<PopupTask>(&popupTask);
    _loopTaskData = loopTaskData;
    if (!loopTaskData) {
        // A row without a task takes no room in the popup's layout; PopupTask::Setup switches it
        // on again before the next try.
        object().SetActive(false);
        return;
    }
    ShowTask(loopTaskData->icon, loopTaskData->description, loopTaskData->targetNumber, loopTaskData->coinReward,
             loopTaskData->IsCompleted());
    if (engine::Text* text = progressText.Get())
        text->text = fmt::format("{}/{}", loopTaskData->CurrentTaskNumber(), loopTaskData->targetNumber);
}

void LoopTaskItem::OnClickGo() {
    if (Data::IsTesting()) {
        OnClickClaim();
        return;
    }
    const GameState state = FlowState();
    // A player already in a level, or at its result, only needs the screen out of the way. Unlike
    // the main row's button, this one never leaves a running level.
    if (state == GameState::PlayingGame || InResult(state)) {
        HideTasks();
        return;
    }
    if (auto* flow = GameManager::Instance()) flow->PlayCurrentLevel();
}

void LoopTaskItem::OnClickClaim() {
    if (!_loopTaskData) return;
    TaskItem::OnClickClaim();
    // Loop tasks are logged under the same task type as room quests.
    FirebaseController::ClaimTask("main_task", _loopTaskData->idTask);
    // A count and not a flag, since the task can be claimed again; it is raised before the popup
    // picks the next task.
    _loopTaskData->SetClaimedTimes(_loopTaskData->ClaimedTimes() + 1);
    const int coins = _loopTaskData->coinReward;
    if (PopupTask* popup = _popupTask.Get()) popup->OnClaimLoopTask(*this);
    PayCoins(coins);
    LogTaskCoins(coins, "earn_task_loop_reward");
}

void TaskGiftItem::Describe(engine::Type<TaskGiftItem>& type) {
    type.Field("roomTextImage", &TaskGiftItem::roomTextImage)
        .Field("progressText", &TaskGiftItem::progressText)
        .Field("progressImage", &TaskGiftItem::progressImage)
        .Field("skeletonGift", &TaskGiftItem::skeletonGift)
        .Field("task", &TaskGiftItem::task)
        .Field("coming", &TaskGiftItem::coming);
}
ENGINE_TYPE(TaskGiftItem, engine::Component)

void TaskGiftItem::Setup(PopupTask& popupTask, const MainTask* mainTask) {
    _popupTask = engine::Handle<PopupTask>(&popupTask);
    _mainTasks = mainTask;
    SetActive(task, false);
    SetActive(coming, false);
    if (!mainTask) {
        SetActive(coming, true);
        return;
    }
    SetActive(task, true);
    if (engine::Image* title = roomTextImage.Get(); title && mainTask->roomTextImage) {
        title->sprite = mainTask->roomTextImage;
        title->SetNativeSize();
    }
    // The bar starts at the present progress, so UpdateProgress has no distance to cover on
    // opening: 3 of 5 runs from 0.6 to 0.6. That run still ends in the check for a full bar, so a
    // quest whose steps are all claimed opens its chest here too.
    if (engine::Image* fill = progressImage.Get())
        fill->fillAmount = static_cast<float>(mainTask->ClaimedTaskNumber()) /
                           static_cast<float>(std::max(1, mainTask->TotalTaskNumber()));
    UpdateProgress();
}

void TaskGiftItem::UpdateProgress() {
    if (!_mainTasks) return;
    const int claimed = _mainTasks->ClaimedTaskNumber();
    const int total = _mainTasks->TotalTaskNumber();
    if (engine::Text* text = progressText.Get()) text->text = fmt::format("{}/{}", claimed, total);
    engine::Image* fill = progressImage.Get();
    if (!fill) return;
    // The earlier run is stopped so that one tween at a time moves the bar. The new one starts
    // from the amount now drawn: a claim that makes 3 of 5 into 4 of 5 runs from 0.6 to 0.8.
    fill_.Kill();
    const float to = static_cast<float>(claimed) / static_cast<float>(std::max(1, total));
    const engine::Handle<engine::Image> bar(fill);
    fill_ = Tweens()
                .Value(fill->fillAmount, to, kFillSeconds,
                       [bar](float v) {
                           if (engine::Image* image = bar.Get()) image->fillAmount = v;
                       })
                .OnComplete([this, claimed, total] {
                    // Compares the counts taken when the run began, so the chest waits for the bar
                    // to arrive before it opens.
                    if (claimed == total) PlayOpen();
                });
}

void TaskGiftItem::OnEnable() { PlayIdle(); }

// Stopping the fill keeps its completion from opening the chest on a hidden screen. The scale is
// put back because a tween stopped midway leaves the chest at an odd size.
void TaskGiftItem::OnDisable() {
    look_.Kill();
    fill_.Kill();
    if (engine::Transform* chest = skeletonGift.Get()) chest->SetLocalScale(engine::vec3(1));
}

void TaskGiftItem::PlayIdle() {
    engine::Transform* chest = skeletonGift.Get();
    if (!chest) return;
    look_.Kill();
    chest->SetLocalScale(engine::vec3(1));
    // Swells from 1 to 1.06 and back, 0.9 seconds each way, until look_ is killed.
    look_ = Tweens().Scale(*chest, 1 + kIdleBob, kIdleSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void TaskGiftItem::PlayOpen() {
    engine::Transform* chest = skeletonGift.Get();
    // The idle loop shares look_ and has to stop first, or two tweens would write the same scale.
    // With no chest to animate, the quest completes straight away.
    look_.Kill();
    if (!chest) {
        OnGiftOpen();
        return;
    }
    chest->SetLocalScale(engine::vec3(1));
    look_ = Tweens().PunchScale(*chest, engine::vec3(0.35f), kOpenSeconds).OnComplete([this] { OnGiftOpen(); });
}

void TaskGiftItem::OnGiftOpen() {
    if (PopupTask* popup = _popupTask.Get()) popup->OnCompletedAllTasks();
}

} // namespace game
