/*
 * Turns a string with rich-text tags into glyphs placed inside a box. Text flows one way: tags are
 * parsed into styled runs, the runs are shaped into items at some scale, and the items are broken
 * into lines and positioned. Best fit repeats the last two steps for each size it tries. `Text`
 * keeps the last result together with the string, settings and size that produced it, and lays out
 * again only when one of them differs.
 */
#include "engine/ui/text.h"

#include "engine/content/type.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// Carries its source byte along, so line breaking can spot spaces and newlines without going back
// to the runs.
struct Item {
    ShapedGlyph g;
    TextStyle style;
    std::uint32_t offset = 0; // byte in the plain text
    char ch = 0;              // first byte of its cluster
};

// Each run is shaped alone, so its clusters restart at 0 and `base` adds the bytes of the runs
// before it: after "ab", the d of "cd" has cluster 1 and offset 3. The scale also applies to sizes
// set by tags, which keeps their proportion to the rest.
std::vector<Item> ShapeRuns(const std::vector<StyledRun>& runs, float scale) {
    std::vector<Item> items;
    std::uint32_t base = 0;
    for (const StyledRun& run : runs) {
        TextStyle style = run.style;
        style.size *= scale;
        for (const ShapedGlyph& g : Fonts::Shape(run.text, style.size))
            items.push_back({g, style, base + g.cluster, run.text[g.cluster]});
        base += std::uint32_t(run.text.size());
    }
    return items;
}

// Works in three passes: break into lines, measure heights, then place glyphs downwards from the
// top. Y grows upwards from the box's lower edge.
TextLayout Arrange(const std::vector<Item>& items, const TextSettings& s, vec2 box) {
    TextLayout out;
    FontMetrics m = Fonts::Metrics();
    struct Line {
        std::size_t begin, end; // items
        float width = 0, size = 0;
    };
    std::vector<Line> lines;
    Line line{0, 0, 0, 0};
    std::size_t lastBreak = 0; // item index after a space, 0 when none on this line
    float widthAtBreak = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.ch == '\n') {
            line.end = i;
            lines.push_back(line);
            // The newline belongs to neither line and gets no glyph. One at the very end still
            // leaves an empty last line.
            line = {i + 1, i + 1, 0, 0};
            lastBreak = 0;
            continue;
        }
        bool space = it.ch == ' ';
        // Breaks only after a space on this line, so a word wider than the box stays whole and
        // sticks out. With advances of 10 and a box of 60, "aaaa bbbb" breaks at the second b (60
        // + 10 > 60): the first line ends after the space with width 40.
        if (s.wrap && !space && line.width + it.g.advance > box.x && lastBreak > line.begin) {
            Line done = line;
            done.end = lastBreak;
            done.width = widthAtBreak;
            lines.push_back(done);
            float carried = 0;
            float size = 0;
            // Glyphs since the break were counted on the old line; their advances and largest size
            // move to the new one. In the example above that is one b, width 10.
            for (std::size_t k = lastBreak; k < i; ++k) {
                carried += items[k].g.advance;
                size = std::max(size, items[k].style.size);
            }
            line = {lastBreak, i, carried, size};
            lastBreak = 0;
        }
        line.width += it.g.advance;
        line.size = std::max(line.size, it.style.size);
        if (space) {
            lastBreak = i + 1;
            widthAtBreak = line.width - it.g.advance; // a trailing space takes no room
        }
    }
    // The last line is added even when it has no items, so empty text still measures one line
    // high.
    line.end = items.size();
    lines.push_back(line);

    float total = 0;
    std::vector<float> heights;
    for (Line& l : lines) {
        // A blank line has no glyph to take a size from and uses the base size.
        if (l.size == 0) l.size = s.fontSize;
        heights.push_back(l.size * m.lineHeight * s.lineSpacing);
        total += heights.back();
        out.lineWidths.push_back(l.width);
        out.size.x = std::max(out.size.x, l.width);
    }
    out.size.y = total;
    // Relies on the enumerators running row by row in threes: MiddleRight is 5, giving column 2
    // and row 1.
    int column = int(s.alignment) % 3, row = int(s.alignment) / 3;
    // For a box 100 high and text 40 high, the top is at 100, 70 or 40 for upper, middle and
    // lower.
    float top = row == 0 ? box.y : row == 1 ? (box.y + total) / 2 : total;
    float y = top;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float baseline = y - l.size * m.ascender * s.lineSpacing;
        y -= heights[li];
        float x = column == 0 ? 0 : column == 1 ? (box.x - l.width) / 2 : box.x - l.width;
        for (std::size_t i = l.begin; i < l.end && i < items.size(); ++i) {
            const Item& it = items[i];
            vec2 pen(x + it.g.offset.x, baseline + it.g.offset.y);
            Rect ink = Fonts::GlyphBox(it.g.face, it.g.glyph, it.style.size);
            out.glyphs.push_back(
                {it.g.face, it.g.glyph, pen, {pen.x + ink.x, pen.y + ink.y, ink.width, ink.height}, it.style, int(li)});
            // Pushed in step with `glyphs`, so one index serves both lists.
            out.clusters.push_back(it.offset);
            x += it.g.advance;
        }
    }
    return out;
}

// The small tolerance absorbs float rounding. A single unbreakable word that is too wide makes
// wrapped text fail, which is what drives best fit to a smaller size.
bool Fits(const TextLayout& l, const TextSettings& s, vec2 box) {
    return l.size.y <= box.y + 0.01f &&
           (s.wrap ? std::all_of(l.lineWidths.begin(), l.lineWidths.end(), [&](float w) { return w <= box.x + 0.01f; })
                   : l.size.x <= box.x + 0.01f);
}

} // namespace

// Open tags form a stack of complete styles with `base` at the bottom. A closing tag pops the
// newest whatever its name, so in "<b><size=20>x</b>y" the y is bold at the base size.
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<StyledRun> runs;
    std::vector<TextStyle> stack{base};
    std::string current;
    // Must run before the stack changes, so the gathered characters get the style they were read
    // under.
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                TextStyle next = stack.back();
                bool known = true;
                if (tag == "b") {
                    next.bold = true;
                } else if (tag.starts_with("color=")) {
                    std::string value(tag.substr(6));
                    if (!value.empty() && value.front() == '"') value = value.substr(1, value.size() - 2);
                    known = Color::Parse(value.c_str(), next.color);
                } else if (tag.starts_with("size=")) {
                    next.size = std::strtof(std::string(tag.substr(5)).c_str(), nullptr);
                    // strtof gives 0 when there is no number, so such a tag counts as unknown and
                    // stays in the text.
                    known = next.size > 0;
                } else if (tag == "/b" || tag == "/color" || tag == "/size") {
                    flush();
                    // The base style is never popped; a surplus closing tag just disappears.
                    if (stack.size() > 1) stack.pop_back();
                    i = close;
                    continue;
                } else {
                    known = false;
                }
                if (known) {
                    flush();
                    stack.push_back(next);
                    i = close;
                    continue;
                }
                // Anything else is shown as written.
            }
        }
        current += text[i];
    }
    flush();
    return runs;
}

TextLayout LayoutText(std::string_view text, const TextSettings& s, vec2 box) {
    TextStyle base{s.color, s.fontSize, false};
    auto runs = ParseRichText(text, base, s.richText);
    if (!s.bestFit) {
        TextLayout l = Arrange(ShapeRuns(runs, 1), s, box);
        l.fontSize = s.fontSize;
        return l;
    }
    // Largest whole size that fits, searched by halving.
    int lo = int(s.minSize), hi = int(s.maxSize);
    TextLayout best;
    TextSettings at = s;
    // Assumes that if a size fits, smaller ones do too. From 20 to 48 it tries 34 first, then 41
    // if that fits or 26 if not.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        at.fontSize = float(mid);
        TextLayout l = Arrange(ShapeRuns(runs, float(mid) / s.fontSize), at, box);
        if (Fits(l, at, box)) {
            best = std::move(l);
            best.fontSize = float(mid);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // A zero size means nothing fitted, or the range was empty; the text is then laid out at the
    // minimum and may overflow.
    if (best.fontSize == 0) {
        at.fontSize = s.minSize;
        best = Arrange(ShapeRuns(runs, s.minSize / s.fontSize), at, box);
        best.fontSize = s.minSize;
    }
    return best;
}

void Text::Describe(engine::Type<Text>& type) {
    type.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("shadowColor", &Text::shadowColor)
        .Field("shadowOffset", &Text::shadowOffset);
}

// Filled by position, so the order must match the fields of `TextSettings`.
TextSettings Text::Settings() const {
    return {fontSize, color, alignment, wrap, richText, bestFit, minSize, maxSize, lineSpacing};
}

// Compares by value, so the public fields can be assigned directly with no dirty flag. The
// returned reference is to the cached member, which the next relayout overwrites.
const TextLayout& Text::Layout() {
    Rect r = rect().LocalRect();
    vec2 size(r.width, r.height);
    TextSettings s = Settings();
    if (!laid_ || laidText_ != text || !(laidSettings_ == s) || laidSize_ != size) {
        layout_ = LayoutText(text, s, size);
        // The layout starts at the box's corner (0, 0); this moves it to the rectangle's own
        // corner in local space.
        for (PlacedGlyph& g : layout_.glyphs) {
            g.pen += r.Min();
            g.box.x += r.x;
            g.box.y += r.y;
        }
        laidText_ = text;
        laidSettings_ = s;
        laidSize_ = size;
        laid_ = true;
    }
    return layout_;
}

bool Text::Overflows() {
    // Called first because it also refreshes `laidSize_`, which the check below reads.
    const TextLayout& laid = Layout();
    return !Fits(laid, Settings(), laidSize_);
}

// Measures with best fit off and leaves the cache alone. The huge box means no limit; only the
// sizes are read, so the glyph positions in it don't matter.
vec2 Text::PreferredSize() {
    TextSettings s = Settings();
    s.wrap = false;
    s.bestFit = false;
    vec2 unwrapped = LayoutText(text, s, vec2(1e9f)).size;
    Rect r = rect().LocalRect();
    TextSettings wrapped = Settings();
    wrapped.bestFit = false;
    float height = wrap ? LayoutText(text, wrapped, vec2(r.width, 1e9f)).size.y : unwrapped.y;
    return {unwrapped.x, height};
}

ENGINE_ENUM(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)
ENGINE_TYPE(Text, Graphic)

} // namespace engine
