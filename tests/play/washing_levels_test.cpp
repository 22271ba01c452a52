// The holders that are characters or belong to one, in the whole game: the woman and the dog start in mud and
// the water washes them clean, and the fat thief's sack is knocked away by a bomb (the level proof plays the
// solutions; these look at what they did).
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/cast/dog/dog_pull_pin.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/elements/holders/gold_thief_holder.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"
#include "game/wardrobe/wearables.h"
#include "game_host.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every level number these tests play, in one place.
constexpr int kWashHerLevel = 96;
constexpr int kWashTheDogLevel = 98;
constexpr int kThiefSackLevel = 99;

class WashingLevels : public test::LevelPlay {
protected:
    static game::Level& Current() { return *game::LevelController::Instance()->currentLevel; }
    static int MudShown() {
        int shown = 0;
        for (const game::MudOutFit* mud : Current().object().GetComponentsInChildren<game::MudOutFit>(true))
            shown += mud->object().ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    /// The strongest mud on the dog's coat: 0 is clean.
    static float DogMud() {
        float most = 0;
        const auto* dog = Current().object().GetComponentInChildren<game::DogPullPin>();
        for (const engine::MeshRenderer* mesh : dog->object().GetComponentsInChildren<engine::MeshRenderer>())
            for (const auto& material : mesh->Materials())
                if (material && material->overlay) {
                    const auto fade = material->floats.find("_ScaleFadePlus");
                    most = std::max(most, fade == material->floats.end() ? 1.0f : fade->second);
                }
        return most;
    }
};

TEST_F(WashingLevels, SheStartsInMudAndTheWaterWashesItOff) {
    PlayLevel(kWashHerLevel);
    Seconds(0.5f);
    EXPECT_GT(MudShown(), 0) << "she starts in mud";
    ASSERT_TRUE(Pull("PinWater"));
    Seconds(1);
    ASSERT_TRUE(Pull("PinChute"));
    Seconds(5);
    EXPECT_EQ(State(), game::GameState::WinGame);
    EXPECT_EQ(MudShown(), 0) << "washed clean";
}

TEST_F(WashingLevels, TheDogStartsInMudOverItsOwnCoatAndIsWashedClean) {
    PlayLevel(kWashTheDogLevel);
    Seconds(0.5f);
    EXPECT_GT(DogMud(), 0.9f) << "the dog starts in mud";
    ASSERT_TRUE(Pull("PinBottom"));
    Seconds(6);
    EXPECT_EQ(State(), game::GameState::WinGame);
    EXPECT_FLOAT_EQ(DogMud(), 0.0f) << "washed clean, and never past it";
}

TEST_F(WashingLevels, ABombKnocksTheThiefsSackAwayAndTellsTheThief) {
    PlayLevel(kThiefSackLevel);
    int told = 0;
    engine::Tracked heard;
    game::Observer::BombThiefHolder.Subscribe(heard, [&told] { ++told; });
    ASSERT_TRUE(Pull("PinBomb"));
    Seconds(3);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Current().object().GetComponentInChildren<game::GoldThiefHolder>(), nullptr) << "the sack is gone";
    EXPECT_EQ(State(), game::GameState::PlayingGame) << "the level plays on";
}

} // namespace
