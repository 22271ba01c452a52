// The cutscenes in the running game, with the real content: each one plays to its end and hands back to the
// level flow, and leaves pictures of its shots in shots/ for a look.
#include "engine/content/codec.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/cutscenes/cut_scene.h"
#include "game/cutscenes/intro_game.h"
#include "game/flow/game_manager.h"
#include "game/flow/introduction_controller.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/in_game/dating_screens.h"
#include "game/screens/in_game/popup_intro.h"
#include "game/screens/popup_controller.h"
#include "game/state/data.h"
#include "game_host.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using game::CutSceneType;

class Cutscenes : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        profile = fs::temp_directory_path() / ("pinpolish_cutscenes_" + std::to_string(::getpid()));
        fs::remove_all(profile);
        fs::create_directories(profile);
        fs::create_directories("shots/cutscenes");
        playtest::HostOptions options;
        options.profile = profile;
        options.width = 540;
        options.height = 960;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    /// Pictures for a look, when PP_CUTSCENE_SHOTS is set: drawing in software is what makes this run slow.
    void Shot(const std::string& name) {
        if (std::getenv("PP_CUTSCENE_SHOTS")) {
            EXPECT_FALSE(host->Shot("shots/cutscenes/" + name + ".png"));
        }
    }
    /// Runs until the cutscene hands back, taking a picture every `every` seconds; false when it never does.
    bool PlayThrough(const std::string& name, float limit, float every = 0.8f) {
        int picture = 0;
        for (float t = 0; t < limit; t += every) {
            if (!Playing()) return true;
            Seconds(every);
            if (Playing()) Shot(name + "_" + std::to_string(picture++));
        }
        return !Playing();
    }
    /// The cutscene playing, none before the game screen is up.
    static std::optional<CutSceneType> Playing() {
        const auto* entry = game::IntroductionController::Instance();
        return entry && entry->introGame ? entry->introGame->PlayingType() : std::nullopt;
    }
    static game::GameManager& Flow() { return *game::GameManager::Instance(); }
    template <class T> static bool Shown() {
        const T* popup = game::PopupController::Instance()->Get<T>();
        return popup && popup->object().ActiveSelf();
    }

    /// The objects of a subtree, switched off ones included.
    static std::size_t Count(const engine::Object& root) {
        std::size_t count = 1;
        for (const engine::Transform* child : root.transform().Children())
            count += Count(child->object());
        return count;
    }

    fs::path profile;
    std::unique_ptr<playtest::GameHost> host;
};

// One run of the game for all of it: the first launch with its intro, every story cutscene in turn, then two
// dating groups.
TEST_F(Cutscenes, TheFirstLaunchPlaysTheIntroThenEveryCutsceneHandsBackToTheLevelFlow) {
    ASSERT_FALSE(host->Launch());
    for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !Playing(); ++frame)
        host->RunFrames(1);
    ASSERT_EQ(Playing(), CutSceneType::Intro);
    EXPECT_EQ(Flow().gameState, game::GameState::ShowingIntroduction);
    ASSERT_TRUE(PlayThrough("Intro", 30));
    EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame);
    EXPECT_EQ(game::Data::CurrentLevel(), 1);
    EXPECT_TRUE(game::Data::IsDoneIntro(CutSceneType::Intro));
    EXPECT_FALSE(Shown<game::PopupIntro>());

    for (CutSceneType type :
         {CutSceneType::cs1, CutSceneType::cs2, CutSceneType::cs3, CutSceneType::cs4, CutSceneType::cs5,
          CutSceneType::cs6, CutSceneType::cs7, CutSceneType::cs8, CutSceneType::cs9}) {
        const std::string name(engine::EnumName(type));
        Flow().PlayCutscene(type);
        ASSERT_TRUE(PlayThrough(name, 40)) << name << " never ended";
        EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame) << name;
        EXPECT_TRUE(game::Data::IsDoneIntro(type)) << name;
        EXPECT_FALSE(Shown<game::PopupIntro>()) << name;
    }

    const struct {
        int score;
        CutSceneType result;
    } groups[] = {{1, CutSceneType::Dating_Result2}, {4, CutSceneType::Dating_Result5}};
    int round = 0;
    for (const auto& group : groups) {
        game::Data::SetCurrentValueGroupDating(group.score);
        // As the level flow does after the fifth win of a group.
        game::PopupController::Instance()->HideAll();
        game::IntroductionController::Instance()->PlayIntro(CutSceneType::ShowOutFit);
        if (game::Level* level = game::LevelController::Instance()->currentLevel.Get())
            level->object().SetActive(false);
        Seconds(0.5f);
        EXPECT_TRUE(Shown<game::PopupUICutScene>());
        const std::string prefix = "ShowOutFit_" + std::to_string(round++);
        for (int picture = 0; picture < 24 && Playing() == CutSceneType::ShowOutFit; ++picture) {
            Seconds(0.7f);
            Shot(prefix + "_" + std::to_string(picture));
        }
        ASSERT_EQ(Playing(), group.result);
        const std::string result(engine::EnumName(group.result));
        for (int picture = 0; picture < 8; ++picture) {
            Seconds(0.6f);
            Shot(result + "_" + std::to_string(picture));
        }
        // The result's scene stays up for the dating screens; a result is never marked seen.
        EXPECT_EQ(Playing(), group.result);
        EXPECT_FALSE(game::Data::IsDoneIntro(group.result));
    }
}

// A story cutscene is let go once it has played, its cast's models with it, and plays again from an unplayed copy:
// a story choice's ending comes back on the level loop.
TEST_F(Cutscenes, APlayedStoryCutsceneIsLetGoAndPlaysAgainFromAnUnplayedCopy) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "5"));
    ASSERT_FALSE(host->Launch());
    for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !game::GameManager::Instance(); ++frame)
        host->RunFrames(1);
    Seconds(1);
    ASSERT_FALSE(host->PlayLevel());
    Seconds(1);
    ASSERT_NE(game::IntroductionController::Instance(), nullptr);
    const engine::Object& director = game::IntroductionController::Instance()->introGame->object();
    const std::size_t unplayed = Count(director);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first play" : "played again");
        Flow().PlayCutscene(CutSceneType::cs6);
        Seconds(1);
        ASSERT_EQ(Playing(), CutSceneType::cs6);
        EXPECT_GT(Count(director), unplayed + 100) << "its cast is built as it shows";
        ASSERT_TRUE(PlayThrough("cs6", 40));
        EXPECT_EQ(Flow().gameState, game::GameState::PlayingGame);
        Seconds(game::IntroGame::kLetGoSeconds + 0.5f);
        EXPECT_EQ(Count(director), unplayed);
    }
}

} // namespace
