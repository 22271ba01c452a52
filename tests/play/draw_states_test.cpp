// The list of draw states the loading screen warms holds every state the game draws in: the loading screen and
// home, each hub screen opened over home, and levels of each kind, drawn frame by frame while the draw sites
// note their states. A state missing from the list would be built by the rasteriser when a player first meets
// it; `playtest --draw-states content/render/draw_states.yaml` adds what a run meets.
#include "engine/content/assets.h"
#include "engine/render/draw_states.h"
#include "engine/scene/world.h"
#include "game/screens/popup_controller.h"
#include "hub_screens.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class DrawStatesListed : public test::LevelPlay {
protected:
    void SetUp() override {
        SetUpProfile();
        engine::DrawStates::Forget();
        engine::DrawStates::SetNoting(true);
    }
    void TearDown() override {
        engine::DrawStates::SetNoting(false);
        engine::DrawStates::Forget();
        LevelPlay::TearDown();
    }
    /// Runs frames drawing one in `every` (each, as the game's own program does, by default).
    void Drawn(float seconds, int every = 1) {
        for (int frame = 0; frame < static_cast<int>(seconds * playtest::kFramesPerSecond); ++frame) {
            engine::World::Main().SetDrawing(frame % every == 0);
            host->RunFrames(1);
        }
        engine::World::Main().SetDrawing(false);
    }
    /// A small frame whose sides, and their halves, are no powers of two, as no phone's are: what the draw sites
    /// draw into and copy keeps the kinds of the phones' own. One window serves every case, as one serves the
    /// game: the draw sites make their programs and white pictures once, in the first context.
    void StartSmall() {
        playtest::HostOptions small;
        small.width = 270;
        small.height = 480;
        small.keepDisplay = true;
        StartHost(small);
    }
    /// Home past the loading screen, its offers closed; the loading screen drawn one frame in `every`, or none.
    void LaunchHome(int every = 0) {
        StartSmall();
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "3"));
        ASSERT_FALSE(host->Launch());
        if (every > 0)
            Drawn(8, every);
        else
            Seconds(8);
        host->CloseHomeOffers();
    }
    /// The noted states the shipped list lacks, a line each.
    static std::string Unlisted() {
        const std::vector<std::string> shipped =
            engine::DrawStates::Load(engine::Assets::Resolve(engine::DrawStates::kShipped).string());
        const std::set<std::string> listed(shipped.begin(), shipped.end());
        std::string missing;
        for (const std::string& state : engine::DrawStates::Noted())
            if (!listed.contains(state)) missing += state + "\n";
        return missing;
    }
};

TEST_F(DrawStatesListed, TheLoadingScreenAndHomeDrawInListedStatesOnly) {
    LaunchHome(3);
    Drawn(1);
    EXPECT_GT(engine::DrawStates::Noted().size(), 3U);
    EXPECT_EQ(Unlisted(), "");
}

class DrawStatesOfScreens : public DrawStatesListed, public ::testing::WithParamInterface<std::string> {};

TEST_P(DrawStatesOfScreens, AScreenOpenedOverHomeDrawsInListedStatesOnly) {
    LaunchHome();
    Drawn(0.5f);
    for (const auto& [name, open] : playtest::HubScreens())
        if (GetParam() == name) open(*game::PopupController::Instance());
    Drawn(2);
    EXPECT_EQ(Unlisted(), "");
}

INSTANTIATE_TEST_SUITE_P(Hub, DrawStatesOfScreens, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& screen : playtest::HubScreens())
                                 names.emplace_back(screen.first);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

class DrawStatesOfLevels : public DrawStatesListed, public ::testing::WithParamInterface<int> {};

// A pin level with water, one with lava, a puzzle, a story choice and a long course, played to their end.
TEST_P(DrawStatesOfLevels, ALevelPlayedToItsResultDrawsInListedStatesOnly) {
    StartSmall();
    PlayLevel(GetParam());
    engine::World::Main().SetDrawing(true);
    ASSERT_FALSE(host->SolveLevel());
    Drawn(3);
    EXPECT_EQ(Unlisted(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawStatesOfLevels, ::testing::Values(1, 5, 17, 28, 29),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace
