/*
 * Plays cutscenes through the entry controller and checks what their end does to the flow. The
 * fixture helper sets the level number before it loads the scene, then runs one frame with the
 * director wired in. Endings arrive on later frames, so each test that expects one steps frames
 * before it looks at the flow state, the environment and the seen marks in the saved data. Story
 * cutscenes leave a level playing and a mark set, while a dating result changes neither.
 */
#include "flow_fixture.h"
#include "game/cutscenes/intro_game.h"
#include "game/flow/introduction_controller.h"
#include "game/screens/in_game/popup_in_game.h"

namespace game {
namespace {

/// The flow's game screen with the cutscene entry and an empty director added before the first frame: every
/// cutscene played is missing, and the game must go on as at its end.
class IntroductionControllerTest : public test::FlowTest {
protected:
    void OpenWithCutscenes(int level = 1) {
        Data::SetCurrentLevel(level);
        engine::LoadScene("flow_test/scene.yaml");
        auto& director = engine::World::Main().Create("IntroGame").AddComponent<IntroGame>();
        director.object().SetActive(false);
        auto& entry = engine::World::Main().Create("Introduction").AddComponent<IntroductionController>();
        // Wired before the first frame, so the controller has its director by the time it first
        // runs.
        entry.introGame = director;
        Frames(1);
    }
    static IntroductionController& Cutscenes() { return *IntroductionController::Instance(); }
    static bool DirectorShown() { return engine::World::Main().FindObject("IntroGame") != nullptr; }
};

TEST_F(IntroductionControllerTest, AMissingFirstStartIntroIsLoggedAndLevelOneStartsAsAtItsEnd) {
    // Clears the seen mark, so the intro is due when the scene opens.
    Data::SetDoneIntro(CutSceneType::Intro, 0);
    // Counted before opening, because the intro starts by itself: nothing in this test calls
    // PlayIntro.
    const int warnings = engine::Log::WarningCount();
    OpenWithCutscenes(1);
    Frames(1); // what follows a cutscene's end starts at the head of the next frame
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
    EXPECT_FALSE(DirectorShown());
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_EQ(Flow().CurrentEnvironment(), GameEnvironment::Gameplay);
    EXPECT_TRUE(Levels().currentLevel->object().ActiveSelf());
    EXPECT_TRUE(Shown<PopupInGame>());
    EXPECT_TRUE(Data::IsDoneIntro(CutSceneType::Intro));
}

TEST_F(IntroductionControllerTest, AStoryCutsceneStartsTheLevelMarksItSeenAndEndsOnce) {
    OpenWithCutscenes(1);
    int ends = 0;
    Flow().PrepareLevel();
    Cutscenes().PlayIntro(CutSceneType::cs2, [&] { ++ends; });
    EXPECT_EQ(ends, 0) << "a cutscene never ends inside the call that starts it";
    Frames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_TRUE(Data::IsDoneIntro(CutSceneType::cs2));
}

TEST_F(IntroductionControllerTest, ADatingResultOnlyRunsItsEndActionAndMarksNothing) {
    OpenWithCutscenes(1);
    int ends = 0;
    Cutscenes().PlayIntro(CutSceneType::Dating_Result3, [&] { ++ends; });
    // More frames than the end needs, so a second call of the action would show up as a count of
    // 2.
    Frames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Flow().gameState, GameState::PrepareGame);
    EXPECT_FALSE(Data::IsDoneIntro(CutSceneType::Dating_Result3));
    EXPECT_EQ(Flow().CurrentEnvironment(), GameEnvironment::Introduction);
}

TEST_F(IntroductionControllerTest, TheWinScreensSignalHidesADirectorStillShown) {
    OpenWithCutscenes(1);
    // Shown by hand, since no cutscene is running here that would have left it up.
    Cutscenes().introGame->object().SetActive(true);
    Observer::HideResultSceneNextWin.Raise();
    EXPECT_FALSE(DirectorShown());
}

} // namespace
} // namespace game
