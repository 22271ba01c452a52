/*
 * Checks which events the game logs for level starts, ends, rewards, unlocks and button clicks,
 * and which wins send an attribution token. Flow calls and raised Observer events go in, and the
 * results are read back as event names in order, as parameter texts of the form name=value, or as
 * journal entries. The services are started after the level is opened and before it is played, so
 * that their listeners are in place for the first start event. Several events are logged once and
 * remembered, so the order of steps inside a test matters.
 */
#include "game/levels/pin/level.h"
#include "game/services/analytics/attribution_events.h"
#include "game/services/services_fixture.h"
#include "game/state/identity.h"
#include "platform/device/device.h"
#include "platform/journal/journal.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnalyticsTest : public test::ServicesTest {
protected:
    /// Plays level `level` from home to its start.
    void StartLevel(int level, bool withAds = true) {
        Open(level);
        StartServices(withAds);
        Flow().PlayCurrentLevel();
    }
    static std::string Param(const std::vector<std::string>& params, const std::string& name) {
        for (const std::string& p : params)
            if (p.starts_with(name + "=")) return p.substr(name.size() + 1);
        return "<none>";
    }
};

TEST_F(AnalyticsTest, APinLevelsStartAndWinLogTheirEventsInOrder) {
    StartLevel(1);
    Flow().OnWinGame("Story");
    // The order is part of the check: the login comes first, then the first-start funnels, then
    // the regular start events, and the completion funnel closes the win.
    EXPECT_THAT(Events(), ElementsAre("login", "FirstStartLevel", "FirstTimeStartLevel_1", "level_start",
                                      "TRACKING_ON_START_LEVEL", "ON_START_LEVEL", "level_end", "TRACKING_ON_WIN_LEVEL",
                                      "CompleteLevel_1"));
    const auto start = Parameters("level_start");
    // The third parameter is the battle id, which differs from run to run. It is therefore not
    // compared with a fixed text but used below to check that the end carries the same id as its
    // start.
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0], "play_mode=Story");
    EXPECT_EQ(start[1], "level=1");
    const auto end = Parameters("level_end");
    EXPECT_THAT(end, ElementsAre("play_mode=Story", "level=1", start[2], "result=1", "number=0", "success=true"));
    EXPECT_THAT(Parameters("ON_START_LEVEL"), ElementsAre("ON_START_LEVEL=1"));
    EXPECT_THAT(Parameters("TRACKING_ON_START_LEVEL"), ElementsAre("level_name=Level 1"));
    // The level's user property is set before the level number advances.
    const auto properties = platform::Journal::Read("user_property");
    ASSERT_FALSE(properties.empty());
    EXPECT_EQ(properties.back()["name"], "level_current");
    EXPECT_EQ(properties.back()["value"], "1");
}

TEST_F(AnalyticsTest, LossesAreCountedUntilTheWinThatReportsThem) {
    StartLevel(1);
    // Two losses, each followed by a replay, and then the win. The level ends at index 0 and 1 are
    // therefore the losses and index 2 is the win.
    for (int i = 0; i < 2; ++i) {
        Flow().OnLoseGame("Story");
        Flow().ReplayGame();
    }
    Flow().OnWinGame("Story");
    EXPECT_EQ(Param(Parameters("level_end", 0), "number"), "null");
    EXPECT_EQ(Param(Parameters("level_end", 1), "number"), "null");
    EXPECT_EQ(Param(Parameters("level_end", 1), "success"), "false");
    // A loss reports "null" as its number, and the win reports the two losses before it. The
    // stored count then returns to 0, so the next level starts counting afresh.
    EXPECT_EQ(Param(Parameters("level_end", 2), "number"), "2");
    EXPECT_EQ(Data::LoseNumberBeforeWin(), 0);
    // A replay logs its own start, whose battle the next end carries.
    const auto events = Events();
    // One start from home and two replays.
    EXPECT_EQ(std::count(events.begin(), events.end(), "level_start"), 3);
    EXPECT_EQ(Param(Parameters("level_end", 2), "battle_id"), Param(Parameters("level_start", 2), "battle_id"));
    // The first-start funnels are logged once only.
    EXPECT_EQ(std::count(events.begin(), events.end(), "FirstStartLevel"), 1);
}

TEST_F(AnalyticsTest, AnEndBeforeAnyStartCarriesAFreshBattleIdThatIsNotStored) {
    Open(1);
    StartServices();
    // Called directly, with no level started, so there is no battle id to take over. The handler
    // makes one from the device id for this event and leaves the stored value empty, so a later
    // start is not tied to it.
    analytics->OnLevelEnd("Story", "1", "0", "null", "false");
    EXPECT_THAT(Param(Parameters("level_end"), "battle_id"), ::testing::StartsWith(platform::Device::UniqueId() + "_"));
    EXPECT_EQ(Data::GetString("battle_id", ""), "");
}

TEST_F(AnalyticsTest, TheFunnelsLogAtTheirLevelsAndOnceEach) {
    Open(1);
    StartServices();
    struct Case {
        int level;
        void (*raise)(int);
        std::vector<std::string> logged;
    };
    const auto first = [](int n) { Observer::LogEventOnFirstStartLevel.Raise(n); };
    const auto funnel = [](int n) { Observer::LogEventOnFirstStartLevelFunnel.Raise(n); };
    const auto completed = [](int n) { Observer::LogEventCompletedLevelFunnel.Raise(n); };
    // Level 550 logs FirstStartLevel again after level 50 has done so, so "once" is counted per
    // level here. Level 550 gets no numbered event of its own, and the funnels leave out level 21
    // altogether.
    const Case cases[] = {
        {50, first, {"FirstStartLevel", "FirstStartLevel_50"}},
        {550, first, {"FirstStartLevel"}},
        {20, funnel, {"FirstTimeStartLevel_20"}},
        {21, funnel, {}},
        {21, completed, {}},
        {30, completed, {"CompleteLevel_30"}},
    };
    for (const Case& c : cases) {
        // The second raise of the same level must add nothing.
        for (int twice = 0; twice < 2; ++twice) {
            const auto before = Events().size();
            c.raise(c.level);
            const auto after = Events();
            // Keeps just what this raise has added, since the journal also holds the login and the
            // earlier cases.
            const std::vector<std::string> added(after.begin() + static_cast<long>(before), after.end());
            EXPECT_EQ(added, twice == 0 ? c.logged : std::vector<std::string>{}) << c.level << " time " << twice;
        }
    }
    EXPECT_THAT(Parameters("CompleteLevel_30"), ElementsAre("CompleteLevel_30=30"));
}

TEST_F(AnalyticsTest, TheDailyAndUnlockHandlersNameTheirParameters) {
    Open(1);
    StartServices();
    // Both daily events build the parameter's name from the day, so day 4 gives "Day_4=4". The
    // unlock event does the same with the item's type, giving "Pin=7".
    Observer::DailyClaimed.Raise(4);
    Observer::ClaimDailyDayX.Raise(4);
    Observer::UnlockItemDoneParams.Raise(ItemIdentity{ItemType::Pin, 7});
    // The third argument does not reach the log: the id is built from the button's name, so
    // "music" becomes "button_music".
    FirebaseController::ButtonClick("setting", "music", "ignored");
    EXPECT_THAT(Parameters("DAILY_CLAIMED"), ElementsAre("Day_4=4"));
    EXPECT_THAT(Parameters("RECEIVE_X_MONEY"), ElementsAre("Day_4=4"));
    EXPECT_THAT(Parameters("TRACKING_UNLOCK_ITEM"), ElementsAre("Pin=7"));
    EXPECT_THAT(Parameters("button_click"),
                ElementsAre("button_category=setting", "button_name=music", "button_id=button_music"));
}

TEST_F(AnalyticsTest, NothingIsLoggedOffThePhonesOrWithoutTheDependencies) {
    struct Case {
        platform::ReportedPlatform platform;
        platform::AnalyticsDependencies answer;
        int errors;
    };
    for (const Case c :
         {Case{platform::ReportedPlatform::Desktop, platform::AnalyticsDependencies::Available, 0},
          Case{platform::ReportedPlatform::Android, platform::AnalyticsDependencies::UnavailableMissing, 1}}) {
        platform::ServiceSettings settings;
        settings.platform = c.platform;
        platform::Services::Use(settings);
        platform::Analytics::SetDependencyAnswer(c.answer);
        // Missing dependencies are reported as one error, while a desktop run is silent. The
        // expected number is raised before the services start, because the error comes during that
        // start.
        expectedErrors += c.errors;
        StartLevel(1, false);
        Flow().OnWinGame("Story");
        EXPECT_THAT(Events(), IsEmpty());
        // True even when the dependencies are unavailable, so it means that the check has finished
        // and not that logging is possible.
        EXPECT_TRUE(analytics->isDependenciesInitialized);
        engine::World::Main().Clear();
    }
}

TEST_F(AnalyticsTest, AWinOfAMilestoneLevelSendsItsOwnAttributionTokenAndOtherLevelsNothing) {
    StartLevel(1);
    Flow().OnWinGame("Story");
    const auto tokens = [] {
        std::vector<std::string> names;
        // An entry without a name would still be listed, as an empty text, and so would still
        // change the counts below.
        for (const auto& e : platform::Journal::Read("attribution"))
            names.push_back(e.value("name", ""));
        return names;
    };
    EXPECT_THAT(tokens(), ElementsAre("pp_win_level_1"));
    // Levels on both sides of the rule: 15, 125 and 1000 send a token, while neighbours such as
    // 1001 and round numbers such as 550 do not.
    const struct {
        int level;
        bool milestone;
    } cases[] = {{11, false}, {15, true}, {99, false}, {125, true}, {550, false}, {1000, true}, {1001, false}};
    for (const auto& c : cases) {
        const std::size_t before = tokens().size();
        AttributionSettings::SendLevelWon(c.level);
        EXPECT_EQ(tokens().size(), before + (c.milestone ? 1 : 0)) << "level " << c.level;
        if (c.milestone) {
            EXPECT_EQ(tokens().back(), "pp_win_level_" + std::to_string(c.level));
        }
    }
}

} // namespace
} // namespace game
