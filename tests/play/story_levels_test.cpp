// The long and story-choice levels in the whole game, through the playtest host: each is won by its stored
// solution with real touches and lost by its wrong play, and ends in exactly one result.
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/render/model_instance.h"
#include "engine/scene/transform.h"
#include "finished_level.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/story/story_cast.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rewards/popup_collect_accessory.h"
#include "game/state/accessory_config.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"
#include "game_host.h"
#include "level_play.h"
#include "play_file.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

/// The longest an ending's cutscene may take.
constexpr int kCutSceneSeconds = 40;

namespace fs = std::filesystem;

// Every level number these tests play.
constexpr int kLongLevel = 29;
constexpr int kStoryChoice = 28;
constexpr int kExChoice = 45;
/// A story level from which every group of the challenge ladder is open.
constexpr int kChallengeOpen = 99;

class StoryLevels : public test::LevelPlay {
protected:
    /// Launches into level `number` and counts its results from then on.
    void PlayLevel(int number) {
        LevelPlay::PlayLevel(number);
        game::Observer::WinNormalLevel.Subscribe(results, [this] { ++wins; });
        game::Observer::LoseNormalLevel.Subscribe(results, [this] { ++losses; });
    }
    bool Tap(const std::string& name, const std::string& kind) {
        for (const playtest::Target& t : host->Targets())
            if (t.kind == kind && t.name == name) return !host->Tap(t.x, t.y);
        return false;
    }
    template <class T> static bool Shown() {
        const T* popup = game::PopupController::Instance()->Get<T>();
        return popup && popup->object().ActiveSelf();
    }
    /// From home into the ladder's playable stage, as a player would.
    void PlayChallenge() {
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(kChallengeOpen)));
        ASSERT_FALSE(host->Launch());
        const auto why = host->PlayChallenge();
        ASSERT_FALSE(why) << *why;
        game::ChallengeObserver::OnWinChallenge.Subscribe(results, [this](game::LevelChallenge&) { ++wins; });
        game::ChallengeObserver::OnLoseChallenge.Subscribe(results, [this](game::LevelChallenge&) { ++losses; });
    }
    /// Plays a stored solution with real touches.
    void Solve(const std::string& path) {
        std::vector<playtest::PlayStep> steps;
        auto why = playtest::ReadPlay(path, steps);
        ASSERT_FALSE(why) << *why;
        why = host->PlaySteps(steps);
        ASSERT_FALSE(why) << *why;
    }

    engine::Tracked results;
    int wins = 0;
    int losses = 0;
};

TEST_F(StoryLevels, TheLongLevelIsWonIntoItsAccessoryAndOnToTheWinScreen) {
    PlayLevel(kLongLevel);
    const auto why = host->SolveLevel();
    ASSERT_FALSE(why) << *why;
    EXPECT_EQ(State(), game::GameState::WinGame);
    Seconds(5);
    ASSERT_TRUE(Shown<game::PopupCollectAccessory>());
    const auto* offered = game::PopupController::Instance()->Get<game::PopupCollectAccessory>()->Offered();
    ASSERT_NE(offered, nullptr) << "a new player owns no accessory yet";
    ASSERT_TRUE(Tap("Claim", "button"));
    Seconds(1);
    EXPECT_TRUE(Shown<game::PopupWin>());
    EXPECT_TRUE(offered->IsUnlocked());
    EXPECT_TRUE(offered->IsEquipped());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(StoryLevels, LavaOnTheLongLevelsGiftBoxLosesIt) {
    PlayLevel(kLongLevel);
    ASSERT_TRUE(Tap("PinTop", "pin"));
    // The camera goes down with the balls, and the lava's pin comes into reach.
    Seconds(2.5f);
    ASSERT_TRUE(Tap("PinLava", "pin"));
    Seconds(6);
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(losses, 1);
}

/// A story choice, the other character's reactions to the player's endings, and the model that must wear a face.
struct Choice {
    int level;
    engine::Event<>* otherLoses;
    engine::Event<>* otherWins;
};

class StoryChoices : public StoryLevels, public ::testing::WithParamInterface<Choice> {
protected:
    void SetUp() override {
        StoryLevels::SetUp();
        PlayLevel(GetParam().level);
        GetParam().otherLoses->Subscribe(results, [this] { ++otherLost; });
        GetParam().otherWins->Subscribe(results, [this] { ++otherWon; });
    }
    int otherLost = 0;
    int otherWon = 0;
};

TEST_P(StoryChoices, TheGoodEndingPaysAtOnceAndGoesStraightOnToTheNextLevel) {
    const int coins = game::Data::CurrencyTotal();
    const auto why = host->SolveLevel();
    ASSERT_FALSE(why) << *why;
    Seconds(1);
    EXPECT_EQ(game::Data::CurrencyTotal(), coins + game::LevelController::Game().winLevelMoney);
    EXPECT_EQ(game::Data::CurrentLevel(), GetParam().level + 1);
    // The winning ending's cutscene plays, then the next level starts, drawn finished from its first frame.
    for (int frame = 0;
         frame < kCutSceneSeconds * playtest::kFramesPerSecond && State() != game::GameState::PlayingGame; ++frame)
        host->RunFrames(1);
    ASSERT_EQ(State(), game::GameState::PlayingGame);
    const engine::Object* next = nullptr;
    game::LevelController::Instance()->WithCurrentLevel([&](const auto& level) { next = &level.object(); });
    ASSERT_NE(next, nullptr);
    test::ExpectDrawnFinished(*next);
    EXPECT_FALSE(Shown<game::PopupWin>());
    EXPECT_EQ(otherLost, 1) << "the other one takes the opposite ending";
    EXPECT_EQ(otherWon, 0);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
}

TEST_P(StoryChoices, TheBadEndingKeepsTheLevelAndOffersItAgain) {
    Solve("levels/level_" + std::to_string(GetParam().level) + ".lose");
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_EQ(game::Data::CurrentLevel(), GetParam().level);
    // The losing ending's cutscene plays, then the replay is offered.
    for (int frame = 0; frame < kCutSceneSeconds * playtest::kFramesPerSecond && !Shown<game::PopupReplayLevelSelect>();
         ++frame)
        host->RunFrames(1);
    ASSERT_TRUE(Shown<game::PopupReplayLevelSelect>());
    EXPECT_EQ(otherWon, 1);
    EXPECT_EQ(otherLost, 0);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(losses, 1);
    ASSERT_TRUE(Tap("Replay", "button"));
    Seconds(1);
    EXPECT_EQ(State(), game::GameState::PlayingGame);
    EXPECT_EQ(game::Data::CurrentLevel(), GetParam().level);
}

TEST_P(StoryChoices, EveryModelInTheSceneWearsAFace) {
    const auto models = game::LevelController::Instance()
                            ->currentLevelSelect->object()
                            .GetComponentsInChildren<engine::ModelInstance>();
    for (const engine::ModelInstance* model : models) {
        if (model->GetComponentInParent<game::WomenLevelSelect>()) continue; // she is dressed from the wardrobe
        const bool eyes =
            std::ranges::any_of(model->materials, [](const engine::MaterialSlot& m) { return m.node == "eyes"; });
        EXPECT_TRUE(eyes) << model->object().Name() << " has a blank face";
    }
    EXPECT_FALSE(models.empty());
}

INSTANTIATE_TEST_SUITE_P(Each, StoryChoices,
                         ::testing::Values(Choice{kStoryChoice, &game::Observer::BitchLose, &game::Observer::BitchWin},
                                           Choice{kExChoice, &game::Observer::BoyExLose, &game::Observer::BoyExWin}));

TEST_F(StoryLevels, TheFirstChallengeStageIsWonByItsSolutionAndAdvancesTheLadderOnce) {
    PlayChallenge();
    Solve("levels/challenge/level_1.solution");
    EXPECT_EQ(State(), game::GameState::WinGame);
    Seconds(3);
    EXPECT_TRUE(Shown<game::PopupChallengeWin>());
    EXPECT_EQ(game::Data::CurrentChallengeLipstickLevel(), 2);
    EXPECT_EQ(game::Data::CurrentChallengeLipstickProgress(), 1);
    EXPECT_EQ(game::Data::CurrentLevel(), kChallengeOpen);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(StoryLevels, TheWrongCupOfTheSecondStageLosesIt) {
    ASSERT_FALSE(host->SetPreference("CURRENT_CHALLENGE_LIPSTICK_LEVEL", "2"));
    PlayChallenge();
    ASSERT_TRUE(Tap("PinRight", "pin"));
    Seconds(5);
    EXPECT_EQ(State(), game::GameState::LoseGame);
    EXPECT_TRUE(Shown<game::PopupChallengeLose>());
    EXPECT_EQ(game::Data::CurrentChallengeLipstickLevel(), 2);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(losses, 1);
}

// Every way a stage is lost ends on its lose screen: lipsticks blown away by the bomb they set off, a blast
// while other pieces still fall, and a bomb in the holder.
struct ChallengeLoss {
    const char* name;
    int stage;
    std::vector<const char*> pulls;
    float gap = 0.5f; // seconds before each pull
};

void PrintTo(const ChallengeLoss& loss, std::ostream* out) { *out << loss.name; }

class ChallengeLosses : public StoryLevels, public ::testing::WithParamInterface<ChallengeLoss> {};

TEST_P(ChallengeLosses, EndOnTheLoseScreen) {
    ASSERT_FALSE(host->SetPreference("CURRENT_CHALLENGE_LIPSTICK_LEVEL", std::to_string(GetParam().stage)));
    PlayChallenge();
    for (const char* pin : GetParam().pulls) {
        Seconds(GetParam().gap);
        ASSERT_TRUE(Tap(pin, "pin")) << pin;
    }
    constexpr int kLoseScreenSeconds = 10;
    for (int frame = 0; frame < kLoseScreenSeconds * playtest::kFramesPerSecond && !Shown<game::PopupChallengeLose>();
         ++frame)
        host->RunFrames(1);
    EXPECT_EQ(engine::EnumName(State()), "LoseGame");
    EXPECT_TRUE(Shown<game::PopupChallengeLose>()) << "no lose screen within " << kLoseScreenSeconds << " s";
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(losses, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ChallengeLosses,
    ::testing::Values(ChallengeLoss{"LitPairOntoTheBomb", 12, {"PinRight", "PinLeft", "PinNeck"}, 1.5f},
                      ChallengeLoss{"LitPairOntoTheBombThenTheNeck", 12, {"PinRight", "PinNeck", "PinLeft"}, 1.5f},
                      ChallengeLoss{"BlastWhileTheLitPairFalls", 12, {"PinLeft", "PinRight"}},
                      ChallengeLoss{"BombIntoTheHolderWhileTheLitPairFalls", 12, {"PinNeck", "PinRight"}},
                      ChallengeLoss{"BombIntoTheHolder", 2, {"PinRight"}},
                      ChallengeLoss{"BombCupThenASpentPull", 9, {"PinBomb", "PinSingle"}},
                      ChallengeLoss{"BombCupOfStage13", 13, {"PinRight"}},
                      ChallengeLoss{"LitPairOntoTheBombOfStage14", 14, {"PinTop"}}),
    [](const ::testing::TestParamInfo<ChallengeLoss>& info) { return std::string(info.param.name); });

} // namespace
