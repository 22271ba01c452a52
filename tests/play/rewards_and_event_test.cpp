// The daily calendar, in the whole game with the clock moved a day at a time.
#include "engine/audio/audio_clip.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/elements/event/noel_event_item.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/daily/popup_daily_reward.h"
#include "game/screens/events/popup_get_limited_event_reward.h"
#include "game/screens/events/popup_limited_event.h"
#include "game/screens/events/popup_limited_event_notification.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/in_game/popup_transition.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rooms/popup_unlock_new_room.h"
#include "game/screens/tasks/popup_gift_task.h"
#include "game/screens/tasks/popup_task.h"
#include "game/screens/tasks/task_complete_notify.h"
#include "game/screens/teasers/teasers.h"
#include "game/screens/wheel/popup_lucky_wheel.h"
#include "game/screens/wheel/wheel.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"
#include "game/state/reward_config.h"
#include "game/state/room_config.h"
#include "game/state/sound_config.h"
#include "game/state/task_config.h"
#include "game_host.h"
#include "platform/ads/house_ads.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The level stored as current before launch, so the tests reach home with progress that does not
// depend on an earlier profile.
constexpr int kHomeLevel = 3;
constexpr double kDay = 24 * 3600;

class DailyEvent : public ::testing::Test {
protected:
    /// The wall clock the run starts at; the epoch when a test does not care.
    std::chrono::system_clock::time_point start{};

    // Runs before each test body with the default start. A test that needs a certain moment calls
    // Open again with it, which replaces this first host.
    void SetUp() override { Open(start); }
    // Not to be confused with the overload without arguments, which shows the daily calendar. This
    // one builds a fresh game on an empty profile and may be called repeatedly. The old host is
    // released first, so its profile folder is not deleted while it is still running.
    void Open(std::chrono::system_clock::time_point now) {
        host.reset();
        engine::Log::ResetCounts();
        // The process number keeps test processes that run side by side out of each other's saves.
        // Within one process the same folder is emptied and used again.
        profile = fs::temp_directory_path() / ("pinpolish_daily_" + std::to_string(::getpid()));
        fs::remove_all(profile);
        fs::create_directories(profile);
        // Created relative to the working directory, outside the profile, so the pictures survive
        // TearDown.
        fs::create_directories("shots");
        playtest::HostOptions options;
        options.profile = profile;
        options.width = 540;
        options.height = 960;
        options.now = now;
        opened_ = now;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
        // Each launch starts with the teaser still to show, as a fresh process does.
        engine::Assets::Load<game::SessionManagerLimitedEventNotification>("catalogs/limited_event_session.yaml")
            ->isNewSessionLimitedEventNotification = true;
        // The clock keeps what earlier runs in this process moved it by; start exactly where asked.
        const auto drift = std::chrono::duration_cast<std::chrono::seconds>(now - engine::Clock::Main().Now());
        // The difference is cut to whole seconds and may be negative, which moves the clock back.
        // The epoch means that no particular moment was asked for, so the clock is then left
        // alone.
        if (now != std::chrono::system_clock::time_point{}) host->AdvanceClock(static_cast<double>(drift.count()));
    }
    void TearDown() override {
        // Leave the clock as the next run in this process expects it: no offset of ours.
        const auto played = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::duration<double>(engine::Clock::Main().UnscaledTime()));
        // The clock has moved on for two reasons: time played and time added by AdvanceClock.
        // Taking the played time out leaves the added part, which is then handed back with its
        // sign turned. A test that skipped two days in 40 seconds of play gives 172840 - 40 =
        // 172800.
        const auto offset =
            std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Main().Now() - opened_) - played;
        // The host can already be gone, since a test may call TearDown itself before the framework
        // does.
        if (host) host->AdvanceClock(-static_cast<double>(offset.count()));
        host.reset();
        fs::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    // Runs simulated frames, not real time. The count is cut to a whole number, so a span shorter
    // than one frame runs nothing.
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    // Taps the first listed button of that name. False means that there is no such button or that
    // the tap failed, and the tests use it both ways: to demand a tap, and to show that a button
    // is not on offer.
    bool TapButton(const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.kind == "button" && t.name == name) return !host->Tap(t.x, t.y);
        return false;
    }
    void LaunchHome() {
        // Preferences are written before Launch so that the game finds them when it starts.
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(kHomeLevel)));
        ASSERT_FALSE(host->Launch());
        Seconds(8);
        ASSERT_NE(game::GameManager::Instance(), nullptr);
        // Full-screen house ads would cover home, so they are closed one after another. The result
        // of the tap is ignored because the button may not be there yet; the next round tries
        // again. Ten rounds of 1.7 seconds bound the wait at 17 simulated seconds.
        for (int tries = 0; tries < 10 && platform::HouseAds::AnyFullScreen(); ++tries) {
            Seconds(1.2f);
            TapButton("Close");
            Seconds(0.5f);
        }
    }
    // A popup the controller does not have counts as not shown, so tests can ask about a screen
    // that was not opened yet.
    template <class T> static bool Shown() {
        const T* popup = game::PopupController::Instance()->Get<T>();
        return popup && popup->object().ActiveSelf();
    }
    static void Open() { game::PopupController::Instance()->Show<game::PopupDailyReward>(); }

    fs::path profile;
    std::unique_ptr<playtest::GameHost> host;
    std::chrono::system_clock::time_point opened_{};
};

TEST_F(DailyEvent, TwentyNineDaysOfClaimsPayOnceADayAndTheCalendarLoops) {
    LaunchHome();
    const game::DailyRewardConfig& config = *game::ConfigController::DailyRewardConfig();
    ASSERT_TRUE(Shown<game::PopupDailyReward>()) << "home offers today's gift by itself";
    host->Shot("shots/daily_first_540x960.png");

    for (int day = 1; day <= 29; ++day) {
        // Days 1 to 28 read entries 0 to 27 of the first table. Day 29 reads entry 0 of the loop
        // table.
        const bool looping = day > 28;
        const game::DailyRewardData& gift =
            looping ? config.dailyRewardDataLoop[day - 29] : config.dailyRewardData[day - 1];
        // On the first day home has opened the calendar already. On later days the previous round
        // closed it, so it is opened by hand.
        if (!Shown<game::PopupDailyReward>()) Open();
        Seconds(0.6f);
        // Read just before the claim, so the comparison covers this day's gift alone, whatever
        // earlier days paid.
        const int coins = game::Data::CurrencyTotal();
        ASSERT_TRUE(TapButton("Claim")) << "day " << day;
        Seconds(1.5f);
        EXPECT_FALSE(Shown<game::PopupDailyReward>());
        // The event's teaser follows the first close of a launch, and only that one.
        EXPECT_EQ(Shown<game::PopupLimitedEventNotification>(), day == 1);
        if (day == 1) {
            host->Shot("shots/event_teaser_540x960.png");
            ASSERT_TRUE(TapButton("Close"));
            Seconds(0.6f);
        }
        if (gift.dailyRewardType == game::DailyRewardType::Currency) {
            EXPECT_EQ(game::Data::CurrencyTotal(), coins + gift.value) << "day " << day;
        } else {
            const game::ItemData* item = game::ConfigController::ItemConfig()->GetItemData(gift.itemIdentity);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->IsUnlocked() && item->IsEquipped()) << "day " << day;
        }
        // Turns true with the claim of day 29, not when day 28 is taken.
        EXPECT_EQ(game::Data::IsStartLoopingDailyReward(), looping);

        // The same day gives nothing more: the week shows, but no claim button.
        Open();
        Seconds(0.6f);
        if (day == 28) host->Shot("shots/daily_last_540x960.png");
        EXPECT_FALSE(TapButton("Claim")) << "day " << day << " paid twice";
        ASSERT_TRUE(TapButton("Close"));
        Seconds(0.6f);
        // Moves on by a full day only after the second visit, so that visit still falls on the day
        // already claimed.
        host->AdvanceClock(kDay);
    }
    EXPECT_EQ(game::Data::TotalClaimDailyReward(), 29);
    // Twenty-eight claims use up the first table and the next takes the loop's first entry. The
    // total goes on counting to 29 while the day index has started over and stands at 2.
    EXPECT_EQ(game::Data::DailyRewardDayIndex(), 2);
}

/// The slice whose middle stands nearest the pointer, read from the ring's turn alone.
int SliceUnderPointer(const game::Wheel& wheel) {
    constexpr float kSliceDegrees = 60;
    const float turn = wheel.wheelTransform.Get()->LocalEulerAngles().z;
    const int slices = static_cast<int>(wheel.wheelItems.size());
    return static_cast<int>(std::lround(turn / kSliceDegrees)) % slices;
}

TEST_F(DailyEvent, TheFreeSpinPaysTheSliceUnderThePointerAndComesBackAfterTwelveHours) {
    LaunchHome();
    game::PopupController::Instance()->HideAll();
    game::PopupController::Instance()->Show<game::PopupLuckyWheel>();
    Seconds(0.6f);
    host->Shot("shots/wheel_ready_540x960.png");
    game::Wheel& wheel = *game::PopupController::Instance()->Get<game::PopupLuckyWheel>()->wheel.Get();

    // The second round shows that the spin really comes back after the wait and pays again, not
    // merely that its button returns.
    for (int spin = 0; spin < 2; ++spin) {
        const int coins = game::Data::CurrencyTotal();
        ASSERT_TRUE(TapButton("Spin")) << "spin " << spin;
        Seconds(1);
        // The result does not matter here; the check that follows is that the wheel's screen is
        // still open after an attempt to leave.
        TapButton("Close");
        Seconds(0.2f);
        EXPECT_TRUE(Shown<game::PopupLuckyWheel>()) << "back rests while the wheel turns";
        // Waits in steps of a second, at most twenty, so a wheel that never stops fails the
        // assertion below instead of blocking the run.
        for (int s = 0; s < 20 && wheel.IsSpinning(); ++s)
            Seconds(1);
        ASSERT_FALSE(wheel.IsSpinning()) << "the wheel stops";
        const int under = SliceUnderPointer(wheel);
        ASSERT_EQ(wheel.currentWheelItem.Get(), wheel.wheelItems[under].Get()) << "the pointer felt another slice";
        const game::WheelItem& paid = *wheel.wheelItems[under].Get();
        // A slice with a makeup piece unlocks it and leaves the coins untouched; any other slice
        // pays its money. Which one comes up is not fixed, so both outcomes are handled.
        if (paid.Makeup()) {
            EXPECT_TRUE(paid.Makeup()->IsUnlocked());
            EXPECT_EQ(game::Data::CurrencyTotal(), coins);
            ASSERT_TRUE(TapButton("Use"));
            Seconds(0.6f);
        } else {
            EXPECT_EQ(game::Data::CurrencyTotal(), coins + paid.Data()->money);
        }
        if (spin == 0) host->Shot("shots/wheel_waiting_540x960.png");
        const engine::Text* left = game::PopupController::Instance()->Get<game::PopupLuckyWheel>()->textTimeLeft.Get();
        ASSERT_NE(left, nullptr);
        // Accepts any second of the first minute, such as 11:59:57, because the wheel is polled in
        // whole seconds and the exact remainder varies. The length of 8 rejects a missing or an
        // extra digit.
        EXPECT_TRUE(left->text.starts_with("11:59:") && left->text.size() == 8) << left->text;

        // Waiting: the free button rests until twelve hours have passed, and not a minute sooner.
        EXPECT_FALSE(TapButton("Spin"));
        // Twelve hours less a minute is 43140 seconds. The frames played since the spin also count
        // towards the wait, and must stay under the 60 seconds left for the button to be resting
        // still. The next step of 61 brings the total to 43201, past the limit however little was
        // played.
        host->AdvanceClock(12 * 3600 - 60);
        Seconds(0.2f);
        EXPECT_FALSE(TapButton("Spin"));
        host->AdvanceClock(61);
        Seconds(0.2f);
    }
}

TEST_F(DailyEvent, ABellCountsOnlyAtAWinAndTheEventEndsAtMidnightOfItsEndDate) {
    using namespace std::chrono;
    // A minute before the shipped end date, 15/01/2027, begins.
    Open(sys_days(year(2027) / January / 14) + hours(23) + minutes(59));
    LaunchHome();
    game::PopupController::Instance()->HideAll();
    game::LimitedEventConfig& event =
        *engine::Assets::Load<game::LimitedEventSelector>("catalogs/limited_event_selector.yaml")
             ->CurrentActiveLimitedEvent();
    game::EventItemCounter& counter = *engine::Assets::Load<game::EventItemCounter>("catalogs/event_item_counter.yaml");
    const game::ItemData& winterTop = *game::ConfigController::ItemConfig()->GetItemData(game::ItemType::Top, 18);
    // Launching home has already used part of the last minute, so this also confirms that enough
    // of it is left to begin the test within the event.
    ASSERT_FALSE(event.IsEventEnded());
    EXPECT_FALSE(winterTop.IsItemOfEndedLimitedEvent());

    game::GameManager::Instance()->PlayCurrentLevel();
    Seconds(3);
    // A bell dropped onto a checker, in the running level.
    engine::Transform& level = game::LevelController::Instance()->currentLevel.Get()->transform();
    engine::Object& checker =
        engine::Instantiate(std::string_view("prefabs/elements/event/event_item_checker.yaml"), &level);
    // The checker stands two units below the bell at the same x, so the bell's fall brings it
    // there without any pin being pulled.
    checker.transform().SetPosition({8, -6, 0});
    engine::Object& bell = engine::Instantiate(std::string_view("prefabs/elements/event/noel_event_item.yaml"), &level);
    bell.transform().SetPosition({8, -4, 0});
    Seconds(3);
    EXPECT_FALSE(bell.ActiveSelf()) << "the bell was caught and hid";
    EXPECT_TRUE(counter.IsPendingClaimAfterLevel());
    // Catching the bell only sets the pending mark; the total moves later. The loss and the win
    // below show which of them turns the mark into a count.
    EXPECT_EQ(counter.Total(), 0) << "nothing counts before a win";

    game::GameManager& flow = *game::GameManager::Instance();
    // The loss is forced through the game flow and its screen is asked for with a zero argument,
    // so the test does not depend on how this level is lost.
    flow.OnLoseGame("Story");
    flow.ShowPopupLose(0);
    Seconds(0.5f);
    EXPECT_EQ(counter.Total(), 0) << "a loss credits nothing";
    ASSERT_TRUE(TapButton("Replay"));
    Seconds(2);
    ASSERT_FALSE(host->SolveLevel());
    // The win screen comes some time after the level is solved, so it is polled for up to fifteen
    // simulated seconds.
    for (int frame = 0; frame < 15 * playtest::kFramesPerSecond && !Shown<game::PopupWin>(); ++frame)
        host->RunFrames(1);
    ASSERT_TRUE(Shown<game::PopupWin>());
    EXPECT_EQ(counter.Total(), 1) << "the next win credits the bell caught before the loss";
    EXPECT_FALSE(counter.IsPendingClaimAfterLevel());

    // Two minutes is more than the single minute left at the start, so midnight is behind the
    // clock however long the play took. The frames run next give the game time to notice.
    host->AdvanceClock(120);
    Seconds(1.5f);
    EXPECT_TRUE(event.IsEventEnded());
    EXPECT_TRUE(winterTop.IsItemOfEndedLimitedEvent()) << "the end poll marks the event's pieces";
    // Replaying built the level again: the new bell goes into the level running now.
    engine::Transform& replayed = game::LevelController::Instance()->currentLevel.Get()->transform();
    engine::Object& late =
        engine::Instantiate(std::string_view("prefabs/elements/event/noel_event_item.yaml"), &replayed);
    // Read straight after Instantiate with no frame in between, so the bell must hide itself while
    // it is being created.
    EXPECT_FALSE(late.ActiveSelf()) << "no bell shows once the event is over";
}

TEST_F(DailyEvent, ABrokenWheelTableStillStopsAndPays) {
    LaunchHome();
    game::PopupController::Instance()->HideAll();
    // Ranges that cover no draw at all: the spin falls back to the first slice and still ends.
    game::LuckyWheelConfig& config = *game::ConfigController::LuckyWheelConfig();
    // The table is changed in the live configuration, so a full copy is kept to put back once the
    // wheel has stopped.
    const auto shipped = config.wheelItemData;
    for (game::WheelItemData& slice : config.wheelItemData) {
        slice.minWeight = 500;
        slice.maxWeight = 600;
    }
    game::PopupController::Instance()->Show<game::PopupLuckyWheel>();
    Seconds(0.6f);
    game::Wheel& wheel = *game::PopupController::Instance()->Get<game::PopupLuckyWheel>()->wheel.Get();
    ASSERT_TRUE(TapButton("Spin"));
    for (int s = 0; s < 20 && wheel.IsSpinning(); ++s)
        Seconds(1);
    config.wheelItemData = shipped;
    EXPECT_FALSE(wheel.IsSpinning());
    // Proves that the stop came from the fallback and not from a lucky draw: the chosen slice is
    // the first in the list.
    EXPECT_EQ(wheel.targetWheelItem.Get(), wheel.wheelItems.front().Get());
}

TEST_F(DailyEvent, FinishingTheLivingRoomQuestGivesItsOutfitAndOpensTheBedroom) {
    LaunchHome();
    game::PopupController& popups = *game::PopupController::Instance();
    popups.HideAll();
    const game::TaskConfig& tasks = *game::ConfigController::TaskConfig();
    const game::MainTask& quest = tasks.mainTaskData.front();
    ASSERT_EQ(quest.roomQuest, game::RoomName::LivingRoom);
    const game::RoomConfig& rooms = *game::ConfigController::RoomConfig();
    // Brings the room pieces named by the steps to the level their step asks for. Taking the
    // larger value means that two steps on one piece work in any order: levels 1 and 3 leave it at
    // 3. A step whose name matches no room item is passed over.
    for (const game::MainTaskData& step : quest.mainTaskData)
        if (const game::RoomItemData* item = rooms.GetRoomItemData(step.roomItemName))
            item->SetCurrentLevel(std::max(item->CurrentLevel(), step.level));

    // While a result is decided, go only closes the screen and leaves the level as it is.
    game::GameManager& flow = *game::GameManager::Instance();
    const game::GameState before = flow.gameState;
    // Set by hand, as no level is being played. The earlier state is put back below before the
    // claims begin, so they are not made under this condition.
    flow.gameState = game::GameState::WaitingResult;
    popups.Show<game::PopupTask>();
    Seconds(0.6f);
    ASSERT_TRUE(TapButton("Go"));
    Seconds(0.6f);
    EXPECT_FALSE(Shown<game::PopupTask>());
    EXPECT_EQ(flow.gameState, game::GameState::WaitingResult);
    flow.gameState = before;

    popups.Show<game::PopupTask>();
    Seconds(0.6f);
    host->Shot("shots/tasks_540x960.png");
    const int coins = game::Data::CurrencyTotal();
    int paid = 0;
    // One tap per step, each on the first Claim button listed at that moment. The pause lets the
    // list settle, and the rewards are summed so the total can be checked in one go.
    for (const game::MainTaskData& step : quest.mainTaskData) {
        ASSERT_TRUE(TapButton("Claim")) << "step " << step.idTask;
        paid += step.coinReward;
        Seconds(0.8f);
    }
    Seconds(2);
    // Equality here also shows that the opened chest has added no coins of its own by this point.
    EXPECT_EQ(game::Data::CurrencyTotal(), coins + paid);
    ASSERT_TRUE(Shown<game::PopupGiftTask>()) << "the chest opened";
    EXPECT_TRUE(Shown<game::PopupUnlockNewRoom>());
    EXPECT_FALSE(Shown<game::PopupTask>());
    host->Shot("shots/tasks_gift_540x960.png");
    const game::ItemConfig& items = *game::ConfigController::ItemConfig();
    // Ownership comes as soon as the chest opens, before its own Claim is tapped. That tap is what
    // puts the three pieces on, so unlocked and equipped are checked on either side of it.
    for (const game::ItemIdentity* piece :
         {&quest.mainTaskGift.top, &quest.mainTaskGift.bottom, &quest.mainTaskGift.shoes})
        EXPECT_TRUE(items.GetItemData(*piece)->IsUnlocked()) << piece->Identity();
    ASSERT_TRUE(TapButton("Claim"));
    Seconds(0.6f);
    for (const game::ItemIdentity* piece :
         {&quest.mainTaskGift.top, &quest.mainTaskGift.bottom, &quest.mainTaskGift.shoes})
        EXPECT_TRUE(items.GetItemData(*piece)->IsEquipped()) << piece->Identity();
    EXPECT_TRUE(quest.IsClaimReward());
    EXPECT_TRUE(rooms.GetRoomData(game::RoomName::BedRoom)->IsUnlocked());
    EXPECT_EQ(game::Data::CurrentRoom(), "BedRoom");
    EXPECT_EQ(tasks.GetCurrentMainTask(), &tasks.mainTaskData[1]) << "the bedroom's quest is next";
}

TEST_F(DailyEvent, AClaimedRewardIsOwnedAtOnceAndAnEmptyOnePaysCoinsInstead) {
    using namespace std::chrono;
    Open(sys_days(year(2026) / December / 20) + hours(10));
    // Stored before launch so that the counter starts with it. The amount has to cover the first
    // two rewards, since both are claimed in this test.
    ASSERT_FALSE(host->SetPreference("limited_event_item_count", "35"));
    LaunchHome();
    game::PopupController& popups = *game::PopupController::Instance();
    popups.HideAll();
    game::LimitedEventConfig& event =
        *engine::Assets::Load<game::LimitedEventSelector>("catalogs/limited_event_selector.yaml")
             ->CurrentActiveLimitedEvent();
    game::EventItemCounter& counter = *engine::Assets::Load<game::EventItemCounter>("catalogs/event_item_counter.yaml");
    const game::MakeupData& hair = *event.limitedEventItemsData[0].AccessoryReward();
    ASSERT_FALSE(hair.IsUnlocked());

    popups.Show<game::PopupLimitedEvent>();
    Seconds(0.6f);
    ASSERT_TRUE(TapButton("Claim"));
    Seconds(0.6f);
    ASSERT_TRUE(Shown<game::PopupGetLimitedEventReward>());
    EXPECT_TRUE(hair.IsUnlocked()) << "owned before its screen is closed, so quitting there loses nothing";
    EXPECT_TRUE(hair.IsEquipped());
    // Exactly the price of the first reward is taken, and it is gone already while the reward's
    // screen is still open.
    EXPECT_EQ(counter.Total(), 35 - event.limitedEventItemsData[0].BellCost());
    ASSERT_TRUE(TapButton("Great"));
    Seconds(0.6f);

    // A reward that names no piece the catalog has is not owned, pays the coins and equips nothing.
    const auto shipped = event.limitedEventItemsData[1].outfitReward;
    // The catalog has no top numbered 999, which makes the whole outfit a reward without a single
    // real piece. The original is kept in a copy and put back before the last check.
    event.limitedEventItemsData[1].outfitReward = {{game::ItemType::Top, 999}};
    EXPECT_FALSE(game::NoelEventItemUI::IsOwned(event.limitedEventItemsData[1]));
    // The event screen is already open and was drawn from the old data, so it has to be refreshed
    // before its Claim button stands for the changed reward.
    popups.Get<game::PopupLimitedEvent>()->ResetState();
    const int coins = game::Data::CurrencyTotal();
    ASSERT_TRUE(TapButton("Claim"));
    Seconds(0.6f);
    EXPECT_TRUE(popups.Get<game::PopupGetLimitedEventReward>()->ShowsCoins());
    ASSERT_TRUE(TapButton("Great"));
    Seconds(0.6f);
    event.limitedEventItemsData[1].outfitReward = shipped;
    EXPECT_EQ(game::Data::CurrencyTotal(), coins + game::LevelController::Game().fullSkinCoin);
}

TEST_F(DailyEvent, AToastFromThePoolComesBackWholeWhereItBegan) {
    LaunchHome();
    // Searches the canvas's children for toasts, whether active or not, so a toast resting in the
    // pool is counted too. A second toast built instead of reused would make the size 2.
    auto toasts = [] {
        std::vector<game::TaskCompleteNotify*> out;
        for (engine::Transform* child : game::PopupController::Instance()->canvasTransform.Get()->Children())
            if (auto* toast = child->object().GetComponent<game::TaskCompleteNotify>()) out.push_back(toast);
        return out;
    };
    game::Observer::TaskCompleted.Raise();
    ASSERT_EQ(toasts().size(), 1u);
    game::TaskCompleteNotify& first = *toasts().front();
    const engine::vec3 start = first.transform().LocalPosition();
    Seconds(0.5f);
    EXPECT_NE(first.transform().LocalPosition(), start) << "it flies up";
    // Half a second in, the label's alpha must lie between 0.25 and 0.75. That tells a gradual
    // fade from one that has not begun or has jumped to its end.
    EXPECT_LT(first.contentText.Get()->color.a, 0.75f) << "and its label fades";
    EXPECT_GT(first.contentText.Get()->color.a, 0.25f);
    Seconds(1.5f);
    EXPECT_FALSE(first.object().ActiveSelf()) << "back in the pool once faded";

    game::Observer::TaskCompleted.Raise();
    ASSERT_EQ(toasts().size(), 1u) << "the pooled toast is used again";
    EXPECT_TRUE(first.object().ActiveSelf());
    // The flight left the toast faded and moved, so everything it changed must be restored on
    // reuse: the alpha of the picture, the tick and the label, and the position. Without that the
    // second toast would come up invisible or in the wrong place.
    EXPECT_FLOAT_EQ(first.image()->color.a, 1);
    EXPECT_FLOAT_EQ(first.tickImage.Get()->color.a, 1);
    EXPECT_FLOAT_EQ(first.contentText.Get()->color.a, 1);
    EXPECT_EQ(first.transform().LocalPosition(), start);
}

TEST_F(DailyEvent, TheHubAndTheCurtainDressForWinterOnlyWhileTheWinterEventRuns) {
    using namespace std::chrono;
    struct Case {
        sys_seconds now;
        bool winter;
        const char* when;
    } cases[] = {
        {sys_days(year(2027) / January / 14) + hours(23) + minutes(59), true, "a minute before the end"},
        {sys_days(year(2027) / January / 15) + minutes(1), false, "just past it"},
    };
    // Each case opens its own game and closes it at the end of the round, which also returns the
    // clock and checks the logged errors for that case alone. The framework's own TearDown then
    // finds no host and skips the clock.
    for (const Case& c : cases) {
        Open(c.now);
        LaunchHome();
        const auto* popups = game::PopupController::Instance();
        const game::PopupHome* home = popups->Get<game::PopupHome>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->transform().Find("Snow")->object().ActiveSelf(), c.winter) << c.when;
        const auto winterPlay = engine::Assets::Load<engine::Sprite>("pictures/ui/button_winter_wide.png");
        // Comparing the match itself with the expected season makes one line serve both cases: in
        // winter the picture must be the winter one, and afterwards it must be another.
        EXPECT_EQ(home->transform().Find("Play")->object().GetComponent<engine::Image>()->sprite == winterPlay,
                  c.winter)
            << c.when;
        const auto jingle = engine::Assets::Load<engine::AudioClip>("sounds/event/PurchaseSucceed_Winter.ogg");
        const game::SoundData* purchase =
            game::ConfigController::Sound()->GetSoundDataByType(game::SoundType::PurchaseSucceed);
        EXPECT_EQ(purchase->clips.front() == jingle, c.winter) << c.when;
        EXPECT_EQ(popups->Get<game::PopupTransition>()->closeClip == "close_winter", c.winter) << c.when;
        // Anything home has opened over itself is closed first, so that the tap on Play reaches
        // the button.
        host->CloseHomeOffers();

        // The curtain shut over home, just before the level starts behind it.
        ASSERT_TRUE(TapButton("Play")) << c.when;
        Seconds(0.4f);
        // At 0.4 seconds the curtain is still at work and the level only being prepared; 0.8
        // seconds later it is playing and the curtain is gone. Changing the curtain's length means
        // changing these two waits.
        EXPECT_EQ(game::GameManager::Instance()->gameState, game::GameState::PrepareGame) << c.when;
        Seconds(0.8f);
        EXPECT_EQ(game::GameManager::Instance()->gameState, game::GameState::PlayingGame) << c.when;
        EXPECT_FALSE(Shown<game::PopupTransition>()) << c.when;
        TearDown();
    }
}

TEST_F(DailyEvent, TheWheelsTeaserOpensOnceAtItsLevelAndGoesStraightToTheWheel) {
    // Taken from the game's configuration, so the test follows the setting if the unlock level is
    // moved.
    const int level = game::LevelController::Game().levelUnlockLuckyWheel;
    ASSERT_FALSE(host->SetPreference("ENABLE_POPUP_NOTIFICATION", "1"));
    LaunchHome();
    // Replaces the level number that LaunchHome stored, and must come before PlayCurrentLevel,
    // which starts whichever level is current.
    game::Data::SetCurrentLevel(level);
    game::GameManager::Instance()->PlayCurrentLevel();
    Seconds(4); // the curtain opens on the level, and the teaser waits above it
    ASSERT_TRUE(Shown<game::PopupLuckyWheelNotify>());
    EXPECT_TRUE(game::Data::IsShowPopupLuckyWheelNotify());
    ASSERT_TRUE(TapButton("Go"));
    Seconds(1);
    EXPECT_FALSE(Shown<game::PopupLuckyWheelNotify>());
    EXPECT_TRUE(Shown<game::PopupLuckyWheel>());

    // The current level has not been changed, so this start meets the same unlock level again.
    // Only the stored mark checked above tells the two starts apart.
    game::GameManager::Instance()->PlayCurrentLevel();
    Seconds(2);
    EXPECT_FALSE(Shown<game::PopupLuckyWheelNotify>()) << "shown once in the game's life";
}

} // namespace
