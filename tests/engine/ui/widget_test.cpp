/*
 * Checks the toggle, slider, text field, image and canvas scaler on the canvas the shared fixture
 * sets up. The input tests send taps, drags and typing in and then read the widget's value, its
 * events and the objects it shows or hides. The image and alpha tests set fields and read the
 * computed geometry or colour straight away. Positions count from the middle, so a track 400 wide
 * runs from -200 to 200.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using engine::vec2;

namespace {

using WidgetTest = ui_test::UiFixture;

TEST_F(WidgetTest, AToggleFlipsOnClickAndShowsItsMark) {
    auto& r = Widget("Sound", {200, 100});
    auto& mark = Widget("Mark", {50, 50}, &r);
    auto& toggle = r.object().AddComponent<engine::Toggle>();
    toggle.checkmark = engine::Handle<engine::Graphic>(mark.object().GetComponent<engine::Graphic>());
    std::vector<bool> heard;
    toggle.changed.Subscribe(toggle, [&](bool on) { heard.push_back(on); });
    Tap({0, 0});
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(mark.object().ActiveSelf());
    toggle.SetIsOn(true); // no change, no event
    // Passing false as the second argument changes the value without raising changed. The mark
    // must still follow, so heard keeps only the true from the tap.
    toggle.SetIsOn(false, false);
    EXPECT_FALSE(mark.object().ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerAlongItsTrack) {
    auto& track = Widget("Track", {400, 40});
    auto& fill = Rect("Fill", {0, 0}, &track);
    auto& slider = track.object().AddComponent<engine::Slider>();
    slider.fillRect = engine::Handle<engine::RectTransform>(&fill);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // On a track from -200 to 200, x 100 gives (100 + 200) / 400 = 0.75. That is 7.5 of 10, which
    // wholeNumbers rounds to 8.
    engine::Input::Press(0, Screen({100, 0})); // three quarters along
    Frame();
    EXPECT_EQ(slider.Value(), 8);
    // The fill follows the rounded value, 8 / 10, and not the finger's own 0.75.
    EXPECT_EQ(fill.AnchorMax().x, 0.8f);
    // The finger is still down, so the drag goes on outside the track and the value is clamped at
    // the start instead of going negative.
    engine::Input::Move(0, Screen({-500, 0})); // past the start
    Frame();
    engine::Input::Release(0);
    Frame();
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(WidgetTest, ATextFieldEditsAtTheCaretWithinItsLimitAndEndsOnATapElsewhere) {
    auto& r = Widget("Name", {500, 100});
    auto& textRect = Rect("Text", {500, 100}, &r);
    auto& text = textRect.object().AddComponent<engine::Text>();
    auto& holderRect = Rect("Placeholder", {500, 100}, &r);
    auto& holder = holderRect.object().AddComponent<engine::Text>();
    auto& field = r.object().AddComponent<engine::InputField>();
    field.textComponent = engine::Handle<engine::Text>(&text);
    field.placeholder = engine::Handle<engine::Text>(&holder);
    field.characterLimit = 6;
    std::string ended;
    field.editEnded.Subscribe(field, [&](const std::string& v) { ended = v; });
    EXPECT_TRUE(holderRect.object().ActiveSelf());
    Tap({0, 0});
    ASSERT_TRUE(field.Focused());
    EXPECT_TRUE(engine::Input::TextInputActive());
    engine::Input::Type("Zoë");
    // The caret moves from the end to between o and ë, so the Backspace takes the o and leaves the
    // caret after Z.
    engine::Input::Edit(engine::Input::EditKey::Left);
    engine::Input::Edit(engine::Input::EditKey::Backspace);
    // Zë is two characters and the limit is six, so four of the eight typed here fit, and they go
    // in before the ë. The limit counts characters: the result is eight bytes long in UTF-8.
    engine::Input::Type("<b>é</b>");
    Frame();
    EXPECT_EQ(field.Value(), "Z<b>éë"); // the o went; typed markup is text, cut at six characters
    EXPECT_EQ(text.text, field.Value());
    EXPECT_FALSE(holderRect.object().ActiveSelf());
    EXPECT_GT(field.CaretPosition().x, text.rect().LocalRect().x);
    // The field reaches only 50 above its middle, so this tap lands outside, which drops the focus
    // and raises editEnded with the final text.
    Tap({0, 400});
    EXPECT_FALSE(field.Focused());
    EXPECT_EQ(ended, "Z<b>éë");
    engine::Input::Type("x");
    Frame();
    EXPECT_EQ(field.Value(), "Z<b>éë");
}

TEST_F(WidgetTest, ImagesSliceFillAndKeepTheirAspect) {
    auto& r = Rect("Bar", {400, 100});
    auto& image = r.object().AddComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    image.fillAmount = 0.25f;
    auto quads = image.Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].min, vec2(-200, -50));
    EXPECT_EQ(quads[0].max, vec2(-100, 50));
    EXPECT_EQ(quads[0].uvMax, vec2(0.25f, 1));
    // Origin 1 fills from the right edge: a quarter of 400 is 100 wide, so the quad starts at 200
    // - 100 = 100.
    image.fillOrigin = 1;
    EXPECT_EQ(image.Quads()[0].min, vec2(100, -50));
    image.fillAmount = 0;
    EXPECT_TRUE(image.Quads().empty());
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillAmount = 0.5f;
    auto fan = image.RadialFill();
    ASSERT_GT(fan.size(), 3u);
    EXPECT_NEAR(fan[1].x, 0, 1e-3); // starts at the top
    EXPECT_NEAR(fan[1].y, 50, 1e-3);
    EXPECT_NEAR(fan.back().x, 0, 1e-2); // half way round: the bottom
    EXPECT_NEAR(fan.back().y, -50, 1e-2);
}

TEST_F(WidgetTest, TheCanvasScalesWithTheScreenAndGroupsMultiplyAlpha) {
    struct Case {
        vec2 screen;
        float match;
        float scale;
    };
    // The scales fit a reference of 1080 by 1920. Match 0 takes the width ratio, 1 the height
    // ratio (2400 / 1920 = 1.25). In between, the ratios blend geometrically: 1440 / 1080 = 1.333
    // and 1920 / 1920 = 1 give the square root of 1.333, or 1.1547, where a plain average would
    // give 1.1667.
    const Case cases[] = {
        {{540, 960}, 0.5f, 0.5f}, {{1080, 2400}, 0, 1}, {{1080, 2400}, 1, 1.25f}, {{1440, 1920}, 0.5f, 1.1547f}};
    for (const Case& c : cases) {
        engine::Input::SetScreenSize(c.screen);
        scaler->matchWidthOrHeight = c.match;
        canvas->Refresh();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-3);
        EXPECT_NEAR(engine::RectOf(*canvasObject)->Size().x * c.scale, c.screen.x, 0.01);
    }
    auto& outer = Widget("Outer", {100, 100});
    outer.object().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& inner = Widget("Inner", {50, 50}, &outer);
    inner.object().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    EXPECT_FLOAT_EQ(inner.object().GetComponent<engine::Image>()->DrawnColor().a, 0.25f);
    // Ignoring the parent groups cuts off the outer 0.5, so the alpha goes from 0.5 * 0.5 = 0.25
    // back to the inner group's own 0.5.
    inner.object().GetComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(inner.object().GetComponent<engine::Image>()->DrawnColor().a, 0.5f);
}

} // namespace
