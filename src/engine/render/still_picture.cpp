#include "engine/render/still_picture.h"

#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/display.h"
#include "engine/render/draw_states.h"
#include "engine/render/gl_util.h"
#include "engine/render/render_target.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// The four-sample layer they are drawn into (17 MB at 540x960), shared by every kept picture while any is enabled
// (at home and in the wardrobe, not in the levels): made anew for each picture, it cost a frame more than the
// drawing did. Made again only where the camera's rectangle or the frame's samples differ from the game area's.
std::unique_ptr<RenderTarget> g_layer;
int g_enabled = 0;
// The camera pass in which a layer last drew straight into the frame's depth; a layer after it clears that depth.
std::uint64_t g_depthDrawnPass = 0;

RenderTarget& Layer(int width, int height, int samples) {
    if (!g_layer || g_layer->Width() != width || g_layer->Height() != height || g_layer->Samples() != samples)
        g_layer = std::make_unique<RenderTarget>(width, height, samples);
    return *g_layer;
}

GLuint Program() {
    static const GLuint program = gl::Program(R"(
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
})",
                                              R"(
uniform sampler2D uPicture; uniform ivec2 uOrigin;
out vec4 outColor;
void main() { outColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy) - uOrigin, 0); }
)",
                                              "still_picture");
    return program;
}
const bool g_warmable = DrawStates::Maker("still_picture", [] { (void)Program(); });

/// Lays a picture the size of the viewport over it, pixel for pixel; its colours carry their alpha already.
void LayOver(const Texture& picture, Rect pixelRect) {
    const GLuint program = Program();
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uPicture"), 0);
    glUniform2i(glGetUniformLocation(program, "uOrigin"), static_cast<GLint>(pixelRect.x),
                static_cast<GLint>(pixelRect.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Texture* bound[] = {&picture};
    gl::DrawCoveringTriangle(bound);
    glDepthMask(GL_TRUE);
    RenderStats::CountDraw(1);
}

} // namespace

void StillPicture::Render(RenderContext& context) {
    context.batch.Flush();
    Below(below_);
    // The camera's share: where it looks from, how, into what, and in what light.
    look_.clear();
    AppendBytes(look_, context.view);
    AppendBytes(look_, context.projection);
    AppendBytes(look_, context.pixelRect);
    AppendBytes(look_, context.target);
    AppendBytes(look_, context.lightColor);
    AppendBytes(look_, context.shadowStrength);
    // Kept only where nothing else the camera draws stands among them: all else comes after, over them, or is
    // another layer.
    bool known = std::all_of(context.drawn.begin(), context.drawn.end(), [](const Renderer* r) {
        return r->Queue() >= kOverlayQueue || dynamic_cast<const StillPicture*>(r) != nullptr;
    });
    for (const Renderer* r : below_)
        if (!known || !r->AppendLook(context, look_)) {
            known = false;
            break;
        }
    drewPicture_ = false;
    if (!known || (look_ != pictureLook_ && look_ != lastLook_)) {
        // Moving: drawn as it would be without the picture, and the picture let go.
        picture_.reset();
        pictureLook_.clear();
        lastLook_.swap(look_);
        if (!known) {
            lastLook_.clear();
        } else if (g_depthDrawnPass == context.pass) {
            // A layer of its own, as its picture would be: over the layers the camera drew before it. Cleared only
            // where one of them drew into the depth (a clear costs the rasteriser a pass over every sample).
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        g_depthDrawnPass = context.pass;
        DrawInOrder(below_, context);
        return;
    }
    if (!picture_ || look_ != pictureLook_) {
        Keep(context);
        pictureLook_ = look_;
    }
    lastLook_.swap(look_);
    drewPicture_ = true;
    if (drawnBox_.width <= 0) return;
    const Rect px = context.pixelRect;
    glScissor(static_cast<GLint>(px.x + drawnBox_.x), static_cast<GLint>(px.y + drawnBox_.y),
              static_cast<GLsizei>(drawnBox_.width), static_cast<GLsizei>(drawnBox_.height));
    LayOver(*picture_, px);
    DrawInto(px);
}

bool StillPicture::PixelBounds(const Camera& camera, Rect& pixels) const {
    Below(below_);
    vec2 lo{0}, hi{0};
    for (std::size_t i = 0; i < below_.size(); ++i) {
        Rect b;
        if (!below_[i]->PixelBounds(camera, b)) return false;
        lo = i == 0 ? b.Min() : glm::min(lo, b.Min());
        hi = i == 0 ? b.Max() : glm::max(hi, b.Max());
    }
    if (below_.empty()) return false;
    pixels = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

void StillPicture::Keep(RenderContext& context) {
    const Rect px = context.pixelRect;
    GLint samples = 1;
    glGetIntegerv(GL_SAMPLES, &samples); // as many as the frame it is laid over
    RenderTarget& layer = Layer(static_cast<int>(px.width), static_cast<int>(px.height), samples);
    layer.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderContext inner = context;
    inner.pixelRect = {0, 0, px.width, px.height};
    inner.target = &layer;
    DrawInOrder(below_, inner);
    inner.batch.Flush();
    // The picture is a copy: the layer's own resolved picture is drawn into by the next one kept.
    if (!picture_ || picture_->Size() != ivec2(layer.Width(), layer.Height()))
        picture_ = std::make_shared<Texture>(layer.Width(), layer.Height(), TextureFormat::Rgba8);
    layer.ResolveInto(*picture_);
    // Read back once, to lay over only where she is (on the podium, a small part of the screen).
    const PixelImage image = layer.Read();
    int left = image.width, right = -1, top = image.height, bottom = -1; // rows run top to bottom here
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    drawnBox_ = right < 0 ? Rect{0, 0, 0, 0}
                          : Rect{static_cast<float>(left), static_cast<float>(image.height - 1 - bottom),
                                 static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
    if (context.target)
        context.target->Bind();
    else
        Display::BindFrame();
    DrawInto(px);
}

void StillPicture::OnEnable() {
    Renderer::OnEnable();
    // Made with the first kept picture enabled, as the scene that holds it is made, rather than in the frame that
    // first keeps one: making it there cost that frame 12 to 17 ms more, a screen's opening or her first rest.
    if (++g_enabled == 1 && !g_layer && Display::IsOpen()) {
        const Rect area = Display::GameArea();
        (void)Layer(static_cast<int>(area.width), static_cast<int>(area.height), Display::Samples());
    }
}

void StillPicture::OnDisable() {
    Renderer::OnDisable();
    if (--g_enabled == 0) g_layer.reset();
    picture_.reset();
    look_.clear();
    lastLook_.clear();
    pictureLook_.clear();
}

ENGINE_TYPE(StillPicture, Renderer)

} // namespace engine
