#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/liquid_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fixture.h"
#include "engine/render/stats.h"
#include "engine/scene/object.h"

#include <cmath>

namespace {

using engine::Color;
using engine::vec3;

engine::Camera& LevelCamera() {
    auto& o = engine::World::Main().Create("Camera");
    o.transform().SetPosition({0, 0, -10});
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographicSize = 5;
    cam.backgroundColor = Color::Rgb8(40, 40, 48);
    return cam;
}

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

using Effects = RenderTest;

TEST_F(Effects, TouchingParticlesOfAKindMergeIntoOneSurface) {
    LevelCamera();
    // Two rows of water touching each other, and one lone lava drop far off.
    for (int i = 0; i < 12; ++i) {
        auto& o = engine::World::Main().Create("Water");
        o.transform().SetPosition(
            {-2.f + 0.34f * static_cast<float>(i % 6), -1.f + 0.34f * static_cast<float>(i / 6), 0});
        o.AddComponent<engine::LiquidRenderer>().radius = 0.17f;
    }
    auto& lava = engine::World::Main().Create("Lava");
    lava.transform().SetPosition({2, 2, 0});
    lava.AddComponent<engine::LiquidRenderer>().kind = engine::LiquidKind::Lava;
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    shot.SavePng(OutputPath("liquids.png"));
    auto at = [&](float x, float y) { return shot.At(static_cast<int>(270 + x * 96), static_cast<int>(480 - y * 96)); };
    Color water = engine::LiquidRenderer::KindColor(engine::LiquidKind::Water);
    Color background = Color::Rgb8(40, 40, 48);
    // Between two neighbouring particles the surface is closed.
    EXPECT_LT(Distance(at(-2 + 0.17f, -1), water), 0.6f);
    EXPECT_LT(Distance(at(-2 + 0.51f, -0.83f), water), 0.6f);
    // Well away from everything, the background shows.
    EXPECT_LT(Distance(at(0, 3), background), 0.05f);
    // The lava drop is orange-red, not blue.
    Color l = at(2, 2);
    EXPECT_GT(l.r, l.b + 0.4f);
    // All particles of every kind cost one blob draw and one surface draw.
    EXPECT_LE(engine::RenderStats::LastFrame().drawCalls, 2);
}

TEST_F(Effects, RopeLineRepeatsItsPictureOncePerNode) {
    LevelCamera();
    auto& o = engine::World::Main().Create("Rope");
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    o.transform().SetPosition({0, 1, 0});
    line.positions = {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    line.widthMultiplier = 0.3f;
    line.colorGradient.keys = {{0, Color(1, 0, 0)}, {1, Color(1, 1, 0)}};
    line.SetFloat("_RopeLength", 4);
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    shot.SavePng(OutputPath("rope.png"));
    // Local space: the line stands 1 unit up with the object. Red at its start, yellow at its end.
    Color start = shot.At(270 - 2 * 96 + 4, 480 - 96), end = shot.At(270 + 2 * 96 - 4, 480 - 96);
    EXPECT_GT(start.r, 0.9f);
    EXPECT_LT(start.g, 0.2f);
    EXPECT_GT(end.g, 0.8f);
    EXPECT_LT(Distance(shot.At(270, 480), Color::Rgb8(40, 40, 48)), 0.05f);
    // Four even segments, one repeat each: cuts at whole repeats fall on the nodes, so no extra quads.
    EXPECT_EQ(engine::RenderStats::LastFrame().triangles, 8);
}

TEST_F(Effects, BurstParticlesFallAndRunOut) {
    auto& o = engine::World::Main().Create("Burst");
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 0;
    ps.bursts = {{0, 20}};
    ps.startLifetime = {0.5f, 0.8f};
    ps.gravityModifier = 1;
    ps.startSpeed = {0, 0};
    engine::World::Main().Frame(1 / 60.f);
    ASSERT_EQ(ps.ParticleCount(), 20u);
    ps.Simulate(0.3f);
    EXPECT_TRUE(ps.IsAlive());
    ps.Simulate(1.0f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    ps.Simulate(0.01f);
    EXPECT_EQ(ps.ParticleCount(), 20u);
    ps.Stop(true);
    EXPECT_FALSE(ps.IsAlive());
}

} // namespace

namespace {

TEST_F(Effects, APinLevelReadsAtEveryWindowSize) {
    LevelCamera();
    const engine::LiquidKind kinds[] = {engine::LiquidKind::Water, engine::LiquidKind::Lava,
                                        engine::LiquidKind::DirtyWater, engine::LiquidKind::Ice};
    // Four settled pools, 30 particles each, as they lie after a pin is pulled.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 30; ++i) {
            auto& o = engine::World::Main().Create("Drop");
            float x = -2.4f + static_cast<float>(k % 2) * 2.6f + static_cast<float>(i % 6) * 0.33f;
            float y = -3.5f + static_cast<float>(k / 2) * 3.f + static_cast<float>(i / 6) * 0.3f;
            o.transform().SetPosition({x + (i / 6 % 2 ? 0.16f : 0.f), y, 0});
            auto& l = o.AddComponent<engine::LiquidRenderer>();
            l.kind = kinds[k];
            l.radius = 0.17f;
        }
    auto& rope = engine::World::Main().Create("Rope").AddComponent<engine::LineRenderer>();
    for (int i = 0; i < 9; ++i)
        rope.positions.push_back(
            {-2.f + static_cast<float>(i) * 0.5f, 3.6f - 0.25f * std::sin(static_cast<float>(i) * 0.4f), 0});
    rope.widthMultiplier = 0.12f;
    rope.colorGradient.keys = {{0, Color::Rgb8(190, 140, 90)}, {1, Color::Rgb8(150, 100, 60)}};
    struct Size {
        int w, h;
        const char* file;
    } sizes[] = {
        {540, 960, "level_540x960.png"}, {1080, 1920, "level_1080x1920.png"}, {768, 1024, "level_768x1024.png"}};
    for (const Size& s : sizes) {
        engine::Display::SetSize(s.w, s.h);
        engine::World::Main().Frame(1 / 60.f);
        engine::PixelImage shot = engine::Display::CaptureFrame();
        shot.SavePng(OutputPath(s.file));
        // The middle of the water pool is water at every size.
        auto* cam = engine::Camera::Main();
        engine::vec3 p = cam->WorldToScreenPoint({-2.4f + 0.9f, -3.5f + 0.75f, 0});
        Color c = shot.At(static_cast<int>(p.x), s.h - 1 - static_cast<int>(p.y));
        EXPECT_LT(Distance(c, engine::LiquidRenderer::KindColor(engine::LiquidKind::Water)), 0.6f) << s.file;
    }
}

} // namespace
