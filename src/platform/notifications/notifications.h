#pragma once
/// Local notifications as the framework calls them: channels, notifications scheduled for a time (once, or
/// repeating), cancelling, dismissing, and delivered and expired reports. The stand-in keeps what is pending
/// in the profile (kFile), so it outlives the run, and delivers a notification when its time has come while
/// the game is in the background: it is then recorded in the journal (service "notifications") and shown in
/// the log, and one that repeats is scheduled again. A notification that came due while the game was in the
/// front, or while it was not running, is reported expired instead.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id, name, description;
};

struct Notification {
    int id = 0;
    std::string title, body, group, smallIcon, largeIcon;
    std::optional<int> badgeNumber;
    std::chrono::system_clock::time_point deliveryTime;
    /// Set on the phone only: the notification comes back after each interval.
    std::optional<std::chrono::minutes> repeatInterval;
};

struct PendingNotification {
    Notification notification;
    bool reschedule = false;
};

class Notifications {
public:
    using Report = std::function<void(const PendingNotification&)>;

    /// Opens the channels; `done` hears it on a later frame, after which Initialized() is true.
    static void Initialize(const std::vector<NotificationChannel>& channels, std::function<void()> done = {});
    [[nodiscard]] static bool Initialized();
    /// A new notification with a fresh id, or none when there is no platform to show it (a desktop build)
    /// or the service is not initialised.
    [[nodiscard]] static std::optional<Notification> Create();
    /// Schedules it; the returned record may be changed (its reschedule flag) until the next call.
    static PendingNotification& Schedule(const Notification& notification);
    static void Cancel(int id);
    static void CancelAll();
    static void DismissAll();
    [[nodiscard]] static std::vector<PendingNotification> Pending();
    [[nodiscard]] static std::vector<Notification> Shown();

    /// Each delivered or expired notification, on the main thread.
    static void SetListeners(Report delivered, Report expired);
    /// Delivers what is due now, as the background would (the driver; tests).
    static void DeliverDue();
    /// Forgets everything, the file aside (tests).
    static void Reset();

    static constexpr const char* kFile = "notifications.json";
};

} // namespace platform
