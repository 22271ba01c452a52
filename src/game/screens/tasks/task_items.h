#pragma once
/// The rows of the tasks screen: the current step of the room quest, the repeatable tasks, and the room's
/// gift chest that opens once every step of the quest is claimed.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class LocalizedText;
class Object;
class Sprite;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct LoopTaskData;
struct MainTask;
struct MainTaskData;
class PopupTask;

class TaskItem : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::LocalizedText> content;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Object> btnGo;
    engine::Handle<engine::Object> btnClaim;

    static void Describe(engine::Type<TaskItem>& type);

    virtual void OnClickGo() {}
    /// Hides both buttons and plays the acquisition sound; the rows add their payment.
    virtual void OnClickClaim();

protected:
    /// Icon, description with its number, reward, and which of go and claim shows.
    void ShowTask(const std::shared_ptr<engine::Sprite>& picture, const std::string& term, int value, int coins,
                  bool completed);
    /// The coins fly from the claim button and are added.
    void PayCoins(int coins) const;
};

class MainTaskItem final : public TaskItem {
public:
    engine::Handle<engine::Object> task;
    engine::Handle<engine::Object> done;

    static void Describe(engine::Type<MainTaskItem>& type);

    /// A row for the step, or, with no step left, the quest's done view.
    void Setup(PopupTask& popupTask, const MainTaskData* mainTaskData, RoomName roomName);
    void OnClickGo() override;
    void OnClickClaim() override;
    /// Tester's claim: does the step, then pays without analytics.
    void OnClickClaimDebug();

private:
    RoomName _roomName = RoomName::LivingRoom;
    engine::Handle<PopupTask> _popupTask;
    const MainTaskData* _mainTaskData = nullptr;
};

class LoopTaskItem final : public TaskItem {
public:
    engine::Handle<engine::Text> progressText;

    static void Describe(engine::Type<LoopTaskItem>& type);

    void Setup(PopupTask& popupTask, LoopTaskData* loopTaskData);
    void OnClickGo() override;
    void OnClickClaim() override;

private:
    engine::Handle<PopupTask> _popupTask;
    LoopTaskData* _loopTaskData = nullptr;
};

/// The room quest's chest: its progress, and its opening once every step is claimed.
class TaskGiftItem final : public engine::Component {
public:
    engine::Handle<engine::Image> roomTextImage;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Image> progressImage;
    /// The chest's picture, which bobs while idle and bursts as it opens.
    engine::Handle<engine::Transform> skeletonGift;
    engine::Handle<engine::Object> task;
    engine::Handle<engine::Object> coming;

    static void Describe(engine::Type<TaskGiftItem>& type);

    /// The quest's chest, or the coming-soon view when no quest is left.
    void Setup(PopupTask& popupTask, const MainTask* mainTask);
    void UpdateProgress();
    /// The chest has opened.
    void OnGiftOpen();

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayIdle();
    void PlayOpen();

    engine::Handle<PopupTask> _popupTask;
    const MainTask* _mainTasks = nullptr;
    engine::Tween fill_;
    engine::Tween look_;
};

} // namespace game
