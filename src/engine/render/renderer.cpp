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

bool Sees(const Camera& camera, const Renderer& r) {
    return (camera.cullingMask & (1u << static_cast<unsigned>(r.object().Layer()))) != 0 && r.DrawnThrough(camera);
}

void See(const Camera& camera, CameraPass& pass) {
    pass.visible.clear();
    pass.depth = pass.samples = pass.batchedSamples = false;
    for (Renderer* r : g_renderers) {
        const Renderer* drawer = r->DrawnBy();
        // What a canvas draws is drawn by the cameras that see the canvas, whatever its own layer.
        for (const Renderer* top = drawer; top; top = top->DrawnBy())
            drawer = top;
        if (!Sees(camera, drawer ? *drawer : *r)) continue;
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

void RenderPipeline::DrawFrame(bool present) {
    if (!Display::IsOpen()) return;
    Display::BeginFrame();
    const std::vector<Camera*>& cameras = Camera::AllInOrder();
    if (g_passes.size() < cameras.size()) g_passes.resize(cameras.size());
    // The cameras into the frame after the last that needs its samples draw over the resolved frame; that one too
    // from its last model on, when only models and kept pictures needed them.
    std::size_t sampled = 0; // one past the last that needs them
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        See(*cameras[i], g_passes[i]);
        if (!cameras[i]->TargetTexture() && g_passes[i].samples) sampled = i + 1;
    }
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
