/*
 * Draws every enabled liquid particle together, once per render pass. The first particle asked to
 * render runs DrawAll for the whole list: blobs are added up in an offscreen field, one colour
 * channel per kind, and a covering triangle then turns that field into the visible surface in the
 * camera's target. The particle list, the kind colours and the device objects are shared by all
 * liquids; the objects are made on the first draw.
 */
#include "engine/render/liquid_renderer.h"

#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_states.h"
#include "engine/render/gl_util.h"
#include "engine/render/render_target.h"
#include "engine/render/stats.h"
#include "engine/scene/object.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

// A blob spreads past its particle so that neighbours touching at 2r merge into one body.
constexpr float kBlobSpread = 2.4f;
constexpr int kBlobTexture = 64;

// Indexed by LiquidKind's value, so the order must match the enum. Only red, green and blue reach
// the shader from here.
std::array<Color, kLiquidKinds> g_colors = {
    Color::Rgb8(64, 164, 255),  // water
    Color::Rgb8(255, 96, 24),   // lava
    Color::Rgb8(120, 104, 64),  // dirty water
    Color::Rgb8(190, 236, 255), // ice
};
// Each kind writes its own channel of the field.
const Color kChannel[kLiquidKinds] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

// Pointers are not owned: OnEnable adds them and OnDisable must take them out before the particle
// dies.
std::vector<LiquidRenderer*> g_liquids;
std::uint64_t g_drawnPass = 0;

struct Pass {
    std::unique_ptr<Texture> blob;
    std::unique_ptr<RenderTarget> field;
    unsigned program = 0;
    unsigned vao = 0;
};
Pass g_pass;

// The corners (-1,-1), (3,-1) and (-1,3) cover the whole viewport, and vUv runs 0 to 1 across the
// visible part.
const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
})";

// Thresholds the field, picks the strongest kind, shades a rim from the field's slope and a highlight from
// its normal, and lets lava glow outside its edge.
const char* kFragment = R"(
uniform sampler2D uField;
uniform vec2 uTexel;
uniform vec4 uColors[4];
in vec2 vUv; out vec4 outColor;
const float kEdge = 0.5;
void main() {
    vec4 f = texture(uField, vUv);
    int k = 0; float v = f.r;
    if (f.g > v) { k = 1; v = f.g; }
    if (f.b > v) { k = 2; v = f.b; }
    if (f.a > v) { k = 3; v = f.a; }
    float glow = k == 1 ? smoothstep(0.12, kEdge, v) * 0.45 : 0.0;
    if (v < kEdge) {
        if (glow <= 0.0) discard;
        outColor = vec4(uColors[1].rgb * 1.3, glow);
        return;
    }
    float total = f.r + f.g + f.b + f.a;
    vec4 fx = texture(uField, vUv + vec2(uTexel.x, 0.0)) - texture(uField, vUv - vec2(uTexel.x, 0.0));
    vec4 fy = texture(uField, vUv + vec2(0.0, uTexel.y)) - texture(uField, vUv - vec2(0.0, uTexel.y));
    vec2 slope = vec2(dot(fx, vec4(1.0)), dot(fy, vec4(1.0)));
    vec3 n = normalize(vec3(-slope * 6.0, 0.35 + max(total - kEdge, 0.0)));
    vec3 base = uColors[k].rgb;
    float rim = 1.0 - smoothstep(kEdge, kEdge + 0.12, v);
    float light = max(dot(n, normalize(vec3(-0.4, 0.6, 0.7))), 0.0);
    float shine = pow(max(dot(n, normalize(vec3(-0.3, 0.5, 1.0))), 0.0), 24.0);
    vec3 c = base * (0.78 + 0.3 * light) + vec3(shine * 0.55) + base * rim * 0.55 + vec3(rim * 0.18);
    if (k == 1) c += vec3(1.0, 0.85, 0.3) * smoothstep(0.9, 2.0, total) * 0.35;
    outColor = vec4(min(c, vec3(1.0)), k == 3 ? 0.92 : 0.95);
})";

unsigned Program() {
    if (!g_pass.program) g_pass.program = gl::Program(kVertex, kFragment, "liquid");
    return g_pass.program;
}
// Registers the maker during static initialisation, so warming can link the program before any
// liquid is drawn; the variable exists only to make that call happen.
const bool g_warmable = DrawStates::Maker("liquid", [] { (void)Program(); });

void Prepare(ivec2 size) {
    if (!g_pass.blob) {
        std::vector<std::uint8_t> px(kBlobTexture * kBlobTexture * 4);
        for (int y = 0; y < kBlobTexture; ++y)
            for (int x = 0; x < kBlobTexture; ++x) {
                // Maps pixel centres to -1..1: column 0 gives about -0.984 and column 63 about
                // 0.984.
                float dx = (x + 0.5f) / kBlobTexture * 2 - 1, dy = (y + 0.5f) / kBlobTexture * 2 - 1;
                // Clamped at 1 so that the corners outside the circle stay 0; unclamped, the
                // square below would rise again there.
                float r2 = std::min(dx * dx + dy * dy, 1.f);
                // Falls smoothly from 1 at the centre to 0 at the rim: halfway out, r2 is 0.25 and
                // f is 0.5625, stored as 143.
                float f = (1 - r2) * (1 - r2);
                auto b = static_cast<std::uint8_t>(std::lround(f * 255));
                // All four channels get the same value, so tinting with kChannel leaves it in just
                // the one of the particle's kind.
                std::fill_n(&px[(static_cast<std::size_t>(y) * kBlobTexture + x) * 4], 4, b);
            }
        g_pass.blob = std::make_unique<Texture>(kBlobTexture, kBlobTexture, TextureFormat::Rgba8, px);
        (void)Program();
        glGenVertexArrays(1, &g_pass.vao);
    }
    if (!g_pass.field || g_pass.field->Width() != size.x || g_pass.field->Height() != size.y)
        g_pass.field = std::make_unique<RenderTarget>(size.x, size.y, 1);
}

void DrawAll(RenderContext& ctx) {
    // At least 1 by 1, as a camera rectangle one pixel wide would halve to 0.
    ivec2 half = glm::max(ivec2(ctx.pixelRect.width / 2, ctx.pixelRect.height / 2), ivec2(1));
    Prepare(half);
    Batch2D& batch = ctx.batch;
    // Sends out what was batched earlier while the camera's target is still bound; later it would
    // land in the field.
    batch.Flush();
    g_pass.field->Bind();
    // The scissor would clip the clear as well as the blobs.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    // Overlapping blobs must sum: two of 0.3 in one channel make 0.6, past the shader's edge of
    // 0.5 that neither reaches alone.
    batch.SetAdditive(true);
    unsigned mask = ctx.camera.cullingMask;
    for (LiquidRenderer* l : g_liquids) {
        // One particle's Render draws them all, so each one's layer has to be checked against the
        // camera here.
        if (!(mask & (1u << static_cast<unsigned>(l->object().Layer())))) continue;
        vec3 c = vec3(l->DrawMatrix()[3]);
        // At radius 0.18 and scale 1 the blob reaches 0.432. Two such particles touching, 0.36
        // apart, each give about 0.68 at the midpoint, well over the edge, so they join. Only the
        // x scale counts.
        float r = l->radius * kBlobSpread * l->transform().LossyScale().x;
        batch.DrawRect({c.x - r, c.y - r, 2 * r, 2 * r}, c.z, {0, 0, 1, 1}, kChannel[static_cast<int>(l->kind)],
                       g_pass.blob.get());
    }
    // Must come before the blend mode and the target change, or the blobs would be drawn with the
    // wrong ones.
    batch.Flush();
    batch.SetAdditive(false);
    g_pass.field->Resolve();

    if (ctx.target)
        ctx.target->Bind();
    else
        Display::BindFrame();
    const Rect& px = ctx.pixelRect;
    // The covering triangle fills whatever the viewport is, so this confines the liquid to the
    // camera's rectangle.
    glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width),
               static_cast<GLsizei>(px.height));
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(g_pass.program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g_pass.field->Color()->Id());
    glUniform1i(glGetUniformLocation(g_pass.program, "uField"), 0);
    // One texel of the half-size field, the step the shader takes to each side to measure the
    // slope.
    glUniform2f(glGetUniformLocation(g_pass.program, "uTexel"), 1.f / static_cast<float>(half.x),
                1.f / static_cast<float>(half.y));
    float colors[kLiquidKinds * 4];
    for (int i = 0; i < kLiquidKinds; ++i) {
        colors[i * 4] = g_colors[static_cast<std::size_t>(i)].r;
        colors[i * 4 + 1] = g_colors[static_cast<std::size_t>(i)].g;
        colors[i * 4 + 2] = g_colors[static_cast<std::size_t>(i)].b;
        colors[i * 4 + 3] = 1;
    }
    glUniform4fv(glGetUniformLocation(g_pass.program, "uColors"), kLiquidKinds, colors);
    glEnable(GL_BLEND);
    // Lets the nearly opaque body show a little of what is behind it and lava's glow fade out by
    // its alpha.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(g_pass.vao);
    // Must list the same texture as bound to unit 0, and be noted after all state is set, since
    // noting reads the device.
    const Texture* bound[] = {g_pass.field->Color().get()};
    DrawStates::Note(bound);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    RenderStats::CountDraw(1);
}

} // namespace

void LiquidRenderer::Describe(engine::Type<LiquidRenderer>& type) {
    type.Field("kind", &LiquidRenderer::kind).Field("radius", &LiquidRenderer::radius);
}

// Shared by all particles of the kind and uploaded on each draw, so a change shows from the next
// pass drawn.
void LiquidRenderer::SetKindColor(LiquidKind kind, Color color) { g_colors[static_cast<std::size_t>(kind)] = color; }
Color LiquidRenderer::KindColor(LiquidKind kind) { return g_colors[static_cast<std::size_t>(kind)]; }

void LiquidRenderer::Render(RenderContext& context) {
    // Later particles in the same pass stop here; a new pass number draws the whole list again.
    if (g_drawnPass == context.pass) return;
    g_drawnPass = context.pass;
    DrawAll(context);
}

// The pass needs every particle, not only the first that the camera queued.
void LiquidRenderer::OnEnable() {
    Renderer::OnEnable();
    g_liquids.push_back(this);
}

void LiquidRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(g_liquids, this);
}

ENGINE_ENUM(LiquidKind, Water, Lava, DirtyWater, Ice)
ENGINE_TYPE(LiquidRenderer, Renderer)

} // namespace engine
