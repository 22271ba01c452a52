// How canvases turn their graphics into batched quads.
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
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
#include <utility>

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

/// A local-space rectangle through the matrix as the batch takes it: corners from the lower left, counter-clockwise,
/// and uv in the texture's space (v down).
Quad2D LaidQuad(const mat4& m, vec2 min, vec2 max, vec2 uvMin, vec2 uvMax) {
    Quad2D q;
    q.corners[0] = vec3(m * vec4(min.x, min.y, 0, 1));
    q.corners[1] = vec3(m * vec4(max.x, min.y, 0, 1));
    q.corners[2] = vec3(m * vec4(max.x, max.y, 0, 1));
    q.corners[3] = vec3(m * vec4(min.x, max.y, 0, 1));
    q.uvs[0] = {uvMin.x, uvMax.y};
    q.uvs[1] = {uvMax.x, uvMax.y};
    q.uvs[2] = {uvMax.x, uvMin.y};
    q.uvs[3] = {uvMin.x, uvMin.y};
    return q;
}

/// Where a world point lands on the window through a camera's matrix and rectangle, in pixels from the lower left.
vec2 ToPixels(const mat4& viewProjection, const Rect& pixelRect, vec3 world) {
    const vec4 c = viewProjection * vec4(world, 1);
    return pixelRect.Min() + (vec2(c) / c.w * 0.5f + 0.5f) * vec2(pixelRect.width, pixelRect.height);
}

/// Whether a canvas's walk leaves out this object and all below it, whatever its groups' alpha: inactive, or a
/// nested canvas sorting apart (drawn on its own).
bool WalkedApart(const Object& o, const Canvas& owner, bool isRoot) {
    if (!o.ActiveInHierarchy()) return true;
    if (isRoot) return false;
    const auto* nested = o.GetComponent<Canvas>();
    return nested && nested->overrideSorting && nested != &owner;
}

/// Whether the drawing walk leaves out this object and all below it: walked apart, or faded out.
bool LeftOut(const Object& o, const Canvas& owner, bool isRoot) {
    return WalkedApart(o, owner, isRoot) || CanvasGroup::Of(o).alpha <= 0;
}

/// Where the masks above and on an object clip what it and its subtree draw.
Rect ClipOf(const Transform& t, const Rect& above) {
    if (const auto* mask = t.object().GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
        if (const auto* r = dynamic_cast<const RectTransform*>(&t)) return Intersect(above, WorldBounds(*r));
    return above;
}

/// Gathers what a subtree paints over wholly opaque. A faded group lets what is behind show through all of it,
/// so the walk goes on only below whole ones (the canvas's own parents were looked at once, before).
void GatherCovers(const Transform& t, CanvasCovers& gather, const Canvas& owner, bool isRoot) {
    const Object& o = t.object();
    if (WalkedApart(o, owner, isRoot)) return;
    if (const auto* group = o.GetComponent<CanvasGroup>(); group && group->Enabled() && group->alpha < 1) return;
    const Rect saved = gather.clip;
    gather.clip = ClipOf(t, saved);
    // One list for the whole walk: an object's graphics are done with before its children add theirs.
    static std::vector<Graphic*> graphics;
    const std::size_t first = graphics.size();
    o.GetComponents(graphics);
    for (std::size_t i = first; i < graphics.size(); ++i)
        if (graphics[i]->IsActiveAndEnabled()) graphics[i]->AppendCovers(gather);
    graphics.resize(first);
    for (const Transform* c : t.Children())
        GatherCovers(*c, gather, owner, false);
    gather.clip = saved;
}

/// Where a point of an image's picture (uv with v up over it, as quads carry it) lies in its texture, whose v runs
/// down.
vec2 TextureUv(const Sprite* sprite, vec2 uv) {
    const vec2 uv0 = sprite ? sprite->UvMin() : vec2(0), uv1 = sprite ? sprite->UvMax() : vec2(1);
    return {uv0.x + (uv1.x - uv0.x) * uv.x, uv1.y + (uv0.y - uv1.y) * uv.y};
}

/// The texture coordinates an image's quad draws with, as CanvasDraw::Quad takes them.
std::pair<vec2, vec2> DrawnUvs(const Sprite* sprite, const ImageQuad& q) {
    const vec2 a = TextureUv(sprite, q.uvMin), b = TextureUv(sprite, q.uvMax);
    return {{a.x, b.y}, {b.x, a.y}};
}

/// Draws a subtree in order; answers whether a model stood in it. Models draw with depth among themselves, and the
/// depth is forgotten once their screen is drawn, so that the screens above cover them. Below a renderer that
/// draws its own subtree (a model kept as a picture), only the interface pieces are left to draw.
bool Walk(Transform& t, CanvasDraw& draw, Canvas& owner, bool isRoot, bool models = true) {
    Object& o = t.object();
    if (LeftOut(o, owner, isRoot)) return false;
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
    draw.batch.SetClip(ClipOf(t, saved));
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
    Quad2D q = LaidQuad(m, min, max, uvMin, uvMax);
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

void CanvasCovers::Quad(const mat4& m, vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, const Texture* texture) {
    // The least its pixels read of the picture first: most pictures of the interface are not opaque there.
    constexpr float kFiltered = 2;
    if (texture && !texture->OpaqueOver(uvMin, uvMax, kFiltered)) return;
    // Turned on the canvas or the canvas turned from the camera, it paints less than its box: left out.
    constexpr float kSquare = 0.01f; // pixels
    const Quad2D laid = LaidQuad(m, min, max, uvMin, uvMax);
    const vec3(&world)[4] = laid.corners;
    const auto toPixels = [&](vec3 p) { return ToPixels(viewProjection, pixelRect, p); };
    vec2 px[4];
    for (int i = 0; i < 4; ++i)
        px[i] = toPixels(world[i]);
    const auto square = [&](const vec2(&p)[4]) {
        return (std::abs(p[0].y - p[1].y) < kSquare && std::abs(p[2].y - p[3].y) < kSquare &&
                std::abs(p[0].x - p[3].x) < kSquare && std::abs(p[1].x - p[2].x) < kSquare) ||
               (std::abs(p[0].x - p[1].x) < kSquare && std::abs(p[2].x - p[3].x) < kSquare &&
                std::abs(p[0].y - p[3].y) < kSquare && std::abs(p[1].y - p[2].y) < kSquare);
    };
    if (!square(px)) return;
    const vec2 pxMin = glm::min(glm::min(px[0], px[1]), glm::min(px[2], px[3]));
    const vec2 pxMax = glm::max(glm::max(px[0], px[1]), glm::max(px[2], px[3]));
    if (texture) {
        // Drawn smaller than its picture, a pixel reads from the smaller copies, each pixel of which stands for
        // more of the picture's.
        const vec2 texels = glm::abs(uvMax - uvMin) * vec2(texture->DeviceSize());
        const vec2 spread = texels / glm::max(pxMax - pxMin, vec2(1e-3f));
        if (!texture->OpaqueOver(uvMin, uvMax, 4 * std::max({1.f, spread.x, spread.y}) + kFiltered)) return;
    }
    // The masks clip on the canvas plane.
    const vec2 worldMin = glm::min(vec2(world[0]), vec2(world[2])), worldMax = glm::max(vec2(world[0]), vec2(world[2]));
    const Rect clipped = Intersect(clip, {worldMin.x, worldMin.y, worldMax.x - worldMin.x, worldMax.y - worldMin.y});
    if (clipped.width <= 0 || clipped.height <= 0) return;
    const float z = world[0].z;
    const vec2 corners[4] = {toPixels({clipped.x, clipped.y, z}), toPixels({clipped.x + clipped.width, clipped.y, z}),
                             toPixels({clipped.x + clipped.width, clipped.y + clipped.height, z}),
                             toPixels({clipped.x, clipped.y + clipped.height, z})};
    if (!square(corners)) return;
    // A pixel is painted when its centre is inside; a pixel in from each side is painted whatever the rounding.
    const vec2 lo = glm::max(glm::min(corners[0], corners[2]), pixelRect.Min()) + 1.f;
    const vec2 hi = glm::min(glm::max(corners[0], corners[2]), pixelRect.Max()) - 1.f;
    if (hi.x > lo.x && hi.y > lo.y) covers.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

void Canvas::AppendCovers(const Camera& camera, std::vector<Rect>& covers) {
    if (!IsRoot() && !overrideSorting) return; // gathered by the canvas above
    if (CanvasGroup::Of(object()).alpha < 1) return;
    Refresh();
    CanvasCovers gather{camera.ViewProjection(), camera.PixelRect(), kNoClip, covers};
    GatherCovers(transform(), gather, *this, true);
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
    const mat4& m = transform().LocalToWorld();
    if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
        auto fan = RadialFill();
        Rect r = rect().LocalRect();
        auto uvOf = [&](vec2 p) { return TextureUv(sprite.get(), {(p.x - r.x) / r.width, (p.y - r.y) / r.height}); };
        for (std::size_t i = 1; i + 1 < fan.size(); ++i)
            draw.Triangle(m, fan[0], fan[i], fan[i + 1], uvOf(fan[0]), uvOf(fan[i]), uvOf(fan[i + 1]), c, texture);
        return;
    }
    for (const ImageQuad& q : Quads()) {
        const auto [uvMin, uvMax] = DrawnUvs(sprite.get(), q);
        draw.Quad(m, q.min, q.max, uvMin, uvMax, c, texture);
    }
}

void Image::AppendCovers(CanvasCovers& covers) const {
    // The groups above are whole (the walk stops at a faded one). A radial fill's fan leaves parts of its box
    // unpainted.
    if (color.a < 1 || (type == ImageType::Filled && fillMethod == FillMethod::Radial360)) return;
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    const mat4& m = transform().LocalToWorld();
    for (const ImageQuad& q : Quads()) {
        const auto [uvMin, uvMax] = DrawnUvs(sprite.get(), q);
        covers.Quad(m, q.min, q.max, uvMin, uvMax, texture);
    }
}

void Image::TellDrawnSize() const {
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    Canvas* canvas = object().GetComponentInParent<Canvas>(true);
    Camera* camera = canvas ? canvas->RootCanvas().DrawingCamera() : nullptr;
    if (!texture || !camera) return;
    const mat4 viewProjection = camera->ViewProjection();
    const Rect pixelRect = camera->PixelRect();
    const mat4& m = transform().LocalToWorld();
    for (const ImageQuad& q : Quads()) {
        const auto [uvMin, uvMax] = DrawnUvs(sprite.get(), q);
        const Quad2D laid = LaidQuad(m, q.min, q.max, uvMin, uvMax);
        vec2 pixels[4];
        for (int i = 0; i < 4; ++i)
            pixels[i] = ToPixels(viewProjection, pixelRect, laid.corners[i]);
        texture->DrawnOver(laid.uvs, pixels);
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
