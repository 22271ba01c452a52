// What ice and dirty water do to the pin-level woman, with her real template in a fixture level being played.
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/flow/flow_fixture.h"
#include "game/levels/pin/level.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace game {
namespace {

// Fixture that starts level 1, stands the woman in it and records each soiling event she raises in
// order, so tests can check both the kind and the number.
class WomanHazardsTest : public test::FlowTest {
protected:
    // The level has to be open and current before she is created, because she is parented to its
    // transform. One frame runs before the subscription, so soiled holds nothing from her first
    // frame.
    void Play() {
        Open(1);
        Flow().StartGame();
        level = Levels().currentLevel.Get();
        woman = engine::Instantiate(std::string_view("prefabs/cast/woman_level.yaml"), &level->transform())
                    .GetComponent<WomanPullPin>();
        Frames(1);
        Observer::WomenDirty.Subscribe(*woman, [this](DirtyType kind) { soiled.push_back(kind); });
    }
    /// Drops one particle of the template onto her head.
    void DropOnHer(const char* prefab) {
        // The particle starts 2.5 units above posVfx at depth 0 and has to fall onto her, so with
        // the chest at y 1 it appears at y 3.5. The tests therefore exercise real contact and not
        // a direct call.
        const engine::vec3 chest = woman->posVfx->Position();
        engine::Instantiate(std::string_view(prefab), &level->transform())
            .transform()
            .SetPosition({chest.x, chest.y + 2.5f, 0});
    }
    [[nodiscard]] long Count(const char* event) { return std::count(Heard().begin(), Heard().end(), event); }
    Level* level = nullptr;
    WomanPullPin* woman = nullptr;
    std::vector<DirtyType> soiled;
};

TEST_F(WomanHazardsTest, AShardOfIceFreezesHerAndLosesTheLevelWithOneScreen) {
    Play();
    DropOnHer("prefabs/elements/ice_seed.yaml");
    // Eight seconds cover the fall, the freeze and the wait for the popup. The exact count below
    // also fails if a second screen opens within that time.
    Seconds(8);
    EXPECT_TRUE(woman->ice->ActiveSelf()) << "she stands in a block of ice";
    EXPECT_EQ(woman->womenState, WomenState::Lose);
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    EXPECT_EQ(Count("ShowPopupLose"), 1);
}

TEST_F(WomanHazardsTest, DirtyWaterSoilsHerGreenAndEndsInOneLoseScreen) {
    Play();
    DropOnHer("prefabs/elements/water_dirty.yaml");
    DropOnHer("prefabs/elements/water_dirty.yaml");
    Seconds(8);
    // Comparing whole vectors demands one entry in all, so a second drop that soiled her again
    // would fail here even with the same colour.
    EXPECT_EQ(soiled, std::vector<DirtyType>{DirtyType::Green}) << "her colliders go off at the first drop";
    EXPECT_EQ(Flow().gameState, GameState::LoseGame);
    EXPECT_EQ(Count("ShowPopupLose"), 1);
}

TEST_F(WomanHazardsTest, ALevelThatDressesHerSoilsHerOnlyWhenHerOutfitStartsInMud) {
    // An empty soils means that no event may be raised. With forced false she turns Green; with
    // forced true the outcome rests on hasMudStart.
    const struct {
        bool forced;
        bool mudStart;
        std::optional<DirtyType> soils;
    } cases[] = {
        {false, false, DirtyType::Green},
        {true, true, DirtyType::Normal},
        {true, false, std::nullopt},
    };
    Play();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "forced " << c.forced << ", mud at the start " << c.mudStart);
        // All rows share one level and one woman, so the record is emptied before each call;
        // otherwise front() would still give the first row's Green.
        soiled.clear();
        level->isForceChangeOutFit = c.forced;
        level->changeOutfitInLevel.hasMudStart = c.mudStart;
        woman->WomenLoseDirty();
        EXPECT_EQ(soiled.empty() ? std::nullopt : std::optional(soiled.front()), c.soils);
        EXPECT_LE(soiled.size(), 1u);
    }
}

} // namespace
} // namespace game
