// The cloud backup's documents: built from the game's state and applied back whole, or not at all.
#include "game/flow/flow_fixture.h"
#include "game/services/backup/backup_adapter.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/room_config.h"
#include "tamsel/backend/auth_service.h"

#include <map>
#include <nlohmann/json.hpp>

namespace game::BackupData {
namespace {

using Json = nlohmann::json;
using Tamsel::GameService::AuthService;

class BackupAdapterTest : public test::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Open(1);
    }
    // Collected by key, so that a test can replace a single document and pass the rest on
    // unchanged.
    static std::map<std::string, std::string> Saved() {
        std::map<std::string, std::string> entries;
        for (const auto& [key, text] : BackupAdapter::BuildEntries())
            entries[key] = text;
        return entries;
    }
    static const RoomData& BedRoom() { return *ConfigController::RoomConfig()->GetRoomData(RoomName::BedRoom); }
    static std::string Challenge(int level) {
        return Json{{"currentChallengeLipstickLevel", level}, {"currentChallengeLipstickProgress", 2}}.dump();
    }
};

TEST_F(BackupAdapterTest, ARestoreBringsBackWhatTheBackupHeld) {
    Data::SetCurrencyTotal(1234);
    Data::SetCurrentChallengeLipstickLevel(4);
    Data::SetDailyRewardDayIndex(9);
    Data::SetCurrentGroupDatingIndex(2);
    BedRoom().SetIsUnlocked(true);
    BedRoom().elementsRoom[1].SetCurrentLevel(2);
    Data::SetDoneIntro(CutSceneType::cs2, 1);
    const std::string id = AuthService::CustomId();
    AuthService::SetIsCompleteSetupName(true);
    const auto saved = Saved();
    // One entry for each of the eight documents that make up a full backup.
    EXPECT_EQ(saved.size(), 8u);

    // Every value is moved away from what was saved, so a field that the restore leaves out would
    // show its changed value below.
    Data::SetCurrentLevel(9);
    Data::SetCurrencyTotal(5);
    Data::SetCurrentChallengeLipstickLevel(1);
    Data::SetDailyRewardDayIndex(1);
    Data::SetCurrentGroupDatingIndex(0);
    BedRoom().SetIsUnlocked(false);
    BedRoom().elementsRoom[1].SetCurrentLevel(0);
    Data::SetDoneIntro(CutSceneType::cs2, 0);
    AuthService::SetCustomId("someone-else");

    ASSERT_TRUE(BackupAdapter::ApplyEntries(saved));
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_EQ(Data::CurrencyTotal(), 1234);
    EXPECT_EQ(Data::CurrentChallengeLipstickLevel(), 4);
    EXPECT_EQ(Data::DailyRewardDayIndex(), 9);
    EXPECT_EQ(Data::CurrentGroupDatingIndex(), 2) << "the dating state comes back too";
    EXPECT_TRUE(BedRoom().IsUnlocked());
    EXPECT_EQ(BedRoom().elementsRoom[1].CurrentLevel(), 2);
    EXPECT_TRUE(Data::IsDoneIntro(CutSceneType::cs2));
    EXPECT_EQ(AuthService::CustomId(), id);
    // It was true when the backup was made and nothing in between changed it, so the restore
    // itself clears it.
    EXPECT_FALSE(AuthService::IsCompleteSetupName());
}

TEST_F(BackupAdapterTest, TheBodyShapeLandsAFifthOfASecondAfterTheRest) {
    Data::SetCurrentWomenShapeId(40);
    const auto saved = Saved();
    Data::SetCurrentWomenShapeId(100);
    ASSERT_TRUE(BackupAdapter::ApplyEntries(saved));
    // Straight after the restore the old shape is still set. 0.3 seconds carry the test past the
    // delay of 0.2, and then the saved 40 arrives.
    EXPECT_EQ(Data::CurrentWomenShapeId(), 100);
    Seconds(0.3f);
    EXPECT_EQ(Data::CurrentWomenShapeId(), 40);
}

TEST_F(BackupAdapterTest, ADocumentThatDoesNotReadRestoresNothingAtAll) {
    // Each row breaks one document by syntax, shape, type or range. The JSON library alone would
    // be too lenient for some of them: converted to int, true becomes 1, 1.5 becomes 1, and
    // 99999999999 does not fit 32 bits.
    const struct {
        const char* key;
        std::string text;
    } cases[] = {
        {BackupAdapterData::KEY_GAME_DATA_BACKUP, "not json"},
        {BackupAdapterData::KEY_GAME_DATA_BACKUP, "[1, 2]"},
        {BackupAdapterData::KEY_GAME_DATA_BACKUP, R"({"currentLevel": "seven"})"},
        {BackupAdapterData::KEY_GAME_DATA_BACKUP, R"({"currentLevel": 99999999999})"},
        {BackupAdapterData::KEY_GAME_DATA_BACKUP, R"({"listCutSceneDataBackups": [{"isDoneIntro": 1}]})"},
        {BackupAdapterRoomData::KEY_ROOM_DATA_BACKUP, R"({"listRoomDataBackups": 3})"},
        {BackupAdapterRoomData::KEY_ROOM_DATA_BACKUP, R"({"listRoomDataBackups": [7]})"},
        {BackupAdapterDailyRewardData::KEY_DAILY_REWARD_DATA_BACKUP, R"({"dailyRewardDayIndex": true})"},
        {BackupAdapterAccessoryData::KEY_ACCESSORY_DATA_BACKUP, R"({"currentWingId": 1.5})"},
    };
    for (const auto& c : cases) {
        Data::SetCurrentChallengeLipstickLevel(1);
        Data::SetCurrencyTotal(10);
        std::map<std::string, std::string> entries = Saved();
        // A readable document placed beside the broken one. If documents were applied as they are
        // read, the level could become 6, so finding 1 shows that everything is parsed before
        // anything is stored.
        entries[BackupAdapterChallengeData::KEY_CHALLENGE_DATA_BACKUP] = Challenge(6);
        entries[c.key] = c.text;
        // Differs from the 10 held in the backup, so a partly applied restore would show as 10.
        Data::SetCurrencyTotal(20);
        EXPECT_FALSE(BackupAdapter::ApplyEntries(entries)) << c.key << " " << c.text;
        EXPECT_EQ(Data::CurrentChallengeLipstickLevel(), 1) << "applied though " << c.key << " did not read";
        EXPECT_EQ(Data::CurrencyTotal(), 20) << c.text;
    }
}

TEST_F(BackupAdapterTest, ABackupWithNoneOfTheDocumentsIsAFailure) {
    EXPECT_FALSE(BackupAdapter::ApplyEntries({}));
    // Unknown keys do not count as documents, so a backup made of nothing else fails like an empty
    // one.
    EXPECT_FALSE(BackupAdapter::ApplyEntries({{"SOMETHING_ELSE", "{}"}}));
}

TEST_F(BackupAdapterTest, ABackupOfOneDocumentRestoresThatOne) {
    // The absent documents are no error, in contrast to a present one that cannot be read.
    ASSERT_TRUE(BackupAdapter::ApplyEntries({{BackupAdapterChallengeData::KEY_CHALLENGE_DATA_BACKUP, Challenge(6)}}));
    EXPECT_EQ(Data::CurrentChallengeLipstickLevel(), 6);
    EXPECT_EQ(Data::CurrentChallengeLipstickProgress(), 2);
}

TEST_F(BackupAdapterTest, AnUnknownRoomAnUnreadableDateAndAnEmptyIdAreSkipped) {
    const std::string id = AuthService::CustomId();
    Data::SetCurrentRoom("BedRoom");
    const auto before = Data::LastDailyRewardClaimed();
    // These values have the right types but cannot be used, so each is passed over while its
    // neighbours are applied. The day index 3, for example, is restored from the same document
    // whose date is skipped.
    ASSERT_TRUE(BackupAdapter::ApplyEntries({
        {BackupAdapterData::KEY_GAME_DATA_BACKUP, R"({"currentLevel": 5, "customId": ""})"},
        {BackupAdapterRoomData::KEY_ROOM_DATA_BACKUP,
         R"({"currentRoom": "Attic", "listRoomDataBackups": [{"roomName": 99, "isUnlocked": true}]})"},
        {BackupAdapterDailyRewardData::KEY_DAILY_REWARD_DATA_BACKUP,
         R"({"dailyRewardDayIndex": 3, "lastDailyRewardClaimed": "yesterday"})"},
    }));
    EXPECT_EQ(Data::CurrentLevel(), 5);
    EXPECT_EQ(AuthService::CustomId(), id);
    EXPECT_EQ(Data::CurrentRoom(), "BedRoom");
    EXPECT_EQ(Data::DailyRewardDayIndex(), 3);
    EXPECT_EQ(Data::LastDailyRewardClaimed(), before);
}

TEST_F(BackupAdapterTest, TheChallengeDocumentIsWrittenAsTheFormatGivesIt) {
    Data::SetCurrentChallengeLipstickLevel(3);
    Data::SetCurrentChallengeLipstickProgress(2);
    // Compared as raw text, so the order of the keys and the absence of spaces are fixed too.
    EXPECT_EQ(BackupAdapterChallengeData::GetChallengeData(),
              R"({"currentChallengeLipstickLevel":3,"currentChallengeLipstickProgress":2})");
}

} // namespace
} // namespace game::BackupData
