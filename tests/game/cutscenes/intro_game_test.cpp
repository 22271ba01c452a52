// The cutscene director on the flow's cut-down game screen, with a small director of its own
// (fixtures/director.yaml): a three-shot story cutscene and an outfit review with three places and two suitors.
#include "../flow/flow_fixture.h"
#include "engine/animation/player.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/cutscenes/cut_scene.h"
#include "game/cutscenes/intro_game.h"
#include "game/cutscenes/review_scene.h"
#include "game/cutscenes/scene_companions.h"
#include "game/flow/introduction_controller.h"
#include "game/levels/story/level_select.h"
#include "game/screens/in_game/dating_screens.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/in_game/popup_intro.h"
#include "game/screens/result/popup_lose.h"
#include "game/wardrobe/gameplay_handlers.h"

#include <cmath>

namespace game {
namespace {

// Story level 6 of the flow's fixtures is a story choice; level 1 a pin level.
constexpr int kPinLevel = 1;
constexpr int kStoryChoiceLevel = 6;
// The fixture's clips last half a second; a shot starts a tenth of a second after it is asked for.
constexpr float kClip = 0.5f;
// Taken from the director itself, so the waits below follow if the delay changes.
constexpr float kSettle = IntroGame::kShotSettleSeconds;

// Fixture that loads the small director scene. The director and its cutscenes are looked up on
// each call, so no test holds a stale object from before a scene load.
class IntroGameTest : public test::FlowTest {
protected:
    // The base set-up has to run first, since the link is placed inside the content folder. The
    // link lets scene paths starting with cutscene_test reach the fixtures next to these tests.
    void SetUp() override {
        FlowTest::SetUp();
        std::filesystem::create_directory_symlink(original.parent_path() / "tests/game/cutscenes/fixtures",
                                                  content / "cutscene_test");
    }
    // The level number is stored before the scene loads, so the scene opens on that level. One
    // frame then lets its objects start.
    void OpenAt(int level = kPinLevel) {
        Data::SetCurrentLevel(level);
        engine::LoadScene("cutscene_test/scene.yaml");
        Frames(1);
    }
    static IntroGame& Director() { return *IntroductionController::Instance()->introGame; }
    static CutScene& Story() { return *Director().listCutScenes[0]; }
    static CutScene& Review() { return *Director().listCutScenes[1]; }
    static engine::Camera& Cam() { return *Director().cam; }
    static bool Active(const engine::Object& o) { return o.ActiveInHierarchy(); }
    // Goes through the controller as the game does, so the test covers its hand-over to the
    // director as well.
    void Play(CutSceneType type, std::function<void()> onEnd = {}) {
        IntroductionController::Instance()->PlayIntro(type, std::move(onEnd));
    }
};

// Times from the start: the shots begin at 0.1, 0.7 and 1.3 s and the last one ends at 1.8 s. With
// the lingering second the end falls at 2.8 s. The checks sit at 0.15, 0.75, 1.35, 1.85, 2.65 and
// 2.95 s, on either side of those moments.
TEST_F(IntroGameTest, AStoryCutscenePlaysItsShotsWithTheirPresetsThenStartsTheLevel) {
    OpenAt();
    int ends = 0;
    Flow().PrepareLevel();
    Play(CutSceneType::cs4, [&] { ++ends; });
    EXPECT_FALSE(Shown<PopupInGame>());
    Seconds(kSettle + 0.05f);
    EXPECT_TRUE(Story().listScenes[0]->object().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Cam().transform().LocalPosition().x, 1);
    EXPECT_EQ(Cam().fieldOfView, 50);
    EXPECT_TRUE(Director().snow->ActiveSelf()) << "the first shot has snow";
    EXPECT_FALSE(Shown<PopupIntro>());
    Seconds(kClip + kSettle);
    EXPECT_TRUE(Story().listScenes[0]->object().ActiveSelf()) << "the end lingers, so the shots stay up";
    EXPECT_TRUE(Story().listScenes[1]->object().ActiveInHierarchy());
    EXPECT_EQ(Cam().projection, engine::Projection::Orthographic);
    EXPECT_EQ(Cam().orthographicSize, 4);
    EXPECT_FALSE(Director().snow->ActiveSelf());
    EXPECT_TRUE(Shown<PopupIntro>()) << "the skip button comes with the second shot";
    Seconds(kClip + kSettle);
    EXPECT_FLOAT_EQ(Cam().transform().LocalPosition().x, 3);
    Seconds(kClip);
    // The third shot has ended; the end waits timeWaitBonusEnd (1 s) more.
    EXPECT_EQ(ends, 0);
    Seconds(0.8f);
    EXPECT_EQ(ends, 0);
    Seconds(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_TRUE(Data::IsDoneIntro(CutSceneType::cs4));
    EXPECT_FALSE(Shown<PopupIntro>());
    EXPECT_FALSE(Active(Director().object()));
    EXPECT_FALSE(Director().PlayingType());
    // Two more seconds show that no timer left over from the cutscene runs the end action a second
    // time.
    Seconds(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(IntroGameTest, TheFirstThreeStoryScenesNeverOfferTheSkipButton) {
    const struct {
        CutSceneType type;
        bool skippable;
    } cases[] = {{CutSceneType::cs1, false},  {CutSceneType::cs2, false}, {CutSceneType::cs3, false},
                 {CutSceneType::Intro, true}, {CutSceneType::cs5, true},  {CutSceneType::cs9, true}};
    OpenAt();
    for (const auto& c : cases) {
        // The same three shots are relabelled for each type, so the type alone can make the
        // difference in whether the button is offered.
        Story().cutSceneType = c.type;
        Play(c.type);
        bool offered = false;
        // The limit of 240 frames is four seconds, more than the 2.8 s the story takes, so a
        // cutscene that hangs fails below and does not stall the run.
        for (int frame = 0; frame < 4 * 60 && Director().PlayingType(); ++frame) {
            Frames(1);
            // The result is accumulated because the button is gone again by the end; a look after
            // the loop would miss it.
            offered |= Shown<PopupIntro>();
        }
        EXPECT_EQ(offered, c.skippable) << engine::EnumName(c.type);
        EXPECT_FALSE(Director().PlayingType()) << engine::EnumName(c.type) << " never ended";
    }
}

TEST_F(IntroGameTest, SkippingEndsTheCutsceneOnceResetsTheCameraAndStartsTheLevel) {
    OpenAt();
    int ends = 0;
    Flow().PrepareLevel();
    Story().cutSceneType = CutSceneType::Intro;
    Play(CutSceneType::Intro, [&] { ++ends; });
    // Comes to 0.75 s, just inside the second shot, which is when the skip button appears.
    Seconds(kSettle + kClip + kSettle + 0.05f);
    ASSERT_TRUE(Shown<PopupIntro>());
    Popups().Get<PopupIntro>()->OnClickSkipIntro();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown<PopupIntro>());
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_TRUE(Shown<PopupInGame>());
    EXPECT_TRUE(Data::IsDoneIntro(CutSceneType::Intro));
    EXPECT_FALSE(Active(Director().object()));
    // The unskipped story would have ended about two seconds later, so three seconds are enough
    // for a surviving timer to raise the count to 2.
    Seconds(3);
    EXPECT_EQ(ends, 1) << "the skipped cutscene's timers died with it";
}

TEST_F(IntroGameTest, AStoryChoicesLosingEndingOffersTheReplayAndLeavesNoSkipButtonBehind) {
    OpenAt(kStoryChoiceLevel);
    // Marks cs4 as the losing ending of this story choice, so its end must lead to the replay
    // popup and not into play.
    Levels().currentLevelSelect->endCutSceneLose = CutSceneType::cs4;
    Play(CutSceneType::cs4);
    Seconds(kSettle + kClip + kSettle + 0.05f);
    ASSERT_TRUE(Shown<PopupIntro>());
    // Another 3.5 s after 0.75 s goes well past the end at 2.8 s.
    Seconds(3 * kClip + 2);
    EXPECT_TRUE(Shown<PopupReplayLevelSelect>());
    EXPECT_NE(Flow().gameState, GameState::PlayingGame);
    EXPECT_FALSE(Shown<PopupIntro>()) << "the skip button goes at every end";
    // A skip with nothing playing changes nothing.
    Popups().Get<PopupIntro>()->OnClickSkipIntro();
    Observer::OnClickSkipIntro.Raise(CutSceneType::cs4);
    EXPECT_TRUE(Shown<PopupReplayLevelSelect>());
    EXPECT_NE(Flow().gameState, GameState::PlayingGame);
}

TEST_F(IntroGameTest, AShotWhoseLeadIsStillInItsClipRestartsItAndEnds) {
    // Shots 1 and 2 share their lead and his looping clip, which is still playing when shot 2 starts.
    OpenAt();
    int ends = 0;
    Play(CutSceneType::cs4, [&] { ++ends; });
    Seconds(kSettle + kClip + kSettle + 0.05f);
    ASSERT_TRUE(Story().listScenes[1]->object().ActiveInHierarchy());
    // Brings the total to about 3.05 s, past the normal end at 2.8 s. A second shot that waited on
    // the clip already looping would not have ended by then.
    Seconds(kClip + kSettle + kClip + 1.2f);
    EXPECT_EQ(ends, 1);
}

TEST_F(IntroGameTest, AMissingCutsceneIsLoggedAndEndsAtOnce) {
    OpenAt();
    Flow().PrepareLevel();
    int ends = 0;
    // The warning count is kept for the whole run, so the test compares with the value from just
    // before the call.
    const int warnings = engine::Log::WarningCount();
    Play(CutSceneType::cs7, [&] { ++ends; });
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
    // The end action may take a couple of frames, but the level must start without waiting for any
    // shot, so a missing cutscene does not block the player.
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Flow().gameState, GameState::PlayingGame);
    EXPECT_FALSE(Shown<PopupIntro>());
}

TEST_F(IntroGameTest, TheDirtyingShotSplashesFirstThenDirtiesTheOutfit) {
    OpenAt();
    Play(CutSceneType::cs4);
    auto& dirt = *Story().listScenes[0]->GetComponent<UpdateMatMainCutScene>();
    // Lands 0.05 s after the splash is due and still before the outfit changes. Waiting the lead
    // on top then lands 0.05 s after the change, so both checks keep the same margin.
    Seconds(kSettle + dirt.timeChangeToDirty - UpdateMatMainCutScene::kSplashLead + 0.05f);
    EXPECT_TRUE(dirt.splashDirty->object().ActiveSelf());
    EXPECT_FALSE(dirt.topSkin->IsDirty());
    Seconds(UpdateMatMainCutScene::kSplashLead);
    EXPECT_TRUE(dirt.topSkin->IsDirty());
}

// The outfit review.

class ReviewTest : public IntroGameTest {
protected:
    // Length of the whole orbit, from widening the lens to its rest, plus a small margin. It is
    // built from the camera's own constants so the waits follow them.
    static constexpr float kOrbitSeconds =
        RotateCam::kWidenSeconds + RotateCam::kSlowAfter + RotateCam::kFastFor + RotateCam::kOrbitRest + 0.05f;
    static WomenSceneReview& Woman() {
        return *Review().listScenes[0]->object().GetComponentInChildren<WomenSceneReview>(true);
    }
    // Places are the end points of her walk, by index; the index is not the score, as score 5
    // leads to place 2.
    static engine::Object& Place(int k) { return *Woman().listPosEnd[static_cast<std::size_t>(k)]; }
};

TEST_F(ReviewTest, TheOrbitOpensTheLensCirclesAndAnnouncesItsEndEvenAfterAReset) {
    OpenAt();
    int ends = 0, selected = 0;
    // The subscription hangs on the fixture's log and not on the camera, so resetting the camera
    // does not affect the count.
    Observer::SelectDating.Subscribe(*log, [&] { ++selected; });
    Play(CutSceneType::ShowOutFit, [&] { ++ends; });
    Seconds(kSettle + 0.05f);
    EXPECT_TRUE(Shown<PopupUICutScene>());
    EXPECT_EQ(Cam().clear, engine::CameraClear::Sky);
    auto& orbit = *Cam().GetComponent<RotateCam>();
    Seconds(RotateCam::kWidenSeconds);
    EXPECT_NEAR(Cam().fieldOfView, 90, 0.5f);
    EXPECT_TRUE(orbit.IsLocalRotate());
    const engine::vec3 before = Cam().transform().Position();
    Seconds(1);
    EXPECT_GT(glm::distance(before, Cam().transform().Position()), 1) << "the camera circles her";
    // Resets in the middle of the orbit. The turning must stop at once and the background return
    // to a plain colour, yet the announcement of the end is still due, since the dating screens
    // wait for it.
    orbit.ResetCam();
    EXPECT_FALSE(orbit.IsLocalRotate());
    EXPECT_EQ(Cam().clear, engine::CameraClear::SolidColor);
    const engine::vec3 stopped = Cam().transform().Position();
    Seconds(1);
    EXPECT_EQ(Cam().transform().Position(), stopped);
    // Still zero two seconds after the lens has opened, which shows that the reset does not bring
    // the announcement forward.
    EXPECT_EQ(selected, 0);
    Seconds(4.1f);
    EXPECT_EQ(selected, 1) << "the orbit's last timer outlives the reset";
    EXPECT_EQ(ends, 1) << "the review ends 4 s after its shot, leaving the scene to the dating screens";
    EXPECT_TRUE(Active(Review().object()));
    EXPECT_FALSE(Data::IsDoneIntro(CutSceneType::ShowOutFit));
}

TEST_F(ReviewTest, TheWomanWalksToTheSuitorOfHerScoreAndOnlyHeCheers) {
    // Scores 0 and 1 lead to the suitor of that number. Score 5 has no suitor in this scene, so
    // she walks to the third place and neither of the two may cheer.
    const struct {
        int score;
        int place;
    } cases[] = {{0, 0}, {1, 1}, {5, 2}};
    // One scene for every group, as in the game.
    OpenAt();
    for (const auto& c : cases) {
        // Hiding the director between rows puts her back at her start, so each walk is measured
        // from the same spot. The score is stored before the review plays because it decides the
        // destination.
        IntroductionController::Instance()->HideIntroGame();
        Data::SetCurrentValueGroupDating(c.score);
        Play(CutSceneType::ShowOutFit);
        // When the orbit is over the overlay hands her the walk, whose end plays the result of the score.
        Seconds(kSettle + kOrbitSeconds);
        ASSERT_FALSE(Shown<PopupUICutScene>());
        const engine::vec3 target = Place(c.place).transform().Position();
        // Asked before she has set off, since the duration depends on how far she still has to go.
        const float walk = Woman().TimeMove(target);
        EXPECT_FALSE(Review().listScenes[0]->object().transform().Find("Curtain")->object().ActiveSelf());
        const engine::vec3 way = target - Woman().transform().Position();
        Seconds(Woman().timeChangeViewCam + WomenSceneReview::kWalkTurnSeconds + 0.05f);
        // On a walk shorter than two turns she has no stretch where she simply faces ahead, so the
        // heading is checked on longer ones alone.
        if (walk > 2 * WomenSceneReview::kWalkTurnSeconds) {
            // Adding 360 before the remainder brings a negative yaw into the range 0 to 360, so
            // -90 is compared as 270.
            EXPECT_NEAR(Woman().transform().EulerAngles().y,
                        std::fmod(WomenSceneReview::WalkingAngles(way).y + 360.0f, 360.0f), 1)
                << "she faces the suitor she walks to";
        }
        // Together with the wait above this makes the walk, twice timeChangeViewCam and 0.1 s
        // more, by which time both she and the camera have arrived.
        Seconds(walk - WomenSceneReview::kWalkTurnSeconds - 0.05f + Woman().timeChangeViewCam + 0.1f);
        EXPECT_LT(glm::distance(Woman().transform().Position(), target), 0.05f) << c.score;
        // The camera's end pose is written for the first place. For the others it moves by the
        // distance between the places, while its rotation stays the same.
        const engine::vec3 shift = target - Place(0).transform().Position();
        EXPECT_LT(glm::distance(Cam().transform().LocalPosition(), Woman().transformCamEnd.Position + shift), 0.05f);
        EXPECT_LT(glm::distance(Cam().transform().LocalEulerAngles(), Woman().transformCamEnd.Rotation), 0.5f)
            << "the camera looks at her again after the orbit";
        for (int k = 0; k < 2; ++k) {
            const auto* suitor = Review().listScenes[0]->object().transform().Find("Suitor" + std::to_string(k));
            const auto& boy = *suitor->object().GetComponent<BoyReviewScene>();
            const engine::AnimationPlayer& player = *boy.anim->mixer.Get();
            // k equals the score for one suitor at most, so this checks both that the chosen one
            // cheers and that the other does not.
            EXPECT_EQ(player.IsPlaying(*boy.cheerAnim.clip), k == c.score) << c.score << " suitor " << k;
        }
        EXPECT_EQ(Director().PlayingType(), CutSceneType::ShowOutFit);
        Seconds(WomenSceneReview::kTurnSeconds);
        EXPECT_TRUE(Woman().listParticleShow[0]->object().ActiveSelf()) << "she dances, facing us";
        EXPECT_NEAR(Woman().transform().EulerAngles().y, WomenSceneReview::kFacingYaw, 1);
        // The dance time includes the turn already waited for, so subtracting it lands at the end
        // of the dance.
        Seconds(WomenSceneReview::kDanceSeconds - WomenSceneReview::kTurnSeconds);
        // The result cutscene is found by counting on from the first result in the enum, so the
        // order of those values matters: score 0 gives Dating_Result1 and score 1 the value after
        // it.
        EXPECT_EQ(Director().PlayingType(),
                  static_cast<CutSceneType>(static_cast<int>(CutSceneType::Dating_Result1) + c.score));
        EXPECT_FALSE(Woman().listParticleShow[0]->object().ActiveSelf());
    }
}

TEST_F(ReviewTest, LeavingTheReviewPutsHerBackWithHerCurtainShown) {
    OpenAt();
    Data::SetCurrentValueGroupDating(1);
    Play(CutSceneType::ShowOutFit);
    Seconds(kSettle + 0.05f);
    // Taken during the orbit, before she is handed her walk, so it is the place she must return
    // to.
    const engine::vec3 start = Woman().transform().Position();
    Seconds(kOrbitSeconds);
    // Leaves a second and a half after the orbit, when the curtain has already been hidden for the
    // walk, so hiding the director has something to undo.
    Seconds(1.5f);
    IntroductionController::Instance()->HideIntroGame();
    EXPECT_EQ(Woman().transform().Position(), start);
    EXPECT_TRUE(Review().listScenes[0]->object().transform().Find("Curtain")->object().ActiveSelf());
}

TEST_F(ReviewTest, ADatingResultRunsItsEndActionOnceAndLeavesItsSceneUp) {
    OpenAt();
    // Relabels the review scene as a dating result, which avoids a fixture scene of its own for
    // this type.
    Review().cutSceneType = CutSceneType::Dating_Result4;
    int ends = 0;
    Play(CutSceneType::Dating_Result4, [&] { ++ends; });
    Seconds(kSettle + 2 * kClip + 0.1f);
    // A skip during a dating cutscene changes nothing.
    Observer::OnClickSkipIntro.Raise(CutSceneType::Dating_Result4);
    Seconds(CutScene::kOrbitEndWait + 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Active(Review().object()));
    EXPECT_FALSE(Data::IsDoneIntro(CutSceneType::Dating_Result4));
    // Waits on to catch a second run of the end action from a timer that was not cleared.
    Seconds(2);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace game
