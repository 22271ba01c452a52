// How canvases turn their graphics into batched quads.
#include "engine/render/batch2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/effects.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect WorldBounds(const RectTransform& r) {
    auto c = r.WorldCorners();
    vec2 lo(c[0]), hi(c[0]);
    for (const vec3& p : c) {
        lo = glm::min(lo, vec2(p));
        hi = glm::max(hi, vec2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// The glyph atlas on the device; when glyphs were added, the rows they were written to are sent again (a
/// screen's first frame adds glyphs text by text, and the whole atlas is 4 MB).
const Texture& AtlasTexture() {
    static std::unique_ptr<Texture> texture;
    static std::uint64_t sent = 0;
    GlyphAtlas& atlas = GlyphAtlas::Main();
    if (!texture) {
        texture = std::make_unique<Texture>(GlyphAtlas::kSize, GlyphAtlas::kSize, TextureFormat::R8, atlas.Pixels());
        (void)atlas.TakeChangedRows();
    } else if (sent != atlas.Version()) {
        const GlyphAtlas::Rows rows = atlas.TakeChangedRows();
        const auto row = static_cast<std::size_t>(GlyphAtlas::kSize);
        if (rows.bottom > rows.top)
            texture->Update(0, rows.top, GlyphAtlas::kSize, rows.bottom - rows.top,
                            std::span(atlas.Pixels())
                                .subspan(static_cast<std::size_t>(rows.top) * row,
                                         static_cast<std::size_t>(rows.bottom - rows.top) * row));
    }
    sent = atlas.Version();
    return *texture;
}

void DrawShine(CanvasDraw& draw, const Graphic& g) {
    for (const Transform* t = &g.transform(); t; t = t->Parent()) {
        auto* shine = t->object().GetComponent<Shine>();
        if (!shine || !shine->IsActiveAndEnabled()) continue;
        float centre;
        if (!shine->Band(centre)) return;
        Rect r = g.rect().LocalRect();
        Rect saved = draw.batch.Clip();
        draw.batch.SetClip(Intersect(saved, WorldBounds(g.rect())));
        float slant = std::tan(shine->angle * kDegToRad) * r.height;
        float x = r.x + r.width * centre, half = r.width * shine->width * 0.5f;
        const mat4& m = g.transform().LocalToWorld();
        Quad2D q;
        vec2 pts[4] = {{x - half - slant / 2, r.y},
                       {x + half - slant / 2, r.y},
                       {x + half + slant / 2, r.y + r.height},
                       {x - half + slant / 2, r.y + r.height}};
        for (int i = 0; i < 4; ++i)
            q.corners[i] = vec3(m * vec4(pts[i], 0, 1));
        Color c = shine->color;
        c.a *= CanvasGroup::Of(g.object()).alpha;
        const Color edge = c.WithAlpha(0);
        // Soft at the band's edges: left corners clear, middle would need more quads; the batch blends per corner.
        draw.batch.Draw(q, nullptr, {c, edge, edge, c});
        draw.batch.SetClip(saved);
        return;
    }
}

/// Draws a subtree in order; answers whether a model stood in it. Models draw with depth among themselves, and the
/// depth is forgotten once their screen is drawn, so that the screens above cover them. Below a renderer that
/// draws its own subtree (a model kept as a picture), only the interface pieces are left to draw.
bool Walk(Transform& t, CanvasDraw& draw, Canvas& owner, bool isRoot, bool models = true) {
    Object& o = t.object();
    if (!o.ActiveInHierarchy()) return false;
    if (!isRoot)
        if (auto* nested = o.GetComponent<Canvas>(); nested && nested->overrideSorting && nested != &owner)
            return false;
    if (CanvasGroup::Of(o).alpha <= 0) return false;
    bool model = false;
    std::vector<Renderer*> renderers;
    o.GetComponents(renderers);
    const auto drawsBelow = [](const Renderer* r) {
        return r->DrawsItsSubtree() && !r->DrawnApart() && r->IsActiveAndEnabled();
    };
    if (const auto drawer = std::find_if(renderers.begin(), renderers.end(), drawsBelow); drawer != renderers.end()) {
        if (models && draw.context) {
            (*drawer)->Render(*draw.context);
            model = true;
        }
        models = false;
    }
    for (Renderer* r : renderers) {
        if (!models || r->DrawnApart()) continue;
        if (r->IsActiveAndEnabled() && draw.context) {
            r->Render(*draw.context);
            model = true;
        }
    }
    Rect saved = draw.batch.Clip();
    bool savedGrey = draw.batch.Greyscale();
    if (auto* grey = o.GetComponent<GreyOut>(); grey && grey->Enabled() && grey->amount >= 0.5f)
        draw.batch.SetGreyscale(true);
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
        if (auto* r = dynamic_cast<RectTransform*>(&t)) draw.batch.SetClip(Intersect(saved, WorldBounds(*r)));
    std::vector<Graphic*> graphics;
    o.GetComponents(graphics);
    for (Graphic* g : graphics)
        if (g->IsActiveAndEnabled()) {
            g->Draw(draw);
            DrawShine(draw, *g);
        }
    if (auto* field = o.GetComponent<InputField>(); field && field->IsActiveAndEnabled()) field->DrawCaret(draw);
    for (Transform* c : t.Children())
        model = Walk(*c, draw, owner, false, models) || model;
    draw.batch.SetClip(saved);
    draw.batch.SetGreyscale(savedGrey);
    if (model && o.GetComponent<Canvas>()) {
        draw.batch.ClearDepth();
        return false;
    }
    return model;
}

} // namespace

float CanvasDraw::PixelsPerUnit(const Transform& t) const {
    return worldPerPixel > 0 ? std::abs(t.LossyScale().y) / worldPerPixel : 0;
}

void CanvasDraw::Quad(const mat4& m, vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, Color color, const Texture* texture) {
    Quad2D q;
    q.corners[0] = vec3(m * vec4(min.x, min.y, 0, 1));
    q.corners[1] = vec3(m * vec4(max.x, min.y, 0, 1));
    q.corners[2] = vec3(m * vec4(max.x, max.y, 0, 1));
    q.corners[3] = vec3(m * vec4(min.x, max.y, 0, 1));
    q.uvs[0] = {uvMin.x, uvMax.y};
    q.uvs[1] = {uvMax.x, uvMax.y};
    q.uvs[2] = {uvMax.x, uvMin.y};
    q.uvs[3] = {uvMin.x, uvMin.y};
    q.color = color;
    batch.Draw(q, texture);
}

void CanvasDraw::Triangle(const mat4& m, vec2 a, vec2 b, vec2 c, vec2 uvA, vec2 uvB, vec2 uvC, Color color,
                          const Texture* texture) {
    Quad2D q;
    q.corners[0] = vec3(m * vec4(a, 0, 1));
    q.corners[1] = vec3(m * vec4(b, 0, 1));
    q.corners[2] = vec3(m * vec4(c, 0, 1));
    q.corners[3] = q.corners[2];
    q.uvs[0] = uvA;
    q.uvs[1] = uvB;
    q.uvs[2] = uvC;
    q.uvs[3] = uvC;
    q.color = color;
    batch.Draw(q, texture);
}

bool Canvas::DrawnThrough(const Camera& camera) const {
    // A canvas stands in front of its own camera.
    const Camera* own = RootCanvas().camera.Get();
    return !own || own == &camera;
}

void Canvas::Render(RenderContext& context) {
    if (!IsRoot() && !overrideSorting) return; // drawn by the canvas above
    Canvas& root = RootCanvas();
    Refresh();
    vec2 screen;
    float worldPerPixel;
    root.View(screen, worldPerPixel);
    CanvasDraw draw{context.batch, &context, worldPerPixel};
    context.batch.SetClip(kNoClip);
    context.batch.SetGreyscale(false);
    Walk(transform(), draw, *this, true);
    context.batch.SetClip(kNoClip);
    context.batch.SetGreyscale(false);
}

void Image::Draw(CanvasDraw& draw) {
    engine::Color c = DrawnColor();
    if (c.a <= 0) return;
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    vec2 uv0 = sprite ? sprite->UvMin() : vec2(0), uv1 = sprite ? sprite->UvMax() : vec2(1);
    // Quads carry uv with v up over the picture; the texture's v runs down.
    auto toTexture = [&](vec2 uv) { return vec2(uv0.x + (uv1.x - uv0.x) * uv.x, uv1.y + (uv0.y - uv1.y) * uv.y); };
    const mat4& m = transform().LocalToWorld();
    if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
        auto fan = RadialFill();
        Rect r = rect().LocalRect();
        auto uvOf = [&](vec2 p) { return toTexture({(p.x - r.x) / r.width, (p.y - r.y) / r.height}); };
        for (std::size_t i = 1; i + 1 < fan.size(); ++i)
            draw.Triangle(m, fan[0], fan[i], fan[i + 1], uvOf(fan[0]), uvOf(fan[i]), uvOf(fan[i + 1]), c, texture);
        return;
    }
    for (const ImageQuad& q : Quads()) {
        vec2 a = toTexture(q.uvMin), b = toTexture(q.uvMax);
        draw.Quad(m, q.min, q.max, {a.x, b.y}, {b.x, a.y}, c, texture);
    }
}

void Text::Draw(CanvasDraw& draw) {
    engine::Color fill = DrawnColor();
    if (fill.a <= 0 || text.empty()) return;
    const TextLayout& layout = Layout();
    const Texture& atlasTexture = AtlasTexture();
    GlyphAtlas& atlas = GlyphAtlas::Main();
    const mat4& m = transform().LocalToWorld();
    float ppu = draw.PixelsPerUnit(transform());
    if (ppu <= 0) return;
    float groupAlpha = fill.a / std::max(color.a, 1e-6f);
    int outlinePx = int(std::lround(outlineWidth * ppu));
    auto emit = [&](const PlacedGlyph& g, int outline, engine::Color c, vec2 shift) {
        int px = int(std::lround(g.style.size * ppu));
        const GlyphAtlas::Entry& e = atlas.Get({g.face, g.glyph, px, outline, g.style.bold});
        if (e.metrics.width == 0) return;
        vec2 min = g.pen + shift + vec2(float(e.metrics.left), float(e.metrics.top - e.metrics.height)) / ppu;
        vec2 max = min + vec2(float(e.metrics.width), float(e.metrics.height)) / ppu;
        float k = 1.f / GlyphAtlas::kSize;
        vec2 uvMin(float(e.x) * k, float(e.y) * k),
            uvMax(float(e.x + e.metrics.width) * k, float(e.y + e.metrics.height) * k);
        draw.Quad(m, min, max, uvMin, uvMax, c, &atlasTexture);
    };
    // Glyphs are rasterised before the atlas is sent, so all three passes see them.
    for (const PlacedGlyph& g : layout.glyphs) {
        int px = int(std::lround(g.style.size * ppu));
        atlas.Get({g.face, g.glyph, px, 0, g.style.bold});
        if (outlinePx > 0) atlas.Get({g.face, g.glyph, px, outlinePx, g.style.bold});
    }
    AtlasTexture();
    if (shadowColor.a > 0)
        for (const PlacedGlyph& g : layout.glyphs)
            emit(g, outlinePx, GreyOut::Apply(object(), shadowColor).WithAlpha(shadowColor.a * groupAlpha),
                 shadowOffset);
    if (outlinePx > 0 && outlineColor.a > 0)
        for (const PlacedGlyph& g : layout.glyphs)
            emit(g, outlinePx, GreyOut::Apply(object(), outlineColor).WithAlpha(outlineColor.a * groupAlpha), vec2(0));
    for (const PlacedGlyph& g : layout.glyphs) {
        engine::Color c = richText ? GreyOut::Apply(object(), g.style.color) : fill;
        if (richText) c.a *= groupAlpha;
        emit(g, 0, c, vec2(0));
    }
}

} // namespace engine
