/*
 * Sends finger input through the level's camera and checks which pins move, then follows the
 * cameras to the result screen. Touch tests turn world points into screen points, press or slide,
 * and step frames, because input is acted on frame by frame. Result tests finish the level, open
 * the popup and wait for the tweens before reading camera positions, zoom and fades. Changes to
 * the level, such as a camera size or who is filmed, are made before the result opens.
 */
#include "engine/content/templates.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "flow_fixture.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/flow/enviroment.h"
#include "game/flow/level_cameras.h"
#include "game/flow/off_object.h"
#include "game/flow/touch_manager.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"

#include <memory>
#include <utility>

namespace game {
namespace {

/// A pin level in play, touched through its own camera.
class TouchTest : public test::FlowTest {
protected:
    void Play(int level = 1) {
        Open(level);
        Flow().PlayCurrentLevel();
        Frames(1);
    }
    // The point lies on the plane z = 0. The camera is in perspective, so the same x and y at
    // another depth would land elsewhere on the screen.
    static engine::vec2 Screen(float x, float y) {
        const engine::Camera& camera = *Levels().currentLevel->camDefault;
        return engine::vec2(camera.WorldToScreenPoint(engine::vec3(x, y, 0)));
    }
    /// Presses at world x `from`, slides to `to` in `steps` frames at y, and lifts.
    static void Swipe(float from, float to, int steps = 40) {
        engine::Input::Press(0, Screen(from, 0));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // From -3.5 to 3.5 in 40 steps the finger moves 0.175 units a frame, and the last step
            // lands exactly on the end point.
            engine::Input::Move(0, Screen(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), 0));
            Frames(1);
        }
        engine::Input::Release(0);
        Frames(1);
    }
    // Counts pins still moving as well as those already pulled, so the result does not depend on
    // how far each has got.
    static int Moving() {
        int n = 0;
        for (const PullPin2D* pin : Levels().currentLevel->object().GetComponentsInChildren<PullPin2D>(true))
            n += pin->pinState == PinState::Moving || pin->IsDragged ? 1 : 0;
        return n;
    }
};

TEST_F(TouchTest, TheLevelSeesItsEnvironmentsCamerasInPerspective) {
    Play();
    const Level& level = *Levels().currentLevel;
    ASSERT_TRUE(level.camDefault);
    ASSERT_TRUE(level.camPlayer);
    EXPECT_EQ(level.camDefault->projection, engine::Projection::Perspective);
    // The level has no separate default camera of its own: it must refer to the very one held by
    // the environment beneath it.
    EXPECT_EQ(level.camDefault.Get(), level.GetComponentInChildren<Enviroment>()->cameraDefault.Get());
}

TEST_F(TouchTest, ASwipeAcrossThreePinsPullsAllThree) {
    Play();
    int pulls = 0;
    Observer::OnMovePullPin.Subscribe(*log, [&pulls] { ++pulls; });
    Swipe(-3.5f, 3.5f);
    EXPECT_EQ(pulls, 3);
    EXPECT_EQ(Moving(), 3);
    Seconds(1.2f);
    // Once the pins have come to rest, the count that the game itself takes must agree as well.
    EXPECT_EQ(PullPin2D::CountDragged(Levels().currentLevel->object()), 3);
}

TEST_F(TouchTest, ThreeFingersLandingTogetherPullThreePins) {
    Play();
    int pulls = 0;
    Observer::OnMovePullPin.Subscribe(*log, [&pulls] { ++pulls; });
    for (int finger = 0; finger < 3; ++finger)
        engine::Input::Press(finger, Screen(static_cast<float>(2 * finger - 2), 0));
    // All three presses at x = -2, 0 and 2 are waiting when this single frame runs, so none of
    // them may displace another.
    Frames(1);
    EXPECT_EQ(pulls, 3);
    EXPECT_EQ(Moving(), 3);
    for (int finger = 0; finger < 3; ++finger)
        engine::Input::Release(finger);
    Frames(1);
}

TEST_F(TouchTest, SlidingOverAMovingPinPullsItOnce) {
    Play();
    int pulls = 0;
    Observer::OnMovePin.Subscribe(*log, [&pulls](Pin2D&) { ++pulls; });
    engine::Input::Press(0, Screen(0, 0));
    // The finger rests on the pin for three frames, so the touch meets it again while it is
    // already moving.
    Frames(3);
    engine::Input::Release(0);
    Frames(1);
    EXPECT_EQ(pulls, 1);
}

TEST_F(TouchTest, APinRefusesATouchOutsidePlay) {
    Play();
    // Ends play while the level is still on screen, so the swipe crosses the pins but must be
    // refused.
    Flow().OnLoseGame("Story");
    Swipe(-3.5f, 3.5f);
    EXPECT_EQ(Moving(), 0);
}

TEST_F(TouchTest, AFingerThatWentDownOnTheInterfacePullsNothing) {
    Play();
    // Placed beside the first popup under the same parent, so the interface takes the press before
    // the level can.
    auto& cover =
        engine::World::Main().Create("Button", &Popups().Popups().front()->transform().Parent()->object().transform(),
                                     std::make_unique<engine::RectTransform>());
    static_cast<engine::RectTransform&>(cover.transform()).SetSizeDelta({100000, 100000});
    cover.AddComponent<engine::Image>();
    engine::Input::Press(0, Screen(-3.5f, 0));
    Frames(1);
    // With the cover gone, nothing lies between the finger and the pins; only where the touch
    // began can still hold it back.
    cover.Destroy();
    // Steps of half a unit pass over x = -2, 0 and 2, where the three pins were hit in the test
    // above.
    for (float x = -3; x <= 3.5f; x += 0.5f) {
        engine::Input::Move(0, Screen(x, 0));
        Frames(1);
    }
    engine::Input::Release(0);
    Frames(1);
    EXPECT_EQ(Moving(), 0);
}

TEST_F(TouchTest, TheTrailFollowsTheFingerOnlyInPlay) {
    Open(1);
    // The argument makes the search include inactive objects, which is needed because the trail is
    // off at home.
    auto* trail = engine::World::Main().FindObjectOfType<TouchManager>(true);
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->object().ActiveSelf()) << "off at home";
    Flow().PlayCurrentLevel();
    Frames(1);
    ASSERT_TRUE(trail->trail);
    EXPECT_FALSE(trail->trail->ActiveSelf()) << "no finger yet";
    engine::Input::Press(0, Screen(1, 2));
    Frames(1);
    ASSERT_TRUE(trail->trail->ActiveSelf());
    const engine::Camera& camera = *Levels().currentLevel->camDefault;
    EXPECT_NEAR(trail->trail->transform().Position().z, camera.transform().Position().z + 5, 0.01f)
        << "five units in front of the level's camera";
    engine::Input::Release(0);
    Frames(1);
    EXPECT_FALSE(trail->trail->ActiveSelf());
}

TEST_F(TouchTest, ExplosionsCloseTogetherShakeTheCameraOnce) {
    Play();
    engine::Transform& camera = Levels().currentLevel->camDefault->transform();
    Observer::BombExplosion.Raise();
    Observer::BombExplosion.Raise();
    Frames(10);
    Observer::BombExplosion.Raise();
    // The call returns how many tweens it stopped on the camera. One means that three explosions,
    // two together and one ten frames later, did not stack their shakes.
    EXPECT_EQ(engine::Tweening::KillTarget(&camera), 1);
}

// A camera's size when play begins and the size it must reach at the result.
struct Zoom {
    float size;
    float expected;
};

class EndCameraTest : public TouchTest, public ::testing::WithParamInterface<Zoom> {};

// The starting size decides the direction: 8 grows to 13, while 12 shrinks to 10.
TEST_P(EndCameraTest, AtTheResultThePinLevelsCameraZoomsByItsSizeAndDarkensTheBackdrop) {
    const Zoom c = GetParam();
    Open(1);
    auto& camera = *Levels().currentLevel->GetComponentInChildren<CameraGamePlay>(true)->GetComponent<engine::Camera>();
    // Changed before play starts, so the result screen finds this size and not the one from the
    // prefab.
    camera.orthographicSize = c.size;
    Flow().PlayCurrentLevel();
    Frames(1);
    Flow().OnWinGame("Story");
    Flow().ShowPopupWin(0, false);
    Seconds(1.2f);
    EXPECT_NEAR(camera.orthographicSize, c.expected, 0.01f);
    const auto& end = *camera.GetComponent<CameraGamePlay>();
    ASSERT_TRUE(end.fade);
    EXPECT_TRUE(end.fade->object().ActiveSelf());
    EXPECT_NEAR(end.fade->color.a, 220.0f / 255.0f, 0.01f);
    // The default camera takes over this mask as it stands.
    EXPECT_EQ(Levels().currentLevel->camDefault->cullingMask, end.layersToDisable);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndCameraTest, ::testing::Values(Zoom{8, 13}, Zoom{12, 10}));

// A player kind, the name of its object in the level, and the offset at which the camera stops
// below it.
struct Followed {
    TypePlayer player;
    const char* character;
    /// Where the camera ends, from where the character stands.
    float drop;
};

class FollowCameraTest : public TouchTest, public ::testing::WithParamInterface<Followed> {};

// With both characters present, the camera can only end at the right place by following
// typePlayer. A dog standing at y = -4 with a drop of 3.5 puts the camera at y = -7.5.
TEST_P(FollowCameraTest, AtTheResultThePlayerCameraClosesInOnWhoeverTakesTheGifts) {
    const Followed c = GetParam();
    Open(1);
    Level& level = *Levels().currentLevel;
    level.typePlayer = c.player;
    // Both stand in the level; only the one the level names is filmed.
    engine::Instantiate(std::string_view("prefabs/cast/woman_level.yaml"), &level.transform())
        .transform()
        .SetPosition({-3, -4, 0});
    engine::Instantiate(std::string_view("prefabs/cast/dog_level.yaml"), &level.transform())
        .transform()
        .SetPosition({3, -4, 0});
    Flow().PlayCurrentLevel();
    Frames(1);
    Flow().OnWinGame("Story");
    Flow().ShowPopupWin(0, false);
    Seconds(1.2f);
    const engine::Transform* character = level.transform().Find(c.character);
    ASSERT_NE(character, nullptr);
    // The woman is filmed at her effect point when she has one, so the expected position is taken
    // from there and not from her root.
    if (const auto* woman = character->GetComponent<WomanPullPin>(); woman && woman->posVfx)
        character = woman->posVfx.Get();
    const engine::vec3 camera = level.camPlayer->transform().Position();
    EXPECT_NEAR(camera.x, character->Position().x, 0.01f);
    EXPECT_NEAR(camera.y, character->Position().y - c.drop, 0.01f);
    EXPECT_NEAR(camera.z, -20, 0.01f);
}

// The last argument names each case after its player, so a failure shows the kind and not an
// index.
INSTANTIATE_TEST_SUITE_P(Players, FollowCameraTest,
                         ::testing::Values(Followed{TypePlayer::Character, "Woman", 0},
                                           Followed{TypePlayer::Dog, "Dog", 3.5f}),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.player)); });

TEST_F(TouchTest, AtAPuzzleLevelsResultTheCameraClosesInOnTheWomanBroughtToTheFront) {
    Open(20);
    // The other tests play seven levels and leave the next ones missing; this one reaches the twentieth.
    const int maxLevel = std::exchange(Tuning().maxLevel, 20);
    // Used as a scope guard: a shared pointer runs its deleter even when it holds null. The limit
    // is therefore put back on each way out, including a failed assertion that returns early.
    const std::shared_ptr<void> restore(nullptr, [maxLevel](void*) { Tuning().maxLevel = maxLevel; });
    // Builds level 20 again now that the limit admits it; the build made by Open still used the
    // old limit.
    Levels().PrepareLevel();
    ASSERT_TRUE(Levels().currentLevelPuzzle);
    LevelPuzzle& level = *Levels().currentLevelPuzzle;
    engine::Object& woman = engine::Instantiate(std::string_view("prefabs/cast/puzzle/woman.yaml"), &level.transform());
    woman.transform().SetPosition({4, -5, 0});
    // Takes her out of the physics, so she does not fall from the place given above before the
    // camera arrives.
    woman.GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
    Flow().PlayCurrentLevel();
    Frames(1);
    Flow().OnWinGame("LevelPuzzle");
    Flow().ShowPopupWin(0, false);
    Seconds(1.2f);
    const engine::vec3 at = woman.transform().Position();
    // She was placed at z = 0, so reaching -10 shows that the result screen itself moved her.
    EXPECT_NEAR(at.z, -10, 0.01f);
    const engine::vec3 camera = level.camPlayer->transform().Position();
    EXPECT_NEAR(camera.x, at.x, 0.01f);
    EXPECT_NEAR(camera.y, at.y, 0.01f);
    // The puzzle level darkens its own backdrop, not the pin levels'.
    const auto& end = *level.camPlayer->GetComponent<CameraGamePlay>();
    ASSERT_TRUE(end.fadeLv3D);
    EXPECT_TRUE(end.fadeLv3D->object().ActiveSelf());
    EXPECT_NEAR(end.fadeLv3D->color.a, 220.0f / 255.0f, 0.01f);
    EXPECT_FALSE(end.fade->object().ActiveSelf());
}

// During play the canvas is tied to a camera. At the result it must be let go and keep its place
// and scale, whatever the camera does next.
TEST_F(TouchTest, AtTheResultTheLevelsCanvasStaysWhereItStoodWhileTheCameraMovesOn) {
    Play();
    const auto& end = *Levels().currentLevel->camPlayer->GetComponent<CameraGamePlay>();
    ASSERT_TRUE(end.canvasDefault);
    engine::Canvas& canvas = *end.canvasDefault;
    EXPECT_TRUE(canvas.camera);
    Flow().OnWinGame("Story");
    Flow().ShowPopupWin(0, false);
    // Lets the result screen release the canvas before its position and scale are taken as the
    // reference.
    Seconds(0.1f);
    const engine::vec3 at = canvas.transform().Position();
    const engine::vec3 scale = canvas.transform().LocalScale();
    engine::Camera& camera = *Levels().currentLevel->camDefault;
    // The shift and the wider view would move or rescale a canvas that still followed the camera.
    camera.transform().SetPosition(camera.transform().Position() + engine::vec3(3, 2, 0));
    camera.fieldOfView += 10;
    Seconds(0.5f);
    EXPECT_FALSE(canvas.camera);
    EXPECT_NEAR(glm::distance(canvas.transform().Position(), at), 0, 1e-4f);
    EXPECT_NEAR(canvas.transform().LocalScale().x, scale.x, 1e-5f);
}

// The clutter is checked as visible during play first, so finding it hidden later can be put down
// to the result screen.
TEST_F(TouchTest, ClutterIsHiddenWhenTheResultScreenOpens) {
    Play();
    engine::Transform* clutter = Levels().currentLevel->transform().Find("Clutter");
    ASSERT_NE(clutter, nullptr);
    EXPECT_TRUE(clutter->object().ActiveSelf());
    Flow().OnLoseGame("Story");
    Flow().ShowPopupLose(0);
    Seconds(0.1f);
    EXPECT_FALSE(clutter->object().ActiveSelf());
}

} // namespace
} // namespace game
