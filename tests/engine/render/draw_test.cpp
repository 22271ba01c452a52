#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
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

// A loaded picture drawn much smaller than it is blends its fine lines instead of picking some of them.
TEST_F(DrawScene, PicturesDrawnSmallBlendTheirFineLines) {
    OrthoCamera();
    engine::PixelImage stripes; // black and white columns a pixel wide
    stripes.width = stripes.height = 256;
    stripes.pixels.resize(256 * 256 * 4, 255);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; x += 2)
            std::memset(&stripes.pixels[(static_cast<std::size_t>(y) * 256 + x) * 4], 0, 3);
    auto& o = engine::World::Main().Create("Stripes");
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = std::make_shared<engine::Sprite>(engine::Texture::FromImage(stripes));
    o.transform().SetLocalScale(engine::vec3(0.1f)); // 256 pixels of picture on about 25 of the screen
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    for (int dx = -8; dx <= 8; dx += 4) {
        Color c = shot.At(270 + dx, 480);
        EXPECT_NEAR(c.r, 0.5f, 0.15f) << dx;
    }
}

// A tube: blue rim rows along both edges of the picture, white between.
std::shared_ptr<engine::Sprite> RimmedSprite() {
    constexpr int kSide = 16, kRim = 4;
    std::vector<std::uint8_t> px(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        if (y < kRim || y >= kSide - kRim)
            for (int x = 0; x < kSide; ++x) {
                px[static_cast<std::size_t>(y * kSide + x) * 4] = 0;
                px[static_cast<std::size_t>(y * kSide + x) * 4 + 1] = 0;
            }
    return std::make_shared<engine::Sprite>(
        std::make_shared<engine::Texture>(kSide, kSide, engine::TextureFormat::Rgba8, px));
}

TEST_F(DrawScene, RoundedLinesCloseTheirEndsAndBendsWithTheirRimRunningRound) {
    const Color rim(0, 0, 1), inside(1, 1, 1), clear(0, 0, 0);
    struct Case {
        bool round;
        engine::vec2 at;
        Color expected;
    } cases[] = {
        // Past the far end, on the axis: round ends reach half the width beyond, their rim at the tip.
        {false, {2.4f, 2}, clear},
        {true, {2.4f, 2}, rim},
        {true, {2.1f, 2}, inside},
        {true, {2.4f, 2.4f}, clear}, // outside the half disc, inside the square a square end would have
        // The outside corner of the bend at (0, 2), up then right: a mitre fills it, an arc leaves it.
        {false, {-0.44f, 2.44f}, rim},
        {true, {-0.44f, 2.44f}, clear},
        {true, {-0.3f, 2.3f}, rim},
        // The inside of the bend stays mitred either way.
        {true, {0.4f, 1.6f}, rim},
    };
    for (const Case& c : cases) {
        engine::World::Main().Clear();
        auto& cam = OrthoCamera();
        cam.backgroundColor = clear;
        auto& o = engine::World::Main().Create("Tube");
        auto& line = o.AddComponent<engine::LineRenderer>();
        line.positions = {{0, -1, 0}, {0, 2, 0}, {2, 2, 0}};
        line.sprite = RimmedSprite();
        line.roundCaps = line.roundJoins = c.round;
        engine::World::Main().Frame(1 / 60.f);
        engine::PixelImage shot = engine::Display::CaptureFrame();
        // 96 pixels a unit about the middle of the 540x960 frame; rows run down.
        const Color got = shot.At(270 + static_cast<int>(c.at.x * 96), 480 - static_cast<int>(c.at.y * 96));
        EXPECT_TRUE(Near(got, c.expected, 0.1f)) << (c.round ? "round" : "square") << " at " << c.at.x << ", " << c.at.y
                                                 << ": " << got.r << " " << got.g << " " << got.b;
    }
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

TEST_F(DrawScene, NineSliceKeepsItsBordersAtAnySize) {
    OrthoCamera();
    // 30x30 picture: a 10 px red frame around a green middle.
    std::vector<std::uint8_t> px(30 * 30 * 4, 255);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool frame = x < 10 || y < 10 || x >= 20 || y >= 20;
            std::uint8_t* p = &px[static_cast<std::size_t>(y * 30 + x) * 4];
            p[0] = frame ? 255 : 0, p[1] = frame ? 0 : 255, p[2] = 0;
        }
    engine::SpriteSettings settings;
    settings.border = {10, 10, 10, 10};
    settings.pixelsPerUnit = 10; // a border is one world unit
    auto& r = Square(Color(1, 1, 1), {0, 0, 0});
    r.sprite = std::make_shared<engine::Sprite>(
        std::make_shared<engine::Texture>(30, 30, engine::TextureFormat::Rgba8, px, engine::TextureFilter::Nearest),
        engine::Rect{0, 0, 30, 30}, settings);
    r.drawMode = engine::SpriteDrawMode::Sliced;
    r.size = {4, 3};
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    shot.SavePng(OutputPath("sliced.png"));
    // 96 px a unit: the frame stays one unit wide on a sprite 4 by 3 units; the middle stretches.
    EXPECT_TRUE(Near(shot.At(270 - 144, 480), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot.At(270 - 48, 480), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot.At(270 + 48, 480), Color(0, 1, 0)));
    EXPECT_TRUE(Near(shot.At(270, 480 + 96), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot.At(270, 480 - 96), Color(1, 0, 0)));
}

TEST_F(DrawScene, ACameraCapturesIntoAPictureOfItsOwn) {
    auto& cam = OrthoCamera(1);
    cam.clear = engine::CameraClear::Nothing;
    Square(Color(1, 0.5f, 0), {0, 0, 0});
    auto icon = engine::CaptureCamera(cam, 64, 64);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Size(), engine::ivec2(64, 64));
    // Read it back by drawing it full-screen.
    engine::World::Main().Clear();
    OrthoCamera(0.5f);
    auto& r = Square(Color(1, 1, 1), {0, 0, 0});
    r.sprite =
        std::make_shared<engine::Sprite>(icon, engine::Rect{0, 0, 64, 64}, engine::SpriteSettings{.pixelsPerUnit = 64});
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    // The capture cleared to transparent, so only the square shows over the blue.
    EXPECT_TRUE(Near(shot.At(270, 480), Color(1, 0.5f, 0)));
}

// An odd-sized picture's mipmaps, one block: 5x3, then 2x1, then 1x1, each pixel the mean of the four below it.
TEST(PixelImageMipmaps, LieBackToBackEachTheMeanOfTheFourBelow) {
    engine::PixelImage image;
    image.width = 5;
    image.height = 3;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(10 * x + 60 * y), 0, 200, 255});
    image.MakeMipmaps();
    ASSERT_EQ(engine::PixelImage::MipmapCount(5, 3), 2);
    EXPECT_EQ(engine::PixelImage::MipmapOffset(5, 3, 1), 0u);
    EXPECT_EQ(engine::PixelImage::MipmapOffset(5, 3, 2), 2u * 4);
    ASSERT_EQ(image.mipmaps.size(), (2u + 1u) * 4);
    const auto red = [&image](std::size_t pixel) { return image.mipmaps[pixel * 4]; };
    EXPECT_EQ(red(0), (0 + 10 + 60 + 70 + 2) / 4);        // columns 0-1 of rows 0-1
    EXPECT_EQ(red(1), (20 + 30 + 80 + 90 + 2) / 4);       // columns 2-3; the fifth column and third row fall away
    EXPECT_EQ(red(2), (2 * red(0) + 2 * red(1) + 2) / 4); // the 1x1 from the 2x1, its one row its own pair
    EXPECT_EQ(image.mipmaps[2 * 4 + 2], 200);
    EXPECT_EQ(engine::PixelImage::MipmapCount(1, 1), 0);
}

TEST(PixelImageMipmaps, LeftOutTheLargestLevelsTheFirstKeptIsThePictureAndTheRestItsMipmaps) {
    engine::PixelImage image{8, 4, {}};
    for (int i = 0; i < 8 * 4; ++i)
        image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(7 * i), 0, 0, 255});
    image.MakeMipmaps();
    const engine::PixelImage whole = image;
    struct Case {
        int levels;
        engine::ivec2 size;
    } cases[] = {{0, {8, 4}}, {1, {4, 2}}, {2, {2, 1}}, {3, {1, 1}}, {9, {1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        engine::PixelImage left = whole;
        left.LeaveOutLevels(c.levels);
        ASSERT_EQ(engine::ivec2(left.width, left.height), c.size);
        // The chain as it was, from the first level kept: the picture, then its mipmaps.
        std::vector<std::uint8_t> chain = whole.pixels;
        chain.insert(chain.end(), whole.mipmaps.begin(), whole.mipmaps.end());
        const std::size_t from =
            std::min(c.levels, 3) == 0
                ? 0
                : whole.pixels.size() + engine::PixelImage::MipmapOffset(8, 4, std::min(c.levels, 3));
        std::vector<std::uint8_t> kept = left.pixels;
        kept.insert(kept.end(), left.mipmaps.begin(), left.mipmaps.end());
        EXPECT_EQ(kept, std::vector<std::uint8_t>(chain.begin() + static_cast<std::ptrdiff_t>(from), chain.end()));
        EXPECT_EQ(left.pixels.size(), static_cast<std::size_t>(c.size.x) * c.size.y * 4);
    }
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

TEST(GameArea, PicturesLeaveOutALevelForEachHalvingOfTheReferenceSizeItFitsIn) {
    struct Case {
        engine::Rect area;
        int levels;
    } cases[] = {
        {{0, 0, 1080, 1920}, 0}, {{0, 0, 1440, 2560}, 0}, {{0, 0, 541, 960}, 0}, // a little over half across
        {{0, 0, 720, 961}, 0},   {{0, 0, 540, 960}, 1},   {{0, 0, 442, 960}, 1},
        {{0, 0, 270, 480}, 2},   {{0, 0, 200, 300}, 2},   {{0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Display::LevelsLeftOutFor(c.area), c.levels) << c.area.width << "x" << c.area.height;
}

} // namespace

namespace {

TEST(DisplayOpen, WithoutADisplayItSaysSoInOneSentenceAndLeavesExitingToTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Display::Close();
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            engine::DisplayResult r = engine::Display::Open();
            std::fprintf(stderr, "%s\n", r.error.c_str());
            std::exit(!r && !r.error.empty() && r.error.back() == '.' ? 3 : 0);
        },
        ::testing::ExitedWithCode(3), "The game cannot open a window here");
}

} // namespace

namespace {

using SpriteAssets = RenderTest;

/// A 16x8 picture of one opaque colour.
void SaveSolid(const std::filesystem::path& file, Color c) {
    std::vector<std::uint8_t> pixels(16 * 8 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(c.r * 255);
        pixels[i + 1] = static_cast<std::uint8_t>(c.g * 255);
        pixels[i + 2] = static_cast<std::uint8_t>(c.b * 255);
        pixels[i + 3] = 255;
    }
    ASSERT_TRUE((engine::PixelImage{16, 8, pixels}).SavePng(file.string()));
}

/// Assets of one kind loaded from another content folder, which is then put back and the cache forgotten.
template <class T> std::vector<std::shared_ptr<T>> LoadFrom(const std::filesystem::path& content,
                                                            std::initializer_list<const char*> paths) {
    const std::filesystem::path before = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(content);
    std::vector<std::shared_ptr<T>> loaded;
    for (const char* path : paths)
        loaded.push_back(engine::Assets::Load<T>(path));
    engine::Assets::SetContentRoot(before);
    engine::Assets::Clear();
    return loaded;
}

TEST_F(SpriteAssets, APictureLoadsWithItsSidecarAndWithoutOne) {
    std::filesystem::path root = std::filesystem::path(OutputPath("content")) / "pictures";
    std::filesystem::create_directories(root);
    engine::PixelImage image{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255)};
    ASSERT_TRUE(image.SavePng((root / "panel.png").string()));
    ASSERT_TRUE(image.SavePng((root / "plain.png").string()));
    std::ofstream(root / "panel.sprite.yaml") << "# baked\nborder: [4, 3, 2, 1]\npivot: [0.5, 0]\n";
    const auto sprites = LoadFrom<engine::Sprite>(root.parent_path(), {"pictures/panel.png", "pictures/plain.png"});
    const auto& panel = sprites[0];
    const auto& plain = sprites[1];
    EXPECT_EQ(panel->Border(), engine::vec4(4, 3, 2, 1));
    EXPECT_EQ(panel->Pivot(), engine::vec2(0.5f, 0));
    EXPECT_EQ(panel->WorldSize(), engine::vec2(0.4f, 0.2f));
    EXPECT_EQ(plain->Border(), engine::vec4(0));
    EXPECT_EQ(plain->GetTexture()->Size(), engine::ivec2(40, 20));
}

TEST_F(SpriteAssets, APictureIsDecodedWhenFirstDrawnAndABrokenOneDrawsWhite) {
    std::filesystem::path root = std::filesystem::path(OutputPath("content")) / "pictures";
    std::filesystem::create_directories(root);
    std::vector<std::uint8_t> red(16 * 8 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4)
        red[i] = red[i + 3] = 255;
    ASSERT_TRUE((engine::PixelImage{16, 8, red}).SavePng((root / "cut.png").string()));
    // Only the header survives: the size is known, the pixels are not.
    std::filesystem::resize_file(root / "cut.png", 40);
    std::ofstream(root / "words.png") << "not a picture at all";
    std::filesystem::path before = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(root.parent_path());
    auto cut = engine::Assets::Load<engine::Texture>("pictures/cut.png");
    EXPECT_THROW(engine::Assets::Load<engine::Texture>("pictures/words.png"), engine::ContentError);
    engine::Assets::SetContentRoot(before);
    engine::Assets::Clear();
    ASSERT_EQ(cut->Size(), engine::ivec2(16, 8));
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << "nothing is decoded before it is drawn";

    OrthoCamera(1);
    auto& o = engine::World::Main().Create("Cut");
    o.AddComponent<engine::SpriteRenderer>().sprite = std::make_shared<engine::Sprite>(cut);
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    EXPECT_EQ(engine::Log::ErrorCount(), 1) << "the broken pixels are reported once, when first drawn";
    EXPECT_TRUE(Near(shot.At(shot.width / 2, shot.height / 2), Color(1, 1, 1)));
    engine::Log::ResetCounts();
}

TEST_F(SpriteAssets, DecodingAheadSendsPicturesToTheDeviceBeforeTheyAreDrawn) {
    std::filesystem::path root = std::filesystem::path(OutputPath("ahead")) / "pictures";
    std::filesystem::create_directories(root);
    std::vector<std::uint8_t> red(16 * 8 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4)
        red[i] = red[i + 3] = 255;
    ASSERT_TRUE((engine::PixelImage{16, 8, red}).SavePng((root / "red.png").string()));
    ASSERT_TRUE((engine::PixelImage{16, 8, red}).SavePng((root / "cut.png").string()));
    std::filesystem::resize_file(root / "cut.png", 40);
    engine::Texture::SetDecodeAhead(true);
    std::filesystem::path before = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(root.parent_path());
    auto picture = engine::Assets::Load<engine::Texture>("pictures/red.png");
    auto cut = engine::Assets::Load<engine::Texture>("pictures/cut.png");
    engine::Assets::SetContentRoot(before);
    engine::Assets::Clear();
    // The workers decode while frames go on; nothing draws either picture.
    for (int i = 0; i < 500 && engine::Texture::DecodeAheadWaiting() > 0; ++i) {
        engine::World::Main().Frame(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(engine::Texture::DecodeAheadWaiting(), 0u);
    EXPECT_EQ(engine::Log::ErrorCount(), 1) << "the broken pixels are reported when they are sent, undrawn";
    engine::Log::ResetCounts();

    OrthoCamera(1);
    auto& o = engine::World::Main().Create("Red");
    o.AddComponent<engine::SpriteRenderer>().sprite = std::make_shared<engine::Sprite>(picture);
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    EXPECT_TRUE(Near(shot.At(shot.width / 2, shot.height / 2), Color(1, 0, 0)));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    engine::Texture::SetDecodeAhead(false);
}

/// A 512x512 picture, larger than a strip: its left half columns of black and white a pixel wide, its right half
/// four bands from top to bottom, red, green, yellow and white.
void SaveBanded(const std::filesystem::path& file) {
    constexpr int kSide = 512;
    const Color bands[] = {Color(1, 0, 0), Color(0, 1, 0), Color(1, 1, 0), Color(1, 1, 1)};
    engine::PixelImage image{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 255)};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * kSide + x) * 4];
            const Color c = x < kSide / 2 ? (x % 2 ? Color(1, 1, 1) : Color(0, 0, 0)) : bands[y * 4 / kSide];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
        }
    ASSERT_TRUE(image.SavePng(file.string()));
}

/// Draws the banded picture a quarter of its size a side (sampled from its second mipmap) and checks its bands and
/// the blend of its fine columns.
engine::PixelImage ExpectBandedDrawn(const std::shared_ptr<engine::Texture>& picture) {
    engine::World::Main().Clear();
    OrthoCamera();
    auto& o = engine::World::Main().Create("Banded");
    o.AddComponent<engine::SpriteRenderer>().sprite = std::make_shared<engine::Sprite>(picture);
    o.transform().SetLocalScale(engine::vec3(0.25f)); // 128 pixels of picture a side on about 123 of a 960 screen
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    const float side = 5.12f * 0.25f * static_cast<float>(shot.height) / 10; // on screen, in pixels
    const int left = shot.width / 2 - static_cast<int>(side / 4), right = shot.width / 2 + static_cast<int>(side / 4);
    const Color bands[] = {Color(1, 0, 0), Color(0, 1, 0), Color(1, 1, 0), Color(1, 1, 1)};
    for (int band = 0; band < 4; ++band) {
        const int y = shot.height / 2 - static_cast<int>(side / 2) + static_cast<int>(side * (2 * band + 1) / 8);
        EXPECT_TRUE(Near(shot.At(right, y), bands[band], 0.1f)) << "band " << band;
        EXPECT_NEAR(shot.At(left, y).r, 0.5f, 0.15f) << "the fine columns blend, band " << band;
    }
    return shot;
}

/// Runs slices with no time left, each sending one strip, until the workers have decoded a picture and its first
/// strip is on its way; whether it is.
bool SendOneStrip() {
    for (int i = 0; i < 500 && !engine::Texture::SendingAhead(); ++i) {
        engine::Texture::UploadDecoded(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return engine::Texture::SendingAhead();
}

// Decoded ahead, a large picture goes to the device a strip at a time, its mipmaps made by the workers; drawn part
// way, it sends the rest at once. Either way it draws whole, the right way up, and blends when drawn small.
TEST_F(SpriteAssets, APictureDecodedAheadGoesToTheDeviceInStripsAndDrawsWhole) {
    std::filesystem::path root = std::filesystem::path(OutputPath("strips")) / "pictures";
    std::filesystem::create_directories(root);
    SaveBanded(root / "banded.png");
    for (const bool drawnPartWay : {false, true}) {
        SCOPED_TRACE(drawnPartWay ? "drawn part way" : "sent whole by the slices");
        engine::Texture::SetDecodeAhead(true);
        auto picture = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/banded.png"})[0];
        ASSERT_TRUE(SendOneStrip());
        EXPECT_FALSE(picture->OnDevice()) << "one strip is not the whole picture";
        if (!drawnPartWay) {
            int slices = 1;
            for (; slices < 100 && !picture->OnDevice(); ++slices)
                engine::Texture::UploadDecoded(0);
            EXPECT_TRUE(picture->OnDevice());
            EXPECT_GT(slices, 2) << "the picture and its mipmaps went over several slices";
            EXPECT_FALSE(engine::Texture::SendingAhead());
        }

        engine::PixelImage shot = ExpectBandedDrawn(picture);
        EXPECT_TRUE(picture->OnDevice());
        EXPECT_FALSE(engine::Texture::SendingAhead());
        shot.SavePng(OutputPath(drawnPartWay ? "strips_part_way.png" : "strips_whole.png"));
        engine::Texture::SetDecodeAhead(false);
        engine::World::Main().Clear();
    }
}

TEST_F(SpriteAssets, APictureDecodedAheadWithoutRoomOnTheDeviceWaitsToBeDrawn) {
    std::filesystem::path root = std::filesystem::path(OutputPath("no_room")) / "pictures";
    std::filesystem::create_directories(root);
    SaveSolid(root / "red.png", Color(1, 0, 0));
    const std::size_t budget = engine::Texture::FileBudget();
    engine::Texture::SetFileBudget(0);
    engine::Texture::SetDecodeAhead(true);
    auto red = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/red.png"})[0];
    for (int i = 0; i < 500 && engine::Texture::DecodeAheadWaiting() > 0; ++i) {
        engine::World::Main().Frame(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(engine::Texture::DecodeAheadWaiting(), 0u);
    EXPECT_FALSE(red->OnDevice());

    OrthoCamera(1);
    engine::World::Main().Create("Red").AddComponent<engine::SpriteRenderer>().sprite =
        std::make_shared<engine::Sprite>(red);
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    EXPECT_TRUE(Near(shot.At(shot.width / 2, shot.height / 2), Color(1, 0, 0)));
    EXPECT_TRUE(red->OnDevice()) << "drawn, it is decoded there and then";
    engine::Texture::SetDecodeAhead(false);
    engine::Texture::SetFileBudget(budget);
}

/// A folder of content with pictures/red.png and pictures/green.png, each of one colour; its pictures folder.
std::filesystem::path RedAndGreen(const std::string& folder) {
    std::filesystem::path root = std::filesystem::path(folder) / "pictures";
    std::filesystem::create_directories(root);
    SaveSolid(root / "red.png", Color(1, 0, 0));
    SaveSolid(root / "green.png", Color(0, 1, 0));
    return root;
}

TEST_F(SpriteAssets, PicturesPastTheBudgetGiveBackTheirPixelsAndDecodeAgainWhenDrawn) {
    const std::filesystem::path root = RedAndGreen(OutputPath("budget"));
    auto pictures = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/red.png", "pictures/green.png"});
    auto red = pictures[0];
    auto green = pictures[1];
    pictures.clear();

    const std::size_t budget = engine::Texture::FileBudget();
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(1 / 60.f);
    };
    const auto centre = [] {
        engine::PixelImage shot = engine::Display::CaptureFrame();
        return shot.At(shot.width / 2, shot.height / 2);
    };
    OrthoCamera(1);
    auto& shown = engine::World::Main().Create("Shown").AddComponent<engine::SpriteRenderer>();
    shown.sprite = std::make_shared<engine::Sprite>(red);
    // No room at all: what earlier tests left on the device goes, and red is kept only while it is drawn.
    engine::Texture::SetFileBudget(0);
    frames(90);
    EXPECT_TRUE(red->OnDevice());
    const std::size_t onePicture = engine::Texture::FilePictures().deviceBytes;
    const engine::ivec2 device = red->DeviceSize();
    EXPECT_GT(onePicture, static_cast<std::size_t>(device.x) * device.y * 4) << "its mipmaps count too";
    engine::Texture::SetFileBudget(onePicture << engine::Texture::LevelsLeftOut()); // room for one at this detail

    shown.sprite = std::make_shared<engine::Sprite>(green);
    frames(1);
    EXPECT_TRUE(red->OnDevice() && green->OnDevice()) << "a picture drawn a moment ago is spared";
    frames(70);
    EXPECT_FALSE(red->OnDevice()) << "drawn longest ago, it gives back its pixels";
    EXPECT_TRUE(green->OnDevice());
    EXPECT_EQ(engine::Texture::FilePictures().deviceBytes, onePicture);
    EXPECT_TRUE(Near(centre(), Color(0, 1, 0)));

    shown.sprite = std::make_shared<engine::Sprite>(red);
    frames(70);
    EXPECT_TRUE(red->OnDevice()) << "decoded again from its file when drawn again";
    EXPECT_FALSE(green->OnDevice());
    EXPECT_TRUE(Near(centre(), Color(1, 0, 0)));
    engine::Texture::SetFileBudget(budget);

    // A picture that is let go of takes its share of the device with it.
    shown.sprite.reset();
    red.reset();
    EXPECT_EQ(engine::Texture::FilePictures().deviceBytes, 0u);
}

/// The device bytes of a picture of this size with its mipmaps.
std::size_t ChainBytes(int width, int height) {
    std::size_t bytes = 0;
    for (;; width = std::max(1, width / 2), height = std::max(1, height / 2)) {
        bytes += static_cast<std::size_t>(width) * height * 4;
        if (width == 1 && height == 1) return bytes;
    }
}

// At 540x960 a picture from a file is drawn at half its size or less: its device copy starts at its first mipmap.
// A larger window gets the whole picture back, a smaller one the smaller copy again; its size never changes.
TEST_F(SpriteAssets, APictureFromAFileHoldsOnTheDeviceTheDetailTheWindowDrawsItAt) {
    std::filesystem::path root = std::filesystem::path(OutputPath("detail")) / "pictures";
    std::filesystem::create_directories(root);
    SaveBanded(root / "banded.png");
    auto picture = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/banded.png"})[0];
    struct Step {
        engine::ivec2 window, device;
    } steps[] = {{{540, 960}, {256, 256}}, {{1080, 1920}, {512, 512}}, {{442, 960}, {256, 256}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.window.x) + "x" + std::to_string(step.window.y));
        engine::Display::SetSize(step.window.x, step.window.y);
        EXPECT_FALSE(picture->OnDevice()) << "what is on the device at another detail is given back";
        const std::size_t others = engine::Texture::FilePictures().deviceBytes;
        ExpectBandedDrawn(picture);
        ASSERT_TRUE(picture->OnDevice());
        EXPECT_EQ(picture->Size(), engine::ivec2(512, 512));
        EXPECT_EQ(picture->DeviceSize(), step.device);
        EXPECT_EQ(engine::Texture::FilePictures().deviceBytes - others, ChainBytes(step.device.x, step.device.y));
    }

    // Pictures made in memory keep every pixel, whatever the window: the shop's captured icons, glyphs, targets.
    engine::Display::SetSize(540, 960);
    const auto made = engine::Texture::FromImage({64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)});
    const engine::Texture nearest(64, 64, engine::TextureFormat::Rgba8, {}, engine::TextureFilter::Nearest);
    EXPECT_EQ(made->DeviceSize(), engine::ivec2(64, 64));
    EXPECT_EQ(nearest.DeviceSize(), engine::ivec2(64, 64));
}

// A picture drawn larger than its smaller copy could show sharply (here nearly at its own size in a 540x960 window)
// keeps every level from then on. Decoding ahead, it draws from its smaller copy until the whole one is sent;
// otherwise it is decoded whole there and then.
TEST_F(SpriteAssets, APictureFromAFileDrawnLargeKeepsEveryLevel) {
    std::filesystem::path root = std::filesystem::path(OutputPath("drawn_large")) / "pictures";
    std::filesystem::create_directories(root);
    SaveBanded(root / "banded.png");
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "decoding ahead" : "decoded when drawn");
        engine::Texture::SetDecodeAhead(ahead);
        auto picture = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/banded.png"})[0];
        ExpectBandedDrawn(picture);
        EXPECT_FALSE(picture->KeepsEveryLevel()) << "a quarter of its size a side";
        const std::size_t others = engine::Texture::FilePictures().deviceBytes - ChainBytes(256, 256);
        engine::World::Main().Clear();
        OrthoCamera();
        engine::World::Main().Create("Large").AddComponent<engine::SpriteRenderer>().sprite =
            std::make_shared<engine::Sprite>(picture);
        engine::World::Main().Frame(1 / 60.f);
        EXPECT_TRUE(picture->KeepsEveryLevel());
        ASSERT_TRUE(picture->OnDevice());
        if (ahead) {
            EXPECT_EQ(picture->DeviceSize(), engine::ivec2(256, 256)) << "drawn from its smaller copy meanwhile";
            for (int i = 0; i < 500 && picture->DeviceSize().x < 512; ++i) {
                engine::World::Main().Frame(1 / 60.f);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        EXPECT_EQ(picture->DeviceSize(), engine::ivec2(512, 512));
        EXPECT_EQ(engine::Texture::FilePictures().deviceBytes - others, ChainBytes(512, 512))
            << "the smaller copy's bytes went with it";
        ExpectBandedDrawn(picture);
        EXPECT_EQ(picture->DeviceSize(), engine::ivec2(512, 512)) << "drawn small again, it stays whole";
        engine::Texture::SetDecodeAhead(false);
    }
}

/// The banded picture saved in a folder of its own and loaded while decoding ahead.
std::shared_ptr<engine::Texture> BandedAhead(const std::string& folder) {
    std::filesystem::path root = std::filesystem::path(folder) / "pictures";
    std::filesystem::create_directories(root);
    SaveBanded(root / "banded.png");
    engine::Texture::SetDecodeAhead(true);
    return LoadFrom<engine::Texture>(root.parent_path(), {"pictures/banded.png"})[0];
}

/// Runs slices of 5 ms, the workers given time between them, while `waiting` holds, at most `slices` of them.
void SendWhile(const std::function<bool()>& waiting, int slices = 500) {
    for (int i = 0; i < slices && waiting(); ++i) {
        engine::Texture::UploadDecoded(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Decoded ahead for one window and then sent for a larger one: on its way when the window grows, it is decoded
// again and reaches the device whole without being drawn.
TEST_F(SpriteAssets, APictureDecodedAheadForASmallerWindowIsDecodedAgainForALargerOne) {
    auto picture = BandedAhead(OutputPath("detail_ahead"));
    ASSERT_TRUE(SendOneStrip());
    engine::Display::SetSize(1080, 1920);
    EXPECT_FALSE(engine::Texture::SendingAhead());
    SendWhile([&] { return !picture->OnDevice(); });
    ASSERT_TRUE(picture->OnDevice());
    EXPECT_EQ(picture->DeviceSize(), engine::ivec2(512, 512));
    ExpectBandedDrawn(picture);
    engine::Texture::SetDecodeAhead(false);
}

// One of a list that shows one at a time (the levels' backdrops) waits, loaded, until it is asked for: its request
// dropped, or its pixels let go when a worker already had them, and decoded and sent once asked for first.
TEST_F(SpriteAssets, APictureLeftToBeAskedForIsDecodedOnlyThen) {
    auto picture = BandedAhead(OutputPath("when_asked"));
    engine::Texture::DecodeWhenAsked(std::span(&picture, 1));
    SendWhile([] { return true; }, 60);
    EXPECT_FALSE(picture->OnDevice());
    EXPECT_EQ(engine::Texture::DecodeAheadWaiting(), 0U) << "nothing of it is held for sending";
    engine::Texture::DecodeFirst(std::span(&picture, 1));
    SendWhile([&] { return !picture->OnDevice(); });
    EXPECT_TRUE(picture->OnDevice());
    ExpectBandedDrawn(picture);
    engine::Texture::SetDecodeAhead(false);
}

// A picture asked for by what will draw it (a level built behind home) keeps its place on the device: a picture
// merely sent ahead finds no room and waits to be drawn, where it used to push off the one sent before it. For a
// minute: past it, the picture asked for and never drawn makes room again.
TEST_F(SpriteAssets, APictureAskedForKeepsItsPlaceAgainstPicturesSentAhead) {
    const std::filesystem::path root = RedAndGreen(OutputPath("wanted"));
    const std::size_t budget = engine::Texture::FileBudget();
    // No room at all for a frame: what earlier tests left on the device goes.
    engine::Texture::SetFileBudget(0);
    engine::World::Main().Frame(1 / 60.f);
    engine::Texture::SetFileBudget(budget);
    engine::Texture::SetDecodeAhead(true);
    auto red = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/red.png"})[0];
    SendWhile([&] { return !red->OnDevice(); });
    ASSERT_TRUE(red->OnDevice());
    engine::Texture::SetFileBudget(engine::Texture::FilePictures().deviceBytes << engine::Texture::LevelsLeftOut());
    engine::Texture::DecodeSoon(std::span(&red, 1));
    auto green = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/green.png"})[0];
    SendWhile([] { return engine::Texture::DecodeAheadWaiting() > 0; });
    EXPECT_TRUE(red->OnDevice()) << "asked for, it stays";
    EXPECT_FALSE(green->OnDevice()) << "sent ahead, it finds no room";
    // Still undrawn a minute later: what asked for it may never draw it, and it makes room like any other.
    const bool drawing = engine::World::Main().Drawing();
    engine::World::Main().SetDrawing(false);
    for (int frame = 0; frame <= 60 * 60; ++frame)
        engine::World::Main().Frame(1 / 60.f);
    engine::World::Main().SetDrawing(drawing);
    SaveSolid(root / "blue.png", Color(0, 0, 1));
    auto blue = LoadFrom<engine::Texture>(root.parent_path(), {"pictures/blue.png"})[0];
    SendWhile([&] { return !blue->OnDevice(); });
    EXPECT_TRUE(blue->OnDevice());
    EXPECT_FALSE(red->OnDevice());
    engine::Texture::SetDecodeAhead(false);
    engine::Texture::SetFileBudget(budget);
}

} // namespace

namespace {

using Batching = RenderTest;

TEST_F(Batching, PicturesAndGlyphsInterleavedStayInOneDrawAndClipPerQuad) {
    auto& cam = OrthoCamera();
    std::vector<std::uint8_t> white(16 * 16 * 4, 255), coverage(16 * 16, 255);
    engine::Texture picture(16, 16, engine::TextureFormat::Rgba8, white);
    engine::Texture glyphs(16, 16, engine::TextureFormat::R8, coverage);
    engine::RenderStats::EndFrame();
    engine::Display::BeginFrame();
    engine::Batch2D& batch = engine::Batch2D::Get();
    batch.Begin(cam.ViewProjection());
    // Like a list of labelled buttons: picture, text, picture, text...
    for (int i = 0; i < 100; ++i) {
        const int column = i % 10, row = i / 10;
        float x = -2.5f + static_cast<float>(column) * 0.5f, y = -2.5f + static_cast<float>(row) * 0.5f;
        bool text = i % 2 == 1;
        batch.DrawRect({x, y, 0.4f, 0.4f}, 0, {0, 0, 1, 1}, text ? Color(1, 1, 0) : Color(1, 0, 0),
                       text ? &glyphs : &picture);
    }
    // A scroll view's clip: this quad shows only right of x = 2.
    batch.SetClip({2, -5, 10, 10});
    batch.DrawRect({1, 3, 1.5f, 1}, 0, {0, 0, 1, 1}, Color(0, 1, 0), &picture);
    batch.End();
    engine::Display::EndFrame(false);
    EXPECT_EQ(engine::RenderStats::LastFrame().drawCalls, 1);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    EXPECT_TRUE(Near(shot.At(270 - 240 + 19, 480 + 240 - 19), Color(1, 0, 0)));
    EXPECT_TRUE(Near(shot.At(270 - 192 + 19, 480 + 240 - 19), Color(1, 1, 0)));
    EXPECT_TRUE(Near(shot.At(270 + 144, 144), Color(0, 0, 0))); // cut away: the cleared frame shows
    EXPECT_TRUE(Near(shot.At(270 + 216, 144), Color(0, 1, 0)));
}

TEST_F(Batching, AQuadJoinsAnEarlierDrawOfItsPictureOnlyPastWhatItDoesNotCover) {
    auto& cam = OrthoCamera();
    std::vector<std::uint8_t> white(16 * 16 * 4, 255);
    engine::Texture frame(16, 16, engine::TextureFormat::Rgba8, white);
    engine::Texture icon(16, 16, engine::TextureFormat::Rgba8, white);
    auto px = [](float x, float y) {
        return engine::ivec2(270 + static_cast<int>(x * 96), 480 - static_cast<int>(y * 96));
    };
    struct Case {
        const char* what;
        bool overlapping;
        int draws;
    };
    for (const Case& c : {Case{"cards side by side: every frame, then every icon", false, 2},
                          Case{"a frame over the icon of the one before: in order", true, 12}}) {
        SCOPED_TRACE(c.what);
        engine::RenderStats::EndFrame();
        engine::Display::BeginFrame();
        engine::Batch2D& batch = engine::Batch2D::Get();
        batch.Begin(cam.ViewProjection());
        const float step = c.overlapping ? 0.5f : 0.9f;
        for (int i = 0; i < 6; ++i) {
            const float x = -2.5f + static_cast<float>(i) * step;
            batch.DrawRect({x, -0.5f, 0.8f, 1}, 0, {0, 0, 1, 1}, Color(1, 0, 0), &frame);
            batch.DrawRect({x + 0.2f, -0.2f, 0.4f, 0.4f}, 0, {0, 0, 1, 1}, Color(0, 0, 1), &icon);
        }
        batch.End();
        engine::Display::EndFrame(false);
        EXPECT_EQ(engine::RenderStats::LastFrame().drawCalls, c.draws);
        engine::PixelImage shot = engine::Display::CaptureFrame();
        // Each icon shows over its own frame; where a later frame lies over an icon, the frame shows.
        const engine::ivec2 lastIcon = px(-2.5f + 5 * step + 0.4f, 0);
        EXPECT_TRUE(Near(shot.At(lastIcon.x, lastIcon.y), Color(0, 0, 1)));
        const engine::ivec2 firstIconRight = px(-2.5f + 0.55f, 0);
        EXPECT_TRUE(Near(shot.At(firstIconRight.x, firstIconRight.y), c.overlapping ? Color(1, 0, 0) : Color(0, 0, 1)));
    }
}

TEST_F(Batching, RenderersReadTheirFieldsFromContent) {
    auto& t = engine::Templates::FromText(R"(name: Rope
components:
  - type: LineRenderer
    useWorldSpace: false
    widthMultiplier: 0.25
    widthCurve: {keys: [{time: 0, value: 1}, {time: 1, value: 0.5}]}
    colorGradient: {keys: [{time: 0, color: "#FF0000"}, {time: 1, color: "#00FF00"}]}
    sortingOrder: 3
  - type: ParticleSystem
    bursts: [{time: 0, count: 5}]
    shape: Circle
    simulationSpace: World
)",
                                          "rope.yaml");
    auto& copy = engine::Instantiate(t);
    auto* line = copy.GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->sortingOrder, 3);
    EXPECT_FLOAT_EQ(line->widthCurve.Evaluate(0.5f), 0.75f);
    EXPECT_EQ(line->colorGradient.Evaluate(1), Color(0, 1, 0));
    auto* ps = copy.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->shape, engine::ParticleShape::Circle);
    EXPECT_EQ(ps->bursts.size(), 1u);
}

} // namespace
