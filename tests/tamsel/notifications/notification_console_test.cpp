/*
 * Plays an app losing and regaining focus and checks which reminders the notification console
 * schedules with the platform. Time is a wall clock under the test's control, so a day can pass in
 * one assignment. The fixture opens a profile in the test folder, starts the runtime, and puts the
 * manager and the console on one object. Results are read from the platform's pending and shown
 * lists and from its journal.
 */
#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/storage/profile.h"
#include "platform/journal/journal.h"
#include "platform/notifications/notifications.h"
#include "platform/services/later.h"
#include "tamsel/fixture.h"
#include "tamsel/notifications/notification_console.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tamsel_test {
namespace {

using namespace Tamsel::Notification;
using Wall = engine::Clock::WallTime;

// timegm reads the fields as UTC, so the result does not depend on the machine's zone. The format
// stops at whole seconds, and callers add any fraction themselves.
Wall At(const char* text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

class NotificationConsoleTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Open returns something that tests true on failure.
        ASSERT_FALSE(engine::Profile::Open(folder));
        // The extra 700 ms makes it visible that delivery times are cut to whole seconds.
        now = At("2026-12-01T10:15:42") + std::chrono::milliseconds(700);
        // The clock calls back into this fixture, so changing now moves the time at once. TearDown
        // must detach the source before the fixture is gone.
        engine::Clock::Main().SetWallSource([this] { return now; });
        Tamsel::Runtime::AutoInitialize();
        auto& object = engine::World::Main().Create("Notifications");
        object.AddComponent<NotificationsManager>();
        console = &object.AddComponent<NotificationConsole>();
        // Only the first slot gets a text, which leaves the others to show what an empty slot
        // sends.
        console->structures[0].datas = {{"Come back", "She misses you"}};
        Frames(3);
    }
    void TearDown() override {
        platform::Notifications::Reset();
        platform::Later::Reset();
        engine::Application::Reset();
        engine::Clock::Main().SetWallSource({});
        FrameworkTest::TearDown();
        engine::Profile::Close();
    }
    Wall now;
    NotificationConsole* console = nullptr;
};

TEST_F(NotificationConsoleTest, LeavingSchedulesOneReminderPerAutomaticSlotAndComingBackClearsThem) {
    engine::Application::SetFocused(false);
    engine::Application::SetPaused(true);
    auto pending = platform::Notifications::Pending();
    ASSERT_EQ(pending.size(), 1u) << "focus lost and pause both ran the job; one set remains";
    const auto& n = pending[0].notification;
    EXPECT_EQ(n.group, "channel_repeat");
    EXPECT_EQ(n.deliveryTime, At("2026-12-02T10:15:42")) << "a day later, the fraction cut";
    // 1440 minutes is 24 hours, the same span as the wait for the first delivery.
    EXPECT_EQ(n.repeatInterval, std::chrono::minutes(1440));
    EXPECT_EQ(n.title, "Come back");
    EXPECT_EQ(n.smallIcon, "icon_0");
    engine::Application::SetPaused(false);
    engine::Application::SetFocused(true);
    EXPECT_TRUE(platform::Notifications::Pending().empty());
    EXPECT_TRUE(platform::Notifications::Shown().empty());
}

TEST_F(NotificationConsoleTest, AReminderDueWhileAwayIsDelivered) {
    engine::Application::SetPaused(true);
    // The reminder falls due after 24 hours and repeats after 48, so 25 hours away gives exactly
    // one delivery.
    now += std::chrono::hours(25);
    engine::Application::SetPaused(false);
    // The journal is read because coming back has already cleared the shown notifications.
    auto delivered = platform::Journal::Read("notifications");
    int count = 0;
    for (const auto& line : delivered)
        if (line["call"] == "Delivered") ++count;
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(platform::Notifications::Pending().empty()) << "the game clears it as it comes back";
}

TEST_F(NotificationConsoleTest, RemindersAreKeptInTheProfile) {
    engine::Application::SetPaused(true);
    // Resetting and initializing again drops what the service holds in memory, so the reminder
    // found afterwards was loaded from the saved profile.
    platform::Notifications::Reset();
    platform::Notifications::Initialize({});
    Frames(2);
    EXPECT_EQ(platform::Notifications::Pending().size(), 1u);
}

TEST_F(NotificationConsoleTest, OneSlotIsScheduledByIdWithoutClearingOthers) {
    console->UpdateDeliveryTimeBy("channel_event", -1);
    // Naming an automatic slot neither schedules it nor removes the reminder made by the call
    // before.
    console->UpdateDeliveryTimeBy("channel_repeat", -1);
    auto pending = platform::Notifications::Pending();
    ASSERT_EQ(pending.size(), 1u) << "an automatic slot is left to the job";
    EXPECT_EQ(pending[0].notification.group, "channel_event");
    // Two hours after 10:15:42, again without the 700 ms.
    EXPECT_EQ(pending[0].notification.deliveryTime, At("2026-12-01T12:15:42"));
    EXPECT_TRUE(pending[0].notification.title.empty()) << "a slot without texts sends empty ones";
}

TEST_F(NotificationConsoleTest, UnknownSlotsAndTextsAreWarnedAboutAndScheduleNothing) {
    const int warnings = engine::Log::WarningCount();
    console->UpdateDeliveryTimeBy("channel_nothing", -1);
    console->UpdateDeliveryTimeBy(7, -1);
    console->UpdateDeliveryTimeBy(-1, -1);
    console->UpdateDeliveryTimeByIncremental(1, 3, 10);
    // Four calls give four warnings: an unknown id, an index past the end and a negative index are
    // each refused without an exception.
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 4);
    EXPECT_TRUE(platform::Notifications::Pending().empty());
}

} // namespace
} // namespace tamsel_test
