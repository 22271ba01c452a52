#pragma once
/// The game's typeface and its fallback for players' names, shaped into positioned glyphs and rasterised on
/// demand at the size they are shown at, so text is sharp at every size.
#include "engine/core/math.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Which face a glyph comes from.
enum class FontFace : std::uint8_t { Main, Fallback };

struct ShapedGlyph {
    FontFace face = FontFace::Main;
    std::uint32_t glyph = 0;
    /// Pen advance and offset from the pen, in the units of the requested size.
    float advance = 0;
    vec2 offset{0};
    /// Byte index of the first character of the glyph's cluster in the shaped text.
    std::uint32_t cluster = 0;
};

struct FontMetrics {
    float ascender = 0, descender = 0, lineHeight = 0; // per unit of size
};

class Fonts {
public:
    /// Shapes UTF-8 text at a size, taking each character the main face lacks from the fallback.
    static std::vector<ShapedGlyph> Shape(std::string_view text, float size);
    /// Width of a line of text, in units of the size.
    static float Width(std::string_view text, float size);
    static FontMetrics Metrics();
    /// A glyph's ink box relative to its pen position, at a size.
    static Rect GlyphBox(FontFace face, std::uint32_t glyph, float size);
};

/// A glyph's coverage bitmap at a pixel size; one byte a pixel, rows from the top.
struct GlyphBitmap {
    int width = 0, height = 0;
    /// Offset of the bitmap's upper-left corner from the pen, in pixels, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

struct GlyphKey {
    FontFace face = FontFace::Main;
    std::uint32_t glyph = 0;
    int pixelSize = 0;
    int outline = 0; // stroke radius in pixels, 0 for the fill
    bool bold = false;
    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

/// Glyph bitmaps packed into one coverage texture in rows. The drawing side uploads the changed rows of
/// Pixels() when the version changed.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    struct Entry {
        GlyphKey key;
        int x = 0, y = 0;    // in the atlas, from the top
        GlyphBitmap metrics; // pixels left empty; see the atlas
    };
    static GlyphAtlas& Main();
    /// The glyph's place in the atlas, rasterised on first use. A full atlas starts over (the version grows and
    /// earlier entries are invalid).
    const Entry& Get(const GlyphKey& key);
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    [[nodiscard]] std::uint64_t Version() const { return version_; }
    /// Rows of the atlas, from the top: [top, bottom), empty when top == bottom.
    struct Rows {
        int top = 0, bottom = 0;
    };
    /// The rows written since the last call, so that the drawing side sends only those.
    Rows TakeChangedRows();
    [[nodiscard]] std::size_t GlyphCount() const { return entries_.size(); }

    /// Rasterises without packing (tests, tools).
    static GlyphBitmap Rasterize(const GlyphKey& key);

private:
    GlyphAtlas();
    std::vector<std::uint8_t> pixels_;
    std::deque<Entry> entries_; // stable: callers keep references
    std::unordered_map<std::uint64_t, std::size_t> index_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    Rows changed_{0, kSize};
    std::uint64_t version_ = 1;
};

} // namespace engine
