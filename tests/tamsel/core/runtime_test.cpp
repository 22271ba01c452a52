/*
 * Runs the runtime's frame driver through whole frames and checks what it calls, in what order and
 * how often. Listeners, ticking components and actions posted from any thread all end up on the
 * main thread inside World::Frame, and the tests note each call in a list or counter. Most tests
 * call AutoInitialize first, because without a driver nothing drains the posted actions.
 */
#include "tamsel/core/base_mono.h"
#include "tamsel/fixture.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Tamsel::MakeAction;
using Tamsel::Runtime;
using Tamsel::UpdateMode;

class RuntimeTest : public tamsel_test::FrameworkTest {};

// Shared by the tickers and the recorded actions, and not emptied by the fixture, so a test that
// compares it clears it first.
std::vector<std::string> calls;

class Ticker final : public Tamsel::BaseMono {
public:
    std::string name;
    bool disableSelfOnTick = false;

protected:
    void Tick() override {
        calls.push_back(name + ".Tick");
        // Leaves the tick list while the runtime is still walking it.
        if (disableSelfOnTick) SetEnabled(false);
    }
    void LateTick() override { calls.push_back(name + ".LateTick"); }
    void FixedTick() override { calls.push_back(name + ".FixedTick"); }
};

TEST_F(RuntimeTest, InitializesOnceAndLogsIt) {
    std::vector<std::string> lines;
    const int id = engine::Log::AddListener([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Runtime::AutoInitialize();
    Runtime::AutoInitialize();
    // The listener refers to the local list, so it must go before the test returns.
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(Runtime::IsRuntimeInitialized());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Runtime has been initialized!"), 1);
    auto* driver = engine::World::Main().FindObject("Runtime");
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->Persistent());
    EXPECT_TRUE(Tamsel::Data::IsInitialized());
    // SetUp wiped the preferences, so a time other than the epoch means that this launch stored
    // its own.
    EXPECT_NE(Runtime::GetAppInstallTimestamp(), Runtime::UnixEpoch);
}

TEST_F(RuntimeTest, KeepsTheFirstLaunchTime) {
    const auto first = Tamsel::DateTimeValue::Utc(std::chrono::sys_days{std::chrono::year{2020} / 1 / 2});
    // Has to be stored before AutoInitialize, which keeps a time it finds.
    Tamsel::Storage::SetTime(std::string(Runtime::APP_INSTALLATION_TIMESTAMP_PPKEY), first);
    Runtime::AutoInitialize();
    EXPECT_EQ(Runtime::GetAppInstallTimestamp(), first.time);
}

TEST_F(RuntimeTest, RunsTheFivePhasesInFrameOrder) {
    Runtime::AutoInitialize();
    auto record = [](std::string what) { return MakeAction([what] { calls.push_back(what); }); };
    // The listeners are added in the reverse of frame order, so the order expected below can come
    // only from the phases.
    Runtime::Add(UpdateMode::WaitForEndOfFrame, record("end"));
    Runtime::Add(UpdateMode::LateUpdate, record("late"));
    Runtime::Add(UpdateMode::Update, record("update"));
    Runtime::Add(UpdateMode::WaitForFixedUpdate, record("afterFixed"));
    Runtime::Add(UpdateMode::FixedUpdate, record("fixed"));
    Runtime::updateOnceTime.Add(record("updateOnce"));
    Frames(1); // the driver's first frame starts its two routines
    // Also drops the "updateOnce" entry, which was used up in the first frame and must not return
    // in the second.
    calls.clear();
    // The first frame, 1/60 s, was shorter than a 0.02 s step and ran none. This one brings the
    // total to about 0.037 s, enough for exactly one.
    engine::World::Main().Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "afterFixed", "update", "late", "end"}));
    EXPECT_EQ(Runtime::FixedFrameCount(), 1);
}

TEST_F(RuntimeTest, OneShotListenersRunOnce) {
    Runtime::AutoInitialize();
    int n = 0;
    Runtime::updateOnceTime.Add(MakeAction([&] { ++n; }));
    Frames(3);
    EXPECT_EQ(n, 1);
}

TEST_F(RuntimeTest, UndefinedModeIsRefused) {
    // A value outside the known modes throws instead of being ignored, and needs no running driver
    // to do so.
    EXPECT_THROW(Runtime::Add(static_cast<UpdateMode>(7), MakeAction([] {})), std::out_of_range);
}

TEST_F(RuntimeTest, TicksInEnableOrderAndSkipsTheEntryAfterARemoval) {
    Runtime::AutoInitialize();
    calls.clear();
    auto& o = engine::World::Main().Create("tickers");
    auto& a = o.AddComponent<Ticker>();
    a.name = "a";
    a.disableSelfOnTick = true;
    o.AddComponent<Ticker>().name = "b";
    o.AddComponent<Ticker>().name = "c";
    // A frame of 0.001 s is far below the physics step, so no FixedTick entries mix into the list.
    Frames(1, 0.001f);
    // a leaves the list during the pass, so b slides into its slot and waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Tick", "c.Tick", "b.LateTick", "c.LateTick"}));
    calls.clear();
    Frames(1, 0.001f);
    // With a gone from the list nothing shifts any more, and b and c both get their Tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Tick", "c.Tick", "b.LateTick", "c.LateTick"}));
}

TEST_F(RuntimeTest, DropsPostsWhileNoDriverExists) {
    int n = 0;
    Runtime::RunOnMainThread(MakeAction([&] { ++n; }));
    Runtime::AutoInitialize();
    Frames(2);
    // The action was dropped at the call, not kept for the driver that came later.
    EXPECT_EQ(n, 0);
    EXPECT_THROW(Runtime::RunOnMainThread(nullptr), std::invalid_argument);
}

TEST_F(RuntimeTest, AThrowingActionDelaysTheRestOfItsBatchByOneFrame) {
    Runtime::AutoInitialize();
    std::vector<int> ran;
    Runtime::RunOnMainThread(MakeAction([&] { ran.push_back(1); }));
    Runtime::RunOnMainThread(MakeAction([&]() { throw std::runtime_error("broken action"); }));
    Runtime::RunOnMainThread(MakeAction([&] { ran.push_back(3); }));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // TearDown demands an exact match between logged and expected errors, so the count is taken
    // over here.
    expectedErrors = engine::Log::ErrorCount(); // the engine reported the throw
    EXPECT_GE(expectedErrors, 1);
}

TEST_F(RuntimeTest, ActionsPostedWhileDrainingRunNextFrame) {
    Runtime::AutoInitialize();
    int inner = 0;
    // The inner action must land in a later batch. If draining went on until the queue was empty,
    // an action that posts itself again would keep the frame from ending.
    Runtime::RunOnMainThread(MakeAction([&] { Runtime::RunOnMainThread(MakeAction([&] { ++inner; })); }));
    Frames(1);
    EXPECT_EQ(inner, 0);
    Frames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(RuntimeTest, DeliversActionsFromOtherThreadsInOrder) {
    Runtime::AutoInitialize();
    constexpr int kThreads = 4, kEach = 500;
    // Sized once and filled only by the posted actions, which run on the main thread, so the inner
    // lists need no lock.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> total{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen, &total] {
            auto post = Runtime::ToMainThread(std::function<void(int)>([t, &seen, &total](int i) {
                seen[static_cast<std::size_t>(t)].push_back(i);
                ++total;
            }));
            for (int i = 0; i < kEach; ++i)
                post(i);
        });
    // Frames run while the threads are still posting. The cap of 200 makes a lost action fail the
    // test instead of hanging it.
    for (int frame = 0; frame < 200 && total < kThreads * kEach; ++frame)
        Frames(1);
    for (auto& th : threads)
        th.join();
    // Collects whatever was posted between the loop's last frame and the joins.
    Frames(1);
    ASSERT_EQ(total, kThreads * kEach);
    // Order is checked within each thread only; how the four streams interleave is left open.
    for (const auto& s : seen)
        for (int i = 0; i < kEach; ++i)
            ASSERT_EQ(s[static_cast<std::size_t>(i)], i);
}

TEST_F(RuntimeTest, FocusCallbacksAreNeverRegisteredTwice) {
    int n = 0;
    auto cb = MakeAction<bool>([&](bool) { ++n; });
    // The same cb goes to both adds and to the removal, because a registration is found by its
    // callback. No driver is needed for any of this.
    Runtime::AddFocusCallback(cb);
    Runtime::AddFocusCallback(cb);
    Runtime::NotifyFocus(false);
    EXPECT_EQ(n, 1);
    Runtime::RemoveFocusCallback(cb);
    Runtime::NotifyFocus(true);
    EXPECT_EQ(n, 1);
}

} // namespace
