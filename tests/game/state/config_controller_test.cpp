/*
 * Launches the configuration service from its prefab and checks which configs it publishes and
 * what it grants to a new, a returning and a restored player. Each launch goes through the world,
 * so the service wakes there, and the results are read back through the static accessors of
 * ConfigController. Saved progress has to be in place before Launch, because the grants are
 * decided during it. Reopening the profile and clearing the world together stand in for an app
 * restart.
 */
#include "engine/content/templates.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/state_fixture.h"

namespace game {
namespace {

class ConfigControllerTest : public test::StateTest {
protected:
    /// One launch: the loading screen's publisher wakes, then the screen is left behind.
    static void Launch() {
        engine::Instantiate(std::string_view("prefabs/services/config_controller.yaml"));
        Frames(1);
    }
};

TEST_F(ConfigControllerTest, TheFirstLaunchOwnsTheStartingWardrobeAndTheFirstRoomAndNothingElse) {
    Launch();
    ASSERT_NE(ConfigController::Game(), nullptr);
    EXPECT_EQ(ConfigController::Game()->levelUnlockTask, 19);
    EXPECT_EQ(ConfigController::TaskConfig()->levelUnlockTask, 11);
    ASSERT_NE(ConfigController::Sound(), nullptr);

    EXPECT_TRUE(ConfigController::ItemConfig()->GetItemData(ItemType::Pin, 1)->IsUnlocked());
    EXPECT_EQ(ConfigController::ItemConfig()->GetNumberAchievePin(), 1);
    EXPECT_EQ(ConfigController::ItemConfig()->GetNumberAchieveOutfit(), 0);
    for (const MakeupData& m : ConfigController::MakeupConfig()->makeUpData)
        EXPECT_EQ(m.IsUnlocked(), m.buyType == BuyType::Default) << m.Identity();
    EXPECT_TRUE(ConfigController::RoomConfig()->GetRoomData(RoomName::LivingRoom)->IsUnlocked());
    EXPECT_EQ(ConfigController::RoomConfig()->GetNextRoomUnlock()->name, RoomName::BedRoom);
    // A new player is below the task level: nothing is offered yet, and nothing of progress is written.
    for (const LoopTaskData& t : ConfigController::TaskConfig()->loopTaskData)
        EXPECT_FALSE(t.isSelected);
    for (const char* key : {"INDEX_LEVEL_CURRENT", "CURRENCY_TOTAL", "CURRENT_PIN_ID", "SELECTED_ROOM"})
        EXPECT_FALSE(engine::Preferences::HasKey(key)) << key;
}

TEST_F(ConfigControllerTest, ALaterLaunchOffersThreeTasksOnceTasksAreOpen) {
    Data::SetCurrentLevel(11);
    Launch();
    int offered = 0;
    for (const LoopTaskData& t : ConfigController::TaskConfig()->loopTaskData)
        offered += t.isSelected ? 1 : 0;
    EXPECT_EQ(offered, TaskConfig::kOfferedLoopTasks);
}

TEST_F(ConfigControllerTest, ARestoredPlayerGetsTheRoomOfTheirCurrentQuest) {
    // MainTaskId picks the quest that the next call writes to, so it is set anew before each
    // claim. With the first two rewards claimed the current quest is the bathroom's, and that room
    // opens while the bedroom stays locked.
    Data::MainTaskId = "LivingRoom";
    Data::SetIsClaimTaskReward(true);
    Data::MainTaskId = "BedRoom";
    Data::SetIsClaimTaskReward(true);
    Launch();
    EXPECT_TRUE(ConfigController::RoomConfig()->GetRoomData(RoomName::BathRoom)->IsUnlocked());
    EXPECT_FALSE(ConfigController::RoomConfig()->GetRoomData(RoomName::BedRoom)->IsUnlocked());
}

TEST_F(ConfigControllerTest, ASecondLaunchFindsNothingLeftToGrant) {
    Launch();
    Reopen();
    engine::World::Main().Clear();
    EXPECT_EQ(ConfigController::Game(), nullptr);
    Launch();
    EXPECT_EQ(ConfigController::ItemConfig()->GetNumberAchievePin(), 1);
}

TEST_F(ConfigControllerTest, APublisherOnTheNextScreenStandsDownForTheFirst) {
    Launch();
    GameConfig* published = ConfigController::Game();
    ConfigController* service = ConfigController::Instance();
    // The first service outlives the scene's objects, so the next launch brings in a second copy
    // that has to give way, and the pointers taken above stay valid.
    engine::World::Main().DestroySceneObjects();
    Launch();
    Frames(1);
    EXPECT_EQ(ConfigController::Instance(), service);
    EXPECT_EQ(ConfigController::Game(), published);
}

} // namespace
} // namespace game
