#include "engine/render/renderer.h"

#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/render_target.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <span>

namespace engine {
namespace {

std::vector<Renderer*> g_renderers;
std::vector<const Renderer*> g_subtreeDrawers; // the enabled ones among them that draw what stands below them
Renderer::PoseSource g_poses;

struct Entry {
    Renderer* renderer;
    float distance;
    std::size_t arrival; // keeps equal keys in a fixed order without a stable sort's buffer
};
std::vector<Entry> g_queue; // reused every frame: a steady frame allocates nothing

/// What a camera draws this frame, judged before any camera draws.
struct CameraPass {
    std::vector<Renderer*> visible; // what it draws itself (a canvas or a kept picture draws those below it)
    bool depth = false;             // a model among all it draws: its depth is cleared
    bool samples = false;           // something the frame's samples soften
    bool batchedSamples = false;    // of those, something drawn through the batch
};
std::vector<CameraPass> g_passes; // one a camera, reused likewise
std::vector<Rect> g_covers;       // what the cameras after the one being seen paint over, reused likewise

bool Sees(const Camera& camera, const Renderer& r) {
    return (camera.cullingMask & (1u << static_cast<unsigned>(r.object().Layer()))) != 0 && r.DrawnThrough(camera);
}

/// Whether the rectangle lies wholly within the covers: each cover it meets takes its share, and what is left
/// must lie within those after it. `tries` bounds the pieces looked at; past it the rest counts as seen.
bool Within(const Rect& r, std::span<const Rect> covers, int& tries) {
    if (r.width <= 0 || r.height <= 0) return true;
    for (std::size_t i = 0; i < covers.size(); ++i) {
        const Rect& c = covers[i];
        if (!c.Overlaps(r)) continue;
        if (--tries < 0) return false;
        const float x0 = std::max(r.x, c.x), x1 = std::min(r.x + r.width, c.x + c.width);
        const std::span<const Rect> rest = covers.subspan(i + 1);
        // Below the cover, above it, then left and right of it between those.
        return Within({r.x, r.y, r.width, c.y - r.y}, rest, tries) &&
               Within({r.x, c.y + c.height, r.width, r.y + r.height - c.y - c.height}, rest, tries) &&
               Within(
                   {r.x, std::max(r.y, c.y), x0 - r.x, std::min(r.y + r.height, c.y + c.height) - std::max(r.y, c.y)},
                   rest, tries) &&
               Within({x1, std::max(r.y, c.y), r.x + r.width - x1,
                       std::min(r.y + r.height, c.y + c.height) - std::max(r.y, c.y)},
                      rest, tries);
    }
    return false;
}

/// Where a renderer draws through the camera: within what it tells, and within the camera's rectangle, which
/// clips it.
bool DrawnPixels(const Renderer& r, const Camera& camera, Rect& pixels) {
    if (!r.PixelBounds(camera, pixels)) return false;
    const Rect area = camera.PixelRect();
    const vec2 lo = glm::max(pixels.Min(), area.Min()), hi = glm::min(pixels.Max(), area.Max());
    pixels = {lo.x, lo.y, std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)};
    return true;
}

/// Whether what a renderer draws through the camera is painted over by the covers of the cameras after it.
bool Hidden(const Renderer& r, const Camera& camera, std::span<const Rect> covers) {
    constexpr int kTries = 64;
    Rect pixels;
    if (covers.empty() || !DrawnPixels(r, camera, pixels)) return false;
    int tries = kTries;
    return Within(pixels, covers, tries);
}

/// The first camera into the window drawing something that tells where it draws, which cameras after it may
/// hide; the number of cameras when none does.
std::size_t FirstHideable(std::span<Camera* const> cameras) {
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (cameras[i]->TargetTexture()) continue;
        Rect pixels;
        for (const Renderer* r : g_passes[i].visible)
            if (DrawnPixels(*r, *cameras[i], pixels)) return i;
    }
    return cameras.size();
}

/// What the camera draws, less what `covers` hide (the window pixels that the cameras after it paint over).
void See(const Camera& camera, CameraPass& pass, std::span<const Rect> covers = {}) {
    pass.visible.clear();
    pass.depth = pass.samples = pass.batchedSamples = false;
    for (Renderer* r : g_renderers) {
        const Renderer* drawer = r->DrawnBy();
        // What a canvas draws is drawn by the cameras that see the canvas, whatever its own layer.
        for (const Renderer* top = drawer; top; top = top->DrawnBy())
            drawer = top;
        if (!Sees(camera, drawer ? *drawer : *r)) continue;
        if (!drawer && Hidden(*r, camera, covers)) continue;
        const Edges edges = r->EdgesSoftened();
        pass.depth = pass.depth || r->UsesDepth();
        pass.samples = pass.samples || edges != Edges::OwnSoft;
        pass.batchedSamples = pass.batchedSamples || edges == Edges::Batched;
        if (!drawer) pass.visible.push_back(r);
    }
}

/// Draws the camera's pass. With `resolveLast`, the interface it draws after its last model goes over the resolved
/// frame: what is still in the batch at the end came after every renderer needing the samples, which flush it.
void DrawCamera(Camera& camera, const CameraPass& pass, bool resolveLast) {
    Rect px = camera.PixelRect();
    DrawInto(px);
    glDepthMask(GL_TRUE);
    // The models it draws, in a canvas or a kept picture too, start from a clear depth. Without any it is not
    // cleared: a clear after something has drawn costs the rasteriser a pass over every sample.
    if (camera.clear == CameraClear::SolidColor) {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | (pass.depth ? GL_DEPTH_BUFFER_BIT : 0));
    } else if (pass.depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (camera.clear == CameraClear::Sky) DrawSky(camera.skyTop, camera.skyBottom);

    RenderContext ctx{camera, camera.ViewMatrix(),           camera.ProjectionMatrix(),
                      {},     camera.transform().Position(), Batch2D::Get()};
    ctx.viewProjection = ctx.projection * ctx.view;
    ctx.pixelRect = px;
    ctx.target = camera.TargetTexture();
    static std::uint64_t passes = 0;
    ctx.pass = ++passes;
    if (const Light* light = Light::Active()) {
        const Color c = light->color;
        ctx.lightColor = {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, c.a};
        ctx.shadowStrength = light->shadowStrength;
    }
    ctx.drawn = pass.visible;
    ctx.batch.Begin(ctx.viewProjection);
    DrawInOrder(pass.visible, ctx);
    if (resolveLast) {
        Display::ResolveFrame();
        DrawInto(px);
    }
    ctx.batch.End();
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void DrawInto(Rect pixelRect) {
    const auto x = static_cast<GLint>(pixelRect.x), y = static_cast<GLint>(pixelRect.y);
    const auto w = static_cast<GLsizei>(pixelRect.width), h = static_cast<GLsizei>(pixelRect.height);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

void DrawInOrder(std::span<Renderer* const> renderers, RenderContext& context) {
    const vec3 forward = context.camera.transform().Forward();
    // A renderer drawing its subtree may call this again for the renderers below it.
    std::vector<Entry> queue;
    std::vector<Entry>& q = g_queue.empty() ? g_queue : queue;
    for (Renderer* r : renderers)
        q.push_back({r, glm::dot(r->transform().Position() - context.cameraPosition, forward), q.size()});
    std::sort(q.begin(), q.end(), [](const Entry& a, const Entry& b) {
        int qa = a.renderer->Queue(), qb = b.renderer->Queue();
        bool ta = qa >= kTransparentQueue, tb = qb >= kTransparentQueue;
        if (ta != tb) return !ta;
        if (qa != qb) return qa < qb;
        if (!ta && qa >= kGeometryQueue)
            return a.distance != b.distance ? a.distance < b.distance : a.arrival < b.arrival;
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance != b.distance ? a.distance > b.distance : a.arrival < b.arrival;
    });
    for (const Entry& e : q)
        e.renderer->Render(context);
    q.clear();
}

void Renderer::Describe(engine::Type<Renderer>& type) {
    type.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::OnEnable() {
    g_renderers.push_back(this);
    if (DrawsItsSubtree()) g_subtreeDrawers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(g_renderers, this);
    std::erase(g_subtreeDrawers, this);
}

const Renderer* Renderer::DrawnBy() const {
    if (g_subtreeDrawers.empty() || DrawnApart()) return nullptr;
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (const Renderer* drawer : g_subtreeDrawers)
            if (drawer != this && &drawer->transform() == t) return drawer;
    return nullptr;
}

void Renderer::Below(std::vector<Renderer*>& out) const {
    out.clear();
    for (Renderer* r : g_renderers)
        if (r != this)
            for (const Transform* t = &r->transform(); t; t = t->Parent())
                if (t == &transform()) {
                    out.push_back(r);
                    break;
                }
}

mat4 Renderer::DrawMatrix() const {
    mat4 pose;
    if (g_poses && g_poses(transform(), pose)) return pose;
    return transform().LocalToWorld();
}

void Renderer::SetPoseSource(PoseSource source) { g_poses = std::move(source); }

PixelBox::PixelBox(const Camera& camera) : viewProjection_(camera.ViewProjection()), pixelRect_(camera.PixelRect()) {}

bool PixelBox::Add(const mat4& toWorld, vec3 min, vec3 max) {
    if (!known_) return false;
    const mat4 m = viewProjection_ * toWorld;
    for (int corner = 0; corner < 8; ++corner) {
        const vec4 clip =
            m * vec4((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z, 1.f);
        if (clip.w <= 1e-6f) {
            known_ = false;
            return false;
        }
        const vec2 ndc = vec2(clip) / clip.w;
        const vec2 px = pixelRect_.Min() + (ndc * 0.5f + 0.5f) * vec2(pixelRect_.width, pixelRect_.height);
        min_ = glm::min(min_, px);
        max_ = glm::max(max_, px);
    }
    return true;
}

bool PixelBox::Pixels(Rect& pixels) const {
    if (!known_ || min_.x > max_.x) return false;
    pixels = {min_.x - 1, min_.y - 1, max_.x - min_.x + 2, max_.y - min_.y + 2};
    return true;
}

void RenderPipeline::DrawFrame(bool present) {
    if (!Display::IsOpen()) return;
    Display::BeginFrame();
    const std::vector<Camera*>& cameras = Camera::AllInOrder();
    if (g_passes.size() < cameras.size()) g_passes.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i)
        See(*cameras[i], g_passes[i]);
    // Seen again from the last camera back, so that what the cameras after one paint over wholly hides what it would
    // draw there; only from the first with anything that could be hidden.
    const std::size_t hideable = FirstHideable(cameras);
    g_covers.clear();
    for (std::size_t i = cameras.size(); i-- > hideable;) {
        Camera& camera = *cameras[i];
        if (camera.TargetTexture()) continue;
        if (!g_covers.empty()) See(camera, g_passes[i], g_covers);
        if (i > hideable)
            for (Renderer* r : g_passes[i].visible)
                r->AppendCovers(camera, g_covers);
    }
    // The cameras into the frame after the last that needs its samples draw over the resolved frame; that one too
    // from its last model on, when only models and kept pictures needed them.
    std::size_t sampled = 0; // one past the last that needs them
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (!cameras[i]->TargetTexture() && g_passes[i].samples) sampled = i + 1;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera& camera = *cameras[i];
        const CameraPass& pass = g_passes[i];
        if (RenderTarget* target = camera.TargetTexture()) {
            target->Bind();
            DrawCamera(camera, pass, false);
            target->Resolve();
            Display::BindFrame();
            continue;
        }
        if (i >= sampled) Display::ResolveFrame();
        DrawCamera(camera, pass, i + 1 == sampled && !pass.batchedSamples);
    }
    Display::EndFrame(present);
}

std::shared_ptr<Texture> CaptureCamera(Camera& camera, int width, int height) {
    if (!Display::IsOpen()) return nullptr;
    RenderTarget target(width, height, 4);
    RenderTarget* previous = camera.TargetTexture();
    camera.SetTargetTexture(&target);
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CameraPass pass;
    See(camera, pass);
    DrawCamera(camera, pass, false);
    target.Resolve();
    camera.SetTargetTexture(previous);
    Display::BindFrame();
    // Read back so that rows run top to bottom like every other picture.
    return Texture::FromImage(target.Read());
}

ENGINE_TYPE(Renderer)

} // namespace engine
