#include "platform/notifications/notifications.h"

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/storage/files.h"
#include "engine/storage/profile.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Clock = std::chrono::system_clock;

struct State {
    bool initialized = false;
    bool loaded = false;
    bool hooked = false;
    bool background = false;
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<PendingNotification> pending;
    std::vector<Notification> shown;
    Notifications::Report delivered, expired;
};

State& S() {
    static State state;
    return state;
}

std::string Iso(Clock::time_point at) {
    std::time_t t = Clock::to_time_t(at);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::int64_t Seconds(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

nlohmann::json ToJson(const PendingNotification& p) {
    const auto& n = p.notification;
    nlohmann::json j = {{"id", n.id},
                        {"title", n.title},
                        {"body", n.body},
                        {"group", n.group},
                        {"smallIcon", n.smallIcon},
                        {"largeIcon", n.largeIcon},
                        {"at", Seconds(n.deliveryTime)},
                        {"reschedule", p.reschedule}};
    if (n.badgeNumber) j["badge"] = *n.badgeNumber;
    if (n.repeatInterval) j["repeatMinutes"] = n.repeatInterval->count();
    return j;
}

void Save() {
    if (!engine::Profile::IsOpen()) return;
    nlohmann::json all = nlohmann::json::array();
    for (const auto& p : S().pending)
        all.push_back(ToJson(p));
    try {
        engine::Files::WriteAtomic(engine::Profile::Folder() / Notifications::kFile, all.dump(1) + "\n");
    } catch (const std::exception& e) {
        engine::Log::Warn("The reminders cannot be kept: {}", e.what());
    }
}

void Load() {
    auto& s = S();
    if (s.loaded || !engine::Profile::IsOpen()) return;
    s.loaded = true;
    auto file = engine::Profile::Folder() / Notifications::kFile;
    if (!std::filesystem::exists(file)) return;
    std::ifstream in(file);
    auto all = nlohmann::json::parse(in, nullptr, false);
    if (all.is_discarded() || !all.is_array()) {
        engine::Log::Warn("The reminders file {} is damaged; it starts afresh", file.string());
        return;
    }
    for (const auto& j : all) {
        if (!j.is_object()) continue;
        PendingNotification p;
        auto& n = p.notification;
        n.id = j.value("id", 0);
        n.title = j.value("title", "");
        n.body = j.value("body", "");
        n.group = j.value("group", "");
        n.smallIcon = j.value("smallIcon", "");
        n.largeIcon = j.value("largeIcon", "");
        n.deliveryTime = Clock::time_point(std::chrono::seconds(j.value("at", std::int64_t{0})));
        if (j.contains("badge")) n.badgeNumber = j.value("badge", 0);
        if (j.contains("repeatMinutes")) n.repeatInterval = std::chrono::minutes(j.value("repeatMinutes", 0));
        p.reschedule = j.value("reschedule", false);
        s.nextId = std::max(s.nextId, n.id + 1);
        s.pending.push_back(std::move(p));
    }
}

/// Hands over what is due: delivered while in the background, expired otherwise.
void Settle(bool background) {
    auto& s = S();
    const auto now = engine::Clock::Main().Now();
    std::vector<std::pair<PendingNotification, bool>> reports;
    bool changed = false;
    for (auto i = s.pending.begin(); i != s.pending.end();) {
        if (i->notification.deliveryTime > now) {
            ++i;
            continue;
        }
        changed = true;
        reports.emplace_back(*i, background);
        if (background) s.shown.push_back(i->notification);
        if (background && i->notification.repeatInterval && i->notification.repeatInterval->count() > 0) {
            while (i->notification.deliveryTime <= now)
                i->notification.deliveryTime += *i->notification.repeatInterval;
            ++i;
        } else {
            i = s.pending.erase(i);
        }
    }
    if (changed) Save();
    for (const auto& [p, delivered] : reports) {
        Journal::Record("notifications", delivered ? "Delivered" : "Expired",
                        {{"id", p.notification.id},
                         {"title", p.notification.title},
                         {"group", p.notification.group},
                         {"at", Iso(p.notification.deliveryTime)}});
        if (delivered) engine::Log::Info("Reminder: {}: {}", p.notification.title, p.notification.body);
        auto& report = delivered ? s.delivered : s.expired;
        if (report) report(p);
    }
}

bool InBackground() { return S().background || engine::Application::Paused() || !engine::Application::Focused(); }

/// Away from the front, or back: coming back, what came due meanwhile was delivered while away.
void Away(bool away) {
    if (away) {
        S().background = true;
        return;
    }
    if (S().background) Settle(true);
    S().background = false;
}

void Hook() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    engine::Application::pauseChanged.Subscribe(engine::Forever(), [](bool paused) { Away(paused); });
    engine::Application::focusChanged.Subscribe(engine::Forever(), [](bool focused) { Away(!focused); });
}

} // namespace

void Notifications::Initialize(const std::vector<NotificationChannel>& channels, std::function<void()> done) {
    Load();
    Hook();
    S().channels = channels;
    Journal::Record("notifications", "Initialize", {{"channels", channels.size()}});
    Later::Post(0, [done = std::move(done)] {
        S().initialized = true;
        // What came due while the game was not running was never seen.
        Settle(false);
        if (done) done();
    });
}

bool Notifications::Initialized() { return S().initialized; }

std::optional<Notification> Notifications::Create() {
    if (!S().initialized || !Services::Settings().OnPhone()) return std::nullopt;
    Notification n;
    n.id = S().nextId++;
    return n;
}

PendingNotification& Notifications::Schedule(const Notification& notification) {
    auto& s = S();
    s.pending.push_back({notification, false});
    Journal::Record("notifications", "Schedule",
                    {{"id", notification.id},
                     {"title", notification.title},
                     {"group", notification.group},
                     {"at", Iso(notification.deliveryTime)},
                     {"repeatMinutes", notification.repeatInterval ? notification.repeatInterval->count() : 0}});
    Save();
    return s.pending.back();
}

void Notifications::Cancel(int id) {
    auto& pending = S().pending;
    auto before = pending.size();
    std::erase_if(pending, [id](const PendingNotification& p) { return p.notification.id == id; });
    if (pending.size() != before) {
        Journal::Record("notifications", "Cancel", {{"id", id}});
        Save();
    }
}

void Notifications::CancelAll() {
    // Whatever came due while away was delivered before the game could clear it.
    if (InBackground()) Settle(true);
    if (!S().pending.empty()) Journal::Record("notifications", "CancelAll", {{"count", S().pending.size()}});
    S().pending.clear();
    Save();
}

void Notifications::DismissAll() { S().shown.clear(); }

std::vector<PendingNotification> Notifications::Pending() { return S().pending; }

std::vector<Notification> Notifications::Shown() { return S().shown; }

void Notifications::SetListeners(Report delivered, Report expired) {
    S().delivered = std::move(delivered);
    S().expired = std::move(expired);
}

void Notifications::DeliverDue() { Settle(InBackground()); }

void Notifications::Reset() {
    auto& s = S();
    bool hooked = s.hooked;
    s = State{};
    s.hooked = hooked;
}

} // namespace platform
