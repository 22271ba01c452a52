#include "engine/content/assets.h"
#include "engine/input/input.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <memory>
#include <string>

using engine::Color;
using engine::vec2;

namespace {

/// Stands in for a model: counts the times it is drawn.
class CountedModel final : public engine::Renderer {
public:
    int draws = 0;
    void Render(engine::RenderContext&) override { ++draws; }
    [[nodiscard]] int Queue() const override { return engine::kGeometryQueue; }
};

/// Stands in for a model as the pipeline meets one: the batch flushed first, softened by the frame's samples.
class StraightModel final : public engine::Renderer {
public:
    void Render(engine::RenderContext& context) override { context.batch.Flush(); }
    [[nodiscard]] int Queue() const override { return engine::kGeometryQueue; }
    [[nodiscard]] engine::Edges EdgesSoftened() const override { return engine::Edges::Straight; }
};

constexpr Color kPlum = Color::Rgb8(0x5B, 0x2A, 0x57);
constexpr Color kInk = Color::Rgb8(0x46, 0x29, 0x8A);

class InterfacePicture : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto& camObject = engine::World::Main().Create("InterfaceCamera");
        camObject.transform().SetPosition({0, 0, -10});
        camera = &camObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 9.6f;
        camera->backgroundColor = Color::Rgb8(0xB7, 0x9C, 0xFF);
        auto& o = engine::World::Main().Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        o.AddComponent<engine::CanvasScaler>();
        canvas = &o.AddComponent<engine::Canvas>();
        canvas->camera = engine::Handle<engine::Camera>(camera);
        canvas->Refresh();
    }
    engine::RectTransform& Rect(std::string name, vec2 size, engine::Transform* parent = nullptr) {
        auto& o = engine::World::Main().Create(std::move(name), parent ? parent : &canvas->transform(),
                                               std::make_unique<engine::RectTransform>());
        auto& r = *engine::RectOf(o);
        r.SetSizeDelta(size);
        return r;
    }
    engine::Image& Picture(engine::RectTransform& r, const std::string& name, bool sliced = true) {
        auto& image = r.object().AddComponent<engine::Image>();
        image.sprite = engine::Assets::Load<engine::Sprite>("pictures/ui/" + name + ".png");
        image.type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
        return image;
    }
    engine::Text& Label(engine::RectTransform& r, std::string text, float size, Color color) {
        auto& t = r.object().AddComponent<engine::Text>();
        t.text = std::move(text);
        t.fontSize = size;
        t.color = color;
        return t;
    }
    engine::Text& Display(engine::RectTransform& r, std::string text, float size) {
        auto& t = Label(r, std::move(text), size, Color::White());
        t.outlineColor = kInk;
        t.outlineWidth = size * 0.1f;
        t.shadowColor = kInk.WithAlpha(0.6f);
        t.shadowOffset = {0, -size * 0.07f};
        return t;
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(InterfacePicture, APanelWithTextAScrollListAndATextField) {
    auto& panel = Rect("Panel", {960, 1500});
    Picture(panel, "panel_cream");
    auto& title = Rect("Title", {800, 140}, &panel);
    title.SetAnchoredPosition({0, 620});
    Display(title, "Dress Shop", 88);

    auto& view = Rect("View", {820, 760}, &panel);
    view.SetAnchoredPosition({0, 80});
    view.object().AddComponent<engine::RectMask>();
    auto& viewImage = view.object().AddComponent<engine::Image>();
    viewImage.color = Color::Rgb8(0xF3, 0xE4, 0xD8);
    auto& content = Rect("Content", {0, 0}, &view);
    auto& scroll = view.object().AddComponent<engine::ScrollRect>();
    scroll.content = engine::Handle<engine::RectTransform>(&content);
    auto& cellTemplate = Rect("RowTemplate", {-40, 170});
    Picture(cellTemplate, "card_cream");
    auto& rowLabel = Rect("Label", {0, 0}, &cellTemplate);
    rowLabel.SetAnchorMin({0, 0});
    rowLabel.SetAnchorMax({1, 1});
    rowLabel.SetSizeDelta({-80, 0});
    auto& rowText = Label(rowLabel, "", 48, kPlum);
    rowText.alignment = engine::TextAlignment::MiddleLeft;
    cellTemplate.object().SetActive(false);
    auto& list = view.object().AddComponent<engine::RecyclingList>();
    list.cell = engine::Handle<engine::Object>(&cellTemplate.object());
    list.cellHeight = 170;
    list.spacing = 18;
    list.paddingTop = 18;
    list.bind = [](engine::Object& cell, int index) {
        auto* t = cell.transform().Find("Label")->object().GetComponent<engine::Text>();
        t->text = "Outfit " + std::to_string(index + 1) + "  <color=#D47812><b>" + std::to_string(250 * (index + 1)) +
                  "</b> coins</color>";
    };
    list.SetCount(40);
    content.SetAnchoredPosition({0, 120});

    auto& field = Rect("Field", {760, 130}, &panel);
    field.SetAnchoredPosition({0, -420});
    Picture(field, "field_text");
    auto& fieldText = Rect("Text", {-60, 0}, &field);
    fieldText.SetAnchorMin({0, 0});
    fieldText.SetAnchorMax({1, 1});
    auto& typed = Label(fieldText, "", 50, kPlum);
    typed.alignment = engine::TextAlignment::MiddleLeft;
    auto& input = field.object().AddComponent<engine::InputField>();
    input.textComponent = engine::Handle<engine::Text>(&typed);
    input.characterLimit = 16;
    input.SetValue("Anna Ωmega Дарья and more");
    input.Focus();

    auto& play = Rect("Play", {560, 190}, &panel);
    play.SetAnchoredPosition({-130, -610});
    Picture(play, "button_mint_large");
    auto& buy = play.object().AddComponent<engine::Button>();
    int bought = 0;
    buy.clicked.Subscribe(buy, [&] { ++bought; });
    play.object().AddComponent<engine::Shine>();
    Display(Rect("Label", {500, 150}, &play), "Buy", 74);
    auto& locked = Rect("Locked", {230, 190}, &panel);
    locked.SetAnchoredPosition({290, -610});
    Picture(locked, "button_gold_small");
    locked.object().AddComponent<engine::GreyOut>();
    Display(Rect("Label", {200, 150}, &locked), "99", 64);

    for (int i = 0; i < 12; ++i)
        engine::World::Main().Frame(1 / 60.f); // the shine is mid-sweep
    engine::PixelImage shot = engine::Display::CaptureFrame();
    shot.SavePng(OutputPath("ui_panel.png"));
    EXPECT_TRUE(input.CaretVisible());
    EXPECT_TRUE(input.Focused());
    // A tap through the interface camera finds the button, and ends the edit.
    engine::vec2 onBuy = camera->WorldToScreenPoint(play.Position());
    engine::Input::Press(0, onBuy);
    engine::World::Main().Frame(1 / 60.f);
    engine::Input::Release(0);
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(input.Focused());
    EXPECT_FALSE(engine::Input::IsOverInterface(camera->WorldToScreenPoint(engine::vec3(0, 9.3f, 0))));

    // One canvas: pictures and glyphs share batches; breaks come only with a change of picture.
    EXPECT_LE(engine::RenderStats::LastFrame().drawCalls, 16);
    EXPECT_EQ(input.Value(), "Anna Ωmega Дарья"); // cut at sixteen characters, not bytes
    // The list clips to its view: the panel's cream shows just below it.
    engine::vec2 below = camera->WorldToScreenPoint(view.TransformPoint({0, -400, 0}));
    Color under = shot.At(int(below.x), shot.height - 1 - int(below.y));
    EXPECT_GT(under.r, 0.9f);
    // The greyed button keeps its shading but loses its gold.
    engine::vec2 grey = camera->WorldToScreenPoint(locked.TransformPoint({-80, 40, 0}));
    Color face = shot.At(int(grey.x), shot.height - 1 - int(grey.y));
    EXPECT_LT(std::max({face.r, face.g, face.b}) - std::min({face.r, face.g, face.b}), 0.12f);
}

// Text shown on a later frame, with glyphs the atlas did not hold yet, draws as fully as text shown first.
TEST_F(InterfacePicture, GlyphsAddedOnALaterFrameReachTheDevice) {
    camera->backgroundColor = kPlum;
    auto& first = Rect("First", {900, 200});
    first.SetAnchoredPosition({0, 500});
    Label(first, "AAA", 120, Color::White());
    engine::World::Main().Frame(1 / 60.f);
    auto& later = Rect("Later", {900, 200});
    later.SetAnchoredPosition({0, -500});
    Label(later, "WqZ", 133, Color::White());
    engine::World::Main().Frame(1 / 60.f);
    engine::PixelImage shot = engine::Display::CaptureFrame();
    auto inked = [&shot](int fromRow, int toRow) {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.At(x, y).r > 0.9f && shot.At(x, y).b > 0.9f) ++count;
        return count;
    };
    const int top = inked(0, shot.height / 2), bottom = inked(shot.height / 2, shot.height);
    EXPECT_GT(top, 100);
    EXPECT_GT(bottom, top / 2) << "the later text's glyphs are missing from the atlas on the device";
}

// A model inside a canvas is drawn once a frame, in the canvas's order, from its very first frame there; once it
// leaves the canvas the camera draws it again.
TEST_F(InterfacePicture, AModelInACanvasIsDrawnOnceFromItsFirstFrame) {
    auto& holder = Rect("Holder", {400, 400});
    auto& model = engine::World::Main().Create("Model", &holder).AddComponent<CountedModel>();
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(model.draws, 1);
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(model.draws, 2);
    model.transform().SetParent(nullptr);
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(model.draws, 3) << "a model out of every canvas is the camera's to draw";
}

// The interface drawn after the frame's last model goes over the resolved frame, one sample a pixel; before it, with
// the frame's four. A white bar's left edge a quarter into a pixel column covers three of its four samples, and at
// one sample the column's centre: the column is three quarters white, or white.
struct SampledCase {
    const char* name;
    bool before;          // a model drawn before both bars, as a room before the interface
    bool between;         // a model between them, as she stands in the shop's canvas
    bool firstBarBlended; // whether the first bar's edge column blends with the background
    bool secondBarBlended;
};

class InterfaceSamples : public InterfacePicture, public ::testing::WithParamInterface<SampledCase> {};

TEST_P(InterfaceSamples, TheInterfaceAfterTheLastModelIsDrawnAtOneSample) {
    const SampledCase& c = GetParam();
    camera->backgroundColor = Color::Rgb8(0, 0, 0);
    // A canvas unit is half a pixel: a left edge at 200.5 units from the screen's left is at pixel 100.25.
    auto bar = [&](const char* name, float row) {
        auto& r = Rect(name, {100, 100});
        r.SetAnchoredPosition({-540 + 200.5f + 50, row});
        r.object().AddComponent<engine::Image>().color = Color::White();
    };
    if (c.before) {
        auto& room = engine::World::Main().Create("RoomCamera").AddComponent<engine::Camera>();
        room.depth = -1;
        room.backgroundColor = Color::Rgb8(0, 0, 0);
        room.cullingMask = 1u << 5;
        auto& model = engine::World::Main().Create("Room").AddComponent<StraightModel>();
        model.object().SetLayer(5);
        camera->clear = engine::CameraClear::Nothing;
        camera->cullingMask &= ~(1u << 5);
    }
    bar("First", 400);
    if (c.between) engine::World::Main().Create("Model", &canvas->transform()).AddComponent<StraightModel>();
    bar("Second", -400);
    engine::World::Main().Frame(1 / 60.f);
    const engine::PixelImage shot = engine::Display::CaptureFrame();
    auto edge = [&](float row) { return shot.At(100, shot.height / 2 - static_cast<int>(row / 2)).r; };
    auto inside = [&](float row) { return shot.At(110, shot.height / 2 - static_cast<int>(row / 2)).r; };
    EXPECT_GT(inside(400), 0.99f);
    EXPECT_GT(inside(-400), 0.99f);
    EXPECT_NEAR(edge(400), c.firstBarBlended ? 0.75f : 1.f, 0.05f);
    EXPECT_NEAR(edge(-400), c.secondBarBlended ? 0.75f : 1.f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Frames, InterfaceSamples,
                         ::testing::Values(SampledCase{"InterfaceAlone", false, false, false, false},
                                           SampledCase{"AfterTheRoomsCamera", true, false, false, false},
                                           SampledCase{"AModelBetween", false, true, true, false},
                                           SampledCase{"TheRoomAndAModelBetween", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Stands in for her in her room: tells where it draws, and counts its drawing.
class BoundedModel final : public engine::Renderer {
public:
    engine::Rect pixels{200, 400, 140, 160}; // window pixels from the lower left
    int draws = 0;
    void Render(engine::RenderContext& context) override {
        context.batch.Flush();
        ++draws;
    }
    [[nodiscard]] int Queue() const override { return engine::kGeometryQueue; }
    [[nodiscard]] engine::Edges EdgesSoftened() const override { return engine::Edges::Straight; }
    [[nodiscard]] bool PixelBounds(const engine::Camera&, engine::Rect& out) const override {
        out = pixels;
        return true;
    }
};

// A model is left undrawn where the interface's cameras paint over all of it, and only there. The panel stands
// in the screen's middle; a canvas unit is half a pixel.
struct HidingCase {
    const char* name;
    vec2 size;                     // the panel's, in canvas units; 800x1000 covers the model with room to spare
    float alpha = 1;               // the panel's colour's
    float faded = 1;               // a group's above it
    float turn = 0;                // degrees
    const char* picture = nullptr; // "opaque" or "holed" (a clear pixel where the model stands); none: plain
    bool split = false;            // two panels side by side, each over a part of the model
    bool masked = false;           // a mask above clips the panel to its left half
    bool hidden = false;
};

class Hiding : public InterfacePicture, public ::testing::WithParamInterface<HidingCase> {};

TEST_P(Hiding, AModelIsLeftOutOnlyWhereThePanelsAfterItPaintOverAllOfIt) {
    const HidingCase& c = GetParam();
    auto& room = engine::World::Main().Create("RoomCamera").AddComponent<engine::Camera>();
    room.depth = -1;
    room.cullingMask = 1u << 5;
    auto& model = engine::World::Main().Create("Her").AddComponent<BoundedModel>();
    model.object().SetLayer(5);
    camera->clear = engine::CameraClear::Nothing;
    camera->cullingMask &= ~(1u << 5);
    std::shared_ptr<engine::Sprite> sprite;
    if (c.picture) {
        engine::PixelImage image;
        image.width = image.height = 64;
        image.pixels.assign(64 * 64 * 4, 255);
        if (std::string(c.picture) == "holed") image.pixels[(32 * 64 + 32) * 4 + 3] = 0;
        const std::string path = OutputPath(std::string("panel_") + c.picture + ".png");
        ASSERT_TRUE(image.SavePng(path));
        sprite = std::make_shared<engine::Sprite>(engine::Texture::LoadFile(path, "panel.png"));
    }
    auto& group = Rect("Group", {1080, 1920});
    group.object().AddComponent<engine::CanvasGroup>().alpha = c.faded;
    if (c.masked) {
        group.SetSizeDelta({540, 1920});
        group.SetAnchoredPosition({-270, 0});
        group.object().AddComponent<engine::RectMask>();
    }
    auto panel = [&](const char* name, vec2 size, float x) {
        auto& r = Rect(name, size, &group.transform());
        r.SetAnchoredPosition({x - group.AnchoredPosition().x, 0});
        r.SetLocalEulerAngles({0, 0, c.turn});
        auto& image = r.object().AddComponent<engine::Image>();
        image.color = Color::White().WithAlpha(c.alpha);
        image.sprite = sprite;
    };
    if (c.split) {
        panel("Left", {400, 1000}, -180);
        panel("Right", {400, 1000}, 180);
    } else {
        panel("Panel", c.size, 0);
    }
    // The first frame reads the picture; only then is it known to be opaque.
    engine::World::Main().Frame(1 / 60.f);
    model.draws = 0;
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(model.draws, c.hidden ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, Hiding,
    ::testing::Values(HidingCase{.name = "UnderAPlainPanel", .size = {800, 1000}, .hidden = true},
                      HidingCase{
                          .name = "UnderAnOpaquePicture", .size = {800, 1000}, .picture = "opaque", .hidden = true},
                      HidingCase{.name = "UnderTwoPanelsSideBySide", .size = {}, .split = true, .hidden = true},
                      HidingCase{.name = "UnderAPanelSeenThrough", .size = {800, 1000}, .alpha = 0.98f},
                      HidingCase{.name = "UnderAFadedGroup", .size = {800, 1000}, .faded = 0.9f},
                      HidingCase{.name = "UnderAPictureWithAClearPixel", .size = {800, 1000}, .picture = "holed"},
                      HidingCase{.name = "BesideANarrowPanel", .size = {240, 1000}},
                      HidingCase{.name = "BehindATurnedPanelThatLeavesItsCorners", .size = {300, 340}, .turn = 30},
                      HidingCase{.name = "BehindAPanelMaskedToHalf", .size = {800, 1000}, .masked = true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
