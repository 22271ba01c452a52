/*
 * Keeps reminders until their time, stores them as a JSON array in the profile and reports them as
 * delivered or expired. Initialize loads the file, subscribes to pause and focus changes and, on a
 * later frame, expires what is overdue; until then Create gives nothing. Settle decides what is
 * due. No timer runs here: it is reached from that first answer, from a return to the front, from
 * CancelAll while away and from DeliverDue. The functions share one State without a lock, so they
 * belong on one thread.
 */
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
#include <limits>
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
    // The optional fields are written only when set, so that FromJson can tell an absent value
    // from a zero.
    if (n.badgeNumber) j["badge"] = *n.badgeNumber;
    if (n.repeatInterval) j["repeatMinutes"] = n.repeatInterval->count();
    return j;
}

// Writes the whole pending list anew after a change. A failed write is only warned about: the list
// in memory stays as it is and the next change tries again.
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

/// The latest a stored reminder may be due, in seconds since 1970 (the year 2200), and its longest interval (a
/// year): the game writes nothing past them, and the clock holds them with room to spare.
constexpr std::int64_t kLatestSeconds = 7'258'118'400;
constexpr std::int64_t kLongestRepeatMinutes = 366 * 24 * 60;

/// A whole-number field of a stored reminder: `absent` where the entry has none, nothing where it holds another
/// kind of value or one outside [low, high].
std::optional<std::int64_t> Whole(const nlohmann::json& j, const char* key, std::int64_t absent, std::int64_t low,
                                  std::int64_t high) {
    const auto field = j.find(key);
    if (field == j.end()) return absent;
    // This comes before the signed read because a number above the signed 64-bit range would turn
    // negative there. The cast of high relies on callers passing a bound that is not negative.
    if (field->is_number_unsigned() && field->get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        return std::nullopt;
    // True for signed and unsigned whole numbers; a fraction such as 5.0 is refused.
    if (!field->is_number_integer()) return std::nullopt;
    const auto value = field->get<std::int64_t>();
    if (value < low || value > high) return std::nullopt;
    return value;
}

/// A stored reminder, or nothing where the entry is not one the game wrote.
std::optional<PendingNotification> FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    // One below the largest int, because Load sets nextId to the id plus one and that sum must
    // still fit.
    constexpr std::int64_t kLastId = std::numeric_limits<int>::max() - 1;
    const auto id = Whole(j, "id", 0, 0, kLastId);
    const auto at = Whole(j, "at", 0, 0, kLatestSeconds);
    const auto badge = Whole(j, "badge", 0, 0, std::numeric_limits<int>::max());
    const auto repeat = Whole(j, "repeatMinutes", 0, 0, kLongestRepeatMinutes);
    const auto reschedule = j.find("reschedule");
    // An absent field came back as 0 and passes. Only a value of the wrong kind or out of range
    // rejects the entry.
    if (!id || !at || !badge || !repeat || (reschedule != j.end() && !reschedule->is_boolean())) return std::nullopt;
    PendingNotification p;
    auto& n = p.notification;
    for (auto [key, text] : {std::pair{"title", &n.title},
                             {"body", &n.body},
                             {"group", &n.group},
                             {"smallIcon", &n.smallIcon},
                             {"largeIcon", &n.largeIcon}}) {
        const auto field = j.find(key);
        if (field == j.end()) continue;
        if (!field->is_string()) return std::nullopt;
        *text = field->get<std::string>();
    }
    n.id = static_cast<int>(*id);
    n.deliveryTime = Clock::time_point(std::chrono::seconds(*at));
    // Whole gives 0 both for an absent badge and for a stored 0, so presence is asked for
    // separately.
    if (j.contains("badge")) n.badgeNumber = static_cast<int>(*badge);
    if (j.contains("repeatMinutes")) n.repeatInterval = std::chrono::minutes(*repeat);
    p.reschedule = reschedule != j.end() && reschedule->get<bool>();
    return p;
}

// Without an open profile the flag stays false and a later Initialize tries again. Once a profile
// is open the flag is set before the file is looked at, so a missing or damaged file is not read
// again until Reset.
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
    std::size_t dropped = 0;
    for (const auto& j : all) {
        auto p = FromJson(j);
        if (!p) {
            ++dropped;
            continue;
        }
        // Keeps new ids clear of the stored ones: after entries 3 and 7 the next id is 8.
        s.nextId = std::max(s.nextId, p->notification.id + 1);
        s.pending.push_back(std::move(*p));
    }
    if (dropped > 0)
        engine::Log::Warn("The reminders file {} holds {} entries that are no reminders; they are dropped",
                          file.string(), dropped);
}

/// Hands over what is due: delivered while in the background, expired otherwise.
void Settle(bool background) {
    auto& s = S();
    const auto now = engine::Clock::Main().Now();
    // Reports are gathered as copies and sent after the loop, because a listener may call Schedule
    // or Cancel, which would invalidate the iterators into pending.
    std::vector<std::pair<PendingNotification, bool>> reports;
    bool changed = false;
    for (auto i = s.pending.begin(); i != s.pending.end();) {
        if (i->notification.deliveryTime > now) {
            ++i;
            continue;
        }
        changed = true;
        // Copied before the time is moved on, so the report carries the time that was due and not
        // the next one.
        reports.emplace_back(*i, background);
        if (background) s.shown.push_back(i->notification);
        // An interval of zero or less counts as no repeat; with one, the loop below would never
        // get past now.
        if (background && i->notification.repeatInterval && i->notification.repeatInterval->count() > 0) {
            // Missed rounds are folded into one delivery: due at 10:00 every 60 minutes and
            // settled at 12:30, it is reported once and waits for 13:00. Settled at exactly 12:00
            // it also moves to 13:00.
            while (i->notification.deliveryTime <= now)
                i->notification.deliveryTime += *i->notification.repeatInterval;
            ++i;
        } else {
            // Reached by one-off reminders and by whatever expires, repeating ones included.
            i = s.pending.erase(i);
        }
    }
    // Saved before the listeners run, so that the file already matches the list if one of them
    // throws.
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

// The application is asked directly as well, so a pause or a loss of focus counts even when no
// event has set the flag.
bool InBackground() { return S().background || engine::Application::Paused() || !engine::Application::Focused(); }

/// Away from the front, or back: coming back, what came due meanwhile was delivered while away.
void Away(bool away) {
    if (away) {
        S().background = true;
        return;
    }
    // Pause and focus may both report the same return. The first one settles and clears the flag,
    // so the second delivers nothing.
    if (S().background) Settle(true);
    S().background = false;
}

// The subscriptions are made with a Forever owner, so they are made once; a second pair would run
// Away twice for each change.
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
    // Zero seconds skips the configured latency, but Later still waits for a later frame.
    Later::Post(0, [done = std::move(done)] {
        S().initialized = true;
        // What came due while the game was not running was never seen.
        Settle(false);
        // Called last, so the callback finds Initialized() true and the overdue reminders already
        // gone from Pending.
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

// The reference points into the pending vector, so another Schedule, a Cancel or a delivery can
// invalidate it.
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
    // Schedule accepts the same id more than once, so all entries that carry it go. An unknown id
    // changes nothing and writes neither journal nor file.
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

// Clears only what was delivered; a repeating reminder stays pending and can show again.
void Notifications::DismissAll() { S().shown.clear(); }

std::vector<PendingNotification> Notifications::Pending() { return S().pending; }

std::vector<Notification> Notifications::Shown() { return S().shown; }

void Notifications::SetListeners(Report delivered, Report expired) {
    S().delivered = std::move(delivered);
    S().expired = std::move(expired);
}

// The outcome depends on where the game is at this moment: in the front, due reminders expire and
// are removed.
void Notifications::DeliverDue() { Settle(InBackground()); }

// The hooked flag is carried over because the subscriptions outlive the state. With loaded back to
// false, the next Initialize reads the file again and raises nextId from 1 past the stored ids.
void Notifications::Reset() {
    auto& s = S();
    bool hooked = s.hooked;
    s = State{};
    s.hooked = hooked;
}

} // namespace platform
