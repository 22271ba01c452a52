#include "engine/render/mesh_renderer.h"

#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/gl_util.h"
#include "engine/render/model.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int kMaxJoints = 64;

// The look-book's numbers: light and ramp in view space, shade colours, ink, rim, outline width (model units).
constexpr vec3 kLight{-0.5f, 0.5f, 0.7f};
constexpr vec2 kRamp{0.26f, 0.5f};
constexpr vec3 kShade{0.66f, 0.52f, 0.74f}, kSkinShade{0.84f, 0.6f, 0.6f}, kInk{0.26f, 0.13f, 0.22f};
constexpr float kRim = 1.25f;
constexpr vec2 kRimEdge{0.25f, 0.5f};
constexpr float kOutline = 0.0036f;
const std::string kOverlayFade = "_ScaleFadePlus";
const std::string kOverlayGreen = "_GreenScaleIntensity";

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uJoints[64];
uniform bool uSkinned;
uniform float uPush;
out vec3 vNormal; out vec2 vUv;
void main() {
    mat4 m = uModel;
    if (uSkinned) {
        m = uJoints[int(aJoints.x)] * aWeights.x + uJoints[int(aJoints.y)] * aWeights.y
          + uJoints[int(aJoints.z)] * aWeights.z + uJoints[int(aJoints.w)] * aWeights.w;
    }
    vec3 n = normalize(aNormal);
    vec4 world = m * vec4(aPosition + n * uPush, 1.0);
    vNormal = mat3(uView) * normalize(mat3(m) * n);
    vUv = aUv;
    gl_Position = uProjection * uView * world;
}
)";

// Shading as the look-book does it: paint toned by a smooth two-step ramp, a rim where the normal grazes the
// view on the lit side, and the ink pass painting back faces.
const char* kFragment = R"(
uniform sampler2D uPaint;
uniform sampler2D uOverlay;
uniform float uOverlayAmount;
uniform float uOverlayGreen;
uniform vec4 uColor;
uniform vec3 uShade;
uniform vec3 uLight;
uniform vec3 uLightColor;
uniform vec4 uPaintTiling;
uniform vec2 uRamp;
uniform vec2 uRimEdge;
uniform float uRim;
uniform vec3 uInk;
uniform bool uInkPass;
in vec3 vNormal; in vec2 vUv;
out vec4 outColor;
void main() {
    vec4 paint = texture(uPaint, vUv * uPaintTiling.xy + uPaintTiling.zw) * uColor;
    vec4 over = texture(uOverlay, vUv);
    // Green mud: the overlay keeps its light and dark but turns to swamp green.
    float mudLight = dot(over.rgb, vec3(0.3, 0.59, 0.11));
    over.rgb = mix(over.rgb, vec3(0.32, 0.62, 0.18) * (0.45 + 1.1 * mudLight), uOverlayGreen);
    paint.rgb = mix(paint.rgb, over.rgb, clamp(over.a * uOverlayAmount, 0.0, 1.0));
    if (uInkPass) { outColor = vec4(paint.rgb * uInk, 1.0); return; }
    vec3 n = normalize(vNormal);
    n.z = -n.z; // towards the viewer is +z in the look-book's space
    float tone = smoothstep(uRamp.x, uRamp.y, dot(n, normalize(uLight)));
    vec3 colour = paint.rgb * mix(uShade, vec3(1.0), tone);
    float rim = (1.0 - smoothstep(uRimEdge.x, uRimEdge.y, n.z)) * smoothstep(0.1, 0.7, dot(n, vec3(0.8, 0.6, 0.0)));
    colour = mix(colour, paint.rgb * uRim + vec3(0.05, 0.02, 0.02), rim);
    outColor = vec4(colour * uLightColor, paint.a);
}
)";

struct Shader {
    GLuint program = 0;
    GLint model, view, projection, joints, skinned, push, color, shade, light, ramp, rimEdge, rim, ink, inkPass,
        overlayAmount, overlayGreen, lightColor, paintTiling;
};

Shader& Toon() {
    static Shader s = [] {
        Shader t;
        t.program = gl::Program(kVertex, kFragment, "toon");
        auto u = [&](const char* name) { return glGetUniformLocation(t.program, name); };
        t.model = u("uModel"), t.view = u("uView"), t.projection = u("uProjection"), t.joints = u("uJoints");
        t.skinned = u("uSkinned"), t.push = u("uPush"), t.color = u("uColor"), t.shade = u("uShade");
        t.light = u("uLight"), t.ramp = u("uRamp"), t.rimEdge = u("uRimEdge"), t.rim = u("uRim"), t.ink = u("uInk");
        t.inkPass = u("uInkPass");
        t.overlayAmount = u("uOverlayAmount"), t.overlayGreen = u("uOverlayGreen");
        t.lightColor = u("uLightColor"), t.paintTiling = u("uPaintTiling");
        glUseProgram(t.program);
        glUniform1i(u("uPaint"), 0);
        glUniform1i(u("uOverlay"), 1);
        glUniform3fv(t.light, 1, glm::value_ptr(kLight));
        glUniform2fv(t.ramp, 1, glm::value_ptr(kRamp));
        glUniform2fv(t.rimEdge, 1, glm::value_ptr(kRimEdge));
        glUniform1f(t.rim, kRim);
        glUniform3fv(t.ink, 1, glm::value_ptr(kInk));
        return t;
    }();
    return s;
}

void BindPositions(unsigned buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
}

} // namespace

MeshRenderer::~MeshRenderer() {
    if (!vaos_.empty()) glDeleteVertexArrays(static_cast<GLsizei>(vaos_.size()), vaos_.data());
    for (unsigned b : morphed_)
        if (b) glDeleteBuffers(1, &b);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Model> model, int mesh) {
    model_ = std::move(model);
    mesh_ = mesh;
    const ModelMesh& m = *Mesh();
    materials_.clear();
    for (const MeshPart& p : m.parts) {
        auto slot = static_cast<std::size_t>(p.material);
        materials_.push_back(model_->Materials()[slot]);
    }
    weights_ = m.defaultWeights;
    morphDirty_ = true;
    Rebuild();
}

const ModelMesh* MeshRenderer::Mesh() const {
    return model_ && mesh_ >= 0 ? &model_->Meshes()[static_cast<std::size_t>(mesh_)] : nullptr;
}

void MeshRenderer::SetMaterial(std::size_t slot, std::shared_ptr<Material> material) {
    if (slot >= materials_.size()) materials_.resize(slot + 1);
    materials_[slot] = std::move(material);
}

int MeshRenderer::BlendShapeIndex(std::string_view name) const {
    const ModelMesh* m = Mesh();
    if (!m) return -1;
    for (std::size_t i = 0; i < m->morphNames.size(); ++i)
        if (m->morphNames[i] == name) return static_cast<int>(i);
    return -1;
}

void MeshRenderer::SetBlendShapeWeight(std::size_t index, float weight) {
    if (weights_.at(index) == weight) return;
    weights_[index] = weight;
    morphDirty_ = true;
}

int MeshRenderer::Queue() const {
    for (const auto& m : materials_)
        if (m && !m->blend) return kGeometryQueue;
    return kTransparentQueue;
}

void MeshRenderer::Rebuild() {
    if (!vaos_.empty()) glDeleteVertexArrays(static_cast<GLsizei>(vaos_.size()), vaos_.data());
    const ModelMesh& m = *Mesh();
    vaos_.assign(m.parts.size(), 0);
    morphed_.assign(m.parts.size(), 0);
    glGenVertexArrays(static_cast<GLsizei>(vaos_.size()), vaos_.data());
    for (std::size_t i = 0; i < m.parts.size(); ++i) {
        const MeshPart& p = m.parts[i];
        glBindVertexArray(vaos_[i]);
        BindPositions(p.positions);
        glBindBuffer(GL_ARRAY_BUFFER, p.attributes);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 40, nullptr);
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 40, reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 40, reinterpret_cast<void*>(24));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.indices);
    }
    glBindVertexArray(0);
}

void MeshRenderer::ApplyMorphs() {
    morphDirty_ = false;
    const ModelMesh& m = *Mesh();
    for (std::size_t i = 0; i < m.parts.size(); ++i) {
        const MeshPart& p = m.parts[i];
        if (p.targetDeltas.empty()) continue;
        bool any = false;
        for (float w : weights_)
            any = any || w != 0;
        glBindVertexArray(vaos_[i]);
        if (!any) {
            BindPositions(p.positions);
            glBindVertexArray(0);
            continue;
        }
        scratch_ = p.basePositions;
        for (std::size_t t = 0; t < p.targetDeltas.size() && t < weights_.size(); ++t) {
            float w = weights_[t] / 100.f;
            if (w == 0) continue;
            const auto& d = p.targetDeltas[t];
            for (std::size_t k = 0; k < scratch_.size(); ++k)
                scratch_[k] += d[k] * w;
        }
        if (!morphed_[i]) {
            glGenBuffers(1, &morphed_[i]);
            glBindBuffer(GL_ARRAY_BUFFER, morphed_[i]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * 4), nullptr, GL_DYNAMIC_DRAW);
        }
        glBindBuffer(GL_ARRAY_BUFFER, morphed_[i]);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch_.size() * 4), scratch_.data());
        BindPositions(morphed_[i]);
        glBindVertexArray(0);
    }
}

void MeshRenderer::Render(RenderContext& context) {
    const ModelMesh* m = Mesh();
    if (!m) return;
    context.batch.Flush();
    if (morphDirty_) ApplyMorphs();
    Shader& s = Toon();
    glUseProgram(s.program);
    JointMatrices(joints_);
    bool skinned = !joints_.empty();
    glUniform1i(s.skinned, skinned);
    if (skinned)
        glUniformMatrix4fv(s.joints, static_cast<GLsizei>(std::min<std::size_t>(joints_.size(), kMaxJoints)), GL_FALSE,
                           glm::value_ptr(joints_[0]));
    mat4 model = DrawMatrix();
    glUniformMatrix4fv(s.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(s.view, 1, GL_FALSE, glm::value_ptr(context.view));
    glUniformMatrix4fv(s.projection, 1, GL_FALSE, glm::value_ptr(context.projection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0);

    // The material of a part, or nullptr when its slot is empty (the part is not drawn).
    auto materialOf = [&](std::size_t i) { return i < materials_.size() ? materials_[i].get() : nullptr; };
    auto draw = [&](std::size_t i, bool ink) {
        const MeshPart& p = m->parts[i];
        const Material& mat = *materials_[i];
        float overlay = 0;
        if (mat.overlay) {
            auto fade = mat.floats.find(kOverlayFade);
            overlay = fade != mat.floats.end() ? fade->second : 1.f;
        }
        // Soot and mud are patterns laid over the whole garment: they repeat wherever its coordinates run.
        if (mat.overlay && mat.overlay->WrapS() != TextureWrap::Repeat)
            mat.overlay->SetWrap(TextureWrap::Repeat, TextureWrap::Repeat);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, (mat.overlay ? mat.overlay.get() : &Texture::White())->Id());
        glActiveTexture(GL_TEXTURE0);
        glUniform1f(s.overlayAmount, overlay);
        const auto green = mat.floats.find(kOverlayGreen);
        glUniform1f(s.overlayGreen, green != mat.floats.end() ? glm::clamp(green->second, 0.f, 1.f) : 0.f);
        glBindTexture(GL_TEXTURE_2D, (mat.texture ? mat.texture.get() : &Texture::White())->Id());
        glUniform4f(s.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
        const vec3 shade = glm::mix(vec3(1), mat.skin ? kSkinShade : kShade, context.shadowStrength);
        glUniform3fv(s.shade, 1, glm::value_ptr(shade));
        glUniform3f(s.lightColor, context.lightColor.r, context.lightColor.g, context.lightColor.b);
        glUniform4f(s.paintTiling, mat.textureScale.x, mat.textureScale.y, mat.textureOffset.x, mat.textureOffset.y);
        glUniform1i(s.inkPass, ink);
        glUniform1f(s.push, ink ? kOutline : 0.f);
        glBindVertexArray(vaos_[i]);
        glDrawElements(GL_TRIANGLES, p.indexCount, p.wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
        RenderStats::CountDraw(p.indexCount / 3);
    };
    // Solids, then their ink (back faces of a pushed-out copy), then blended layers on top.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (std::size_t i = 0; i < m->parts.size(); ++i)
        if (const Material* mat = materialOf(i); mat && !mat->blend) {
            if (mat->doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            draw(i, false);
        }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    for (std::size_t i = 0; i < m->parts.size(); ++i)
        if (const Material* mat = materialOf(i); mat && !mat->blend && mat->outline) draw(i, true);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (std::size_t i = 0; i < m->parts.size(); ++i)
        if (const Material* mat = materialOf(i); mat && mat->blend) draw(i, false);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void SkinnedMeshRenderer::JointMatrices(std::vector<mat4>& out) const {
    out.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Transform* t = bones[i].Get();
        out[i] = (t ? t->LocalToWorld() : mat4(1)) * (i < inverseBind.size() ? inverseBind[i] : mat4(1));
    }
}

ENGINE_TYPE(MeshRenderer, Renderer)
ENGINE_TYPE(SkinnedMeshRenderer, MeshRenderer)

} // namespace engine
