// Which outfit piece a level with its own outfit shows in a slot, before and after it is won.
#include "engine/content/templates.h"
#include "game/levels/pin/change_outfit_in_level.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/state_fixture.h"

#include <string>

namespace game {
namespace {

class ChangeOutfitInLevelTest : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Instantiate(std::string_view("prefabs/services/config_controller.yaml"));
        Frames(1);
        Data::SetCurrentWomenBottomId(2);
        record.selectTypeStart = {{ItemType::Top, 7}, {ItemType::Top, 3}};
        record.selectTypeWin = {{ItemType::Top, 4}, {ItemType::Bottom, 5}};
    }
    ChangeOutfitInLevel record;
};

TEST_F(ChangeOutfitInLevelTest, TheSlotShowsTheLevelsPieceOfTheMomentOrTheOneSheWears) {
    ASSERT_NE(ConfigController::ItemConfig()->GetItemData(ItemType::Top, 7), nullptr) << "the catalog knows top 7";
    struct Case {
        bool won;
        ItemType slot;
        const char* shown;
    };
    const Case cases[] = {
        {false, ItemType::Top, "Top_7"},       // the first top of the start list
        {false, ItemType::Bottom, "Bottom_2"}, // none listed: the worn one
        {false, ItemType::Pin, "Pin_-100"},    // never changed by a level
        {true, ItemType::Top, "Top_4"},        {true, ItemType::Bottom, "Bottom_5"}, {true, ItemType::Shoe, "Shoe_0"},
    };
    for (const Case& c : cases) {
        record.isCheckWin = c.won;
        EXPECT_EQ(record.GetIdentityByNameState(c.slot), c.shown) << (c.won ? "won" : "at the start");
    }
}

TEST_F(ChangeOutfitInLevelTest, APieceNoCatalogKnowsFallsBackToTheWornOne) {
    record.selectTypeStart = {{ItemType::Top, 999}};
    Data::SetCurrentWomenTopId(1);
    EXPECT_EQ(record.GetIdentityByNameState(ItemType::Top), "Top_1");
}

} // namespace
} // namespace game
