/*
 * Turns UTF-8 text into positioned glyphs with HarfBuzz, and glyphs into coverage bitmaps with
 * FreeType, which the atlas packs into one square texture. Shape cuts the text into runs by face
 * and ShapeRun appends each run's glyphs; their face and glyph index then go into a GlyphKey for
 * GlyphAtlas::Get, which rasterises on a miss. Both libraries open the same font file, so a glyph
 * index means the same to each. The faces are shared and load on first use.
 */
#include "engine/ui/font.h"

#include "engine/core/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <algorithm>
#include <cmath>
#include <hb.h>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr const char* kMainPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
/// Faux bold thickens outlines by this share of the size.
constexpr float kBoldStrength = 0.04f;

struct Face {
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    FT_Face ftFace = nullptr;
    float upem = 1000;
};

struct Library {
    FT_Library ft = nullptr;
    Face faces[2];

    Library() {
        if (FT_Init_FreeType(&ft)) throw std::runtime_error("FreeType did not start");
        Open(faces[0], kMainPath);
        Open(faces[1], kFallbackPath);
    }
    void Open(Face& f, const char* path) {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path);
        if (!blob) throw std::runtime_error(std::string("missing font ") + path);
        f.hbFace = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        f.upem = float(hb_face_get_upem(f.hbFace));
        f.hbFont = hb_font_create(f.hbFace);
        // With the scale at units per em, HarfBuzz answers in font units, and callers multiply by
        // size / upem. An advance of 600 at upem 1000 and size 20 becomes 12.
        hb_font_set_scale(f.hbFont, int(f.upem), int(f.upem));
        if (FT_New_Face(ft, path, 0, &f.ftFace)) throw std::runtime_error(std::string("unreadable font ") + path);
    }
};

// The first call loads both faces and throws if a file is missing or unreadable; a later call then
// tries again. The array order must match FontFace, whose value is the index.
Library& Lib() {
    static Library lib;
    return lib;
}

// Decodes one character and moves i past it, by at least one byte, so the loop in Shape ends. The
// lead byte gives the number of bytes to follow: 0xC3 0xA9 keeps 3 from the first, then 3 << 6 |
// 0x29 gives 0xE9. A sequence cut off by the end of the text stops there.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return k < s.size() ? std::uint32_t(std::uint8_t(s[k])) : 0u; };
    std::uint32_t c = byte(i);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    if (extra) c &= 0x3F >> extra;
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k)
        c = (c << 6) | (byte(i++) & 0x3F);
    return c;
}

void ShapeRun(FontFace face, std::string_view text, std::size_t start, std::size_t end, float size,
              std::vector<ShapedGlyph>& out) {
    Face& f = Lib().faces[int(face)];
    hb_buffer_t* buf = hb_buffer_create();
    // HarfBuzz gets the whole text plus the run's range, not a substring, so clusters stay byte
    // indices into the full text and letters beside the run can still affect its shaping.
    hb_buffer_add_utf8(buf, text.data(), int(text.size()), unsigned(start), int(end - start));
    hb_buffer_guess_segment_properties(buf);
    hb_shape(f.hbFont, buf, nullptr, 0);
    unsigned n = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    float k = size / f.upem;
    for (unsigned i = 0; i < n; ++i)
        out.push_back({face, info[i].codepoint, pos[i].x_advance * k, vec2(pos[i].x_offset, pos[i].y_offset) * k,
                       info[i].cluster});
    hb_buffer_destroy(buf);
}

} // namespace

std::vector<ShapedGlyph> Fonts::Shape(std::string_view text, float size) {
    Library& lib = Lib();
    std::vector<ShapedGlyph> out;
    std::size_t runStart = 0;
    FontFace runFace = FontFace::Main;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t at = i;
        std::uint32_t c = NextCodepoint(text, i);
        hb_codepoint_t g;
        bool inMain = c == '\n' || hb_font_get_nominal_glyph(lib.faces[0].hbFont, c, &g);
        FontFace face = inMain ? FontFace::Main : FontFace::Fallback;
        // A run is closed just before the first character of another face. If the main face lacks
        // a two-byte character between "a" and "b", the runs are bytes 0-1, 1-3 and 3-4. The
        // second test avoids an empty run when the text opens with a fallback character.
        if (face != runFace && at > runStart) {
            ShapeRun(runFace, text, runStart, at, size, out);
            runStart = at;
        }
        if (at == runStart) runFace = face;
    }
    if (runStart < text.size()) ShapeRun(runFace, text, runStart, text.size(), size, out);
    return out;
}

float Fonts::Width(std::string_view text, float size) {
    float w = 0;
    for (const ShapedGlyph& g : Shape(text, size))
        w += g.advance;
    return w;
}

FontMetrics Fonts::Metrics() {
    Face& f = Lib().faces[0];
    hb_font_extents_t e{};
    hb_font_get_h_extents(f.hbFont, &e);
    // The descender is negative below the baseline, so subtracting it adds to the height: 1000,
    // -250 and no gap at upem 1000 give 1.25.
    return {e.ascender / f.upem, e.descender / f.upem, (e.ascender - e.descender + e.line_gap) / f.upem};
}

Rect Fonts::GlyphBox(FontFace face, std::uint32_t glyph, float size) {
    Face& f = Lib().faces[int(face)];
    hb_glyph_extents_t e{};
    if (!hb_font_get_glyph_extents(f.hbFont, glyph, &e)) return {};
    float k = size / f.upem;
    // Extents give the top-left bearing and a downward height.
    return {e.x_bearing * k, (e.y_bearing + e.height) * k, e.width * k, -e.height * k};
}

// Failure gives an empty bitmap, not an exception, and Get stores that too, so a glyph without an
// outline is not tried again on each lookup.
GlyphBitmap GlyphAtlas::Rasterize(const GlyphKey& key) {
    Library& lib = Lib();
    FT_Face face = lib.faces[int(key.face)].ftFace;
    GlyphBitmap out;
    if (key.pixelSize <= 0) return out;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(key.pixelSize));
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return out;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    // FreeType outlines use 1/64 pixel: at 50 pixels the strength is 50 * 0.04 * 64 = 128, or 2
    // pixels. This must come before FT_Get_Glyph, which copies the outline out of the slot.
    if (key.bold) FT_Outline_Embolden(&face->glyph->outline, FT_Pos(key.pixelSize * kBoldStrength * 64));
    FT_Glyph glyph;
    if (FT_Get_Glyph(face->glyph, &glyph)) return out;
    if (key.outline > 0) {
        FT_Stroker stroker;
        FT_Stroker_New(lib.ft, &stroker);
        FT_Stroker_Set(stroker, key.outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outside border, so the result is the filled shape grown by the radius, not a
        // ring. The last argument frees the old glyph as it is replaced.
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    // On success the bitmap replaces the outline in glyph; on failure the outline stays. Either
    // way one FT_Done_Glyph below frees it. Rows are copied singly because the pitch can exceed
    // the width.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1)) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
        out.width = int(bg->bitmap.width);
        out.height = int(bg->bitmap.rows);
        out.left = bg->left;
        out.top = bg->top;
        out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
        for (int y = 0; y < out.height; ++y)
            std::copy_n(bg->bitmap.buffer + y * bg->bitmap.pitch, out.width, out.pixels.data() + y * out.width);
    }
    FT_Done_Glyph(glyph);
    return out;
}

GlyphAtlas::GlyphAtlas() : pixels_(std::size_t(kSize) * kSize, 0) {}

GlyphAtlas& GlyphAtlas::Main() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() { return std::exchange(changed_, Rows{}); }

const GlyphAtlas::Entry& GlyphAtlas::Get(const GlyphKey& key) {
    // Packs the key into 64 bits: glyph from bit 32, size from 16, outline from 8, bold in bit 1,
    // face in bit 0. Glyph 5 at size 32, outline 2, bold, main face is 0x500200202. Keys stay
    // distinct for sizes up to 65535 and outlines up to 255.
    const std::uint64_t id = (std::uint64_t(key.glyph) << 32) | (std::uint64_t(key.pixelSize & 0xFFFF) << 16) |
                             (std::uint64_t(key.outline & 0xFF) << 8) | (key.bold ? 2u : 0u) |
                             (key.face == FontFace::Fallback ? 1u : 0u);
    if (auto it = index_.find(id); it != index_.end()) return entries_[it->second];
    GlyphBitmap bmp = Rasterize(key);
    constexpr int kPad = 1;
    // At pen 2040 a glyph 10 wide needs 2051 of 2048, so a new row starts below the tallest glyph
    // of this one.
    if (penX_ + bmp.width + kPad > kSize) {
        penX_ = 0;
        penY_ += rowHeight_ + kPad;
        rowHeight_ = 0;
    }
    if (penY_ + bmp.height + kPad > kSize) {
        Log::Warn("glyph atlas full; starting over");
        std::fill(pixels_.begin(), pixels_.end(), 0);
        entries_.clear();
        index_.clear();
        penX_ = penY_ = rowHeight_ = 0;
        // The wipe touched the whole texture, so every row must be sent again, not just the new
        // glyph's.
        changed_ = {0, kSize};
    }
    Entry e{key, penX_, penY_, {bmp.width, bmp.height, bmp.left, bmp.top, {}}};
    for (int y = 0; y < bmp.height; ++y)
        std::copy_n(bmp.pixels.data() + y * bmp.width, bmp.width, pixels_.data() + (penY_ + y) * kSize + penX_);
    if (bmp.height > 0) {
        // An empty range is replaced, not merged: the minimum with its top of 0 would mark every
        // row above the glyph as changed.
        const bool none = changed_.top >= changed_.bottom;
        changed_.top = none ? penY_ : std::min(changed_.top, penY_);
        changed_.bottom = none ? penY_ + bmp.height : std::max(changed_.bottom, penY_ + bmp.height);
    }
    penX_ += bmp.width + kPad;
    rowHeight_ = std::max(rowHeight_, bmp.height);
    ++version_;
    // The index is taken before the push, when the size equals the new entry's position.
    index_[id] = entries_.size();
    entries_.push_back(std::move(e));
    return entries_.back();
}

} // namespace engine
