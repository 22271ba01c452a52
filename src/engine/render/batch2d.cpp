#include "engine/render/batch2d.h"

#include "engine/core/log.h"
#include "engine/render/gl_util.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr std::size_t kMaxQuads = 8192;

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

} // namespace

Batch2D& Batch2D::Get() {
    if (!g_batch) g_batch = new Batch2D();
    return *g_batch;
}

void Batch2D::Release() {
    // The context goes next, and its objects with it.
    delete g_batch;
    g_batch = nullptr;
}

Batch2D::Batch2D() {
    vertices_.reserve(kMaxQuads * 4);
    program_ = gl::Program(kVertex, kFragment, "batch2d");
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
        std::uint16_t b = static_cast<std::uint16_t>(q * 4);
        for (std::uint16_t i : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(b + i));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint index, GLint count, GLenum type, GLboolean normalise, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalise, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, clip));
    attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(Vertex, mode));
    glBindVertexArray(0);
}

Batch2D::~Batch2D() = default;

void Batch2D::Begin(const mat4& viewProjection) {
    if (begun_) Flush();
    viewProjection_ = viewProjection;
    clip_ = kNoClip;
    additive_ = false;
    begun_ = true;
}

void Batch2D::Draw(const Quad2D& quad, const Texture* texture) {
    const Color colors[4] = {quad.color, quad.color, quad.color, quad.color};
    Draw(quad, texture, colors);
}

void Batch2D::Draw(const Quad2D& quad, const Texture* texture, const Color (&cornerColors)[4]) {
    if (!texture) texture = &Texture::White();
    bool coverage = texture->Format() == TextureFormat::R8;
    const Texture*& slot = coverage ? coverage_ : picture_;
    if (slot && slot != texture) Flush();
    slot = texture;
    if (vertices_.size() >= kMaxQuads * 4) Flush();
    vec4 clip(clip_.x, clip_.y, clip_.x + clip_.width, clip_.y + clip_.height);
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {quad.corners[i], quad.uvs[i], cornerColors[i].ToRgba8(), clip, coverage ? 1.f : (grey_ ? 2.f : 0.f)});
}

void Batch2D::DrawRect(const Rect& r, float z, const Rect& uv, Color color, const Texture* texture) {
    Quad2D q;
    q.corners[0] = {r.x, r.y, z};
    q.corners[1] = {r.x + r.width, r.y, z};
    q.corners[2] = {r.x + r.width, r.y + r.height, z};
    q.corners[3] = {r.x, r.y + r.height, z};
    q.uvs[0] = {uv.x, uv.y + uv.height};
    q.uvs[1] = {uv.x + uv.width, uv.y + uv.height};
    q.uvs[2] = {uv.x + uv.width, uv.y};
    q.uvs[3] = {uv.x, uv.y};
    q.color = color;
    Draw(q, texture);
}

void Batch2D::Flush() {
    if (vertices_.empty()) return;
    glUseProgram(program_);
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, (picture_ ? picture_ : &Texture::White())->Id());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, (coverage_ ? coverage_ : &Texture::White())->Id());
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glEnable(GL_BLEND);
    if (additive_)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    auto quads = static_cast<GLsizei>(vertices_.size() / 4);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    RenderStats::CountDraw(quads * 2);
    vertices_.clear();
    picture_ = coverage_ = nullptr;
}

void Batch2D::ClearDepth() {
    Flush();
    glDepthMask(GL_TRUE); // a clear obeys the write mask, which the batch's draws turn off
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Batch2D::SetAdditive(bool additive) {
    if (additive == additive_) return;
    Flush();
    additive_ = additive;
}

void Batch2D::End() {
    Flush();
    begun_ = false;
}

} // namespace engine
