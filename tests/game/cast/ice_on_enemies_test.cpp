// A shard of ice reaching the rival, with both real templates in a fixture level whose goal is to stop her.
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/enemies/enemy_level_pull_pin.h"
#include "game/flow/flow_fixture.h"
#include "game/levels/pin/level.h"

namespace game {
namespace {

class IceOnEnemiesTest : public test::FlowTest {};

TEST_F(IceOnEnemiesTest, AShardFallingOnTheRivalFreezesHerAndWinsTheLevel) {
    Open(1);
    Level* level = Levels().currentLevel.Get();
    level->targetLevel = TargetLevel::KillEnemy;
    auto& rival = *engine::Instantiate(std::string_view("prefabs/cast/enemies/rival.yaml"), &level->transform())
                       .GetComponent<EnemyLevelPullPin>();
    rival.transform().SetPosition({3, -6, 0});
    Flow().StartGame();
    Frames(1);
    engine::Instantiate(std::string_view("prefabs/elements/ice_seed.yaml"), &level->transform())
        .transform()
        .SetPosition({3, 1.5f, 0});
    Seconds(3);
    EXPECT_TRUE(rival.isDie);
    EXPECT_TRUE(rival.ice->ActiveSelf()) << "she stands in a block of ice";
    EXPECT_EQ(Flow().gameState, GameState::WinGame);
}

} // namespace
} // namespace game
