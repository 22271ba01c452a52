/*
 * Runs the tween shortcuts for lines, trails, materials, lights, cameras and physics bodies
 * against real engine components. A typical test sets a start state, passes a tween to Run, which
 * plays it and lets frames go by, then reads the component back. Starting values are picked to
 * differ from the target in the channels a tween must leave alone, so a stray write shows up.
 * Several tests also destroy or drop the target, and expect the tween to end or run on without
 * failing.
 */
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "tamsel/fixture.h"
#include "tamsel/tween/render_shortcuts.h"

namespace {

using engine::Color;
using engine::vec2;
using engine::vec3;
using engine::vec4;

// Brings the framework up before a test and lets one frame pass, so that targets are made in a
// running world. Make and Run cover the two steps the tests share.
class RenderShortcutTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Tamsel::Runtime::AutoInitialize();
        Frames(1);
    }
    engine::Object& Make() { return engine::World::Main().Create("target"); }
    // The default of 20 frames is longer than the 0.1 s and 0.2 s tweens played through it, so
    // values read afterwards are end values.
    static void Run(const Tamsel::TweenPtr& tween, int frames = 20) {
        tween->Play();
        Frames(frames);
    }
};

TEST_F(RenderShortcutTest, ALinesWidthTweensBothEndsTogether) {
    auto& line = Make().AddComponent<engine::LineRenderer>();
    line.widthMultiplier = 0.5f;
    auto width = Tamsel::TweenWidth(line, 0.2f, 0.1f);
    ASSERT_NE(dynamic_cast<Tamsel::GroupTween*>(width.get()), nullptr);
    EXPECT_EQ(width->GetTweensCount(), 3); // the group and its two
    Run(width);
    // The drawn width is the curve key times the multiplier. With the multiplier at 0.5 a key has
    // to reach 0.4 to show 0.2, so the product is compared and not the key.
    EXPECT_FLOAT_EQ(line.widthCurve.keys.front().value * line.widthMultiplier, 0.2f);
    EXPECT_FLOAT_EQ(line.widthCurve.keys.back().value * line.widthMultiplier, 0.2f);
}

TEST_F(RenderShortcutTest, ATrailTurnsBlueAndKeepsItsAlphas) {
    auto& trail = Make().AddComponent<engine::TrailRenderer>();
    // Two different alphas, neither equal to the target's 1, show that each key keeps its own and
    // that none is copied from the target or from its neighbour.
    trail.colorGradient.keys = {{0, Color(1, 0, 0, 0.5f)}, {1, Color(0, 1, 0, 0.25f)}};
    Run(Tamsel::TweenColorNoAlpha(trail, Color(0, 0, 1, 1), 0.1f));
    EXPECT_EQ(trail.colorGradient.keys.front().color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(trail.colorGradient.keys.back().color, Color(0, 0, 1, 0.25f));
}

TEST_F(RenderShortcutTest, AMaterialValueTweensByNameOrIdAlike) {
    auto byName = std::make_shared<engine::Material>(), byId = std::make_shared<engine::Material>();
    Run(Tamsel::TweenFloat(byName, 0.7f, "_ScaleFadePlus", 0.1f));
    Run(Tamsel::TweenFloat(byId, 0.7f, Tamsel::PropertyToID("_ScaleFadePlus"), 0.1f));
    EXPECT_FLOAT_EQ(byName->floats["_ScaleFadePlus"], 0.7f);
    // Comparing the whole maps also catches a value stored under a second key.
    EXPECT_EQ(byId->floats, byName->floats);
    Run(Tamsel::TweenColor(byName, Color(1, 0, 0, 1), 0.1f));
    EXPECT_EQ(byName->color, Color(1, 0, 0, 1));
    auto gone = Tamsel::TweenColor(std::make_shared<engine::Material>(), Color(1, 0, 0, 1), 0.1f);
    Run(gone, 2); // its material was dropped: it writes nothing and fails nothing
}

TEST_F(RenderShortcutTest, NamedMaterialColoursByNameOrIdAndTheMainOneWithout) {
    auto byName = std::make_shared<engine::Material>(), byId = std::make_shared<engine::Material>();
    byName->colors["_Rim"] = byId->colors["_Rim"] = Color(1, 1, 1, 0.5f);
    Run(Tamsel::TweenColorNoAlpha(byName, Color(0, 1, 0, 1), "_Rim", 0.1f));
    Run(Tamsel::TweenColorNoAlpha(byId, Color(0, 1, 0, 1), Tamsel::PropertyToID("_Rim"), 0.1f));
    EXPECT_EQ(byName->colors["_Rim"], Color(0, 1, 0, 0.5f));
    EXPECT_EQ(byId->colors, byName->colors);
    EXPECT_EQ(byName->color, Color::White()); // the main colour was not touched
    // This name stands for the material's own colour field, so the tween must change color and not
    // add an entry to colors.
    Run(Tamsel::TweenColorAlpha(byName, 0.2f, Tamsel::kMainColorProperty, 0.1f));
    EXPECT_FLOAT_EQ(byName->color.a, 0.2f);
    Run(Tamsel::TweenColorAlpha(byName, 1.f, 0.1f));
    EXPECT_FLOAT_EQ(byName->color.a, 1.f);
}

TEST_F(RenderShortcutTest, VectorsAndTextureTilingTweenWholeOrByHalf) {
    auto m = std::make_shared<engine::Material>();
    Run(Tamsel::TweenVector(m, vec4(1, 2, 3, 4), "_Wind", 0.1f));
    EXPECT_EQ(m->vectors["_Wind"], vec4(1, 2, 3, 4));
    Run(Tamsel::TweenTextureOffset(m, vec2(0.25f, 0.5f), 0.1f));
    Run(Tamsel::TweenTextureScale(m, vec2(2, 3), 0.1f));
    EXPECT_EQ(m->textureOffset, vec2(0.25f, 0.5f)); // scaling keeps the offset
    EXPECT_EQ(m->textureScale, vec2(2, 3));
    // A named texture's tiling is its vector: scale first, offset last, untiled until tweened.
    Run(Tamsel::TweenTextureOffset(m, vec2(0.5f, 0), Tamsel::PropertyToID("_Print"), 0.1f));
    EXPECT_EQ(m->vectors["_Print"], vec4(1, 1, 0.5f, 0));
    // The scale tween reads the offset left by the tween before it, so the order of these two runs
    // matters for the last two components.
    Run(Tamsel::TweenTextureScale(m, vec2(4, 4), "_Print", 0.1f));
    EXPECT_EQ(m->vectors["_Print"], vec4(4, 4, 0.5f, 0));
}

TEST_F(RenderShortcutTest, ALightAndACamerasAspectReachTheirEnds) {
    auto& light = Make().AddComponent<engine::Light>();
    auto& camera = Make().AddComponent<engine::Camera>();
    EXPECT_GT(camera.Aspect(), 0.f); // from the window before anything is set
    Run(Tamsel::TweenColor(light, Color(1, 0.5f, 0, 1), 0.1f));
    Run(Tamsel::TweenIntensity(light, 2.f, 0.1f));
    Run(Tamsel::TweenShadowStrenght(light, 0.25f, 0.1f));
    Run(Tamsel::TweenAspect(camera, 0.5f, 0.1f));
    EXPECT_EQ(light.color, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(light.intensity, 2.f);
    EXPECT_FLOAT_EQ(light.shadowStrength, 0.25f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    // In an orthographic projection the first diagonal element is one over half the visible width.
    // Half the width is the orthographic size times the aspect, here half the size.
    const float halfWidth = 1 / camera.ProjectionMatrix()[0][0];
    EXPECT_FLOAT_EQ(halfWidth, camera.orthographicSize * 0.5f); // the projection follows the aspect
    // The tween is built while the light exists and played after Destroy. There is no assertion:
    // the two frames must simply pass without an error.
    auto gone = Tamsel::TweenIntensity(light, 0.f, 0.1f);
    light.object().Destroy();
    Run(gone, 2);
}

TEST_F(RenderShortcutTest, ABodysRotationTweensTheRawAngles) {
    auto& body = Make().AddComponent<engine::Rigidbody>();
    // A kinematic body is not turned by forces, so the angles read below come from the tween.
    body.isKinematic = true;
    body.transform().SetEulerAngles(vec3(0, 0, 350));
    auto turn = Tamsel::TweenRotation(body, vec3(0, 0, 10), 0.2f);
    turn->Play();
    Frames(6);
    const float z = body.transform().EulerAngles().z;
    // Six frames are about half of the 0.2 s, and halfway from 350 to 10 in raw numbers is 180.
    // The short way would be near 0 here, so the wide band still tells the two apart.
    EXPECT_TRUE(z > 150 && z < 250) << z;
    Frames(10);
    EXPECT_NEAR(body.transform().EulerAngles().z, 10, 0.01f);
}

TEST_F(RenderShortcutTest, AFlatRotationOfABodyDropsItsZAngle) {
    auto& body = Make().AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.transform().SetEulerAngles(vec3(0, 0, 45));
    Tamsel::TweenRotation(body, vec2(0, 90), 0.2f)->Play();
    Frames(1);
    // One frame into 0.2 s a blended z would still be near 41. It is already 0, so the missing
    // third angle is applied at once and not tweened down from 45.
    EXPECT_NEAR(body.transform().EulerAngles().z, 0, 0.01f);
}

TEST_F(RenderShortcutTest, AFlatBodyMovesByPhysicsAndNotOnceDestroyed) {
    auto& body = Make().AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::BodyType2D::Kinematic);
    Run(Tamsel::TweenPosition(body, vec2(2, 1), 0.1f), 20);
    EXPECT_NEAR(glm::distance(body.Position(), vec2(2, 1)), 0, 1e-3f);

    auto& gone = Make().AddComponent<engine::Rigidbody2D>();
    auto move = Tamsel::TweenPosition(gone, vec2(5, 5), 0.1f);
    gone.object().DestroyImmediate();
    move->Play();
    // Play finds the body gone and ends the tween in the same call, with no frame needed.
    EXPECT_FALSE(move->IsPlaying());
}

TEST_F(RenderShortcutTest, APixelRectMapsBackToFractions) {
    auto& camera = Make().AddComponent<engine::Camera>();
    const engine::Rect full = camera.PixelRect();
    // The test halves this width and expects a fraction of it back, which means nothing for an
    // empty window.
    ASSERT_GT(full.width, 0);
    Run(Tamsel::TweenPixelRect(camera, {full.x, full.y, full.width / 2, full.height}, 0.1f));
    EXPECT_NEAR(camera.viewport.width, 0.5f, 1e-5f);
    EXPECT_NEAR(camera.viewport.height, 1, 1e-5f);
    EXPECT_NEAR(camera.viewport.x, 0, 1e-5f);
}

} // namespace
