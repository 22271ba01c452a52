// The free items that a level can hold, each dropped into the delivery zone of a real level in the whole game:
// it reaches the woman (or the dog), her reaction plays through, and the level is won; what stays in view after
// her reaction is what a player should see.
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/gifts/process_out_put.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// A clothing level with her zone clear of everything else, and the dog's level.
constexpr int kWomanLevel = 7;
constexpr int kDogLevel = 22;
// How high over its zone a gift is let go, and how long her slowest reaction (the festive gift) takes to the win.
constexpr float kDropHeight = 1.5f;
constexpr float kReactionSeconds = 8;

struct FreeItem {
    const char* prefab;
    int level;
    /// Whether the gift itself is still shown once the level is won.
    bool giftShown;
    /// A part of the character that the item switches on, or empty.
    const char* characterPart;
};

class FreeItems : public test::LevelPlay, public ::testing::WithParamInterface<FreeItem> {};

TEST_P(FreeItems, DroppedIntoTheZoneItReachesItsCharacterAndWinsTheLevel) {
    const FreeItem c = GetParam();
    PlayLevel(c.level);
    game::Level& level = *game::LevelController::Instance()->currentLevel;
    const game::ProcessOutPut* zone = level.GetComponentInChildren<game::ProcessOutPut>();
    ASSERT_NE(zone, nullptr);
    engine::Object& gift =
        engine::Instantiate(std::string_view("prefabs/elements/gifts/" + std::string(c.prefab)), &level.transform());
    gift.transform().SetPosition(zone->transform().Position() + engine::vec3(0, kDropHeight, 0));
    Seconds(kReactionSeconds);
    EXPECT_EQ(State(), game::GameState::WinGame);
    EXPECT_EQ(gift.ActiveInHierarchy(), c.giftShown);
    if (*c.characterPart) {
        const engine::Transform* part = level.transform().Find(c.characterPart);
        ASSERT_NE(part, nullptr) << c.characterPart;
        EXPECT_TRUE(part->object().ActiveSelf()) << c.characterPart;
    }
}

INSTANTIATE_TEST_SUITE_P(Gifts, FreeItems,
                         ::testing::Values(FreeItem{"key.yaml", kWomanLevel, false, ""},
                                           FreeItem{"festive_gift.yaml", kWomanLevel, true, ""},
                                           FreeItem{"phone.yaml", kWomanLevel, true, ""},
                                           FreeItem{"flower.yaml", kWomanLevel, false, ""},
                                           FreeItem{"bag_1.yaml", kWomanLevel, true, "Woman/Points/Bag1"},
                                           FreeItem{"bag_2.yaml", kWomanLevel, true, "Woman/Points/Bag2"},
                                           FreeItem{"chicken_toy.yaml", kDogLevel, false, ""}),
                         [](const auto& info) {
                             std::string name = info.param.prefab;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

} // namespace
