/*
 * Draws a model's mesh with toon shading and an ink outline, going over its parts three times:
 * solids, then their ink, then blended layers. SetMesh takes the model's materials and default
 * weights and lays out the vertex array; a changed morph weight just marks the mesh dirty, and the
 * next Render sums the morphs again into a buffer the renderer owns. Render gathers neighbouring
 * parts into runs, picks one of three programs by the pictures a run samples, and passes the run's
 * paints as uniform arrays that the vertices index by part number. Joint matrices come from a
 * virtual method, so skinned and rigid meshes share the rest of the path. AppendLook and
 * PixelBounds answer from the same state without drawing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/type.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_states.h"
#include "engine/render/gl_util.h"
#include "engine/render/model.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

#include <GLES3/gl3.h>
#include <array>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <string>
#include <utility>

namespace engine {
namespace {

// Must equal the length of uJoints in kVertex, which is written out there as 64. Render uploads no
// more matrices than this, and PixelBounds gives no box for a mesh that uses more.
constexpr int kMaxJoints = 64;

// The look-book's numbers: light and ramp in view space, shade colours, ink, rim, outline width (model units).
constexpr vec3 kLight{-0.5f, 0.5f, 0.7f};
constexpr vec2 kRamp{0.26f, 0.5f};
constexpr vec3 kShade{0.66f, 0.52f, 0.74f}, kSkinShade{0.84f, 0.6f, 0.6f}, kInk{0.26f, 0.13f, 0.22f};
constexpr float kRim = 1.25f;
constexpr vec2 kRimEdge{0.25f, 0.5f};
constexpr float kOutline = 0.0036f;
// Keys into Material::floats. A material without the fade shows its overlay in full (1), one
// without the green leaves it untinted (0); Render and AppendLook must agree on these defaults.
const std::string kOverlayFade = "_ScaleFadePlus";
const std::string kOverlayGreen = "_GreenScaleIntensity";

// Parts drawn in one call: the shader holds their paints side by side.
constexpr int kMaxPartsADraw = 12;

// The vertex's part picks its paint. The ink pass draws a pushed-out copy, whose back faces are painted; the ink
// of a part without an outline falls to a point.
const std::string kVertex = "#define PARTS " + std::to_string(kMaxPartsADraw) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
layout(location = 5) in float aPart;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uJoints[64];
uniform bool uSkinned;
uniform float uOutline;
uniform int uFirstPart;
uniform vec4 uColor[PARTS];
uniform vec4 uPaintTiling[PARTS];
uniform vec3 uShade[PARTS];
uniform vec3 uLook[PARTS]; // overlay amount, overlay green, inked
uniform bool uInkPass;
out vec3 vNormal; out vec2 vUv;
flat out vec4 vColor; flat out vec4 vPaintTiling; flat out vec3 vShade; flat out vec3 vLook;
void main() {
    int part = clamp(int(aPart + 0.5) - uFirstPart, 0, PARTS - 1);
    vColor = uColor[part]; vPaintTiling = uPaintTiling[part]; vShade = uShade[part]; vLook = uLook[part];
    vUv = aUv;
    if (uInkPass && vLook.z < 0.5) {
        vNormal = vec3(0.0, 0.0, 1.0);
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
        return;
    }
    mat4 m = uModel;
    if (uSkinned) {
        m = uJoints[int(aJoints.x)] * aWeights.x + uJoints[int(aJoints.y)] * aWeights.y
          + uJoints[int(aJoints.z)] * aWeights.z + uJoints[int(aJoints.w)] * aWeights.w;
    }
    vec3 n = normalize(aNormal);
    vec4 world = m * vec4(aPosition + n * (uInkPass ? uOutline : 0.0), 1.0);
    vNormal = mat3(uView) * normalize(mat3(m) * n);
    gl_Position = uProjection * uView * world;
}
)";

// Shading as the look-book does it: paint toned by a smooth two-step ramp, a rim where the normal grazes the
// view on the lit side, and the ink pass painting back faces. PAINTED and OVERLAID say which pictures it samples:
// a part without a picture of its own is painted its colour (most of her clothes are).
const char* kFragment = R"(
uniform sampler2D uPaint;
uniform sampler2D uOverlay;
uniform vec3 uLight;
uniform vec3 uLightColor;
uniform vec2 uRamp;
uniform vec2 uRimEdge;
uniform float uRim;
uniform vec3 uInk;
uniform bool uInkPass;
uniform bool uBlended; // solids cover what they draw over: their alpha is 1 whatever their paint's
in vec3 vNormal; in vec2 vUv;
flat in vec4 vColor; flat in vec4 vPaintTiling; flat in vec3 vShade; flat in vec3 vLook;
out vec4 outColor;
void main() {
#if PAINTED
    vec4 paint = texture(uPaint, vUv * vPaintTiling.xy + vPaintTiling.zw) * vColor;
#else
    vec4 paint = vColor;
#endif
#if OVERLAID
    vec4 over = texture(uOverlay, vUv);
    // Green mud: the overlay keeps its light and dark but turns to swamp green.
    float mudLight = dot(over.rgb, vec3(0.3, 0.59, 0.11));
    over.rgb = mix(over.rgb, vec3(0.32, 0.62, 0.18) * (0.45 + 1.1 * mudLight), vLook.y);
    paint.rgb = mix(paint.rgb, over.rgb, clamp(over.a * vLook.x, 0.0, 1.0));
#endif
    if (uInkPass) { outColor = vec4(paint.rgb * uInk, 1.0); return; }
    vec3 n = normalize(vNormal);
    n.z = -n.z; // towards the viewer is +z in the look-book's space
    float tone = smoothstep(uRamp.x, uRamp.y, dot(n, normalize(uLight)));
    vec3 colour = paint.rgb * mix(vShade, vec3(1.0), tone);
    float rim = (1.0 - smoothstep(uRimEdge.x, uRimEdge.y, n.z)) * smoothstep(0.1, 0.7, dot(n, vec3(0.8, 0.6, 0.0)));
    colour = mix(colour, paint.rgb * uRim + vec3(0.05, 0.02, 0.02), rim);
    outColor = vec4(colour * uLightColor, uBlended ? paint.a : 1.0);
}
)";

// A linked program with the places of the uniforms that Render sets. Those that stay constant are
// written once in MakeToon and their places are not kept. A program of 0 means not built yet,
// which is what Toon tests.
struct Shader {
    GLuint program = 0;
    GLint model, view, projection, joints, skinned, firstPart, color, paintTiling, shade, look, inkPass, blended,
        lightColor;
};

/// What a run's shading samples: a part painted its colour alone samples no picture (sampling a blank one for
/// it cost a tenth of home's frame), and only a part with an overlay samples the overlay.
enum class Sampled { Nothing, Paint, PaintAndOverlay };
// Indexed by the values of Sampled, so the order must follow that enum. Its size also sets how
// many programs Render keeps track of.
constexpr std::array<const char*, 3> kToonNames = {"toon_plain", "toon", "toon_overlaid"};

// Builds one variant by putting two defines before the shared fragment source: Paint, for
// instance, gives PAINTED 1 and OVERLAID 0. The vertex source is the same for the three, so they
// take the same vertex array.
Shader MakeToon(Sampled sampled) {
    Shader t;
    const std::string fragment = std::string("#define PAINTED ") + (sampled != Sampled::Nothing ? "1" : "0") +
                                 "\n#define OVERLAID " + (sampled == Sampled::PaintAndOverlay ? "1" : "0") + "\n" +
                                 kFragment;
    t.program = gl::Program(kVertex.c_str(), fragment.c_str(), kToonNames[static_cast<std::size_t>(sampled)]);
    // A uniform the variant does not use, such as uPaint in the plain one, gets place -1, and GL
    // ignores writes to that place. So the code below needs no case for each variant.
    auto u = [&](const char* name) { return glGetUniformLocation(t.program, name); };
    t.model = u("uModel"), t.view = u("uView"), t.projection = u("uProjection"), t.joints = u("uJoints");
    t.skinned = u("uSkinned"), t.firstPart = u("uFirstPart"), t.color = u("uColor");
    t.paintTiling = u("uPaintTiling"), t.shade = u("uShade"), t.look = u("uLook");
    t.inkPass = u("uInkPass"), t.blended = u("uBlended"), t.lightColor = u("uLightColor");
    // glUniform writes to the program in use, so this has to come before the constants below. They
    // stay with the program from then on.
    glUseProgram(t.program);
    // Unit 0 holds the paint and unit 1 the overlay; the order of the array bound in Render must
    // match.
    glUniform1i(u("uPaint"), 0);
    glUniform1i(u("uOverlay"), 1);
    glUniform1f(u("uOutline"), kOutline);
    glUniform3fv(u("uLight"), 1, glm::value_ptr(kLight));
    glUniform2fv(u("uRamp"), 1, glm::value_ptr(kRamp));
    glUniform2fv(u("uRimEdge"), 1, glm::value_ptr(kRimEdge));
    glUniform1f(u("uRim"), kRim);
    glUniform3fv(u("uInk"), 1, glm::value_ptr(kInk));
    return t;
}

// Builds a program the first time it is asked for and keeps it while the process runs. That first
// call compiles and links, so it needs a current GL context.
Shader& Toon(Sampled sampled) {
    static std::array<Shader, 3> shaders{};
    Shader& s = shaders[static_cast<std::size_t>(sampled)];
    if (!s.program) s = MakeToon(sampled);
    return s;
}
// Hands over a maker for each program while statics are set up, so that the programs can be built
// before a mesh first needs them. A maker goes through Toon, so a program that is already there is
// not built twice. The chain of && stops at the first maker that returns false.
const bool g_warmable = DrawStates::Maker(kToonNames[0], [] { (void)Toon(Sampled::Nothing); }) &&
                        DrawStates::Maker(kToonNames[1], [] { (void)Toon(Sampled::Paint); }) &&
                        DrawStates::Maker(kToonNames[2], [] { (void)Toon(Sampled::PaintAndOverlay); });

// Points attributes 0 and 1 at a buffer of six floats a vertex: position at byte 0, normal at byte
// 12. The pointers are stored in the vertex array bound at the time, so the caller binds its own
// first. The model's buffer and the morphed stream share this layout, which lets ApplyMorphs swap
// one for the other.
void BindPositions(unsigned buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
}

// Two parts draw in one call when they are painted with the same pictures and blend and show their faces alike.
bool DrawTogether(const Material& a, const Material& b) {
    // Pictures are compared by pointer, so two textures with equal pixels still split a run.
    // Colour, tiling, skin, outline and overlay amounts are left out because they travel per part
    // in the uniform arrays.
    return a.blend == b.blend && a.doubleSided == b.doubleSided && a.texture == b.texture && a.overlay == b.overlay;
}

// Solid and Ink both go over the parts whose material does not blend, Blended over the others.
enum class Pass { Solid, Ink, Blended };

float FloatOr(const Material& m, const std::string& name, float otherwise) {
    const auto it = m.floats.find(name);
    return it != m.floats.end() ? it->second : otherwise;
}

/// Whether a model drawn with this matrix stands small enough through the camera for its light copies: fewer
/// pixels than MeshRenderer::kLightBelow from its foot to a unit up.
bool DrawnSmall(const RenderContext& context, const mat4& model) {
    // Column 3 of the matrix is the model's origin in the world and column 1 its up axis with its
    // scale, so their sum is the point one model unit up.
    const vec4 foot = context.viewProjection * model[3];
    const vec4 head = context.viewProjection * (model[3] + model[1]);
    // A point at or behind the eye has no usable place on the screen after the division by w, so
    // such a model gets its full parts.
    if (foot.w <= 1e-6f || head.w <= 1e-6f) return false;
    // Clip space runs from -1 to 1, twice a unit, hence the half. A foot at y -0.25 and a head at
    // 0.25 in a view 800 pixels high are 0.5 * 0.5 * 800 = 200 pixels apart, below 250, so the
    // light copies are drawn.
    const vec2 span =
        (vec2(head) / head.w - vec2(foot) / foot.w) * 0.5f * vec2(context.pixelRect.width, context.pixelRect.height);
    return glm::length(span) < MeshRenderer::kLightBelow;
}

} // namespace

MeshRenderer::~MeshRenderer() {
    // Frees just what the renderer made itself. The model's buffers are shared by its renderers
    // and go with the model.
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (morphed_) glDeleteBuffers(1, &morphed_);
}

// Fills one slot per part, in the parts' order, so slot i belongs to part i and not to the model's
// material i. The slots share the model's Material objects: changing a field of one shows wherever
// it is shared, while SetMaterial touches this renderer alone.
void MeshRenderer::SetMesh(std::shared_ptr<const Model> model, int mesh) {
    model_ = std::move(model);
    mesh_ = mesh;
    // Needs a model and an index of 0 or more, since Mesh() is null otherwise.
    const ModelMesh& m = *Mesh();
    materials_.clear();
    for (const MeshPart& p : m.parts) {
        auto slot = static_cast<std::size_t>(p.material);
        materials_.push_back(model_->Materials()[slot]);
    }
    weights_ = m.defaultWeights;
    // Rebuild binds the unmorphed positions; this makes the next Render apply default weights that
    // are not zero.
    morphDirty_ = true;
    Rebuild();
}

const ModelMesh* MeshRenderer::Mesh() const {
    return model_ && mesh_ >= 0 ? &model_->Meshes()[static_cast<std::size_t>(mesh_)] : nullptr;
}

void MeshRenderer::SetMaterial(std::size_t slot, std::shared_ptr<Material> material) {
    // Growing leaves empty slots in between, and their parts are not drawn: setting slot 5 of a
    // list of 3 leaves 3 and 4 empty.
    if (slot >= materials_.size()) materials_.resize(slot + 1);
    materials_[slot] = std::move(material);
}

int MeshRenderer::BlendShapeIndex(std::string_view name) const {
    const ModelMesh* m = Mesh();
    if (!m) return -1;
    // The position found is also the index into the weights and the morph deltas. Of two morphs
    // with one name the first is found.
    for (std::size_t i = 0; i < m->morphNames.size(); ++i)
        if (m->morphNames[i] == name) return static_cast<int>(i);
    return -1;
}

void MeshRenderer::SetBlendShapeWeight(std::size_t index, float weight) {
    // at() throws on an index past the morphs, which is why the write below goes unchecked. An
    // equal weight returns early, so setting the same value every frame costs no new sum and
    // upload.
    if (weights_.at(index) == weight) return;
    weights_[index] = weight;
    morphDirty_ = true;
}

// One solid material puts the whole renderer among the geometry, its blended parts included. It
// counts as transparent when no slot holds a solid material, which takes in an empty list.
int MeshRenderer::Queue() const {
    for (const auto& m : materials_)
        if (m && !m->blend) return kGeometryQueue;
    return kTransparentQueue;
}

// Lays out the vertex array for the current mesh. The array object is kept from mesh to mesh and
// its pointers are overwritten.
void MeshRenderer::Rebuild() {
    const ModelMesh& m = *Mesh();
    if (morphed_) glDeleteBuffers(1, &morphed_); // sized for the mesh before
    // Zero tells ApplyMorphs to allocate a new stream, of the new mesh's size.
    morphed_ = 0;
    if (!vao_) glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    BindPositions(m.positions);
    glBindBuffer(GL_ARRAY_BUFFER, m.attributes);
    // Eleven floats, as the model's reader writes them: uv at byte 0, joints at 8, weights at 24
    // and the part at 40, ending at 44.
    constexpr GLsizei stride = 44; // uv, joints, weights, part
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(40));
    // The index buffer's binding is part of the vertex array, so it is made before the array is
    // unbound. Render then needs to bind nothing but the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBindVertexArray(0);
}

// Brings the positions up to date with the weights, called by Render when they have changed. The
// sum is made on the processor over positions and normals alike; the shader normalises the normals
// afterwards.
void MeshRenderer::ApplyMorphs() {
    // Cleared before the early returns, since they too leave the mesh up to date.
    morphDirty_ = false;
    const ModelMesh& m = *Mesh();
    if (m.targetDeltas.empty()) return;
    bool any = false;
    for (float w : weights_)
        any = any || w != 0;
    glBindVertexArray(vao_);
    // With every weight at zero the vertex array goes back to the model's own buffer and nothing
    // is uploaded. The stream is kept for the next morph.
    if (!any) {
        BindPositions(m.positions);
        glBindVertexArray(0);
        return;
    }
    // Starts from the unmorphed mesh each time, so rounding errors do not pile up from change to
    // change.
    scratch_ = m.basePositions;
    for (std::size_t t = 0; t < m.targetDeltas.size() && t < weights_.size(); ++t) {
        // A weight of 150 becomes 1.5, so a delta of 0.02 moves its vertex by 0.03.
        float w = weights_[t] / 100.f;
        if (w == 0) continue;
        const auto& d = m.targetDeltas[t];
        for (std::size_t k = 0; k < scratch_.size(); ++k)
            scratch_[k] += d[k] * w;
    }
    // The stream's size is fixed by the mesh, so it is allocated once and only refilled after
    // that.
    if (!morphed_) {
        glGenBuffers(1, &morphed_);
        glBindBuffer(GL_ARRAY_BUFFER, morphed_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * 4), nullptr, GL_DYNAMIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, morphed_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch_.size() * 4), scratch_.data());
    // Needed on refills as well: an earlier change to all zeros may have pointed the array back at
    // the model's buffer.
    BindPositions(morphed_);
    glBindVertexArray(0);
}

// Appends the state of this renderer that its picture depends on. Whatever else Render comes to
// draw from belongs here too, or two different pictures would append the same bytes.
bool MeshRenderer::AppendLook(const RenderContext& context, std::vector<std::byte>& look) const {
    (void)context; // the camera's share is the caller's
    AppendBytes(look, this);
    AppendBytes(look, model_.get());
    AppendBytes(look, mesh_);
    AppendBytes(look, DrawMatrix());
    JointMatrices(joints_);
    for (const mat4& j : joints_)
        AppendBytes(look, j);
    for (float w : weights_)
        AppendBytes(look, w);
    for (const auto& m : materials_) {
        // An empty slot appends a null pointer and nothing more, so filling it later changes the
        // bytes.
        AppendBytes(look, m.get());
        if (!m) continue;
        AppendBytes(look, m->color);
        AppendBytes(look, m->texture.get());
        AppendBytes(look, m->overlay.get());
        AppendBytes(look, std::array<bool, 4>{m->blend, m->doubleSided, m->skin, m->outline});
        AppendBytes(look, m->textureScale);
        AppendBytes(look, m->textureOffset);
        // Read with the defaults Render uses, so a missing fade and a fade of 1 give the same
        // bytes.
        AppendBytes(look, FloatOr(*m, kOverlayFade, 1.f));
        AppendBytes(look, FloatOr(*m, kOverlayGreen, 0.f));
    }
    return true;
}

bool MeshRenderer::PixelBounds(const Camera& camera, Rect& pixels) const {
    const ModelMesh* m = Mesh();
    if (!m) return false;
    // Morphs and the ink move vertices along their own directions, in the mesh's space before its joints move it.
    float reach = kOutline;
    // Takes the worst case, all morphs pushing the same way, whatever their sign. A weight of -50
    // on a morph that reaches 0.2 adds 0.1.
    for (std::size_t t = 0; t < weights_.size() && t < m->targetReach.size(); ++t)
        reach += std::abs(weights_[t]) / 100.f * m->targetReach[t];
    PixelBox box(camera);
    JointMatrices(joints_);
    if (joints_.empty()) {
        box.Add(DrawMatrix(), m->boundsMin - reach, m->boundsMax + reach);
        return box.Pixels(pixels);
    }
    // A joint past those the shader holds moves its vertices anywhere.
    if (m->jointBounds.empty() || m->jointBounds.size() > std::min<std::size_t>(joints_.size(), kMaxJoints))
        return false;
    for (std::size_t j = 0; j < m->jointBounds.size(); ++j) {
        const auto& [lo, hi] = m->jointBounds[j];
        // A skinned vertex is a weighted mean of its place under each of its joints, so it lies
        // within the hull of those joints' moved boxes. A joint that moves no vertex keeps an
        // inverted box, lo above hi, and is passed over.
        if (lo.x <= hi.x && !box.Add(joints_[j], lo - reach, hi + reach)) return false;
    }
    return box.Pixels(pixels);
}

void MeshRenderer::Render(RenderContext& context) {
    const ModelMesh* m = Mesh();
    if (!m) return;
    // Draws what is batched so far before the mesh changes the GL state, so it stays behind the
    // mesh in drawing order.
    context.batch.Flush();
    if (morphDirty_) ApplyMorphs();
    // Filled anew for each draw, since bones move between frames. An empty list marks a rigid
    // mesh, which the shader places by uModel instead.
    JointMatrices(joints_);
    const bool skinned = !joints_.empty();
    const mat4 model = DrawMatrix();
    // The mesh's share of each program's uniforms, set the first time this mesh draws with it.
    std::array<bool, kToonNames.size()> ready{};
    // Uniforms belong to a program, so each program this mesh uses needs the matrices and light
    // once per Render. Later runs with the same program skip them.
    const auto use = [&](Sampled sampled) -> Shader& {
        Shader& s = Toon(sampled);
        glUseProgram(s.program);
        // Reads the flag and sets it in one step: the first call gets false and goes on to the
        // uploads.
        if (std::exchange(ready[static_cast<std::size_t>(sampled)], true)) return s;
        glUniform1i(s.skinned, skinned);
        if (skinned)
            glUniformMatrix4fv(s.joints, static_cast<GLsizei>(std::min<std::size_t>(joints_.size(), kMaxJoints)),
                               GL_FALSE, glm::value_ptr(joints_[0]));
        glUniformMatrix4fv(s.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix4fv(s.view, 1, GL_FALSE, glm::value_ptr(context.view));
        glUniformMatrix4fv(s.projection, 1, GL_FALSE, glm::value_ptr(context.projection));
        glUniform3f(s.lightColor, context.lightColor.r, context.lightColor.g, context.lightColor.b);
        return s;
    };
    glEnable(GL_DEPTH_TEST);
    // Lets a blended layer at exactly the depth of the solid beneath it pass the test.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glBindVertexArray(vao_);

    // The material of a part, or nullptr when its slot is empty (the part is not drawn).
    auto materialOf = [&](std::size_t i) { return i < materials_.size() ? materials_[i].get() : nullptr; };
    // Filled from 0 for each run. The shader subtracts uFirstPart from the vertex's part, so part
    // 14 in a run that starts at 12 reads entry 2.
    std::array<vec4, kMaxPartsADraw> colors{}, tilings{};
    std::array<vec3, kMaxPartsADraw> shades{}, looks{};
    // Decided once for the whole mesh, so that the ink is drawn from the same triangles as the
    // solids it outlines.
    const bool light = DrawnSmall(context, model);
    const auto firstOf = [&](std::size_t i) { return light ? m->parts[i].lightFirstIndex : m->parts[i].firstIndex; };
    const auto countOf = [&](std::size_t i) { return light ? m->parts[i].lightIndexCount : m->parts[i].indexCount; };
    // Neighbouring parts painted alike go in one call, each with its own paint.
    auto drawRuns = [&](Pass pass) {
        const bool blended = pass == Pass::Blended;
        for (std::size_t first = 0; first < m->parts.size();) {
            const Material* lead = materialOf(first);
            // A part that is empty or belongs to another pass also ends the run before it, because
            // a run is drawn as one unbroken range of indices.
            if (!lead || lead->blend != blended) {
                ++first;
                continue;
            }
            std::size_t end = first;
            std::int64_t triangles = 0;
            // Thirty parts painted alike go as runs of 12, 12 and 6.
            for (; end < m->parts.size() && end - first < kMaxPartsADraw; ++end) {
                const Material* mat = materialOf(end);
                if (!mat || !DrawTogether(*lead, *mat)) break;
                if (mat->overlay && mat->overlay->WrapS() != TextureWrap::Repeat)
                    // Soot and mud are patterns laid over the whole garment: they repeat wherever its coordinates run.
                    mat->overlay->SetWrap(TextureWrap::Repeat, TextureWrap::Repeat);
                float overlay = 0;
                if (mat->overlay) {
                    auto fade = mat->floats.find(kOverlayFade);
                    overlay = fade != mat->floats.end() ? fade->second : 1.f;
                }
                const auto green = mat->floats.find(kOverlayGreen);
                const bool inked = !blended && mat->outline;
                const std::size_t k = end - first;
                colors[k] = vec4(mat->color.r, mat->color.g, mat->color.b, mat->color.a);
                tilings[k] = vec4(mat->textureScale, mat->textureOffset);
                // A shadow strength of 0 gives white, which shades nothing, and 1 gives the full
                // shade colour. At 0.5 the red of skin's shade is halfway from 1 to 0.84, or 0.92.
                shades[k] = glm::mix(vec3(1), mat->skin ? kSkinShade : kShade, context.shadowStrength);
                looks[k] = vec3(overlay, green != mat->floats.end() ? glm::clamp(green->second, 0.f, 1.f) : 0.f,
                                inked ? 1.f : 0.f);
                // In the ink pass, parts without an outline stay in the index range but collapse
                // to a point in the vertex shader, so they are not counted.
                if (pass != Pass::Ink || inked) triangles += countOf(end) / 3;
            }
            const std::size_t last = end - 1;
            const std::size_t from = first;
            // Moved on before the check below, whose continue would otherwise meet the same run
            // again forever.
            first = end;
            if (triangles == 0) continue; // an ink pass over parts without outlines
            // Culling is set for each solid run because the run before may have switched it off.
            // Blended runs are left as set before their pass, with culling off.
            if (pass == Pass::Solid && lead->doubleSided)
                glDisable(GL_CULL_FACE);
            else if (pass != Pass::Blended)
                glEnable(GL_CULL_FACE);
            // The overlay is asked for first: a part with an overlay and no picture of its own
            // still takes the program that samples both.
            const Sampled sampled = lead->overlay   ? Sampled::PaintAndOverlay
                                    : lead->texture ? Sampled::Paint
                                                    : Sampled::Nothing;
            Shader& s = use(sampled);
            glUniform1i(s.inkPass, pass == Pass::Ink);
            glUniform1i(s.blended, blended);
            // Just the entries this run filled are uploaded; the shader reads no others, as its
            // vertices carry no other parts.
            const auto count = static_cast<GLsizei>(end - from);
            glUniform1i(s.firstPart, static_cast<GLint>(from));
            glUniform4fv(s.color, count, glm::value_ptr(colors[0]));
            glUniform4fv(s.paintTiling, count, glm::value_ptr(tilings[0]));
            glUniform3fv(s.shade, count, glm::value_ptr(shades[0]));
            glUniform3fv(s.look, count, glm::value_ptr(looks[0]));
            // The plain picture stands in where a run has an overlay but no paint, since that
            // program samples uPaint regardless. A run with neither binds nothing.
            const Texture* bound[] = {lead->texture ? lead->texture.get() : &gl::PlainPicture(), lead->overlay.get()};
            const std::size_t units = sampled == Sampled::PaintAndOverlay ? 2 : sampled == Sampled::Paint ? 1 : 0;
            // Counts down so that unit 0 is the active one when the loop ends.
            for (std::size_t unit = units; unit-- > 0;) {
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, bound[unit]->Id());
            }
            DrawStates::Note(std::span(bound).first(units));
            const int start = firstOf(from);
            // The parts' ranges follow one another, in the full copies as in the light ones, so
            // one range covers the run. Parts at 0 with 300 indices and at 300 with 150 are drawn
            // from 0 with 0 + 300 + 150 = 450. The offset is in bytes, four to an index.
            glDrawElements(GL_TRIANGLES, firstOf(last) + countOf(last) - start, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(start) * 4));
            RenderStats::CountDraw(triangles);
        }
    };
    // Solids, then their ink (back faces of a pushed-out copy), then blended layers on top.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    drawRuns(Pass::Solid);
    glEnable(GL_CULL_FACE);
    // With front faces culled, the pushed-out copy shows just its far side, which the solids hide
    // except along their edges. That rim is the outline.
    glCullFace(GL_FRONT);
    drawRuns(Pass::Ink);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    // Alpha gets factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended layers are tested against the solids but write no depth, so they do not cut holes in
    // one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    drawRuns(Pass::Blended);
    glBindVertexArray(0);
    // Has to be on again for later clears of the depth buffer, which obey this mask. Blending
    // stays on for what is drawn next.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Each matrix takes a vertex from the mesh's rest pose into its joint's space and from there to
// the world by the joint's present pose. That is why the shader leaves uModel out for skinned
// meshes.
void SkinnedMeshRenderer::JointMatrices(std::vector<mat4>& out) const {
    out.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Transform* t = bones[i].Get();
        // A bone that is gone counts as standing at the world's origin, and a missing inverse bind
        // as none, so the list keeps one matrix per bone and the vertices' joint numbers stay
        // right.
        out[i] = (t ? t->LocalToWorld() : mat4(1)) * (i < inverseBind.size() ? inverseBind[i] : mat4(1));
    }
}

ENGINE_TYPE(MeshRenderer, Renderer)
ENGINE_TYPE(SkinnedMeshRenderer, MeshRenderer)

} // namespace engine
