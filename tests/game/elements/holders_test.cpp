// The holders that are characters or belong to one: the woman and the dog washed clean, the thief's sack.
#include "elements_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/cast/dog/dog_pull_pin.h"
#include "game/elements/holders/character_holder.h"
#include "game/elements/holders/dog_holder.h"
#include "game/elements/holders/gold_thief_holder.h"
#include "game/elements/substances/gold.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

#include <memory>
#include <vector>

namespace {

// Each holder is given an unstarted level by hand and then fed drops, gold or a blast, mostly by
// direct calls. The count in the holder and what the holder shows are checked apart, because the
// count goes on past the target while the washing stops at clean. The level has to be set after
// the first frame and before anything is fed in, since the fractions are measured against its
// target number.
class HoldersTest : public ElementsTest {
protected:
    // A washing level of four drops, not started: the tests hand its holders their level.
    game::Level& WashingLevel() {
        // Inactive from the start, so the level's own start-up does not run and only the fields
        // set below matter.
        auto& root = Make("name: Level\nactive: false\ncomponents:\n  - type: Level\n");
        auto& level = *root.GetComponent<game::Level>();
        level.targetLevel = game::TargetLevel::Multi;
        level.multiTargetName = game::MultiTargetName::Water;
        // Four drops to the target make each one worth a quarter, which is where the 0.25 steps in
        // the woman's test come from.
        level.targetMultiNumber = 4;
        return level;
    }
    static game::WaterSeed2D& Drop() {
        return *Make("name: Drop\ncomponents:\n  - type: WaterSeed2D\n").GetComponent<game::WaterSeed2D>();
    }
};

TEST_F(HoldersTest, TheWomanIsWashedOnceADropAndHerMudGoesAtTheTargetWithoutOverWashing) {
    auto& woman = Make(R"(
name: Woman
components:
  - type: CharacterHolder
children:
  - name: Mud
    components: [{type: MudOutFit, mudType: Mud1}]
)");
    Frames(1);
    auto& holder = *woman.GetComponent<game::CharacterHolder>();
    holder.currentLevel = &WashingLevel();
    std::vector<float> washed;
    Heard heard;
    game::Observer::WomenWaterCleanDirty.Subscribe(heard, [&washed](float w) { washed.push_back(w); });

    game::WaterSeed2D& first = Drop();
    // The same drop twice: the first call marks it through triggerCharacter, and the second must
    // leave the count alone.
    holder.TriggerWater(first);
    holder.TriggerWater(first);
    EXPECT_EQ(holder.countMultiElement, 1) << "a drop washes her once";
    EXPECT_TRUE(first.triggerCharacter);
    game::WaterSeed2D& stone = Drop();
    stone.activeChangeStone = true;
    holder.TriggerWater(stone);
    EXPECT_EQ(holder.countMultiElement, 1) << "stone does not wash";

    // These bring the count to 3 of 4, one short of the target, so the mud must still be there.
    for (int i = 0; i < 2; ++i)
        holder.TriggerWater(Drop());
    EXPECT_TRUE(woman.transform().Find("Mud")->object().ActiveSelf());
    holder.TriggerWater(Drop());
    EXPECT_FALSE(woman.transform().Find("Mud")->object().ActiveSelf()) << "washed to the target, the mud is gone";
    // A fifth drop is counted, but 5 / 4 is reported as 1.0 and not as 1.25.
    holder.TriggerWater(Drop());
    EXPECT_EQ(holder.countMultiElement, 5);
    // Five entries for five counted drops: the repeated drop and the stone sent no message at all.
    EXPECT_EQ(washed, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f})) << "never washed past clean";

    // Disabling the component must be respected by a direct call as well, which does not pass
    // through the engine's own handling of enabled components.
    holder.SetEnabled(false);
    holder.TriggerWater(Drop());
    EXPECT_EQ(holder.countMultiElement, 5) << "a woman who is not the goal is not counted";
}

TEST_F(HoldersTest, TheDogsMudFadesWithTheWashingAndNeverPastClean) {
    auto& dog = Make(R"(
name: Dog
components:
  - type: DogPullPin
  - type: DogHolder
    pullPin: "@"
children:
  - name: Coat
    components: [{type: MeshRenderer}]
)");
    auto* coat = dog.transform().Find("Coat")->object().GetComponent<engine::MeshRenderer>();
    auto paint = std::make_shared<engine::Material>();
    // The test keeps its own pointer to the material it hands over, and so can read the value the
    // holder writes while washing.
    coat->SetMaterials({paint});
    Frames(1);
    auto& holder = *dog.GetComponent<game::DogHolder>();
    holder._level = &WashingLevel();
    holder.currentLevel = holder._level;
    // The lookup uses at, so a fade that was never written fails the test instead of reading as
    // zero, which would look like a clean dog.
    auto fade = [&] { return paint->floats.at("_ScaleFadePlus"); };
    game::WaterSeed2D& drop = Drop();
    holder.TriggerWater(drop);
    holder.TriggerWater(drop);
    EXPECT_EQ(holder.countMultiElement, 1);
    EXPECT_FLOAT_EQ(fade(), 0.74f);
    // Four more drops after the first make five against a target of four, so the fade has to stop
    // at zero and not turn negative.
    for (int i = 0; i < 4; ++i)
        holder.TriggerWater(Drop());
    EXPECT_EQ(holder.countMultiElement, 5);
    EXPECT_FLOAT_EQ(fade(), 0.0f) << "washed past its target the dog is simply clean";
}

TEST_F(HoldersTest, TheThiefsSackTakesGoldOnItsOwnLayerAndABlastTellsTheThiefFirst) {
    auto& sack = Make(R"(
name: Sack
tag: Holder
components:
  - type: GoldThiefHolder
  - type: BoxCollider2D
    isTrigger: true
    size: [2, 1]
)");
    auto& gem = Make(R"(
name: Gem
tag: Gold
position: [0, 3, 0]
components:
  - type: Gold
  - type: Rigidbody2D
  - type: CircleCollider2D
    radius: 0.2
)");
    Frames(1);
    auto& holder = *sack.GetComponent<game::GoldThiefHolder>();
    auto& level = WashingLevel();
    // The helper's level asks for water; the sack collects gold, so the goal is changed before the
    // level is handed over.
    level.multiTargetName = game::MultiTargetName::Gold;
    holder.currentLevel = &level;
    // The gem starts at y 3 and has 2.3 to fall before it touches the sack's top at 0.5, about 41
    // of these 60 frames.
    Frames(60);
    EXPECT_EQ(holder.countMultiElement, 1);
    EXPECT_EQ(gem.Layer(), game::GoldThiefHolder::kLootLayer);

    bool sackShownWhenTold = false;
    Heard heard;
    // The state is read inside the callback, because after the call the sack is hidden either way
    // and the order could no longer be seen.
    game::Observer::BombThiefHolder.Subscribe(heard, [&] { sackShownWhenTold = sack.ActiveSelf(); });
    int told = 0;
    game::Observer::BombThiefHolder.Subscribe(heard, [&told] { ++told; });
    holder.ForceBombCompleted();
    EXPECT_TRUE(sackShownWhenTold) << "the thief hears of it before the sack is knocked away";
    EXPECT_FALSE(sack.ActiveSelf());
    // The sack is already hidden at this point; the second blast must find the work done and not
    // raise the event again.
    holder.ForceBombCompleted();
    EXPECT_EQ(told, 1) << "a blast that reaches the sack's walls as well tells him once";
}

} // namespace
