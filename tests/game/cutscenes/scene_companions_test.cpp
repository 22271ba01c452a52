// The cutscene woman's hair and skirt chains: each shot that shows her holds them still for a moment, then lets
// them swing.
#include "../flow/flow_fixture.h"
#include "engine/animation/spring_bones.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/cutscenes/scene_companions.h"

namespace game {
namespace {

class SpringDelayTest : public test::FlowTest {};

TEST_F(SpringDelayTest, EveryChainOfTheCutsceneWomanIsHeldForAMomentEachTimeSheIsShown) {
    engine::Object& woman = engine::Instantiate(std::string_view("prefabs/cast/woman_cutscene.yaml"));
    Seconds(0.1f);
    const auto delays = woman.GetComponentsInChildren<DelayEnableDynamicBone>();
    ASSERT_EQ(delays.size(), 8u);
    for (int showing = 0; showing < 2; ++showing) {
        woman.SetActive(false);
        woman.SetActive(true);
        for (const DelayEnableDynamicBone* delay : delays) {
            const engine::SpringBones* bones = delay->dynamicBone.Get();
            ASSERT_NE(bones, nullptr) << delay->chain << " has no chain";
            EXPECT_FALSE(bones->On()) << delay->chain;
        }
        Seconds(DelayEnableDynamicBone::kDelay + 0.05f);
        for (const DelayEnableDynamicBone* delay : delays) {
            const engine::SpringBones* bones = delay->dynamicBone.Get();
            EXPECT_TRUE(bones->On()) << delay->chain;
            EXPECT_GE(bones->Chain().size(), 2u) << delay->chain << " swings as one bone";
        }
    }
}

} // namespace
} // namespace game
