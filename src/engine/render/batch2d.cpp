/*
 * Collects textured quads and draws them in few calls, keeping the visible order where quads
 * overlap. Between Begin and End, Draw sorts each quad into a run, a group sharing one picture and
 * one coverage texture; Flush uploads the runs in order and issues one draw call for each. The
 * matrix and blend mode hold for a whole flush, so changing either first draws what is queued,
 * while clip, colour and mode travel in the vertices and need no flush. Runs keep plain texture
 * pointers, so a texture has to outlive the flush that draws it.
 */
#include "engine/render/batch2d.h"

#include "engine/core/log.h"
#include "engine/render/draw_states.h"
#include "engine/render/gl_util.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr std::size_t kMaxQuads = 8192;
/// How many queued runs a quad looks back through for one that shares its textures.
constexpr std::size_t kLookBack = 64;

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aMode;
uniform mat4 uViewProjection;
out vec2 vUv; out vec4 vColor; out vec4 vClip; out vec2 vWorld; out float vMode;
void main() {
    vUv = aUv; vColor = aColor; vClip = aClip; vWorld = aPosition.xy; vMode = aMode;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Mode 0 draws the picture, 1 takes only alpha from the red channel of the coverage texture, and 2
// draws the picture in grey. The tests sit at 0.5 and 1.5 because the mode arrives as an
// interpolated float. Clipping compares positions before the view projection, so the clip
// rectangle is in the same space as the corners.
const char* kFragment = R"(
uniform sampler2D uPicture;
uniform sampler2D uCoverage;
in vec2 vUv; in vec4 vColor; in vec4 vClip; in vec2 vWorld; in float vMode;
out vec4 outColor;
void main() {
    if (vWorld.x < vClip.x || vWorld.y < vClip.y || vWorld.x > vClip.z || vWorld.y > vClip.w) discard;
    vec4 c = (vMode < 0.5 || vMode > 1.5) ? texture(uPicture, vUv) : vec4(1.0, 1.0, 1.0, texture(uCoverage, vUv).r);
    if (vMode > 1.5) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    outColor = c * vColor;
}
)";

Batch2D* g_batch = nullptr;
const bool g_warmable = DrawStates::Maker("batch2d", [] { (void)Batch2D::Get(); });

} // namespace

Batch2D& Batch2D::Get() {
    if (!g_batch) g_batch = new Batch2D();
    return *g_batch;
}

void Batch2D::Release() {
    // The context goes next, and its objects with it.
    delete g_batch;
    // Cleared so that a later Get builds a new batch instead of returning the deleted one.
    g_batch = nullptr;
}

Batch2D::Batch2D() {
    vertices_.reserve(kMaxQuads * 4);
    // A run without glyphs binds a coverage of the glyph atlases' kind (R8, sides powers of two), not white:
    // the rasteriser builds a program for each kind of texture it samples, and pictures drawn with and without
    // text would need two.
    const std::uint8_t covered = 255;
    noCoverage_ = std::make_unique<Texture>(1, 1, TextureFormat::R8, std::span(&covered, 1));
    program_ = gl::Program(kVertex, kFragment, "batch2d");
    // glUniform1i writes to the program in use, so this has to precede the sampler units below.
    glUseProgram(program_);
    uViewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    glUniform1i(glGetUniformLocation(program_, "uPicture"), 0);
    glUniform1i(glGetUniformLocation(program_, "uCoverage"), 1);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    std::vector<std::uint16_t> indices;
    // 8192 quads need 32768 vertices: within 16-bit indices.
    for (std::uint16_t q = 0; q < kMaxQuads; ++q) {
        // Four vertices and six indices per quad: quad 1 gets 4, 5, 6, 4, 6, 7. The pattern never
        // changes, so the index buffer is filled once.
        std::uint16_t b = static_cast<std::uint16_t>(q * 4);
        for (std::uint16_t i : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(b + i));
    }
    glGenBuffers(1, &ibo_);
    // The vertex array records this binding while it is bound, which is why Flush binds only the
    // vertex array and not the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint index, GLint count, GLenum type, GLboolean normalise, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalise, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    // Normalised, so the colour bytes 0 to 255 reach the shader as 0 to 1.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, clip));
    attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(Vertex, mode));
    glBindVertexArray(0);
}

Batch2D::~Batch2D() = default;

void Batch2D::Begin(const mat4& viewProjection) {
    // Quads still waiting belong to the previous matrix and must go out before it is replaced.
    if (begun_) Flush();
    viewProjection_ = viewProjection;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Screen coordinates run from -1 to 1, two units across, so half the viewport turns them into
    // pixels: 800 wide gives 400 per unit.
    halfViewport_ = vec2(static_cast<float>(viewport[2]), static_cast<float>(viewport[3])) * 0.5f;
    clip_ = kNoClip;
    additive_ = false;
    begun_ = true;
}

void Batch2D::Draw(const Quad2D& quad, const Texture* texture) {
    const Color colors[4] = {quad.color, quad.color, quad.color, quad.color};
    Draw(quad, texture, colors);
}

// Finds the quad's box on screen, then the latest run it may join without passing beneath
// something it should cover. A null texture becomes the plain picture, and an R8 texture counts as
// coverage.
void Batch2D::Draw(const Quad2D& quad, const Texture* texture, const Color (&cornerColors)[4]) {
    if (!texture) texture = &gl::PlainPicture();
    const bool coverage = texture->Format() == TextureFormat::R8;
    // Flushing before the quad is added keeps the total within the vertex buffer and the 16-bit
    // indices.
    if (quads_ >= kMaxQuads) Flush();
    vec4 box(1e30f, 1e30f, -1e30f, -1e30f);
    vec2 onScreen[4];
    bool inFront = true;
    for (int i = 0; i < 4; ++i) {
        vec4 p = viewProjection_ * vec4(quad.corners[i], 1.0f);
        // Behind the eye the box means nothing: the quad stays in order.
        if (p.w <= 1e-6f) {
            // A box this large overlaps every run, so the search cannot step past any of them.
            box = vec4(-1e30f, -1e30f, 1e30f, 1e30f);
            inFront = false;
            break;
        }
        onScreen[i] = vec2(p.x / p.w, p.y / p.w);
        box = vec4(std::min(box.x, onScreen[i].x), std::min(box.y, onScreen[i].y), std::max(box.z, onScreen[i].x),
                   std::max(box.w, onScreen[i].y));
    }
    if (inFront && !coverage) { // glyphs come from no file
        const vec2 pixels[4] = {onScreen[0] * halfViewport_, onScreen[1] * halfViewport_, onScreen[2] * halfViewport_,
                                onScreen[3] * halfViewport_};
        texture->DrawnOver(quad.uvs, pixels);
    }
    // Strict comparisons: quads that merely share an edge do not overlap, so neighbouring tiles
    // can still be reordered.
    auto overlaps = [&box](const vec4& o) { return box.x < o.z && o.x < box.z && box.y < o.w && o.y < box.w; };
    auto covers = [&](const Run& run) {
        // The run's joint box is a cheap first test; the single boxes then decide, since a run
        // with quads in two far corners has a joint box that is mostly empty.
        return overlaps(run.box) && std::any_of(run.boxes.begin(), run.boxes.end(), overlaps);
    };
    Run* into = nullptr;
    // Back through the last few runs, past those it does not cover, to one whose textures it can share.
    for (std::size_t i = used_, looked = 0; i > 0 && looked < kLookBack; --i, ++looked) {
        Run& run = runs_[i - 1];
        const Texture* slot = coverage ? run.coverage : run.picture;
        // An empty slot of the right kind will do as well, so text can join a run that has only
        // pictures so far. The quad goes to the end of that run and stays above what is already in
        // it.
        if (!slot || slot == texture) {
            into = &run;
            break;
        }
        // Joining an earlier run would draw this quad beneath one it overlaps here, so the search
        // ends and a new run is made.
        if (covers(run)) break;
    }
    if (!into) {
        // Runs left from earlier flushes are reused with their vectors' memory; the list grows
        // only when all are taken.
        if (used_ == runs_.size()) runs_.emplace_back();
        into = &runs_[used_++];
        into->picture = into->coverage = nullptr;
        into->vertices.clear();
        into->boxes.clear();
        into->box = box;
    }
    (coverage ? into->coverage : into->picture) = texture;
    into->box = vec4(std::min(into->box.x, box.x), std::min(into->box.y, box.y), std::max(into->box.z, box.z),
                     std::max(into->box.w, box.w));
    into->boxes.push_back(box);
    // Stored as two corners for the shader: x 10, y 20, width 100, height 50 becomes (10, 20, 110,
    // 70).
    vec4 clip(clip_.x, clip_.y, clip_.x + clip_.width, clip_.y + clip_.height);
    for (int i = 0; i < 4; ++i)
        into->vertices.push_back(
            {quad.corners[i], quad.uvs[i], cornerColors[i].ToRgba8(), clip, coverage ? 1.f : (grey_ ? 2.f : 0.f)});
    ++quads_;
}

void Batch2D::DrawRect(const Rect& r, float z, const Rect& uv, Color color, const Texture* texture) {
    Quad2D q;
    q.corners[0] = {r.x, r.y, z};
    q.corners[1] = {r.x + r.width, r.y, z};
    q.corners[2] = {r.x + r.width, r.y + r.height, z};
    q.corners[3] = {r.x, r.y + r.height, z};
    // The v coordinate runs against y: the corner at r.y takes the far end of the uv rectangle,
    // and the one at r.y + r.height takes uv.y.
    q.uvs[0] = {uv.x, uv.y + uv.height};
    q.uvs[1] = {uv.x + uv.width, uv.y + uv.height};
    q.uvs[2] = {uv.x + uv.width, uv.y};
    q.uvs[3] = {uv.x, uv.y};
    q.color = color;
    Draw(q, texture);
}

void Batch2D::Flush() {
    if (quads_ == 0) return;
    vertices_.clear();
    for (std::size_t i = 0; i < used_; ++i)
        vertices_.insert(vertices_.end(), runs_[i].vertices.begin(), runs_[i].vertices.end());
    glUseProgram(program_);
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glEnable(GL_BLEND);
    // Additive drawing adds the colour as it is, not scaled by alpha. Otherwise alpha has its own
    // factors so that coverage builds up: 0.5 over 0.5 gives 0.75, where the colour factors would
    // give 0.5.
    if (additive_)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    std::size_t first = 0;
    for (std::size_t i = 0; i < used_; ++i) {
        const Run& run = runs_[i];
        const Texture* bound[] = {run.picture ? run.picture : &gl::PlainPicture(),
                                  run.coverage ? run.coverage : noCoverage_.get()};
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, bound[0]->Id());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, bound[1]->Id());
        glActiveTexture(GL_TEXTURE0);
        DrawStates::Note(bound);
        const std::size_t quads = run.vertices.size() / 4;
        // The offset is in bytes: after a run of 3 quads the next starts at index 18, byte 36.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(first * 6 * sizeof(std::uint16_t)));
        RenderStats::CountDraw(static_cast<std::int64_t>(quads) * 2);
        first += quads;
    }
    glBindVertexArray(0);
    // Only the counts are reset; the runs keep their contents until Draw takes them again.
    used_ = quads_ = 0;
}

void Batch2D::ClearDepth() {
    // Its quads neither test nor write depth: those waiting draw after the clear as they would have before it.
    glDepthMask(GL_TRUE); // a clear obeys the write mask, which the batch's draws turn off
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Batch2D::SetAdditive(bool additive) {
    if (additive == additive_) return;
    // The blend mode is chosen once per flush, so queued quads are drawn under the old mode before
    // it changes.
    Flush();
    additive_ = additive;
}

void Batch2D::End() {
    Flush();
    begun_ = false;
}

} // namespace engine
