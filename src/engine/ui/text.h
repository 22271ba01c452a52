#pragma once
/// Text shown in an interface rectangle: shaped, wrapped, aligned, optionally shrunk to fit, with rich-text tags
/// <color=#RRGGBB[AA]>, <b> and <size=N>, an outline and a drop shadow.
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    Color color = Color::White();
    float size = 48;
    bool bold = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A glyph placed in the rectangle's local space.
struct PlacedGlyph {
    FontFace face = FontFace::Main;
    std::uint32_t glyph = 0;
    vec2 pen{0}; // baseline point the glyph is drawn from
    Rect box;    // ink box in local space
    TextStyle style;
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    vec2 size{0};       // the block's extent
    float fontSize = 0; // after best fit
    /// Byte index in the plain text of the character after the last laid out, per glyph (for carets).
    std::vector<std::uint32_t> clusters;
};

struct TextSettings {
    float fontSize = 48;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    float minSize = 20, maxSize = 48;
    float lineSpacing = 1;
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

/// Lays text out in a box of the given size (origin at its lower-left corner).
TextLayout LayoutText(std::string_view text, const TextSettings& settings, vec2 box);
/// Removes rich-text tags, splitting the text into styled runs.
struct StyledRun {
    std::string text;
    TextStyle style;
};
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText);

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    float minSize = 20;
    float maxSize = 48;
    float lineSpacing = 1;
    engine::Color outlineColor = engine::Color::Clear();
    /// Outline width in reference units; display text uses about a tenth of its size.
    float outlineWidth = 0;
    engine::Color shadowColor = engine::Color::Clear();
    vec2 shadowOffset{0, -4};

    static void Describe(engine::Type<Text>& type);

    void SetText(std::string value) { text = std::move(value); }
    /// The layout in the rectangle's local space, redone when text, settings or size changed.
    const TextLayout& Layout();
    /// The size the text wants: unwrapped width, and height at the current width.
    vec2 PreferredSize();
    /// Whether the text spills out of its rectangle: a line too wide, or the lines too tall, even after best
    /// fit shrank it as far as `minSize` allows. Content checks call it; drawing does not clip.
    [[nodiscard]] bool Overflows();
    void Draw(CanvasDraw& draw) override;

    Text() { raycastTarget = false; }

private:
    TextSettings Settings() const;
    TextLayout layout_;
    std::string laidText_;
    TextSettings laidSettings_{};
    vec2 laidSize_{-1};
    bool laid_ = false;
};

} // namespace engine
