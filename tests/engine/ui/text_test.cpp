/*
 * Follows text from characters to pixels: shaping into glyphs, line layout, rich text parsing,
 * rasterising and the shared glyph atlas, and last the component that joins them. Expected values
 * are mostly relations, such as double the size giving double the width, or wide bounds, so the
 * tests do not hang on the exact metrics of a font. The atlas is shared between tests, so its test
 * uses a new glyph size and clears earlier marks first.
 */
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <algorithm>

using engine::vec2;

namespace {

class TextTest : public ui_test::UiFixture {};

TEST_F(TextTest, ShapedWidthsScaleWithSizeAndAddUpAcrossAWordBreak) {
    float w48 = engine::Fonts::Width("Pin & Polish", 48);
    // Loose bounds for 12 characters: on average more than a third of the font size each and less
    // than the whole.
    EXPECT_GT(w48, 48 * 4);
    EXPECT_LT(w48, 48 * 12);
    EXPECT_NEAR(engine::Fonts::Width("Pin & Polish", 96), 2 * w48, 0.01);
    // Two lines laid out side by side make the sum of their widths.
    EXPECT_NEAR(engine::Fonts::Width("Pin Polish", 48),
                engine::Fonts::Width("Pin ", 48) + engine::Fonts::Width("Polish", 48), 2.0);
}

TEST_F(TextTest, CharactersTheMainFaceLacksComeFromTheFallback) {
    auto glyphs = engine::Fonts::Shape("Ana Ωмега", 40);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.front().face, engine::FontFace::Main);
    bool fallback = std::any_of(glyphs.begin(), glyphs.end(),
                                [](const engine::ShapedGlyph& g) { return g.face == engine::FontFace::Fallback; });
    EXPECT_TRUE(fallback);
    for (const auto& g : glyphs)
        EXPECT_NE(g.glyph, 0u) << "a missing-glyph box at cluster " << g.cluster;
}

TEST_F(TextTest, WrapsAtSpacesAlignsAndShrinksToFit) {
    engine::TextSettings s;
    s.fontSize = 48;
    s.alignment = engine::TextAlignment::UpperLeft;
    auto wrapped = engine::LayoutText("Collect coins and dress her up", s, {400, 1000});
    ASSERT_GE(wrapped.lineWidths.size(), 2u);
    for (float w : wrapped.lineWidths)
        EXPECT_LE(w, 400);
    EXPECT_EQ(wrapped.glyphs.front().line, 0);
    // Pen positions run from the left edge of the rectangle, so left-aligned text starts near 0.
    EXPECT_NEAR(wrapped.glyphs.front().pen.x, 0, 1);
    s.alignment = engine::TextAlignment::MiddleRight;
    auto right = engine::LayoutText("Coins", s, {400, 100});
    // The last pen position is where the s begins; adding its width must reach the right edge at
    // 400.
    EXPECT_NEAR(right.glyphs.back().pen.x + engine::Fonts::Width("s", 48), 400, 1);
    // With wrapping off, best fit has to get the title onto one line by shrinking it.
    s.wrap = false;
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 80;
    auto fitted = engine::LayoutText("A long title that must fit", s, {300, 100});
    EXPECT_LT(fitted.fontSize, 48);
    EXPECT_LE(fitted.size.x, 300);
    // The width at size 1 is the width per unit of font size, so 300 divided by it is the largest
    // size that fits. The result may be less than one below that.
    EXPECT_GT(engine::LayoutText("A long title that must fit", s, {300, 100}).fontSize + 1,
              300 / engine::Fonts::Width("A long title that must fit", 1)); // the largest that fits
}

TEST_F(TextTest, RichTextTagsStyleRunsAndUnknownTagsShowAsWritten) {
    engine::TextStyle base;
    auto runs =
        engine::ParseRichText("Get <color=#FFC53D>250 <b>coins</b></color> <size=30>now</size> <i>x</i>", base, true);
    // The runs are "Get ", "250 ", "coins", a single space, "now" and the rest. The unknown i tags
    // start no run of their own.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "Get ");
    EXPECT_EQ(runs[1].style.color, engine::Color::Rgb8(0xFF, 0xC5, 0x3D));
    EXPECT_TRUE(runs[2].style.bold);
    // Bold is nested in the colour tag, so it adds to the colour and does not replace it.
    EXPECT_EQ(runs[2].style.color, runs[1].style.color);
    EXPECT_EQ(runs[4].style.size, 30);
    EXPECT_EQ(runs[5].text, " <i>x</i>");
    EXPECT_EQ(engine::ParseRichText("<b>x</b>", base, false).front().text, "<b>x</b>");
}

TEST_F(TextTest, GlyphsRasteriseAtTheShownPixelSizeWithAWiderOutline) {
    auto glyph = engine::Fonts::Shape("P", 64).front();
    auto fill = engine::GlyphAtlas::Rasterize({glyph.face, glyph.glyph, 64, 0, false});
    auto big = engine::GlyphAtlas::Rasterize({glyph.face, glyph.glyph, 128, 0, false});
    auto outlined = engine::GlyphAtlas::Rasterize({glyph.face, glyph.glyph, 64, 6, false});
    EXPECT_GT(fill.height, 30);
    // Heights are whole pixels, so doubling the size may miss double the height by a few.
    EXPECT_NEAR(big.height, 2 * fill.height, 3);
    // An outline of 6 adds 6 pixels above and 6 below.
    EXPECT_EQ(outlined.height, fill.height + 12);
    auto& a = engine::GlyphAtlas::Main().Get({glyph.face, glyph.glyph, 64, 0, false});
    auto& b = engine::GlyphAtlas::Main().Get({glyph.face, glyph.glyph, 64, 0, false});
    // Compares addresses: the second request must find the stored entry and not make another.
    EXPECT_EQ(&a, &b);
}

TEST_F(TextTest, ANewGlyphMarksOnlyTheAtlasRowsItWasWrittenTo) {
    auto& atlas = engine::GlyphAtlas::Main();
    // The atlas outlives a test: a size of its own each run keeps the glyph new whatever ran before.
    static int size = 97;
    // Raised before use, so a repeat within the same process asks for 99 after 98.
    ++size;
    auto glyph = engine::Fonts::Shape("Q", static_cast<float>(size)).front();
    (void)atlas.TakeChangedRows();
    const auto& e = atlas.Get({glyph.face, glyph.glyph, size, 0, false});
    const auto rows = atlas.TakeChangedRows();
    EXPECT_EQ(rows.top, e.y);
    // The bottom row is exclusive. A range with equal ends is therefore empty, which the last
    // check relies on.
    EXPECT_EQ(rows.bottom, e.y + e.metrics.height);
    (void)atlas.Get({glyph.face, glyph.glyph, size, 0, false});
    const auto again = atlas.TakeChangedRows();
    EXPECT_EQ(again.top, again.bottom) << "a glyph already there writes nothing";
}

TEST_F(TextTest, TextComponentLaysOutInItsRectangle) {
    auto& r = Rect("Label", {600, 200});
    auto& t = r.object().AddComponent<engine::Text>();
    t.text = "Level 12";
    t.fontSize = 84;
    const auto& layout = t.Layout();
    ASSERT_EQ(layout.lineWidths.size(), 1u);
    float left = layout.glyphs.front().box.x, right = layout.glyphs.back().box.x + layout.glyphs.back().box.width;
    // Positions are measured from the pivot, so a centred line has edges such as -150 and 150,
    // which add up to 0. The tolerance allows for the blank margins beside the first and last
    // glyph.
    EXPECT_NEAR(left + right, 0, 8); // centred on the pivot
    EXPECT_GT(t.PreferredSize().x, 84 * 3);
}

} // namespace
