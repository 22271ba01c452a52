/*
 * Tests the colour helpers, from text and number conversion to blending, and then the effects that
 * run over time on scene objects. The plain conversions need no world; fades, flickers and event
 * listeners use the CColorScene fixture, which steps frames by hand. Expected colours are worked
 * out by hand and compared with a small tolerance where floats are involved.
 */
#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tamsel/fixture.h"
#include "tamsel/util/c_color.h"

namespace {

namespace C = Tamsel::C;
using engine::Color;

// The tolerance is far below one byte step, 1/255 or about 0.004, so a colour that is off by one
// step fails.
void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}

TEST(CColor, ColourTextsRoundHalvesToEvenAndHoldToAByte) {
    // 0.5 * 255 is 127.5, which rounds to the even 128, hex 80. Channels outside 0 to 1 are held
    // there, so 1.2 becomes FF and -0.1 becomes 00.
    EXPECT_EQ(C::ToHtmlStringRGB({1, 0.5f, 0, 1}), "#FF8000");
    EXPECT_EQ(C::ToHtmlStringRGB({1.2f, -0.1f, 0, 1}), "#FF0000");
    EXPECT_EQ(C::ToHtmlStringRGBA({0, 0, 0, 0}), "#00000000");
    for (const char* text : {"FF0000", "#FF0000"}) {
        // Alpha starts at 0 to show that six digits without an alpha set it to 1.
        Color c{0, 0, 0, 0};
        EXPECT_TRUE(C::TryParseHtmlString(text, c)) << text;
        ExpectColor(c, {1, 0, 0, 1}, text);
    }
    Color kept{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_FALSE(C::TryParseHtmlString("red", kept));
    EXPECT_FALSE(C::TryParseHtmlString("", kept));
    // A failed parse must leave the caller's colour as it was, so a default can be put there
    // beforehand.
    EXPECT_EQ(kept, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    const Color odd{0.3f, 0.61f, 0.07f, 0.5f};
    Color back;
    ASSERT_TRUE(C::TryParseHtmlString(C::ToHtmlStringRGBA(odd), back));
    // Texts are compared and not colours: 0.3 does not survive a byte exactly, but the byte it
    // became must stay the same on a second trip.
    EXPECT_EQ(C::ToHtmlStringRGBA(back), C::ToHtmlStringRGBA(odd));
    // A text colour is not checked, it just gets a # when it lacks one; the Color overload writes
    // eight digits, alpha included.
    EXPECT_EQ(C::TextColor("hi", "red"), "<color=#red>hi</color>");
    EXPECT_EQ(C::TextColor("hi", "#FF0000"), "<color=#FF0000>hi</color>");
    EXPECT_EQ(C::TextColor("hi", Color{1, 0, 0, 1}), "<color=#FF0000FF>hi</color>");
}

TEST(CColor, ConversionsAndBlends) {
    // The top byte is alpha: 0x80 is 128, and 128 / 255 is 0.50196.
    ExpectColor(C::FromARGB32(0x80FF0000u), {1, 0, 0, 0.5019608f}, "from ARGB");
    EXPECT_EQ(C::ToARGB32({1, 0, 0, 1}), 0xFFFF0000u);
    ExpectColor(C::HueToColor(0), {1, 0, 0, 1}, "hue 0");
    ExpectColor(C::HueToColor(1 / 6.f), {1, 1, 0, 1}, "hue 1/6");
    ExpectColor(C::HueToColor(0.5f), {0, 1, 1, 1}, "hue 1/2");
    // The hue wraps around, so -1/3 is the same as 2/3, which is blue.
    ExpectColor(C::HueToColor(-1 / 3.f), {0, 0, 1, 1}, "hue -1/3");
    EXPECT_NEAR(C::GetPerceivedBrightness({1, 1, 1, 1}), 1, 1e-4f);
    EXPECT_NEAR(C::GetPerceivedBrightness({0, 1, 0, 1}), 0.8313f, 1e-4f);
    // Add works on alpha too and does not clamp: 0.5 + 0.75 is 1.25 and 1 + 1 is 2.
    ExpectColor(C::Colorize({0.5f, 0.5f, 0.5f, 1}, {0.75f, 0, 0, 1}, C::ColoringMode::Add), {1.25f, 0.5f, 0.5f, 2},
                "add");
    // A mode outside the enum ignores the given green and blends towards white, here halfway from
    // black.
    ExpectColor(C::Colorize({0, 0, 0, 1}, {0, 1, 0, 1}, static_cast<C::ColoringMode>(9), 0.5f), {0.5f, 0.5f, 0.5f, 1},
                "unknown mode");
    ExpectColor(C::Colorize({0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 0.5f}, C::ColoringMode::Tint), {0.5f, 0, 0, 0.5f},
                "tint keeps the source's value");
    // The strength of 5 acts as 1; otherwise the red would overshoot.
    ExpectColor(C::Colorize({0.2f, 0.2f, 0.2f, 0.3f}, {1, 0, 0, 1}, C::ColoringMode::ReplaceKeepAlpha, 5),
                {1, 0, 0, 0.3f}, "replace keeping alpha");
    float h = 0, s = 0, v = 0;
    C::RGBToHSV({0.2f, 0.4f, 0.8f, 1}, h, s, v);
    ExpectColor(C::HSVToRGB(h, s, v), {0.2f, 0.4f, 0.8f, 1}, "HSV round trip");
}

class CColorScene : public tamsel_test::FrameworkTest {
protected:
    void TearDown() override {
        // The clock is global and the fade test stops it, so the scale is put back here even when
        // a test ends early.
        engine::Clock::Main().SetTimeScale(1);
        FrameworkTest::TearDown();
    }
};

TEST_F(CColorScene, AFadeRunsOnRealTimeAndEndsQuietlyWhenItsGroupGoes) {
    Tamsel::Runtime::AutoInitialize();
    // With scaled time standing still, the fade can only move on real time.
    engine::Clock::Main().SetTimeScale(0);
    auto& panel = engine::World::Main().Create("panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    C::FadeOut(group, 0, 2);
    Frames(15, 1 / 60.f);
    // 15 frames are 0.25 s, and at a speed of 2 a second alpha has dropped by 0.5. The next 20
    // frames go past the end, where it must rest at exactly 0.
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    Frames(20, 1 / 60.f);
    EXPECT_EQ(group.alpha, 0);

    auto& other = engine::World::Main().Create("other").AddComponent<engine::CanvasGroup>();
    other.alpha = 0;
    C::FadeIn(other, 1, 1, 0.5f);
    // 20 frames are 0.33 s, short of the 0.5 s delay; 40 frames are 0.67 s, so the fade is under
    // way when its group is destroyed.
    Frames(20, 1 / 60.f);
    EXPECT_EQ(other.alpha, 0); // still waiting out its delay
    Frames(20, 1 / 60.f);
    EXPECT_GT(other.alpha, 0);
    other.object().DestroyImmediate();
    Frames(60, 1 / 60.f); // no error from a fade whose group is gone
}

TEST_F(CColorScene, AFlickerEndsOnTheInitialColourAndLeavesSharedMaterialsAlone) {
    auto& host = engine::World::Main().Create("host").AddComponent<engine::Component>();
    auto& sprite = engine::World::Main().Create("sprite").AddComponent<engine::SpriteRenderer>();
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    host.StartRoutine(C::Flicker(&sprite, white, red, 0.1f, 0.3f));
    // No frame has run yet: StartRoutine carries the flicker up to its first wait, so the colour
    // changes at once.
    EXPECT_EQ(sprite.color, red);
    Frames(7, 0.1f / 6); // a little more than one flicker step
    EXPECT_EQ(sprite.color, white);
    // 1.2 s is well past the 0.3 s duration, and the flicker must have ended on the initial
    // colour.
    Frames(60, 0.02f);
    EXPECT_EQ(sprite.color, white);

    auto shared = std::make_shared<engine::Material>();
    auto& mesh = engine::World::Main().Create("mesh").AddComponent<engine::MeshRenderer>();
    mesh.SetMaterials({shared});
    host.StartRoutine(C::Flicker(&mesh, white, red, 0.1f, 0.1f));
    // The mesh now shows a material of its own. Changing the shared one would recolour whatever
    // else uses it.
    EXPECT_EQ(mesh.GetMaterial(0)->color, red);
    EXPECT_EQ(shared->color, white);

    auto& same = engine::World::Main().Create("same").AddComponent<engine::SpriteRenderer>();
    same.color = Color{0, 0, 1, 1};
    host.StartRoutine(C::Flicker(&same, white, white, 0.1f, 1));
    host.StartRoutine(C::Flicker(nullptr, white, red, 0.1f, 1));
    // With two equal colours, or without a renderer, the flicker ends without touching anything:
    // the sprite stays blue and is not set to white.
    EXPECT_EQ(same.color, (Color{0, 0, 1, 1}));
}

class Listener : public engine::Component {
public:
    // Both methods get registered for the click event below, so the counters tell which method
    // ran, not which kind of event came.
    int clicks = 0, downs = 0;
    void Click(engine::PointerEvent&) { ++clicks; }
    void Down(engine::PointerEvent&) { ++downs; }
};

TEST_F(CColorScene, ListenersShareOneEntryPerKind) {
    auto& o = engine::World::Main().Create("area");
    auto& trigger = o.AddComponent<Tamsel::EventTrigger>();
    auto& listener = o.AddComponent<Listener>();
    C::AddListener(trigger, Tamsel::PointerEventType::PointerClick, &listener, &Listener::Click);
    C::AddListener(trigger, Tamsel::PointerEventType::PointerClick, &listener, &Listener::Down);
    // Removing from a kind that has no entry must not create one, so the count below stays 1.
    C::RemoveListener(trigger, Tamsel::PointerEventType::PointerDown, &listener, &Listener::Down);
    ASSERT_EQ(trigger.Triggers().size(), 1u);
    engine::PointerEvent e;
    trigger.OnPointerClick(e);
    EXPECT_EQ(listener.clicks, 1);
    EXPECT_EQ(listener.downs, 1);
    EXPECT_FALSE(e.unhandled);
    // The same event object is reused: the click left it handled, and this call has to mark it
    // unhandled.
    trigger.OnPointerDown(e);
    EXPECT_TRUE(e.unhandled); // a kind without an entry passes on
    C::RemoveListener(trigger, Tamsel::PointerEventType::PointerClick, &listener, &Listener::Click);
    engine::PointerEvent again;
    trigger.OnPointerClick(again);
    EXPECT_EQ(listener.clicks, 1);
    // Taking one listener away keeps the entry, which still holds the other.
    EXPECT_EQ(trigger.Triggers().size(), 1u);

    auto& button = C::AddBlankButtonComponent(o);
    // Sink 0 and scale 1 mean that a press does not move or resize the area.
    EXPECT_EQ(button.pressSink, 0);
    EXPECT_EQ(button.pressScale, 1);
}

} // namespace
