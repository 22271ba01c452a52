/*
 * Schedules local reminders when the player leaves the game and clears them on return. The manager
 * wraps the platform's notification service, while the console holds the configured slots and
 * decides what is sent and when. At start the console builds one channel per slot and waits for
 * the platform to be ready; until then scheduling does nothing. Losing focus or pausing then
 * queues the automatic slots, and game code queues the others by index or channel name.
 */
#include "tamsel/notifications/notification_console.h"

#include "engine/app/application.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "tamsel/util/c_random.h"

namespace Tamsel::Notification {

void NotificationData::Describe(engine::Type<NotificationData>& type) {
    type.Field("title", &NotificationData::title).Field("message", &NotificationData::message);
}

void NotificationStructureData::Describe(engine::Type<NotificationStructureData>& type) {
    type.Field("type", &NotificationStructureData::type)
        .Field("chanel", &NotificationStructureData::chanel)
        .Field("minute", &NotificationStructureData::minute)
        .Field("autoSchedule", &NotificationStructureData::autoSchedule)
        .Field("datas", &NotificationStructureData::datas);
}

// The manager.

engine::Routine NotificationsManager::Initialize(std::vector<platform::NotificationChannel> channels) {
    // The listeners hold handles and test them on each call, so a notification that arrives after
    // the manager is gone is ignored. They are installed before the platform is initialized, so
    // the events are connected from the start.
    platform::Notifications::SetListeners(
        [self = engine::Handle<NotificationsManager>(this)](const platform::PendingNotification& p) {
            if (self) self->OnNotificationDelivered.Raise(p);
        },
        [self = engine::Handle<NotificationsManager>(this)](const platform::PendingNotification& p) {
            if (self) self->OnNotificationExpired.Raise(p);
        });
    platform::Notifications::Initialize(channels);
    // Ends only when the platform reports that it is ready, so a routine that awaits this one can
    // use the service straight afterwards.
    co_await engine::Until([] { return platform::Notifications::Initialized(); });
}

std::optional<platform::Notification> NotificationsManager::CreateNotification() const {
    return platform::Notifications::Create();
}

platform::PendingNotification& NotificationsManager::ScheduleNotification(const platform::Notification& n) {
    return platform::Notifications::Schedule(n);
}

void NotificationsManager::CancelNotification(int id) { platform::Notifications::Cancel(id); }
void NotificationsManager::CancelAllNotifications() { platform::Notifications::CancelAll(); }
void NotificationsManager::DismissAllNotifications() { platform::Notifications::DismissAll(); }

void NotificationsManager::Awake() {
    // Reminders are scheduled whenever the game leaves the front, whatever screen it is on.
    if (!transform().Parent()) object().SetPersistent(true);
}

// Empty listeners replace the ones set in Initialize, so the platform no longer calls into this
// object.
void NotificationsManager::OnDestroy() { platform::Notifications::SetListeners({}, {}); }

// The console.

std::vector<NotificationStructureData> NotificationConsole::DefaultStructures() {
    // The minutes come to one day and two hours. Only the first slot is automatic; the two
    // one-time slots go out when an UpdateDeliveryTimeBy call names them.
    return {{TypeNoti::Repeat, "channel_repeat", 1440, true, {}},
            {TypeNoti::OnceTime, "channel_event", 120, false, {}},
            {TypeNoti::OnceTime, "channel_noti", 120, false, {}}};
}

void NotificationConsole::Describe(engine::Type<NotificationConsole>& type) {
    type.Field("structures", &NotificationConsole::structures)
        .Field("onUpdateDeliveryTime", &NotificationConsole::onUpdateDeliveryTime)
        .Method("JobScheduleNotification", &NotificationConsole::JobScheduleNotification);
}

// Looks the component up once and again whenever the handle is empty. A null result means that
// there is no manager on this object, so callers test it before use.
NotificationsManager* NotificationConsole::Manager() {
    if (!manager_) manager_ = engine::Handle<NotificationsManager>(GetComponent<NotificationsManager>());
    return manager_.Get();
}

void NotificationConsole::OnEnable() {
    if (auto* m = Manager()) {
        m->OnNotificationDelivered.Subscribe(this, &NotificationConsole::OnDelivered);
        m->OnNotificationExpired.Subscribe(this, &NotificationConsole::OnExpired);
    }
    engine::Application::focusChanged.Subscribe(this, &NotificationConsole::OnFocus);
    engine::Application::pauseChanged.Subscribe(this, &NotificationConsole::OnPause);
}

// Mirrors OnEnable entry by entry. A subscription left over here would be doubled by the next
// enable.
void NotificationConsole::OnDisable() {
    if (auto* m = Manager()) {
        m->OnNotificationDelivered.Unsubscribe(this, &NotificationConsole::OnDelivered);
        m->OnNotificationExpired.Unsubscribe(this, &NotificationConsole::OnExpired);
    }
    engine::Application::focusChanged.Unsubscribe(this, &NotificationConsole::OnFocus);
    engine::Application::pauseChanged.Unsubscribe(this, &NotificationConsole::OnPause);
}

void NotificationConsole::Start() { StartRoutine(FirstFrame()); }

engine::Routine NotificationConsole::FirstFrame() {
    // The channel list runs parallel to the slots: entry i belongs to slot i, and the scheduling
    // code relies on that. It is rebuilt from empty so that the indexes match.
    channels_.clear();
    for (const auto& slot : structures) {
        const bool repeat = slot.type == TypeNoti::Repeat;
        channels_.push_back(
            {slot.chanel, repeat ? "Nova" : "Cygnus", repeat ? "Daily Newsletter" : "Newsletter Announcement"});
    }
    auto* manager = Manager();
    if (!manager) co_return;
    // The manager gets a copy, because later scheduling still reads the channel ids from the
    // member.
    auto channels = channels_;
    co_await StartRoutine(manager->Initialize(std::move(channels)));
    // The game is in front now, so reminders left from an earlier run are removed as soon as the
    // service is ready.
    ClearAll();
}

void NotificationConsole::ClearAll() {
    auto* m = Manager();
    if (!m || !m->Initialized()) return;
    m->CancelAllNotifications();
    m->DismissAllNotifications();
}

void NotificationConsole::OnFocus(bool focused) {
    if (!focused) {
        JobScheduleNotification();
        return;
    }
    ClearAll();
}

void NotificationConsole::OnPause(bool paused) {
    if (paused)
        JobScheduleNotification();
    else
        ClearAll();
}

// Starts from an empty schedule each time. Leaving the game can report both a focus loss and a
// pause, and the second call then replaces the reminders of the first instead of doubling them.
void NotificationConsole::JobScheduleNotification() {
    auto* m = Manager();
    if (!m || !m->Initialized()) return;
    m->CancelAllNotifications();
    m->DismissAllNotifications();
    UpdateDeliveryTime();
    // Invoked after the cancel and the automatic slots, so one-time reminders that a listener
    // schedules here stay in place.
    onUpdateDeliveryTime.Invoke();
}

engine::Clock::WallTime NotificationConsole::LocalNowPlus(int minutes) {
    auto at = engine::Clock::Main().Now() + std::chrono::minutes(minutes);
    // Drops the fraction of a second: 120 minutes after 10:00:00.750 is 12:00:00.
    return std::chrono::floor<std::chrono::seconds>(at);
}

void NotificationConsole::UpdateDeliveryTime() {
    // Bounded by both lists, so nothing is scheduled before FirstFrame has filled the channels.
    for (std::size_t i = 0; i < structures.size() && i < channels_.size(); ++i) {
        const auto& slot = structures[i];
        if (!slot.autoSchedule) continue;
        NotificationData text = C::PickRandom(slot.datas);
        std::optional<std::chrono::minutes> repeat;
        // A repeating slot uses its minutes twice, as the delay to the first delivery and as the
        // interval after it. With 1440 it first appears a day from now and then daily.
        if (slot.type == TypeNoti::Repeat) repeat = std::chrono::minutes(slot.minute);
        SendNotification(text.title, text.message, LocalNowPlus(slot.minute), std::nullopt, false, channels_[i].id,
                         "icon_0", "icon_1", repeat);
    }
}

// Fills a platform notification and schedules it. Without a manager, or when the platform creates
// no notification, it returns and sends nothing. An absent badge number or interval leaves the
// platform's own value untouched.
void NotificationConsole::SendNotification(const std::string& title, const std::string& body,
                                           engine::Clock::WallTime deliveryTime, std::optional<int> badgeNumber,
                                           bool reschedule, const std::string& channelId, const std::string& smallIcon,
                                           const std::string& largeIcon,
                                           std::optional<std::chrono::minutes> repeatInterval) {
    auto* m = Manager();
    if (!m) return;
    auto notification = m->CreateNotification();
    if (!notification) return;
    notification->title = title;
    notification->body = body;
    notification->group = channelId;
    if (repeatInterval) notification->repeatInterval = repeatInterval;
    notification->deliveryTime = deliveryTime;
    notification->smallIcon = smallIcon;
    notification->largeIcon = largeIcon;
    if (badgeNumber) notification->badgeNumber = badgeNumber;
    // The flag belongs to the pending entry that scheduling returns and not to the notification,
    // so it can be set only afterwards.
    m->ScheduleNotification(*notification).reschedule = reschedule;
}

std::optional<int> NotificationConsole::IndexOf(const std::string& id) const {
    // The first match wins, so of two slots that share a channel name only the earlier can be
    // reached by name.
    for (std::size_t i = 0; i < structures.size(); ++i)
        if (structures[i].chanel == id) return static_cast<int>(i);
    engine::Log::Warn("id: {} not exist! please check again!", id);
    return std::nullopt;
}

void NotificationConsole::UpdateDeliveryTimeBy(const std::string& id, int customTimeSchedule) {
    if (auto index = IndexOf(id)) Schedule(*index, std::nullopt, customTimeSchedule);
}

void NotificationConsole::UpdateDeliveryTimeBy(int index, int customTimeSchedule) {
    Schedule(index, std::nullopt, customTimeSchedule);
}

// Sends a chosen text of the slot, where UpdateDeliveryTimeBy leaves the choice to chance.
void NotificationConsole::UpdateDeliveryTimeByIncremental(const std::string& id, int indexData,
                                                          int customTimeSchedule) {
    if (auto index = IndexOf(id)) Schedule(*index, indexData, customTimeSchedule);
}

void NotificationConsole::UpdateDeliveryTimeByIncremental(int index, int indexData, int customTimeSchedule) {
    Schedule(index, indexData, customTimeSchedule);
}

// The common end of the four public variants. It checks the slot, the channel, the service and the
// text in turn, and each failed check logs a warning and schedules nothing.
void NotificationConsole::Schedule(int index, std::optional<int> indexData, int customTimeSchedule) {
    // Slots, texts and channels are content: an index beyond them is a mistake to report, not a crash.
    if (index < 0 || index >= static_cast<int>(structures.size())) {
        engine::Log::Warn("There is no notification slot {}; {} are set", index, structures.size());
        return;
    }
    if (index >= static_cast<int>(channels_.size())) {
        engine::Log::Warn("The notification channels are not ready yet; slot {} is not scheduled", index);
        return;
    }
    const auto& slot = structures[static_cast<std::size_t>(index)];
    // Automatic slots are left to UpdateDeliveryTime; scheduling them here as well would show the
    // same reminder twice.
    if (slot.autoSchedule) return;
    auto* m = Manager();
    if (!m || !m->Initialized()) {
        engine::Log::Warn("Notifications are not ready yet; slot {} is not scheduled", index);
        return;
    }
    NotificationData text;
    if (indexData) {
        if (*indexData < 0 || *indexData >= static_cast<int>(slot.datas.size())) {
            engine::Log::Warn("Slot {} has no text {}; it has {}", index, *indexData, slot.datas.size());
            return;
        }
        text = slot.datas[static_cast<std::size_t>(*indexData)];
    } else {
        text = C::PickRandom(slot.datas);
    }
    // -1 selects the slot's own delay. For a slot of 120 minutes, -1 gives 120 and 30 gives 30; in
    // a repeating slot the chosen value is also the interval.
    const int minutes = customTimeSchedule == -1 ? slot.minute : customTimeSchedule;
    std::optional<std::chrono::minutes> repeat;
    if (slot.type == TypeNoti::Repeat) repeat = std::chrono::minutes(minutes);
    SendNotification(text.title, text.message, LocalNowPlus(minutes), std::nullopt, false,
                     channels_[static_cast<std::size_t>(index)].id, "icon_0", "icon_1", repeat);
}

void NotificationConsole::CancelPendingNotificationItem(const platform::PendingNotification& pending) {
    if (auto* m = Manager()) m->CancelNotification(pending.notification.id);
}

void NotificationConsole::OnDelivered(const platform::PendingNotification&) {
    // The lambda captures nothing, so the routine does not depend on the closure, which is gone
    // when this statement ends.
    StartRoutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
}

ENGINE_ENUM(TypeNoti, OnceTime, Repeat)
ENGINE_TYPE(NotificationData)
ENGINE_TYPE(NotificationStructureData)
ENGINE_TYPE(NotificationsManager)
ENGINE_TYPE(NotificationConsole)

} // namespace Tamsel::Notification
