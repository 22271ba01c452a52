/*
 * Fills the tasks screen from the task config each time it is about to show, and swaps rows as
 * their rewards are claimed. A claimed row calls back into OnClaimMainTask or OnClaimLoopTask,
 * which build a replacement from a prefab and slide it into the old row's place; when the slide
 * ends the new row takes over the old one's slot in itemInContent. When the chest's bar is full,
 * the chest calls OnCompletedAllTasks, which moves on to the gift popup and the new room.
 */
#include "game/screens/tasks/popup_task.h"

#include "engine/animation/tween.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rooms/popup_unlock_new_room.h"
#include "game/screens/screen_actions.h"
#include "game/screens/tasks/popup_gift_task.h"
#include "game/screens/tasks/task_items.h"
#include "game/services/ads/ads_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/state/task_config.h"

#include <algorithm>

namespace game {

namespace {

// Also the delay before a claimed loop row leaves loopTaskItems, so that the list changes as the
// slide ends.
constexpr float kSlideSeconds = 0.5f;
/// Room above the first row and below the last one.
constexpr float kTopRoom = 110;
constexpr float kBottomRoom = 100;

// Null when the component does not sit on a UI rectangle; the claim handlers then make no
// replacement for the old row.
engine::RectTransform* RectOf(engine::Component& component) {
    return dynamic_cast<engine::RectTransform*>(&component.transform());
}

} // namespace

void PopupTask::Describe(engine::Type<PopupTask>& type) {
    type.Field("offSetSpawn", &PopupTask::offSetSpawn)
        .Field("mainTaskItemPrefab", &PopupTask::mainTaskItemPrefab)
        .Field("loopTaskItemPrefab", &PopupTask::loopTaskItemPrefab)
        .Field("content", &PopupTask::content)
        .Field("taskGiftItem", &PopupTask::taskGiftItem)
        .Field("mainTaskItem", &PopupTask::mainTaskItem)
        .Field("loopTaskItems", &PopupTask::loopTaskItems)
        .Field("itemInContent", &PopupTask::itemInContent)
        .Field("distanceBetweenItem", &PopupTask::distanceBetweenItem)
        .Field("frame", &PopupTask::frame)
        .Method("OnClickHide", &PopupTask::OnClickHide)
        .Method("OnClickDebug", &PopupTask::OnClickDebug);
}
ENGINE_TYPE(PopupTask, Popup)

TaskConfig* PopupTask::taskConfig() { return ConfigController::TaskConfig(); }

void PopupTask::BeforeShow() {
    Popup::BeforeShow();
    // The flag is stored before the event is raised, so listeners already see it set, and later
    // openings raise nothing.
    if (!Data::IsShowTutorialTask()) {
        Data::SetIsShowTutorialTask(true);
        Observer::FirstOpenPopupTask.Raise();
    }
    Setup();
    if (auto* ads = AdsController::Instance()) ads->LoadAndShowNativeBannerAd();
}

void PopupTask::AfterHidden() {
    Popup::AfterHidden();
    if (auto* ads = AdsController::Instance()) ads->DestroyNativeBannerAd();
}

void PopupTask::Setup() {
    TaskConfig* config = taskConfig();
    if (!config) return;
    _mainTask = config->GetCurrentMainTask();
    // The chest has to get the quest before the fallback below: a null quest is what makes it show
    // its "coming" look. The last quest then stands in so that the main row still has a room name.
    if (TaskGiftItem* gift = taskGiftItem.Get()) gift->Setup(*this, _mainTask);
    if (!_mainTask && !config->mainTaskData.empty()) _mainTask = &config->mainTaskData.back();
    if (MainTaskItem* row = mainTaskItem.Get())
        row->Setup(*this, config->GetCurrentMainTaskData(), _mainTask ? _mainTask->roomQuest : RoomName::LivingRoom);
    config->ResetSelectState();
    for (const auto& handle : loopTaskItems)
        if (LoopTaskItem* row = handle.Get()) {
            // Switched on first because a row that got no task last time turned itself off in its
            // own Setup, and does so again if there is still none.
            row->object().SetActive(true);
            row->Setup(*this, config->GetNewLoopTaskData());
        }
    // Must follow the row setup, since the layout depends on which rows are active.
    CalculatePosOfItem();
}

// The first row keeps its place and the others are stacked from it, taking y as a row's top edge.
// With a distance of 20, a first row at y -130 and heights 200, 150 and 150, the next rows land at
// -350 and -520. The height grows from 130 to 330, 500 and 670, and the frame gets 770 with the
// bottom room.
void PopupTask::CalculatePosOfItem() {
    _tempHeight = distanceBetweenItem + kTopRoom;
    // Each active row hangs below the active row before it; inactive rows take no room.
    engine::RectTransform* previous = itemInContent.empty() ? nullptr : itemInContent.front().Get();
    if (previous) _tempHeight += previous->SizeDelta().y;
    for (std::size_t i = 1; i < itemInContent.size(); ++i) {
        engine::RectTransform* row = itemInContent[i].Get();
        if (!row || !row->object().ActiveSelf()) continue;
        if (previous) {
            const float y = previous->AnchoredPosition().y - previous->SizeDelta().y - distanceBetweenItem;
            row->SetAnchoredPosition({row->AnchoredPosition().x, y});
        }
        _tempHeight += row->SizeDelta().y + distanceBetweenItem;
        previous = row;
    }
    if (engine::RectTransform* content = frame.Get())
        content->SetSizeDelta({content->SizeDelta().x, _tempHeight + kBottomRoom});
}

void PopupTask::SlideRows(engine::RectTransform& oldRow, engine::RectTransform& newRow, bool keepOld) {
    const engine::vec2 at = oldRow.AnchoredPosition();
    // Top-centre anchors and a top pivot make y mean the row's top edge, as CalculatePosOfItem
    // expects. With the old row at x 0 and an offset of 300, the new row runs from -300 to 0 while
    // the old one runs from 0 to 300.
    newRow.SetAnchorMin({0.5f, 1});
    newRow.SetAnchorMax({0.5f, 1});
    newRow.SetPivot({0.5f, 1});
    newRow.SetAnchoredPosition({at.x - offSetSpawn, at.y});
    // The tweens hold handles and not references, because either row may be destroyed while they
    // run.
    const engine::Handle<engine::RectTransform> in(&newRow), out(&oldRow);
    Tweens()
        .Value(newRow.AnchoredPosition(), engine::vec2(0, at.y), kSlideSeconds,
               [in](engine::vec2 v) {
                   if (engine::RectTransform* r = in.Get()) r->SetAnchoredPosition(v);
               })
        .OnComplete([this, in, out] {
            // The slot is found through the old row, so this swap needs the old row to be still
            // alive.
            if (in.Get() && out.Get()) ResetListItem(*out.Get(), *in.Get());
        });
    if (keepOld) return;
    Tweens()
        .Value(at, engine::vec2(at.x + offSetSpawn, at.y), kSlideSeconds,
               [out](engine::vec2 v) {
                   if (engine::RectTransform* r = out.Get()) r->SetAnchoredPosition(v);
               })
        .OnComplete([out] {
            if (engine::RectTransform* r = out.Get()) r->object().Destroy();
        });
}

// The row has already raised its claimed count when it calls this. The new row goes to the end of
// loopTaskItems, so that list does not follow the display order; itemInContent does. TaskClaimed
// is raised even when no replacement could be made.
void PopupTask::OnClaimLoopTask(LoopTaskItem& loopTaskItem) {
    engine::Object* prefab = loopTaskItemPrefab.Get();
    engine::RectTransform* oldRow = RectOf(loopTaskItem);
    TaskConfig* config = taskConfig();
    if (prefab && oldRow && config) {
        engine::Object& copy = engine::Instantiate(*prefab, content.Get());
        copy.SetActive(true);
        auto* row = copy.GetComponent<LoopTaskItem>();
        engine::RectTransform* newRow = RectOf(*row);
        row->Setup(*this, config->GetNewLoopTaskData());
        loopTaskItems.emplace_back(row);
        const engine::Handle<LoopTaskItem> old(&loopTaskItem);
        SlideRows(*oldRow, *newRow, false);
        Timers().After(kSlideSeconds, [this, old] {
            std::erase_if(loopTaskItems, [&](const engine::Handle<LoopTaskItem>& h) { return h == old; });
        });
    }
    Observer::TaskClaimed.Raise();
}

// The row has marked its step as claimed before this call, so the config is asked again for the
// quest and step. With no next step the old row stays where it is, its buttons already hidden, and
// the chest's progress still moves.
void PopupTask::OnClaimMainTask(MainTaskItem& oldMainTaskItem) {
    TaskConfig* config = taskConfig();
    if (!config) return;
    _mainTask = config->GetCurrentMainTask();
    const MainTaskData* next = config->GetCurrentMainTaskData();
    engine::Object* prefab = mainTaskItemPrefab.Get();
    engine::RectTransform* oldRow = RectOf(oldMainTaskItem);
    if (next && prefab && oldRow && _mainTask) {
        engine::Object& copy = engine::Instantiate(*prefab, content.Get());
        copy.SetActive(true);
        auto* row = copy.GetComponent<MainTaskItem>();
        row->Setup(*this, next, _mainTask->roomQuest);
        mainTaskItem = engine::Handle<MainTaskItem>(row);
        SlideRows(*oldRow, *RectOf(*row), false);
    }
    if (_mainTask)
        if (TaskGiftItem* gift = taskGiftItem.Get()) gift->UpdateProgress();
    Observer::TaskClaimed.Raise();
}

// Overwriting the slot keeps its index and so the display order; a row that is not listed changes
// nothing.
void PopupTask::ResetListItem(engine::RectTransform& oldItem, engine::RectTransform& newItem) {
    const int index = FindIndexItemInContent(oldItem);
    if (index >= 0) itemInContent[static_cast<std::size_t>(index)] = engine::Handle<engine::RectTransform>(&newItem);
}

int PopupTask::FindIndexItemInContent(const engine::RectTransform& item) const {
    for (std::size_t i = 0; i < itemInContent.size(); ++i)
        if (itemInContent[i].Get() == &item) return static_cast<int>(i);
    return -1;
}

// The gift popup is filled before it is shown, and the quest is marked as rewarded only on this
// path. Without a gift popup or a quest, this screen just hides.
void PopupTask::OnCompletedAllTasks() {
    PopupController* popups = PopupController::Instance();
    if (!popups) return;
    if (PopupGiftTask* gift = popups->Get<PopupGiftTask>(); gift && _mainTask) {
        gift->Setup(_mainTask->mainTaskGift);
        popups->Show<PopupGiftTask>();
        _mainTask->SetIsClaimReward(true);
        if (auto* flow = GameManager::Instance()) flow->UnlockNewRoom();
    }
    Hide();
}

void PopupTask::OnClickHide() {
    PlayClickSound();
    Hide();
}

void PopupTask::OnClickDebug() {
    TaskConfig* config = taskConfig();
    if (!config || !config->GetCurrentMainTask() || !_mainTask) return;
    config->CompleteAllTasks(_mainTask->roomQuest);
    Setup();
}

} // namespace game
