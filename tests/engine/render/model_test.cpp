/*
 * Builds scenes from models, draws them and checks what comes out: imported values, pixels read
 * back, and the draw and triangle counts of the frame. One group of tests writes its own
 * one-triangle file and can work out the expected values by hand; the other loads the woman and
 * the people from content and skips when they are not there. The helpers put objects and a camera
 * into the one main world, which the tests then change in place. A change shows only after
 * World::Frame has drawn again, so captures and statistics are always read after a Frame call, and
 * the display size is set before it.
 */
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/render_fixture.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::Color;

// Writes a one-triangle model with a morph "shape" and a clip moving the node: little enough to reason about.
std::string WriteTriangleGlb() {
    // The rows follow the byte layout that the JSON below spells out. Positions, normals and morph
    // take 9 floats each, 27 in all or 108 bytes; the 2 key times fill bytes 108 to 116 and the 6
    // translation floats bytes 116 to 140. A changed row means changing the offsets, lengths and
    // counts in the JSON too.
    std::vector<float> floats = {
        0,    0, 0,  0,    1, 0,  1,    0, 0,  // positions, facing -z (our camera) in the file
        0,    0, -1, 0,    0, -1, 0,    0, -1, // normals
        0.5f, 0, 0,  0.5f, 0, 0,  0.5f, 0, 0,  // morph: +0.5 on x
        0,    1,                               // key times
        0,    0, 0,  2,    0, 0,               // translations
    };
    std::string bin(reinterpret_cast<const char*>(floats.data()), floats.size() * 4);
    std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"tri","mesh":0,"translation":[1,0,0]}],
"meshes":[{"name":"tri","weights":[0.5],"extras":{"targetNames":["shape"]},
  "primitives":[{"attributes":{"POSITION":0,"NORMAL":1},"targets":[{"POSITION":2}]}]}],
"animations":[{"name":"slide","extras":{"loop":true},"channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}],
  "samplers":[{"input":3,"output":4}]}],
"buffers":[{"byteLength":)" +
                       std::to_string(bin.size()) + R"(}],
"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":108},{"buffer":0,"byteOffset":108,"byteLength":8},
  {"buffer":0,"byteOffset":116,"byteLength":24}],
"accessors":[
 {"bufferView":0,"byteOffset":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
 {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC3"},
 {"bufferView":0,"byteOffset":72,"componentType":5126,"count":3,"type":"VEC3"},
 {"bufferView":1,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},
 {"bufferView":2,"componentType":5126,"count":2,"type":"VEC3"}]})";
    // A GLB chunk must end on a 4-byte boundary, and JSON may be padded with spaces without
    // changing its meaning. The binary part is 35 floats, 140 bytes, and needs no padding.
    while (json.size() % 4)
        json += ' ';
    // Appends the four bytes as they lie in memory. GLB fields are little-endian, so this counts
    // on a little-endian host.
    auto u32 = [](std::string& s, std::uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    std::string glb;
    u32(glb, 0x46546C67);
    u32(glb, 2);
    // The total covers the whole file: the 12-byte file header, then an 8-byte header before each
    // of the two chunks, and the chunks themselves. It has to be taken after the JSON is padded.
    u32(glb, static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    u32(glb, static_cast<std::uint32_t>(json.size()));
    u32(glb, 0x4E4F534A);
    glb += json;
    u32(glb, static_cast<std::uint32_t>(bin.size()));
    u32(glb, 0x004E4942);
    glb += bin;
    // Tests run side by side in separate processes: each writes its own copy.
    std::string path = RenderTest::OutputPath("triangle_" + std::to_string(::getpid()) + ".glb");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the path is handed to a loader.
    std::ofstream(path, std::ios::binary) << glb;
    return path;
}

using Models = RenderTest;

// The test triangle before an orthographic camera, drawn by the renderer returned.
engine::MeshRenderer* TriangleInView() {
    auto model = engine::Model::LoadFile(WriteTriangleGlb(), "triangle.glb");
    engine::Object& root = model->Instantiate();
    // The root's +1 cancels the node's -1, which puts the right-angled corner at x 0, and the -0.5
    // centres the triangle's height of 1 on the camera's axis.
    root.transform().SetPosition({1, -0.5f, 0}); // the mirrored triangle spans x -1..0 around the node at -1
    auto& cam = engine::World::Main().Create("Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().orthographicSize = 1;
    return root.GetComponentInChildren<engine::MeshRenderer>();
}

// Draws a frame and reads the colour inside the triangle.
Color TriangleColour() {
    // A camera must already be in the scene, as TriangleInView leaves it. Drawing here means a
    // material or light changed just before the call is in the colour returned.
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    // This point is inside the triangle with or without its morph. At x -0.3 the unmorphed
    // triangle reaches from y -0.5 up to 0.2; the default weight shifts it 0.25 to the left, and
    // there it reaches up to 0.45.
    engine::vec3 p = engine::Camera::Main()->WorldToScreenPoint({-0.3f, -0.3f, 0});
    // Screen points count y from the bottom while the picture's rows count from the top, so the
    // row is flipped: in a picture 960 high, y 336 is row 623.
    return shot.At(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
}

TEST_F(Models, ATinyFileImportsMirroredIntoOurSpace) {
    auto model = engine::Model::LoadFile(WriteTriangleGlb(), "triangle.glb");
    // An assertion rather than an expectation, since the next line indexes the first mesh and must
    // not run on an empty list.
    ASSERT_EQ(model->Meshes().size(), 1u);
    const auto& mesh = model->Meshes()[0];
    EXPECT_EQ(mesh.morphNames, std::vector<std::string>{"shape"});
    EXPECT_FLOAT_EQ(mesh.defaultWeights[0], 50); // 0.5 in the file is 50 here
    EXPECT_EQ(model->TriangleCount(), 1);
    // x is mirrored: the node at +1 stands at -1, and so does the clip's end key.
    EXPECT_FLOAT_EQ(model->Nodes()[0].position.x, -1);
    const engine::AnimationClip* clip = model->FindClip("slide");
    ASSERT_NE(clip, nullptr);
    // The length comes from the key times 0 and 1 in the file.
    EXPECT_FLOAT_EQ(clip->length, 1);
    EXPECT_TRUE(clip->loop) << "a clip loops as its file says";
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_EQ(clip->tracks[0].path, "tri");
    EXPECT_EQ(clip->tracks[0].property, engine::TrackProperty::Position);
    // Values lie flat, three floats a key, so index 3 is the x of the second key: 2 in the file,
    // -2 once mirrored.
    EXPECT_FLOAT_EQ(clip->tracks[0].values[3], -2);

    engine::Object& root = model->Instantiate();
    engine::Transform* tri = root.transform().Find("tri");
    ASSERT_NE(tri, nullptr);
    auto* renderer = tri->object().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->BlendShapeIndex("shape"), 0);
    renderer->SetBlendShapeWeight(0, 150); // unclamped
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 150);
}

TEST_F(Models, EmptyMaterialSlotsDrawNothingAndExtraSlotsAreKept) {
    auto model = engine::Model::LoadFile(WriteTriangleGlb(), "triangle.glb");
    engine::Object& root = model->Instantiate();
    auto* renderer = root.GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    auto& cam = engine::World::Main().Create("Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    auto red = std::make_shared<engine::Material>();
    red->color = Color(1, 0, 0);
    // The triangle's mesh has a single part, so only slot 0 can paint it. Red there draws the
    // triangle and its ink, 2 triangles; red in slot 1 has no part to paint and an empty slot 0
    // draws nothing, hence 0. The material count must still be what was set: 5, 2 and 0.
    struct Case {
        std::vector<std::shared_ptr<engine::Material>> slots;
        std::int64_t triangles; // the triangle, and its ink copy when drawn
    } cases[] = {
        {{red, nullptr, nullptr, nullptr, nullptr}, 2},
        {{nullptr, red}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        renderer->SetMaterials(c.slots);
        engine::World::Main().Frame(1 / 60.f);
        EXPECT_EQ(engine::RenderStats::LastFrame().triangles, c.triangles) << c.slots.size();
        EXPECT_EQ(renderer->MaterialCount(), c.slots.size());
    }
}

TEST_F(Models, AMudOverlayCoversThePaintByItsFade) {
    engine::MeshRenderer* renderer = TriangleInView();
    // Sixteen texels of four bytes, all the same opaque brown, so it does not matter where on the
    // overlay the triangle samples.
    std::vector<std::uint8_t> brown(4 * 4 * 4);
    for (std::size_t i = 0; i < brown.size(); i += 4)
        brown[i] = 120, brown[i + 1] = 80, brown[i + 2] = 20, brown[i + 3] = 255;
    auto mud = std::make_shared<engine::Material>();
    mud->color = Color(1, 1, 1);
    mud->overlay = std::make_shared<engine::Texture>(4, 4, engine::TextureFormat::Rgba8, brown);
    renderer->SetMaterials({mud});
    // The renderer shares this material, so writing to it is enough for the next frame and
    // SetMaterials need not be called again. At 0 the overlay leaves the paint as it is; at 1 it
    // covers it.
    mud->floats["_ScaleFadePlus"] = 0;
    Color clean = TriangleColour();
    mud->floats["_ScaleFadePlus"] = 1;
    Color dirty = TriangleColour();
    EXPECT_GT(clean.b, 0.5f) << "white paint, toned";
    // The overlay's blue is 20 of 255, about 0.08, against white paint above 0.5, so full mud must
    // pull blue down by a clear step. Red at 120 stays the stronger channel, which tells brown
    // from a mere darkening.
    EXPECT_LT(dirty.b, clean.b - 0.3f);
    EXPECT_GT(dirty.r, dirty.b);
    // A pattern: printed cloth runs its coordinates far past 1, and the mud must keep tiling there.
    EXPECT_EQ(mud->overlay->WrapS(), engine::TextureWrap::Repeat);
    EXPECT_EQ(mud->overlay->WrapT(), engine::TextureWrap::Repeat);

    // Green mud reads as green: the same overlay turns from brown to green.
    mud->floats["_GreenScaleIntensity"] = 1;
    // The fade is still 1 from above, so this differs from the dirty colour by the green setting
    // alone.
    Color green = TriangleColour();
    EXPECT_GT(green.g, green.r);
    EXPECT_GT(green.g, dirty.g + 0.1f);
}

TEST_F(Models, TheKeyLightTintsAndTheTilingMovesThePaint) {
    engine::MeshRenderer* renderer = TriangleInView();
    // Two texels, red then blue; the triangle has no coordinates of its own, so it samples at 0 plus the offset.
    const std::vector<std::uint8_t> texels = {255, 0, 0, 255, 0, 0, 255, 255};
    auto paint = std::make_shared<engine::Material>();
    paint->texture = std::make_shared<engine::Texture>(2, 1, engine::TextureFormat::Rgba8, texels);
    renderer->SetMaterials({paint});
    // With two texels across, their centres lie at 0.25 and 0.75, and the single row's centre at
    // 0.5. Sampling right at a centre gives that texel's own colour even when the texture is
    // filtered, so neither reading mixes red and blue.
    paint->textureOffset = {0.25f, 0.5f};
    const Color red = TriangleColour();
    paint->textureOffset = {0.75f, 0.5f};
    const Color blue = TriangleColour();
    EXPECT_GT(red.r, red.b + 0.3f);
    EXPECT_GT(blue.b, blue.r + 0.3f);

    // The colours above were read with no light in the scene, so they are the baseline for what
    // the light changes. The material still has the offset of the blue texel.
    auto& light = engine::World::Main().Create("Light").AddComponent<engine::Light>();
    light.color = Color(1, 0, 0);
    EXPECT_LT(TriangleColour().b, 0.05f) << "a red light leaves blue paint dark";
    light.color = Color(1, 1, 1);
    light.intensity = 0.5f;
    // Half the intensity must give half of the unlit blue: a baseline of 0.8 would have to come
    // out within 0.03 of 0.4.
    EXPECT_NEAR(TriangleColour().b, blue.b * 0.5f, 0.03f);
    light.intensity = 1;
    // Switching off the light's object has to take it out of the lighting altogether and bring the
    // baseline back, not leave the scene black.
    light.object().SetActive(false);
    EXPECT_NEAR(TriangleColour().b, blue.b, 0.01f) << "without a light the scene is lit as before";
}

TEST_F(Models, APartWithoutAPictureIsPaintedItsColourAsUnderAWhiteOne) {
    engine::MeshRenderer* renderer = TriangleInView();
    auto plain = std::make_shared<engine::Material>();
    plain->color = Color(0.8f, 0.4f, 0.2f);
    renderer->SetMaterials({plain});
    const Color bare = TriangleColour();
    // Copied from the plain material so that the picture is the one difference between the two
    // frames.
    auto white = std::make_shared<engine::Material>(*plain);
    white->texture = std::make_shared<engine::Texture>(1, 1, engine::TextureFormat::Rgba8,
                                                       std::vector<std::uint8_t>{255, 255, 255, 255});
    renderer->SetMaterials({white});
    const Color painted = TriangleColour();
    // Exact equality is meant: a white texel multiplies the colour by 1, so the path with a
    // picture and the one without must end in the same pixel value.
    EXPECT_EQ(bare.r, painted.r);
    EXPECT_EQ(bare.g, painted.g);
    EXPECT_EQ(bare.b, painted.b);
    EXPECT_GT(bare.r, bare.b + 0.2f) << "the colour shows";
}

TEST_F(Models, BrokenFilesAreContentErrorsNamingTheFile) {
    std::string path = OutputPath("broken.glb");
    std::ofstream(path, std::ios::binary) << "glTF not really";
    try {
        (void)engine::Model::LoadFile(path, "models/broken.glb");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        // The error has to carry the content name given as the second argument, the one a content
        // author knows, and not merely the path on disk.
        EXPECT_NE(std::string(e.what()).find("models/broken.glb"), std::string::npos);
    }
}

// A file read ahead on a worker builds the same model as one read on the spot, its pictures included.
TEST_F(Models, AModelReadAheadIsTheModelReadOnTheSpot) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    const std::string path = engine::Assets::Resolve("models/woman.glb").string();
    // Loaded before any read-ahead is asked for, so this one is really read on the spot and can
    // serve as the reference.
    auto spot = engine::Model::LoadFile(path, "models/woman.glb");
    engine::Model::ReadAhead(path);
    // Asked for twice on purpose: a repeated request for the same path must not disturb the load
    // that follows.
    engine::Model::ReadAhead(path);
    auto ahead = engine::Model::LoadFile(path, "models/woman.glb");
    ASSERT_EQ(ahead->Meshes().size(), spot->Meshes().size());
    EXPECT_EQ(ahead->TriangleCount(), spot->TriangleCount());
    EXPECT_EQ(ahead->Clips().size(), spot->Clips().size());
    ASSERT_EQ(ahead->Materials().size(), spot->Materials().size());
    for (std::size_t i = 0; i < spot->Materials().size(); ++i) {
        const auto& a = ahead->Materials()[i]->texture;
        const auto& b = spot->Materials()[i]->texture;
        // Both must have a picture or both must lack one. After this it is enough to test one of
        // them before looking at the sizes.
        ASSERT_EQ(a == nullptr, b == nullptr) << "material " << i;
        if (a) {
            EXPECT_EQ(a->Size(), b->Size()) << "material " << i;
        }
    }
}

TEST_F(Models, ABrokenFileReadAheadIsStillAContentErrorWhenLoaded) {
    std::string path = OutputPath("broken_ahead.glb");
    std::ofstream(path, std::ios::binary) << "glTF not really";
    // Must return normally even though the file is no good; the failure is reported by the
    // LoadFile below, to the caller who needs the model.
    engine::Model::ReadAhead(path);
    EXPECT_THROW((void)engine::Model::LoadFile(path, "models/broken_ahead.glb"), engine::ContentError);
}

// Printed cloth repeats its small picture over the garment; pictures the file clamps stay clamped.
TEST_F(Models, PicturesTileAsTheFileSamplersSay) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    auto model = engine::Assets::Load<engine::Model>("models/woman.glb");
    int prints = 0, clamped = 0;
    for (const auto& m : model->Materials()) {
        if (!m->texture) continue;
        if (m->name.starts_with("print_")) {
            ++prints;
            EXPECT_EQ(m->texture->WrapS(), engine::TextureWrap::Repeat) << m->name;
            EXPECT_EQ(m->texture->WrapT(), engine::TextureWrap::Repeat) << m->name;
        } else if (m->name.starts_with("hair")) {
            ++clamped;
            EXPECT_EQ(m->texture->WrapS(), engine::TextureWrap::Clamp) << m->name;
        }
    }
    // Without these two counts the test would also pass on a model where no material name matches
    // and nothing was compared.
    EXPECT_GT(prints, 0);
    EXPECT_GT(clamped, 0);
}

// The file keeps colours linear; drawn as they are, every plain paint comes out far too dark.
TEST_F(Models, PlainPaintsArriveInTheColoursTheyWerePickedIn) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    auto model = engine::Assets::Load<engine::Model>("models/woman.glb");
    int checked = 0;
    for (const auto& m : model->Materials()) {
        Color picked; // the bake names a plain paint after the colour it was picked in
        // Keeps the materials that have no picture and whose name parses as a colour; seven
        // characters is the length of a # and six hex digits. The rest are skipped and not
        // counted.
        if (m->texture || m->name.size() != 7 || !Color::Parse(m->name.c_str(), picked)) continue;
        ++checked;
        // The tolerance is one and a half steps of an 8-bit channel, enough for rounding. A
        // missing conversion misses by far more: a colour picked at 0.5 is about 0.21 when linear.
        EXPECT_NEAR(m->color.r, picked.r, 1.5f / 255) << m->name;
        EXPECT_NEAR(m->color.g, picked.g, 1.5f / 255) << m->name;
        EXPECT_NEAR(m->color.b, picked.b, 1.5f / 255) << m->name;
    }
    EXPECT_GT(checked, 10);
}

/// One item a slot, as the dressing code would show her.
void DressOneItemASlot(engine::Object& woman) {
    // Her parts hang two levels down, below the armature, so the children of the root's children
    // are gathered; anything deeper is not looked at.
    std::vector<engine::Transform*> nodes;
    for (engine::Transform* armature : woman.transform().Children())
        for (engine::Transform* child : armature->Children())
            nodes.push_back(child);
    for (engine::Transform* child : nodes) {
        const std::string& n = child->object().Name();
        bool item = n.starts_with("top_") || n.starts_with("bottom_") || n.starts_with("shoes_") ||
                    n.starts_with("hair_") || n.starts_with("wing_") || n.starts_with("choker_") ||
                    n.starts_with("mud_") || n.starts_with("dating_");
        // Names are compared whole, so top_10 does not pass for top_1. No wing, choker, mud or
        // dating item is listed, so those are all hidden, while nodes that are not items, such as
        // her body, stay as they were.
        bool shown = n == "top_1" || n == "bottom_1" || n == "shoes_1" || n == "hair_1";
        if (item && !shown) child->object().SetActive(false);
    }
}

/// Her model in the scene, one item a slot, facing the camera.
engine::Object& DressedWoman(const std::shared_ptr<engine::Model>& model) {
    engine::Object& woman = model->Instantiate();
    DressOneItemASlot(woman);
    // The camera of FullLengthCamera stands on the negative z side, so half a turn about y brings
    // her front round to it.
    woman.transform().SetLocalEulerAngles({0, 180, 0});
    return woman;
}

/// A camera seeing her whole, from in front, over a pale background.
engine::Camera& FullLengthCamera() {
    auto& camObject = engine::World::Main().Create("Camera");
    camObject.transform().SetPosition({0, 0.9f, -4});
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.projection = engine::Projection::Perspective;
    // At a distance of 4 this angle takes in about 2.1 units of height (2 * 4 * tan 15°). With the
    // camera at 0.9 that runs from just below the floor to nearly 2.
    cam.fieldOfView = 30;
    cam.backgroundColor = Color::Rgb8(250, 236, 240);
    return cam;
}

TEST_F(Models, TheWomanDrawsWithToonShadeAndInk) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    auto model = engine::Assets::Load<engine::Model>("models/woman.glb");
    EXPECT_FALSE(model->Clips().empty());
    EXPECT_GE(model->FindNode("hips"), 0);
    engine::Object& woman = DressedWoman(model);
    auto& cam = FullLengthCamera();
    auto& camObject = cam.object();
    struct Size {
        int w, h;
        const char* file;
    } sizes[] = {
        {540, 960, "woman_540x960.png"}, {1080, 1920, "woman_1080x1920.png"}, {768, 1024, "woman_768x1024.png"}};
    for (const Size& s : sizes) {
        engine::Display::SetSize(s.w, s.h);
        engine::World::Main().Frame(1 / 60.f);
        engine::PixelImage shot = engine::Display::CaptureFrame();
        shot.SavePng(OutputPath(s.file));
        // She covers a good part of the frame, and her ink outline is dark where she meets the background.
        Color background = shot.At(4, 4);
        int painted = 0, ink = 0;
        for (int y = 0; y < s.h; y += 4)
            for (int x = 0; x < s.w; x += 4) {
                Color c = shot.At(x, y);
                // Adds 1 for a sample whose three channels together differ from the background by
                // more than 0.05, about 13 steps of 255.
                painted +=
                    std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.05f;
                ink += c.r + c.g + c.b < 0.9f;
            }
        // One sample for every 4 by 4 block. At 540x960 that is 135 * 240 = 32400, so more than
        // 3240 must be painted and the dark ones must number between 64 and 1620. The upper limit
        // catches a figure that comes out mostly black.
        int samples = (s.w / 4) * (s.h / 4);
        EXPECT_GT(painted, samples / 10) << s.file;
        EXPECT_GT(ink, samples / 500) << s.file;
        EXPECT_LT(ink, samples / 20) << s.file;
    }
    EXPECT_GT(engine::RenderStats::LastFrame().triangles, 5000);

    // Face pictures on the blended layers: eyes, brows, lashes, and the body's blush, lips and shadow slots.
    auto face = [&](const char* picture) {
        // The layers lie over skin that is already drawn, so they blend and carry no ink of their
        // own.
        auto m = std::make_shared<engine::Material>();
        m->blend = true;
        m->skin = true;
        m->outline = false;
        m->texture = engine::Assets::Load<engine::Texture>(std::string("pictures/woman/face/") + picture);
        return m;
    };
    std::vector<engine::MeshRenderer*> layers;
    woman.GetComponentsInChildren(layers);
    for (engine::MeshRenderer* r : layers) {
        const std::string& n = r->object().Name();
        if (n == "eyes") r->SetMaterials({face("0_normal_open.png")});
        if (n == "brows") r->SetMaterials({face("0_normal_calm.png")});
        if (n == "lashes") r->SetMaterials({face("1_normal_open.png")});
        // Slot 0 keeps the skin the model came with, the next three take pictures, and the last is
        // left empty so that nothing is drawn for it.
        if (n == "body")
            r->SetMaterials(
                {r->GetMaterial(0), face("14_normal.png"), face("20_normal.png"), face("0_normal.png"), nullptr});
    }
    engine::Display::SetSize(540, 960);
    camObject.transform().SetPosition({0, 1.5f, -1.2f});
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage closeUp = engine::Display::CaptureFrame();
    closeUp.SavePng(OutputPath("woman_face.png"));
    // Back to the full view, since the pixel counts below compare her whole figure.
    camObject.transform().SetPosition({0, 0.9f, -4});

    // The shape morph swells her (150 is beyond the target, unclamped); bones bend her skin on the device.
    engine::Display::SetSize(540, 960);
    // Draws before it counts, so a weight set just before the call is in the picture. It samples
    // every second pixel both ways, and its counts can be compared only with each other and at one
    // display size.
    auto paintedPixels = [&] {
        engine::World::Main().Frame(1 / 60.f);
        engine::PixelImage shot = engine::Display::CaptureFrame();
        Color background = shot.At(4, 4);
        int painted = 0;
        for (int y = 0; y < shot.height; y += 2)
            for (int x = 0; x < shot.width; x += 2) {
                Color c = shot.At(x, y);
                painted +=
                    std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.05f;
            }
        return painted;
    };
    std::vector<engine::MeshRenderer*> meshes;
    woman.GetComponentsInChildren(meshes);
    // Not every mesh has the morph. A negative index means it is missing and must be skipped, as
    // it would become a huge number when cast to size_t.
    auto setShape = [&](float weight) {
        for (engine::MeshRenderer* m : meshes)
            if (int i = m->BlendShapeIndex("shape"); i >= 0)
                m->SetBlendShapeWeight(static_cast<std::size_t>(i), weight);
    };
    setShape(0);
    int slim = paintedPixels();
    setShape(150);
    int full = paintedPixels();
    engine::Display::SaveShot(OutputPath("woman_shape150.png"));
    // At least a twentieth more, in whole numbers: 20000 samples when slim call for more than
    // 21000 when full.
    EXPECT_GT(full, slim * 21 / 20);
    engine::Transform* arm = nullptr;
    ASSERT_NE(model->FindNode("arm.L"), -1);
    std::vector<engine::Transform*> all;
    woman.GetComponentsInChildren(all, true);
    for (engine::Transform* t : all)
        if (t->object().Name() == "arm.L") arm = t;
    ASSERT_NE(arm, nullptr);
    // The comma makes the frame draw first and the capture follow, all within one initialiser.
    engine::PixelImage before = (engine::World::Main().Frame(1 / 60.f), engine::Display::CaptureFrame());
    // Multiplied on the right, the turn is made in the arm's own axes on top of the rotation it
    // has.
    arm->SetLocalRotation(arm->LocalRotation() * engine::EulerToQuat({0, 0, 60}));
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage after = engine::Display::CaptureFrame();
    after.SavePng(OutputPath("woman_arm.png"));
    // The step of 4 compares the first byte of each pixel only. Both captures have the same size,
    // so equal indices are the same pixel.
    int changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); i += 4)
        changed += before.pixels[i] != after.pixels[i];
    EXPECT_GT(changed, 2000);
    std::printf("woman: %d draws, %lld triangles\n", engine::RenderStats::LastFrame().drawCalls,
                static_cast<long long>(engine::RenderStats::LastFrame().triangles));
}

// What stands in front of her hides her only where the box each of her meshes tells holds every pixel it draws:
// moved by her bones, swollen past her shape morph, and with its ink.
TEST_F(Models, HerPixelBoundsHoldAllSheDraws) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    engine::Object& woman = DressedWoman(engine::Assets::Load<engine::Model>("models/woman.glb"));
    const auto& cam = FullLengthCamera();
    std::vector<engine::Transform*> all;
    woman.GetComponentsInChildren(all, true);
    std::vector<engine::MeshRenderer*> meshes;
    woman.GetComponentsInChildren(meshes);
    ASSERT_GE(meshes.size(), 5u);
    auto node = [&](const char* name) {
        for (engine::Transform* t : all)
            if (t->object().Name() == name) return t;
        // The cast gives both returns the same type, which a lambda with a deduced return type
        // requires.
        return static_cast<engine::Transform*>(nullptr);
    };
    engine::Transform* arm = node("arm.L");
    engine::Transform* leg = node("thigh.R");
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(leg, nullptr);
    // Each pose starts again from these, so turns do not add up from one pose to the next.
    const engine::quat armRest = arm->LocalRotation(), legRest = leg->LocalRotation();
    // The pixels the frame holds apart from the background, from the lower left as the bounds are; empty: none.
    auto drawn = [] {
        engine::World::Main().Frame(1 / 60.f);
        const engine::PixelImage shot = engine::Display::CaptureFrame();
        const Color background = shot.At(0, 0);
        // Starts inside out so that the first pixel sets both corners. If nothing is drawn the
        // width comes out negative, and the caller takes that as empty.
        engine::vec2 lo(1e9f), hi(-1e9f);
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const Color c = shot.At(x, y);
                if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) < 0.01f)
                    continue;
                const engine::vec2 p(static_cast<float>(x), static_cast<float>(shot.height - 1 - y));
                lo = glm::min(lo, p);
                // A pixel covers a whole unit, so the far edge is one past its index: a lone pixel
                // at x 10 gives x 10 and width 1.
                hi = glm::max(hi, p + 1.f);
            }
        return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    };
    struct Pose {
        const char* name;
        float shape;
        float armRaise, legKick; // degrees
    } poses[] = {{"at rest", 0, 0, 0}, {"swollen", 150, 0, 0}, {"arm up, leg out", 0, 120, 50}};
    for (const Pose& pose : poses) {
        for (engine::MeshRenderer* m : meshes)
            if (int i = m->BlendShapeIndex("shape"); i >= 0)
                m->SetBlendShapeWeight(static_cast<std::size_t>(i), pose.shape);
        arm->SetLocalRotation(armRest * engine::EulerToQuat({0, 0, pose.armRaise}));
        leg->SetLocalRotation(legRest * engine::EulerToQuat({pose.legKick, 0, 0}));
        engine::vec2 told(1e9f), toldTop(-1e9f), seen(1e9f), seenTop(-1e9f);
        for (engine::MeshRenderer* m : meshes) {
            // Each mesh is drawn alone, so the pixels found are its own and can be held against
            // its own box.
            for (engine::MeshRenderer* other : meshes)
                other->SetEnabled(other == m);
            const engine::Rect pixels = drawn();
            engine::Rect b;
            ASSERT_TRUE(m->PixelBounds(cam, b)) << pose.name << ": " << m->object().Name();
            // A mesh with no visible pixel has nothing its box could fail to hold, and it is left
            // out of the combined boxes as well.
            if (pixels.width <= 0) continue;
            EXPECT_LE(b.x, pixels.x) << pose.name << ": " << m->object().Name();
            EXPECT_LE(b.y, pixels.y) << pose.name << ": " << m->object().Name();
            EXPECT_GE(b.x + b.width, pixels.x + pixels.width) << pose.name << ": " << m->object().Name();
            EXPECT_GE(b.y + b.height, pixels.y + pixels.height) << pose.name << ": " << m->object().Name();
            told = glm::min(told, b.Min()), toldTop = glm::max(toldTop, b.Max());
            seen = glm::min(seen, pixels.Min()), seenTop = glm::max(seenTop, pixels.Max());
        }
        for (engine::MeshRenderer* m : meshes)
            m->SetEnabled(true);
        // Close enough to be of use: a panel a little larger than her hides her.
        EXPECT_LT(toldTop.x - told.x, 1.5f * (seenTop.x - seen.x)) << pose.name;
        // Both sides are the union over her visible meshes in this pose. If she is seen 800 pixels
        // tall, the boxes together must stay under 1000; the width is allowed half as much again.
        EXPECT_LT(toldTop.y - told.y, 1.25f * (seenTop.y - seen.y)) << pose.name;
    }
    arm->SetLocalRotation(armRest);
    leg->SetLocalRotation(legRest);
}

// Drawn small, as in the levels, she is drawn from her parts' light copies: far fewer triangles, and the frame as
// her whole parts draw it at twice the size, halved.
TEST_F(Models, DrawnSmallSheDrawsHerLightCopiesAndLooksTheSame) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    DressedWoman(engine::Assets::Load<engine::Model>("models/woman.glb"));
    auto& cam = FullLengthCamera();
    cam.transform().SetPosition({0, 0.9f, -8}); // about 220 pixels a metre at 540x960, 440 at 1080x1920
    engine::Display::SetSize(1080, 1920);
    engine::World::Main().Frame(1 / 60.f);
    const engine::PixelImage whole = engine::Display::CaptureFrame();
    const std::int64_t wholeTriangles = engine::RenderStats::LastFrame().triangles;
    engine::Display::SetSize(540, 960);
    engine::World::Main().Frame(1 / 60.f);
    const engine::PixelImage light = engine::Display::CaptureFrame();
    const std::int64_t lightTriangles = engine::RenderStats::LastFrame().triangles;
    light.SavePng(OutputPath("woman_small_light.png"));
    // Of 10000 triangles at the large size, between 4000 and 8000 must remain. The lower limit
    // catches parts that vanish instead of being simplified.
    EXPECT_LT(lightTriangles, wholeTriangles * 8 / 10);
    EXPECT_GT(lightTriangles, wholeTriangles * 4 / 10);

    const Color background = light.At(0, 0);
    int hers = 0, apart = 0;
    for (int y = 0; y < light.height; ++y)
        for (int x = 0; x < light.width; ++x) {
            const Color a = light.At(x, y);
            Color b{0, 0, 0, 0};
            // Averages the 2 by 2 block of the large picture that covers this pixel: k runs
            // through the offsets (0,0), (1,0), (0,1) and (1,1), so pixel (10, 20) takes columns
            // 20 and 21 of rows 40 and 41.
            for (int k = 0; k < 4; ++k) {
                const Color c = whole.At(2 * x + k % 2, 2 * y + k / 2);
                b = {b.r + c.r / 4, b.g + c.g / 4, b.b + c.b / 4, 1};
            }
            const auto far = [](Color p, Color q, float by) {
                return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > by;
            };
            // Skipped only when both pictures show background here. A pixel she covers in just one
            // of them still counts, so a changed outline is caught too.
            if (!far(a, background, 0.02f) && !far(b, background, 0.02f)) continue;
            ++hers;
            apart += far(a, b, 0.25f);
        }
    ASSERT_GT(hers, 10000); // she stands about 400 pixels tall
    EXPECT_LT(apart, hers / 80) << apart << " of her " << hers << " pixels differ";
}

// Her garments are parts of plain paint: a garment costs a call and its ink one more, whatever its parts, until a
// part differs in picture or blending.
TEST_F(Models, NeighbouringPartsPaintedAlikeDrawInOneCallAndTheirInkInOneMore) {
    if (!engine::Assets::Exists("models/woman.glb")) GTEST_SKIP() << "the woman is not in this content";
    auto model = engine::Assets::Load<engine::Model>("models/woman.glb");
    // Not passed through DressOneItemASlot, which would switch top_9 off.
    engine::Object& woman = model->Instantiate();
    std::vector<engine::MeshRenderer*> renderers;
    woman.GetComponentsInChildren(renderers);
    engine::MeshRenderer* top = nullptr;
    for (engine::MeshRenderer* r : renderers) {
        if (r->object().Name() == "top_9") top = r; // three parts of plain paint
        // With every renderer off and only this top switched back on, the frame's draw calls and
        // triangles are the garment's alone.
        r->SetEnabled(false);
    }
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->Mesh()->parts.size(), 3u);
    top->SetEnabled(true);
    FullLengthCamera(); // close enough for her whole parts, not their light copies
    std::int64_t triangles = 0;
    for (const engine::MeshPart& p : top->Mesh()->parts)
        triangles += p.indexCount / 3;

    const auto plain = top->GetMaterial(0), other = top->GetMaterial(1);
    // Each variant copies the second slot's material and changes just what its case is about, so a
    // different count can be put down to that change.
    auto printed = std::make_shared<engine::Material>(*other);
    printed->texture = engine::Texture::FromImage({2, 2, std::vector<std::uint8_t>(16, 200)});
    auto unlined = std::make_shared<engine::Material>(*other);
    unlined->outline = false;
    auto layer = std::make_shared<engine::Material>(*other);
    layer->blend = true;
    layer->outline = false;
    // Paint and ink calls are counted together. Three like parts take 1 + 1. A printed part
    // between breaks both runs, 3 + 3, and an empty slot leaves two runs of each, 2 + 2. A part
    // without ink adds no call. A blended part at the end adds one for itself and none for ink, as
    // its outline is off: 2 + 1.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<engine::Material>> slots;
        int draws;
    } cases[] = {
        {"all plain", {plain, other, other}, 2},
        {"a printed part between", {plain, printed, other}, 6},
        {"a part without ink", {plain, unlined, other}, 2},
        {"a blended part at the end", {plain, other, layer}, 3},
        {"an empty slot between", {plain, nullptr, other}, 4},
    };
    for (const Case& c : cases) {
        top->SetMaterials(c.slots);
        engine::World::Main().Frame(1 / 60.f);
        EXPECT_EQ(engine::RenderStats::LastFrame().drawCalls, c.draws) << c.what;
    }
    // Put back first, because the last case left a slot empty and its part's triangles would be
    // missing from the total.
    top->SetMaterials({plain, other, other});
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(engine::RenderStats::LastFrame().triangles, 2 * triangles) << "each triangle, and its ink";
}

// Idles, walks and runs go round; a win or a fall plays once and holds. The bakes' manifests say which.
TEST_F(Models, EveryShippedClipLoopsAsItsManifestSays) {
    if (!engine::Assets::Exists("models/woman.yaml")) GTEST_SKIP() << "the models are not in this content";
    const auto manifest = [](const char* name) {
        return engine::ParseYamlFile(engine::Assets::Resolve(name).string(), name);
    };
    // file -> clip -> loops
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, bool>>>> models;
    // The manifests have three layouts, and all are brought into one list of file, clip and loop.
    // The woman's has its clips at the top, keyed by name; the people's has such a map under each
    // character, whose key is also the file name; the creatures name their file themselves and
    // list their clips in sequence.
    const engine::Node woman = manifest("models/woman.yaml");
    models.push_back({"models/woman.glb", {}});
    for (const auto& [clip, info] : woman.At("clips").Entries())
        models.back().second.emplace_back(clip, info.At("loop").AsBool());
    const engine::Node people = manifest("models/people.yaml"), cast = manifest("models/cast.yaml");
    for (const auto& [who, info] : people.At("characters").Entries()) {
        models.push_back({"models/" + who + ".glb", {}});
        for (const auto& [clip, clipInfo] : info.At("clips").Entries())
            models.back().second.emplace_back(clip, clipInfo.At("loop").AsBool());
    }
    for (const auto& [who, info] : cast.At("creatures").Entries()) {
        models.push_back({"models/" + info.At("file").AsString(), {}});
        for (const engine::Node& clip : info.At("clips").Items())
            models.back().second.emplace_back(clip.At("name").AsString(), clip.At("loop").AsBool());
    }
    int loops = 0;
    for (const auto& [file, clips] : models) {
        auto model = engine::Assets::Load<engine::Model>(file);
        for (const auto& [name, loop] : clips) {
            const engine::AnimationClip* clip = model->FindClip(name);
            // A clip named in the manifest but absent from the model ends the test here, before
            // the pointer is used.
            ASSERT_NE(clip, nullptr) << file << "#" << name;
            EXPECT_EQ(clip->loop, loop) << file << "#" << name;
            loops += loop;
        }
    }
    // Guards against manifests that yield few clips or none, with which the loops above would have
    // next to nothing to check.
    EXPECT_GT(loops, 50);
}

} // namespace
