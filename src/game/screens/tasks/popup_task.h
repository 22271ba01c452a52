#pragma once
/// The tasks screen: the room quest's chest, its current step, and a fixed number of repeatable tasks. A
/// claimed row slides out and its replacement slides in.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <vector>

namespace engine {
class Object;
class RectTransform;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct MainTask;
class LoopTaskItem;
class MainTaskItem;
class TaskConfig;
class TaskGiftItem;

class PopupTask final : public Popup {
public:
    float offSetSpawn = 300;
    engine::Handle<engine::Object> mainTaskItemPrefab;
    engine::Handle<engine::Object> loopTaskItemPrefab;
    engine::Handle<engine::Transform> content;
    engine::Handle<TaskGiftItem> taskGiftItem;
    engine::Handle<MainTaskItem> mainTaskItem;
    std::vector<engine::Handle<LoopTaskItem>> loopTaskItems;
    /// Every row in display order; each hangs below the one before it.
    std::vector<engine::Handle<engine::RectTransform>> itemInContent;
    float distanceBetweenItem = 0;
    /// The scroll content, as tall as the rows.
    engine::Handle<engine::RectTransform> frame;

    static void Describe(engine::Type<PopupTask>& type);

    [[nodiscard]] static TaskConfig* taskConfig();
    void Setup();
    void CalculatePosOfItem();
    void OnClaimMainTask(MainTaskItem& oldMainTaskItem);
    void OnClaimLoopTask(LoopTaskItem& loopTaskItem);
    void ResetListItem(engine::RectTransform& oldItem, engine::RectTransform& newItem);
    [[nodiscard]] int FindIndexItemInContent(const engine::RectTransform& item) const;
    /// The chest has opened: the set gift and the new room follow.
    void OnCompletedAllTasks();
    void OnClickHide();
    /// Tester's button: completes the shown quest.
    void OnClickDebug();

    void BeforeShow() override;
    void AfterHidden() override;

private:
    /// Brings a new row in from the left where the old one stood, and sends the old one out to the right.
    void SlideRows(engine::RectTransform& oldRow, engine::RectTransform& newRow, bool keepOld);

    float _tempHeight = 0;
    const MainTask* _mainTask = nullptr;
};

} // namespace game
