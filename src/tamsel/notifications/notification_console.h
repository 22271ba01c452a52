#pragma once
/// Brings the player back with local notifications. The console owns the game's slots: their channels, their
/// texts and how many minutes after the player leaves each fires. Whenever the game leaves the front, every
/// pending and shown notification is cleared and one notification per automatic slot is scheduled; whenever
/// it comes back, everything is cleared again.
///
/// It sits on the same object as the NotificationsManager, the framework's layer over the platform's local
/// notifications (platform::Notifications).
#include "engine/content/codec.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "platform/notifications/notifications.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class T> class Type;
}

namespace Tamsel::Notification {

struct NotificationData {
    std::string title, message;
    static void Describe(engine::Type<NotificationData>& type);
};

enum class TypeNoti : std::int32_t { OnceTime = 0, Repeat = 1 };

struct NotificationStructureData {
    TypeNoti type = TypeNoti::OnceTime;
    std::string chanel;
    std::int32_t minute = 1;
    bool autoSchedule = false;
    std::vector<NotificationData> datas;
    static void Describe(engine::Type<NotificationStructureData>& type);
};

/// The framework's notifications manager: channels, scheduling, cancelling and the delivered and expired
/// reports, over the platform's service. A root object carrying it lives for the whole run.
class NotificationsManager final : public engine::Component {
public:
    engine::Event<const platform::PendingNotification&> OnNotificationDelivered, OnNotificationExpired;

    /// A routine: opens the channels and ends once the service is ready.
    engine::Routine Initialize(std::vector<platform::NotificationChannel> channels);
    [[nodiscard]] bool Initialized() const { return platform::Notifications::Initialized(); }
    /// None without a platform to show it; must not be asked for before initialisation.
    [[nodiscard]] std::optional<platform::Notification> CreateNotification() const;
    platform::PendingNotification& ScheduleNotification(const platform::Notification& notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissAllNotifications();

    void Awake() override;
    void OnDestroy() override;
};

class NotificationConsole final : public engine::Component {
public:
    std::vector<NotificationStructureData> structures = DefaultStructures();
    engine::Callback onUpdateDeliveryTime;

    static void Describe(engine::Type<NotificationConsole>& type);
    static std::vector<NotificationStructureData> DefaultStructures();

    void JobScheduleNotification();
    void UpdateDeliveryTime();
    void SendNotification(const std::string& title, const std::string& body, engine::Clock::WallTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon,
                          std::optional<std::chrono::minutes> repeatInterval = std::nullopt);
    /// One non-automatic slot, now, with a random text; -1 minutes takes the slot's own. An id no slot has,
    /// or an index or text out of range, is warned about and schedules nothing.
    void UpdateDeliveryTimeBy(const std::string& id, int customTimeSchedule);
    void UpdateDeliveryTimeBy(int index, int customTimeSchedule);
    void UpdateDeliveryTimeByIncremental(const std::string& id, int indexData, int customTimeSchedule);
    void UpdateDeliveryTimeByIncremental(int index, int indexData, int customTimeSchedule);
    void CancelPendingNotificationItem(const platform::PendingNotification& pending);

    [[nodiscard]] const std::vector<platform::NotificationChannel>& Channels() const { return channels_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    NotificationsManager* Manager();
    engine::Routine FirstFrame();
    void OnFocus(bool focused);
    void OnPause(bool paused);
    void ClearAll();
    void OnDelivered(const platform::PendingNotification& pending);
    void OnExpired(const platform::PendingNotification&) {}
    void Schedule(int index, std::optional<int> indexData, int customTimeSchedule);
    [[nodiscard]] std::optional<int> IndexOf(const std::string& id) const;
    [[nodiscard]] static engine::Clock::WallTime LocalNowPlus(int minutes);

    std::vector<platform::NotificationChannel> channels_;
    engine::Handle<NotificationsManager> manager_;
};

} // namespace Tamsel::Notification
