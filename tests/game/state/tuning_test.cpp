/*
 * Checks the answers of the tuning configs: which cutscene a level plays, which challenge groups
 * are open, when a limited event ends, and what a lookup with no match gives. The tests fill a
 * config by hand, and where the answer depends on the player or the time they first set the saved
 * level, the saved progress or the fixture's clock. That state lives outside the config, so the
 * same object answers differently from one query to the next.
 */
#include "game/state/background_config.h"
#include "game/state/challenge_config.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/limited_event_config.h"
#include "game/state/state_fixture.h"

namespace game {
namespace {

class TuningTest : public test::StateTest {};

TEST_F(TuningTest, TheCutsceneScheduleAnswersTheFirstItemOfALevel) {
    CutsceneConfig schedule;
    // Level 21 is listed twice, so the answer cs2 shows that the search stops at the first entry
    // in list order.
    schedule.items = {{21, CutSceneType::cs2}, {21, CutSceneType::cs3}, {31, CutSceneType::cs4}};
    EXPECT_EQ(schedule.GetCutsceneType(21), CutSceneType::cs2);
    EXPECT_EQ(schedule.GetCutsceneType(31), CutSceneType::cs4);
    EXPECT_EQ(schedule.GetCutsceneType(22), std::nullopt);
}

TEST_F(TuningTest, ChallengeGroupsOpenWithThePlayersLevel) {
    ChallengeConfig config;
    ChallengeData lipstick;
    lipstick.pointToGetGift = 5;
    lipstick.levelData = {{60, {}}, {70, {}}};
    config.challengeData = {lipstick};
    const ChallengeData& data = *config.GetChallengeData(ChallengeMode::Lipstick);
    // A group opens when the saved level reaches its own: at 59 both groups (60 and 70) are shut,
    // at 65 only the second is.
    Data::SetCurrentLevel(59);
    EXPECT_TRUE(data.GetUnlockGroupLevelData().empty());
    EXPECT_EQ(data.GetFirstLockGroupLevelData(), &data.levelData[0]);
    Data::SetCurrentLevel(65);
    EXPECT_EQ(data.GetUnlockGroupLevelData().size(), 1u);
    EXPECT_EQ(data.GetFirstLockGroupLevelData(), &data.levelData[1]);
    // The setter is static and writes the saved lipstick progress, which the last check reads back
    // through Data. The target counts as reached at equality, 5 of 5.
    ChallengeData::SetCurrentGiftProgress(4);
    EXPECT_FALSE(data.IsEnableToClaimGift());
    ChallengeData::SetCurrentGiftProgress(5);
    EXPECT_TRUE(data.IsEnableToClaimGift());
    EXPECT_EQ(Data::CurrentChallengeLipstickProgress(), 5);
}

struct DateCase {
    const char* text;
    std::int64_t seconds;
};

TEST_F(TuningTest, EventDatesReadOnlyAsTwoDigitDayAndMonthAndAFourDigitYear) {
    // A readable date gives its UTC midnight in spite of the local zone: 15/01/2027 is day 20833
    // since 1970, and 20833 * 86400 = 1799971200. A day that the month lacks, such as 31/02, gives
    // -1 and does not roll over into March.
    const std::vector<DateCase> table = {
        {"01/01/1970", 0},  {"15/01/2027", 1799971200}, {"29/02/2028", 1835395200},
        {"31/02/2027", -1}, {"1/01/2027", -1},          {"01/1/2027", -1},
        {"", -1},           {"2027-01-15", -1},         {"15.01.2027", -1},
        {"15/01/27", -1},   {"15/13/2027", -1},         {"00/01/2027", -1},
    };
    for (const DateCase& c : table)
        EXPECT_EQ(LimitedEventConfig::GetTimestampFromDateInput(c.text), c.seconds) << c.text;
}

TEST_F(TuningTest, AnEventEndsAtLocalMidnightStartingItsEndDate) {
    LimitedEventConfig event;
    event.endDate = "15/01/2027";
    test::Recorder recorder;
    recorder.Listen(event.limitedEventEndedEvent, "Ended");
    struct Case {
        const char* localNow;
        bool ended;
    };
    // The clock is nine hours ahead of UTC: local midnight comes long before UTC midnight.
    for (const Case c :
         {Case{"2027-01-14T23:59:59", false}, Case{"2027-01-15T00:00:01", true}, Case{"2027-01-15T08:00:00", true},
          Case{"2027-01-16T12:00:00", true}, Case{"2026-12-20T12:00:00", false}}) {
        // At 08:00 local on the 15th it is still 23:00 UTC on the 14th, so a comparison with true
        // UTC time would fail this case.
        SetNow(c.localNow);
        EXPECT_EQ(event.IsEventEnded(), c.ended) << c.localNow;
        // The call also refreshes the field, and the last case shows it going back to false when
        // the clock is before the end date.
        EXPECT_EQ(event.isEventEnded, c.ended) << c.localNow;
    }
    // Three of the five readings are past the end, so the event is raised at each check that finds
    // it ended, not just at the first.
    EXPECT_EQ(recorder.heard.size(), 3u);
}

TEST_F(TuningTest, AnUnreadableEndDateHasAlwaysEnded) {
    LimitedEventConfig event;
    for (const char* text : {"31/02/2027", "5/1/2027", ""}) {
        event.endDate = text;
        // The -1 of an unreadable date lies before 1970, so even a clock set to 1971 is past it.
        SetNow("1971-01-01T00:00:00");
        EXPECT_TRUE(event.CheckIfEventEnded()) << text;
        EXPECT_EQ(event.EndTimestamp(), -1) << text;
    }
}

TEST_F(TuningTest, ThePopupMarkIsSavedPerEventKind) {
    LimitedEventConfig event;
    EXPECT_FALSE(event.HaveAlreadyOpenedPopup());
    event.SetHaveAlreadyOpenedPopup(true);
    // The key ends with the name of the event kind, here the one a new config starts with.
    EXPECT_EQ(engine::Preferences::GetInt("have_already_opened_popup_Noel"), 1);
    EXPECT_TRUE(event.HaveAlreadyOpenedPopup());
}

TEST_F(TuningTest, AMissingBackgroundIsReportedAsAContentFault) {
    BackgroundConfig config;
    config.ListBackgrounDatas = {{BackgroundName::City5, nullptr}};
    // Salon1 has no entry in the list, so the lookup has to report one error as well as return
    // null.
    expectedErrors = 1;
    EXPECT_EQ(config.GetImageBGbyName(BackgroundName::Salon1), nullptr);
}

} // namespace
} // namespace game
