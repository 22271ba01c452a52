/*
 * Renders a model under a StillPicture offscreen and compares captured frames pixel by pixel.
 * DrewPicture tells whether the last frame laid down the kept picture or drew the model directly,
 * and the pixel counts show that both ways look alike. The tests follow one rhythm: a frame after
 * a change draws directly, and the next frame without a change uses the picture. The fixture
 * clears the world after each test and fails it if an error was logged.
 */
#include "engine/content/assets.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/still_picture.h"
#include "engine/scene/object.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using StillPictures = RenderTest;

/// Her under a kept picture, before a perspective camera, as home shows her.
struct Scene {
    // These point into the main world and must not be used once it has been cleared.
    engine::StillPicture* still = nullptr;
    engine::Transform* arm = nullptr;
    engine::Object* group = nullptr;
};

// Builds the group with its StillPicture, hangs the model below it and adds the camera. The arm is
// found by its node name and stays null if the model has no such node, so a test that turns it
// checks it first.
Scene HerUnderAPicture() {
    Scene s;
    s.group = &engine::World::Main().Create("Still");
    s.still = &s.group->AddComponent<engine::StillPicture>();
    auto model = engine::Assets::Load<engine::Model>("models/woman.glb");
    engine::Object& woman = model->Instantiate();
    woman.transform().SetParent(&s.group->transform(), false);
    woman.transform().SetLocalEulerAngles({0, 180, 0});
    std::vector<engine::Transform*> all;
    woman.GetComponentsInChildren(all, true);
    for (engine::Transform* t : all)
        if (t->object().Name() == "arm.L") s.arm = t;
    auto& cam = engine::World::Main().Create("Camera");
    cam.transform().SetPosition({0, 0.9f, -4});
    auto& c = cam.AddComponent<engine::Camera>();
    c.projection = engine::Projection::Perspective;
    c.fieldOfView = 30;
    return s;
}

// Steps the world by one sixtieth of a second and reads back what was drawn. Each call counts as a
// frame for the still pictures, so an extra call changes what the next DrewPicture answers.
engine::PixelImage Drawn() {
    engine::World::Main().Frame(1 / 60.f);
    return engine::Display::CaptureFrame();
}

/// Pixels whose channels differ by more than `by`.
int Differing(const engine::PixelImage& a, const engine::PixelImage& b, int by) {
    // The pixels are four bytes each and the fourth, alpha, is left out of the comparison. Both
    // pictures must be the same size, since only the size of the first sets the loop.
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > by) {
                ++n;
                // One channel is enough; without the break a pixel could count up to three times.
                break;
            }
    return n;
}

TEST_F(StillPictures, SheIsDrawnOnceStillAndLaidOverAsTheSamePictureUntilSheMoves) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    Scene s = HerUnderAPicture();
    ASSERT_NE(s.arm, nullptr);
    const engine::PixelImage drawn = Drawn();
    EXPECT_FALSE(s.still->DrewPicture()) << "the first frame draws her as always";
    const engine::PixelImage kept = Drawn();
    EXPECT_TRUE(s.still->DrewPicture()) << "the second frame alike keeps her picture";
    const engine::PixelImage again = Drawn();
    EXPECT_TRUE(s.still->DrewPicture());
    // The picture is what she drew: one step of rounding at most where her edges blend.
    EXPECT_EQ(Differing(drawn, kept, 1), 0);
    // Two frames that both lay down the kept picture must match exactly, so no rounding is allowed
    // here.
    EXPECT_EQ(Differing(kept, again, 0), 0);
    // Compared with an all black picture, this counts the pixels that are not black. Without it,
    // two empty frames would pass the comparisons above.
    EXPECT_GT(
        Differing(drawn,
                  engine::PixelImage{drawn.width, drawn.height, std::vector<std::uint8_t>(drawn.pixels.size(), 0), {}},
                  0),
        20000)
        << "she is on the picture";

    // Turns the arm by 60 degrees from where it is, a change inside the model while the group
    // itself stays put.
    s.arm->SetLocalRotation(s.arm->LocalRotation() * engine::EulerToQuat({0, 0, 60}));
    const engine::PixelImage moved = Drawn();
    EXPECT_FALSE(s.still->DrewPicture()) << "a moving arm draws her straight into the frame";
    EXPECT_GT(Differing(again, moved, 0), 2000);
    const engine::PixelImage keptMoved = Drawn();
    EXPECT_TRUE(s.still->DrewPicture());
    EXPECT_EQ(Differing(moved, keptMoved, 1), 0) << "the new picture holds the arm where it went";
}

TEST_F(StillPictures, HerLayerRedrawsHerAloneOverTheRoomKeptBehindHer) {
    if (!engine::Assets::Exists("models/woman.glb") || !engine::Assets::Exists("models/rooms/begin.glb"))
        GTEST_SKIP() << "the woman or her room is not in this content";
    Scene her = HerUnderAPicture();
    // Puts her picture above the room's, which keeps the default order.
    her.still->sortingOrder = 1;
    engine::Object& room = engine::World::Main().Create("Room");
    auto& roomStill = room.AddComponent<engine::StillPicture>();
    engine::Object& shell = engine::Assets::Load<engine::Model>("models/rooms/begin.glb")->Instantiate();
    shell.transform().SetParent(&room.transform(), false);
    // Where home stands it, a little higher: its floor cuts her hem, as home's carpets come over her soles.
    shell.transform().SetPosition({0, 2.1f, -0.25f});
    // Home's camera, which sees her whole.
    engine::Transform& eye = engine::World::Main().FindObject("Camera")->transform();
    eye.SetPosition({0, 1.5f, -5.1f});
    eye.SetLocalEulerAngles({6, 0, 0});
    eye.object().GetComponent<engine::Camera>()->fieldOfView = 50;

    (void)Drawn();
    // The frame before drew both directly; this one, with nothing changed, is the first that can
    // use both pictures.
    const engine::PixelImage kept = Drawn();
    ASSERT_TRUE(roomStill.DrewPicture() && her.still->DrewPicture());
    her.arm->SetLocalRotation(her.arm->LocalRotation() * engine::EulerToQuat({0, 0, 60}));
    const engine::PixelImage moved = Drawn();
    EXPECT_TRUE(roomStill.DrewPicture()) << "her moving arm leaves the room's picture as it was";
    EXPECT_FALSE(her.still->DrewPicture());
    EXPECT_GT(Differing(kept, moved, 0), 2000);
    const engine::PixelImage keptMoved = Drawn();
    EXPECT_TRUE(roomStill.DrewPicture() && her.still->DrewPicture());
    // The frame before drew her directly over the room's picture and this one lays her picture
    // over it, so the two ways of blending may differ by one step at most.
    EXPECT_EQ(Differing(moved, keptMoved, 1), 0) << "drawn straight over the room as her picture lies over it";

    // Both moving: each drawn straight, she still over the room, as their pictures then lie.
    her.arm->SetLocalRotation(her.arm->LocalRotation() * engine::EulerToQuat({0, 0, -30}));
    // A shift of 0.01 is barely visible but still counts as a change, so the room has to be drawn
    // again.
    shell.transform().SetPosition(shell.transform().Position() + engine::vec3(0, 0, 0.01f));
    const engine::PixelImage bothMoved = Drawn();
    // With the or inside, this holds only if neither of the two used its picture.
    EXPECT_FALSE(roomStill.DrewPicture() || her.still->DrewPicture());
    const engine::PixelImage bothKept = Drawn();
    // Looser than the checks above: up to 19 pixels may differ by more than 8 steps.
    EXPECT_LT(Differing(bothMoved, bothKept, 8), 20) << "but for a few pixels where her edges cross the room's";
}

TEST_F(StillPictures, NothingIsKeptWhereTheCameraDrawsMoreOrARendererCannotTell) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    // The sprite is tried once as a root object beside the group and once as a child of the group
    // that carries the StillPicture.
    for (const bool below : {false, true}) {
        SCOPED_TRACE(below ? "a sprite below the picture" : "a sprite beside it");
        Scene s = HerUnderAPicture();
        engine::Object& other = engine::World::Main().Create("Sprite", below ? &s.group->transform() : nullptr);
        other.AddComponent<engine::SpriteRenderer>();
        // A picture would be used from the second frame if it were kept at all, so one frame would
        // prove nothing; three cover that and one more.
        for (int frame = 0; frame < 3; ++frame) {
            (void)Drawn();
            EXPECT_FALSE(s.still->DrewPicture()) << "frame " << frame;
        }
        // Both rounds share one test, and the fixture clears the world only at its end. Without
        // this the second round would also draw the first round's model, camera and sprite.
        engine::World::Main().Clear();
    }
}

} // namespace
