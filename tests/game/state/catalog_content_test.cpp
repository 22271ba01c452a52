// The shipped catalogs and tuning keep the rules the game's code assumes without checking.
#include "engine/content/assets.h"
#include "engine/fixture.h"
#include "game/state/accessory_config.h"
#include "game/state/background_config.h"
#include "game/state/challenge_config.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/state/limited_event_config.h"
#include "game/state/makeup_config.h"
#include "game/state/reward_config.h"
#include "game/state/room_config.h"
#include "game/state/task_config.h"

#include <map>
#include <set>

namespace game {
namespace {

using engine::Assets;

class CatalogContentTest : public test::EngineTest {};

// Works for any record type with an Identity(). Inserting a text already in the set returns false,
// so each repeat after the first is reported by name.
template <class R> void ExpectUniqueIdentities(const std::vector<R>& records) {
    std::set<std::string> seen;
    for (const R& r : records)
        EXPECT_TRUE(seen.insert(r.Identity()).second) << "twice: " << r.Identity();
}

TEST_F(CatalogContentTest, EveryWearableHasAnIconAWayToGetItAndItsOwnIdentity) {
    const auto items = Assets::Load<ItemConfig>("catalogs/item_config.yaml");
    const auto makeup = Assets::Load<MakeupConfig>("catalogs/makeup_config.yaml");
    const auto accessories = Assets::Load<AccessoryConfig>("catalogs/accessory_config.yaml");
    // Each call starts with its own empty set, so identities are compared within one catalog and
    // not across the three.
    ExpectUniqueIdentities(items->itemData);
    ExpectUniqueIdentities(makeup->makeUpData);
    ExpectUniqueIdentities(accessories->accessoryData);
    // The ways of getting an item that count as reachable; an item with any other buy type fails
    // below.
    const std::set<BuyType> obtainable = {
        BuyType::Default, BuyType::BuyRandom,    BuyType::BuyMoney, BuyType::WatchAds, BuyType::DailyReward,
        BuyType::Task,    BuyType::LimitedEvent, BuyType::Collect,  BuyType::Gacha,    BuyType::Challenge};
    for (const ItemData& i : items->itemData) {
        EXPECT_TRUE(i.shopIcon) << i.Identity();
        EXPECT_TRUE(obtainable.contains(i.buyType)) << i.Identity();
        // Comparing two conditions checks both directions: an item sold for money with a price of
        // 0 fails, and so does a WatchAds item with a price of 50.
        EXPECT_EQ(i.buyType == BuyType::BuyMoney, i.coin > 0) << i.Identity();
    }
    for (const MakeupData& m : makeup->makeUpData) {
        EXPECT_TRUE(m.icon) << m.Identity();
        EXPECT_EQ(m.buyType == BuyType::BuyMoney, m.money > 0) << m.Identity();
    }
    for (const AccessoryData& a : accessories->accessoryData) {
        EXPECT_TRUE(a.icon) << a.Identity();
        EXPECT_NE(a.id, 0) << "0 means none worn";
    }
    // What a new player wears is hers from the start.
    for (auto [type, number] :
         {std::pair{ItemType::Pin, 1}, {ItemType::Top, 0}, {ItemType::Bottom, 0}, {ItemType::Shoe, 0}})
        EXPECT_EQ(items->GetItemData(type, number)->buyType, BuyType::Default);
    for (MakeupType type : {MakeupType::Hair, MakeupType::Cheek, MakeupType::Lips, MakeupType::Eye,
                            MakeupType::EyeShadow, MakeupType::EyeBrows})
        EXPECT_EQ(makeup->GetMakeupData(type, 0)->buyType, BuyType::Default);
    // Face makeup ids are one space across kinds.
    std::set<int> faceIds;
    // One set spans cheeks, lips, eyes and the other face kinds, so a lipstick and a blush sharing
    // id 12 fail. Hair is left out and may reuse a face id, and id 0 may occur in several kinds.
    for (const MakeupData& m : makeup->makeUpData)
        if (m.type != MakeupType::Hair && m.id != 0) {
            EXPECT_TRUE(faceIds.insert(m.id).second) << m.Identity();
        }
}

// Follows each reward's identity into the item catalog and checks that the item found there is
// marked as given by that same route, so the shop's view and the reward's view of an item agree.
TEST_F(CatalogContentTest, RewardsNameWearablesThatExistAndAreGivenThatWay) {
    const auto items = Assets::Load<ItemConfig>("catalogs/item_config.yaml");
    const auto daily = Assets::Load<DailyRewardConfig>("catalogs/daily_reward_config.yaml");
    const auto tasks = Assets::Load<TaskConfig>("catalogs/task_config.yaml");
    constexpr std::size_t kDays = 28;
    // The first round and the repeating round are separate lists, and both must cover all 28 days.
    ASSERT_EQ(daily->DailyRewardData().size(), kDays);
    ASSERT_EQ(daily->DailyRewardDataLoop().size(), kDays);
    for (const DailyRewardData& day : daily->DailyRewardData()) {
        EXPECT_TRUE(day.icon);
        // A skin day is judged by the item it names, any other day by its amount, which must be
        // above zero.
        if (day.dailyRewardType == DailyRewardType::Skin) {
            const ItemData* item = items->GetItemData(day.itemIdentity);
            // Asserted because the next line reads through the pointer.
            ASSERT_NE(item, nullptr) << day.itemIdentity.Identity();
            EXPECT_EQ(item->buyType, BuyType::DailyReward) << item->Identity();
        } else {
            EXPECT_GT(day.value, 0);
        }
    }
    // The repeating round gives currency alone, so it has no identities to look up.
    for (const DailyRewardData& day : daily->DailyRewardDataLoop()) {
        EXPECT_EQ(day.dailyRewardType, DailyRewardType::Currency);
        EXPECT_GT(day.value, 0);
    }
    // A quest's gift is a set of three pieces, and each must resolve to an item obtained through
    // tasks.
    for (const MainTask& quest : tasks->mainTaskData)
        for (const ItemIdentity* piece :
             {&quest.mainTaskGift.top, &quest.mainTaskGift.bottom, &quest.mainTaskGift.shoes}) {
            const ItemData* item = items->GetItemData(*piece);
            ASSERT_NE(item, nullptr) << piece->Identity();
            EXPECT_EQ(item->buyType, BuyType::Task) << item->Identity();
        }
}

TEST_F(CatalogContentTest, SixRoomsOfEightItemsWhoseStepsClimbFromOne) {
    const auto rooms = Assets::Load<RoomConfig>("catalogs/room_config.yaml");
    constexpr int kRooms = 6, kItemsPerRoom = 8;
    ASSERT_EQ(rooms->rooms.size(), static_cast<std::size_t>(kRooms));
    EXPECT_EQ(rooms->rooms[0].elementsRoom[0].name, RoomItemName::LivingRoomWindow);
    // Runs on across rooms without resetting, so catalog order must equal enum order over all 48
    // items: the fourth item of the third room must have the value 2 * 8 + 3 = 19.
    int next = 0;
    for (int r = 0; r < kRooms; ++r) {
        const RoomData& room = rooms->rooms[static_cast<std::size_t>(r)];
        EXPECT_EQ(room.name, static_cast<RoomName>(r));
        ASSERT_EQ(room.elementsRoom.size(), static_cast<std::size_t>(kItemsPerRoom));
        for (const RoomItemData& item : room.elementsRoom) {
            EXPECT_EQ(item.name, static_cast<RoomItemName>(next++)) << item.Identification();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the item's identification begins with its room's.
            EXPECT_EQ(item.Identification().rfind(room.Identification(), 0), 0u) << item.Identification();
            ASSERT_FALSE(item.upgradeData.empty());
            for (std::size_t s = 0; s < item.upgradeData.size(); ++s) {
                // Steps are numbered from 1 while the list is indexed from 0, so a gap, a repeat
                // or a wrong order shows up at the first step out of place.
                EXPECT_EQ(item.upgradeData[s].level, static_cast<int>(s) + 1) << item.Identification();
                EXPECT_GT(item.upgradeData[s].coin, 0) << item.Identification();
            }
        }
    }
}

TEST_F(CatalogContentTest, QuestStepsAskForItemsOfTheirRoomAndLoopTasksCanAllBeDone) {
    const auto rooms = Assets::Load<RoomConfig>("catalogs/room_config.yaml");
    const auto tasks = Assets::Load<TaskConfig>("catalogs/task_config.yaml");
    // Quest q is paired with room q by index below, so unequal lengths have to stop the test
    // first.
    ASSERT_EQ(tasks->mainTaskData.size(), rooms->rooms.size());
    for (std::size_t q = 0; q < tasks->mainTaskData.size(); ++q) {
        const MainTask& quest = tasks->mainTaskData[q];
        EXPECT_EQ(quest.roomQuest, rooms->rooms[q].name) << "quests follow the order rooms open";
        ASSERT_FALSE(quest.mainTaskData.empty());
        // Renewed for each quest, so step ids must differ within a quest but may recur in another.
        std::set<std::string> ids;
        for (const MainTaskData& step : quest.mainTaskData) {
            EXPECT_TRUE(ids.insert(step.idTask).second) << quest.Identity() << " step " << step.idTask;
            // Looked up in the quest's own room, so a step naming an item of a different room is
            // caught here.
            const RoomItemData* item = rooms->rooms[q].GetElement(step.roomItemName);
            ASSERT_NE(item, nullptr) << step.Identification();
            // A step's level must be one the item can reach: with three upgrades, levels 1 to 3
            // pass and 4 could never be completed.
            EXPECT_GE(step.level, 1);
            EXPECT_LE(step.level, static_cast<int>(item->upgradeData.size())) << step.Identification();
        }
    }
    EXPECT_GE(tasks->loopTaskData.size(), 4u);
    // Loop tasks form one list, so here a single set covers all their ids.
    std::set<std::string> ids;
    for (const LoopTaskData& t : tasks->loopTaskData) {
        EXPECT_TRUE(ids.insert(t.idTask).second) << t.idTask;
        EXPECT_NE(t.loopTaskType, LoopTaskType::CollectCandy) << "nothing in the game collects candy";
        EXPECT_GT(t.targetNumber, 0) << t.idTask;
        EXPECT_GT(t.coinReward, 0) << t.idTask;
    }
}

// Counts how many slices claim each weight from 0 to 99. Ranges include both ends, so a slice from
// 10 to 19 holds ten weights.
TEST_F(CatalogContentTest, TheWheelsSixSlicesShareEveryWeightOnce) {
    const auto wheel = Assets::Load<LuckyWheelConfig>("catalogs/lucky_wheel_config.yaml");
    constexpr int kSlices = 6, kWeights = 100;
    ASSERT_EQ(wheel->wheelItemData.size(), static_cast<std::size_t>(kSlices));
    std::vector<int> owners(kWeights, 0);
    for (const WheelItemData& slice : wheel->wheelItemData) {
        EXPECT_GT(slice.money, 0) << "an eye slice pays coins once every eye is owned";
        // A weight outside 0 to 99 makes at() throw, which fails the test; a negative one becomes
        // a huge index through the cast and throws too.
        for (int w = slice.minWeight; w <= slice.maxWeight; ++w)
            ++owners.at(static_cast<std::size_t>(w));
    }
    // A count of 0 is a gap that no slice would answer, and 2 is an overlap between slices.
    for (int w = 0; w < kWeights; ++w)
        EXPECT_EQ(owners[static_cast<std::size_t>(w)], 1) << "weight " << w;
}

TEST_F(CatalogContentTest, TheTuningShipsTheDesignedUnlockLevelsAndReadableDates) {
    const auto shipped = Assets::Load<GameConfig>("catalogs/game_config.yaml");
    // A default-built config carries the levels written in the code, and the shipped file is
    // compared with it. Changing a level in one place alone therefore fails the test.
    const GameConfig designed;
    EXPECT_FALSE(shipped->isDebug);
    // Pointers to members let one comparison serve all the listed fields; a new unlock level is
    // checked once it is added to this list.
    for (auto field :
         {&GameConfig::levelUnlockShop, &GameConfig::levelUnlockRoom, &GameConfig::levelUnlockBuild,
          &GameConfig::levelUnlockTask, &GameConfig::levelUnlockShopMakeup, &GameConfig::levelUnlockLuckyWheel,
          &GameConfig::levelUnlockChallenge, &GameConfig::levelUnlockAccessory, &GameConfig::levelShowInAppReview})
        EXPECT_EQ((*shipped).*field, designed.*field);
    ASSERT_TRUE(shipped->cutsceneConfig);
    const auto event = Assets::Load<LimitedEventConfig>("catalogs/limited_event_config.yaml");
    // Both ends of the event must come out as positive timestamps, with the end strictly later
    // than the start.
    EXPECT_GT(event->StartTimestamp(), 0);
    EXPECT_GT(event->EndTimestamp(), event->StartTimestamp());
    const auto challenge = Assets::Load<ChallengeConfig>("catalogs/challenge_config.yaml");
    ASSERT_NE(challenge->GetChallengeData(ChallengeMode::Lipstick), nullptr);
    EXPECT_GT(challenge->GetChallengeData(ChallengeMode::Lipstick)->pointToGetGift, 0);
}

// The ladder's gift bar reads as the count of a group's stages: a group won fills it once, whichever group.
TEST_F(CatalogContentTest, TheChallengeGiftBarFillsOnceForEachGroupWon) {
    const auto challenge = Assets::Load<ChallengeConfig>("catalogs/challenge_config.yaml");
    const ChallengeData* lipstick = challenge->GetChallengeData(ChallengeMode::Lipstick);
    ASSERT_NE(lipstick, nullptr);
    // Without this an empty ladder would pass, since the loop would have nothing to compare.
    ASSERT_FALSE(lipstick->levelData.empty());
    // With a gift at 5 points, each group needs exactly 5 levels: 4 would leave the bar short
    // after a win, and 6 would fill it before the group ends.
    for (const GroupLevelData& group : lipstick->levelData)
        EXPECT_EQ(static_cast<int>(group.levels.size()), lipstick->pointToGetGift)
            << "the group opened at level " << group.levelUnlock;
}

TEST_F(CatalogContentTest, EveryBackgroundHasAPicture) {
    const auto backgrounds = Assets::Load<BackgroundConfig>("catalogs/background_config.yaml");
    // The enum is walked by number from 0 to 29, so a background added after these needs this
    // count raised to be checked.
    constexpr int kBackgrounds = 30;
    for (int b = 0; b < kBackgrounds; ++b)
        EXPECT_TRUE(backgrounds->GetImageBGbyName(static_cast<BackgroundName>(b))) << b;
}

} // namespace
} // namespace game
