// The ice, coal, laser and gold-over-lava levels in the whole game: each is won by its stored solution with real
// touches, lost by its stored wrong play, and neither won nor lost when left alone.
#include "engine/content/assets.h"
#include "game/flow/game_manager.h"
#include "level_play.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Every level number these tests use; the levels may be renumbered.
constexpr int kIceLevel = 38;
constexpr int kCoalLevel = 39;
constexpr int kLaserLevel = 40;
constexpr int kGoldLevel = 41;
constexpr int kLevels[] = {kIceLevel, kCoalLevel, kLaserLevel, kGoldLevel};

class SubstanceLevels : public test::LevelPlay, public ::testing::WithParamInterface<int> {
protected:
    /// Plays `levels/level_N.lose` with the steps of a stored solution; empty when every step could be played.
    std::string PlayWrong(int level) {
        const std::string path = "levels/level_" + std::to_string(level) + ".lose";
        if (!engine::Assets::Exists(path)) return path + " is missing";
        std::ifstream in(engine::Assets::Resolve(path));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string step, what;
            if (!(words >> step >> what)) continue;
            if (step == "pull" && !Pull(what)) return "no pin '" + what + "' to pull";
            if (step == "wait") Seconds(std::stof(what));
        }
        return {};
    }
};

TEST_P(SubstanceLevels, TheStoredSolutionWinsIt) {
    PlayLevel(GetParam());
    ASSERT_EQ(State(), game::GameState::PlayingGame);
    const auto why = host->SolveLevel();
    ASSERT_FALSE(why) << *why;
    Seconds(1);
    EXPECT_EQ(State(), game::GameState::WinGame);
}

TEST_P(SubstanceLevels, TheStoredWrongPlayLosesIt) {
    PlayLevel(GetParam());
    ASSERT_EQ(PlayWrong(GetParam()), "");
    Seconds(1);
    EXPECT_EQ(State(), game::GameState::LoseGame);
}

TEST_P(SubstanceLevels, LeftAloneItIsNeitherWonNorLost) {
    PlayLevel(GetParam());
    Seconds(15);
    EXPECT_EQ(State(), game::GameState::PlayingGame);
}

INSTANTIATE_TEST_SUITE_P(Levels, SubstanceLevels, ::testing::ValuesIn(kLevels));

TEST_F(SubstanceLevels, PullingEveryPinAtOnceLosesEachOfThem) {
    const struct {
        int level;
        const char* pins[3];
    } cases[] = {
        {kIceLevel, {"PinWater", "PinIce", "PinTurn"}},
        {kCoalLevel, {"PinCup", "PinWater", "PinLava"}},
        {kLaserLevel, {"PinDirty", "PinShield", "PinWater"}},
        {kGoldLevel, {"PinCup", "PinGold", "PinIce"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        PlayLevel(c.level);
        for (const char* pin : c.pins)
            ASSERT_TRUE(Pull(pin)) << pin;
        Seconds(10);
        EXPECT_EQ(State(), game::GameState::LoseGame);
    }
}

} // namespace
