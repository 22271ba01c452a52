#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

using engine::Color;

// A solid 100x100 picture: one world unit at the default 100 pixels per unit.
std::shared_ptr<engine::Sprite> SolidSprite(Color c) {
    std::vector<std::uint8_t> px(100 * 100 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        auto rgba = c.ToRgba8();
        std::memcpy(&px[i], &rgba, 4);
    }
    return std::make_shared<engine::Sprite>(
        std::make_shared<engine::Texture>(100, 100, engine::TextureFormat::Rgba8, px));
}

engine::Camera& OrthoCamera(float size = 5) {
    auto& o = engine::World::Main().Create("Camera");
    o.transform().SetPosition({0, 0, -10});
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographicSize = size;
    cam.backgroundColor = Color(0, 0, 1);
    return cam;
}

engine::SpriteRenderer& Square(Color c, engine::vec3 at, int order = 0) {
    auto& o = engine::World::Main().Create("Square");
    o.transform().SetPosition(at);
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = SolidSprite(c);
    r.sortingOrder = order;
    return r;
}

bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

using DrawScene = RenderTest;

TEST_F(DrawScene, SpritesLandWhereTheCameraSaysAndSortByOrder) {
    OrthoCamera();
    Square(Color(1, 0, 0), {0, 0, 0}, 0);
    // A higher order draws over the red square although it is further away.
    Square(Color(0, 1, 0), {0.5f, 0, 5}, 1);
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    // 10 world units span 960 pixels: 96 px a unit. PixelImage rows run top to bottom.
    EXPECT_TRUE(Near(shot.At(270 - 30, 480), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot.At(270 + 30, 480), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot.At(10, 10), Color(0, 0, 1)));
    EXPECT_TRUE(Near(shot.At(270 + 96 - 4, 480), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot.At(270 + 96 + 4, 480), Color(0, 0, 1)));
    // Two pictures: the batch breaks once.
    EXPECT_LE(engine::RenderStats::LastFrame().drawCalls, 2);
    EXPECT_EQ(engine::RenderStats::LastFrame().triangles, 4);
    shot.SavePng(OutputPath("sprites.png"));
}

TEST_F(DrawScene, CullingMaskAndStackedCamerasComposeTheFrame) {
    auto& level = OrthoCamera();
    level.cullingMask = 1u << 0;
    auto& ui = OrthoCamera();
    ui.depth = 1;
    ui.clear = engine::CameraClear::Nothing;
    ui.cullingMask = 1u << 5;
    Square(Color(1, 0, 0), {-1, 0, 0});
    auto& overlay = Square(Color(1, 1, 0), {1, 0, 0});
    overlay.object().SetLayer(5);
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    EXPECT_TRUE(Near(shot.At(270 - 96, 480), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot.At(270 + 96, 480), Color(1, 1, 0)));
    EXPECT_TRUE(Near(shot.At(270, 100), Color(0, 0, 1)));
}

TEST_F(DrawScene, WideWindowsAreLetterboxedWithBlackBars) {
    engine::Display::SetSize(768, 1024); // 0.75 fits; 1200x960 is too wide
    EXPECT_EQ(engine::Display::GameArea().width, 768);
    engine::Display::SetSize(1200, 960);
    engine::Rect area = engine::Display::GameArea();
    EXPECT_FLOAT_EQ(area.width, 768);
    EXPECT_FLOAT_EQ(area.x, 216);
    OrthoCamera();
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    EXPECT_TRUE(Near(shot.At(100, 480), Color(0, 0, 0)));
    EXPECT_TRUE(Near(shot.At(600, 480), Color(0, 0, 1)));
}

TEST(GameArea, KeepsAspectBetweenLimits) {
    struct Case {
        engine::ivec2 size;
        engine::Rect expected;
    } cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}},
        {{1000, 1000}, {100, 0, 800, 1000}},
        {{400, 1200}, {0, 124, 400, 952}},
        {{0, 100}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Display::GameAreaFor(c.size), c.expected) << c.size.x << "x" << c.size.y;
}

} // namespace
