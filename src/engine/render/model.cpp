/*
 * Reads binary glTF files into models and places copies of them in the world. Reading and decoding
 * pictures can run ahead on a worker; LoadFile takes the result and has ModelReader turn it into
 * materials, nodes, meshes and clips, in that order, because meshes check their materials and
 * clips need node paths and morph counts. Geometry, transforms and keys are mirrored on x on the
 * way in. Building makes textures and GL buffers, so LoadFile needs a current GL context, while
 * the read ahead does not. Instantiating creates an object per node, and a renderer sharing the
 * model's buffers for each node with a mesh. Loaders for models and their clips are registered
 * while statics are set up.
 */
#include "engine/render/model.h"

#include "engine/animation/player.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <future>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <meshoptimizer.h>
#include <mutex>
#include <tiny_gltf.h>

namespace engine {
namespace {

// The file is right-handed; ours is left-handed. Mirroring x keeps left and right of the figure and its facing.
vec3 Mirror(vec3 v) { return {-v.x, v.y, v.z}; }
// Under a mirror on x a turn about x stays as it is, and turns about y and z go the other way: a
// quarter turn about y, (w 0.707, y 0.707), becomes (w 0.707, y -0.707).
quat Mirror(quat q) { return {q.w, q.x, -q.y, -q.z}; }
// The flip is its own inverse, so it stands on both sides: back to the file's space, through the
// matrix, and mirrored again. A translation of (2, 0, 0) comes out as (-2, 0, 0).
mat4 Mirror(const mat4& m) {
    mat4 flip(1);
    flip[0][0] = -1;
    return flip * m * flip;
}

} // namespace

// The skinning shader's joint array.
constexpr std::size_t kMaxSkinJoints = 64;
// Per vertex: uv (2), joints (4), weights (4) and the vertex's part.
constexpr std::size_t kAttributeFloats = 11;
// How far a vertex's weights may add up from one and its joints' boxes still hold it (a thousandth of its
// distance from them).
constexpr float kWeightSlack = 1e-3f;
// Corners of a joint's box before it holds a vertex: lo at +kFar and hi at -kFar, so the first
// vertex sets both. A box left that way has lo above hi, which MeshRenderer::PixelBounds takes to
// mean empty.
constexpr float kFar = 1e30f;

/// Her and the cast stand a few hundred pixels tall or less in the levels, where most of their triangles cover a
/// pixel or less and the rasteriser's setup of each is what their drawing costs. Each part of theirs gets a copy
/// with about half its triangles on the same vertices (weights, morphs and the seams of its pictures kept as they
/// are), departing from the part by kLightError at most; a part too small to gain, or that cannot be thinned so
/// far, is copied as it is.
void AppendLightCopies(ModelMesh& mesh, std::vector<std::uint32_t>& tris) {
    constexpr std::size_t kStride = 6 * sizeof(float); // position and normal
    constexpr int kThinnedFrom = 400;                  // triangles
    const float* positions = mesh.basePositions.data();
    const std::size_t vertices = mesh.basePositions.size() / 6;
    // meshopt_simplify takes its error relative to the mesh's size, and this scale converts: a
    // distance of 0.01 on a mesh of scale 2 becomes 0.005. The scale is taken over the whole mesh
    // because each part is simplified against the whole vertex array.
    const float error = kLightError / meshopt_simplifyScale(positions, vertices, kStride);
    std::vector<std::uint32_t> part, light;
    for (MeshPart& p : mesh.parts) {
        // Copied out because tris grows at the end of each turn and may move its storage.
        part.assign(tris.begin() + p.firstIndex, tris.begin() + p.firstIndex + p.indexCount);
        // The simplifier needs room for as many indices as it is given, even though it aims at
        // half.
        light.resize(part.size());
        std::size_t kept = 0;
        // A part of 400 triangles has 1200 indices and is thinned towards 600; the error limit may
        // stop it earlier. Locking the border keeps open edges in place, so neighbouring parts
        // still meet.
        if (p.indexCount >= kThinnedFrom * 3)
            kept = meshopt_simplify(light.data(), part.data(), part.size(), positions, vertices, kStride,
                                    part.size() / 2, error, meshopt_SimplifyLockBorder, nullptr);
        // Zero covers both a part too small to try and one that simplified away to nothing. Either
        // is copied whole, so no part vanishes at a distance.
        if (kept == 0 || kept >= part.size()) {
            light = part;
            kept = part.size();
        }
        // The copies go after all the full parts and in the same order. MeshRenderer::Render
        // relies on that to draw several neighbours' copies as one range.
        p.lightFirstIndex = static_cast<int>(tris.size());
        p.lightIndexCount = static_cast<int>(kept);
        tris.insert(tris.end(), light.begin(), light.begin() + static_cast<std::ptrdiff_t>(kept));
    }
}

/// Turns tinygltf's document into our model, checking what it reads.
struct ModelReader {
    // Kept by reference, as are the members below, so the file's data and the model must outlive
    // the reader.
    const tinygltf::Model& doc;
    /// The file's pictures as RGBA, one for each of doc.images (empty where it could not be decoded).
    /// Materials moves each into its texture.
    std::vector<PixelImage>& pictures;
    // Used in error messages only; nothing is opened by this name.
    const std::string& file;
    Model& out;

    // Ends the load by throwing, so code after a check can rely on what it checked. LoadFile's
    // pointer to the half-built model then goes away, and with it the buffers of the meshes
    // already added.
    [[noreturn]] void Fail(const std::string& what) const { throw ContentError(file + ":0: " + what); }

    // Floats of an accessor, `count * components`, normalised integers mapped to [0, 1].
    std::vector<float> Floats(int index, int components) const {
        // Also turns away -1, the mark of an accessor that is not there, so callers test for
        // optional ones first.
        if (index < 0 || index >= static_cast<int>(doc.accessors.size())) Fail("an accessor index is out of range");
        const auto& a = doc.accessors[static_cast<std::size_t>(index)];
        if (a.sparse.isSparse) Fail("sparse accessors are not supported");
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != components)
            Fail("an accessor has the wrong number of components");
        std::vector<float> values(a.count * static_cast<std::size_t>(components), 0.f);
        // An accessor without a buffer view stands for zeros, which the values already are.
        if (a.bufferView < 0) return values;
        const auto& view = doc.bufferViews[static_cast<std::size_t>(a.bufferView)];
        const auto& buffer = doc.buffers[static_cast<std::size_t>(view.buffer)];
        int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        // Vertex data may be packed or interleaved; a stride that is not positive falls back to
        // the size of one element.
        std::size_t stride = a.ByteStride(view) > 0 ? static_cast<std::size_t>(a.ByteStride(view))
                                                    : static_cast<std::size_t>(size * components);
        std::size_t start = view.byteOffset + a.byteOffset;
        // The last element needs its own bytes and not a full stride: three vec3 floats at stride
        // 24 end at 24 * 2 + 12 = 60. The test on count keeps count - 1 from wrapping round at
        // zero.
        if (a.count > 0 &&
            start + stride * (a.count - 1) + static_cast<std::size_t>(size * components) > buffer.data.size())
            Fail("an accessor runs past its buffer");
        for (std::size_t i = 0; i < a.count; ++i)
            for (int c = 0; c < components; ++c) {
                const unsigned char* p = &buffer.data[start + stride * i + static_cast<std::size_t>(size * c)];
                float v = 0;
                switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied byte by byte because the data need not lie on a float's boundary.
                    std::memcpy(&v, p, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // A normalised 255 becomes 1, as for weights or coordinates. Without the flag
                    // the number is kept, so joint 7 stays 7.
                    v = a.normalized ? *p / 255.f : *p;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, p, 2);
                    v = a.normalized ? s / 65535.f : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t s;
                    std::memcpy(&s, p, 4);
                    v = static_cast<float>(s);
                    break;
                }
                // Signed bytes and shorts end here as well.
                default:
                    Fail("an accessor has a component type we do not read");
                }
                values[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = v;
            }
        return values;
    }

    // Makes a texture for each picture and a material for each of the file's, keeping both in the
    // file's order, since the indices in the document are used on them directly.
    void Materials() {
        std::vector<std::shared_ptr<Texture>> images;
        for (const auto& image : doc.images) {
            if (image.width <= 0 || image.component < 3) Fail("picture '" + image.name + "' could not be decoded");
            // The list's size before the push is the index of this picture. Its pixels are moved
            // out, so this can run just once for a read.
            images.push_back(Texture::FromImage(std::move(pictures[images.size()])));
        }
        // The file's samplers say how each picture tiles; without one it repeats, as the format says.
        auto wrap = [](int mode) {
            return mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrap::Clamp
                   : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror
                                                                   : TextureWrap::Repeat;
        };
        // The file hangs wrapping on its textures, while ours belongs to the picture. When two
        // textures share a picture, the later one decides.
        for (const auto& texture : doc.textures) {
            if (texture.source < 0 || texture.source >= static_cast<int>(images.size())) continue;
            int s = TINYGLTF_TEXTURE_WRAP_REPEAT, t = TINYGLTF_TEXTURE_WRAP_REPEAT;
            if (texture.sampler >= 0 && texture.sampler < static_cast<int>(doc.samplers.size())) {
                s = doc.samplers[static_cast<std::size_t>(texture.sampler)].wrapS;
                t = doc.samplers[static_cast<std::size_t>(texture.sampler)].wrapT;
            }
            images[static_cast<std::size_t>(texture.source)]->SetWrap(wrap(s), wrap(t));
        }
        for (const auto& m : doc.materials) {
            auto mat = std::make_shared<Material>();
            mat->name = m.name;
            // The file keeps colours linear; we paint in the screen's own (sRGB) values, as pictures are.
            const auto& f = m.pbrMetallicRoughness.baseColorFactor;
            // The standard sRGB curve, straight near black and a power above. A linear 0.5 comes
            // out at about 0.735. Alpha is coverage and not light, so it goes unconverted below.
            auto encode = [](double linear) {
                double c = std::clamp(linear, 0.0, 1.0);
                return static_cast<float>(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
            };
            mat->color = Color(encode(f[0]), encode(f[1]), encode(f[2]), static_cast<float>(f[3]));
            int t = m.pbrMetallicRoughness.baseColorTexture.index;
            if (t >= 0 && t < static_cast<int>(doc.textures.size())) {
                int source = doc.textures[static_cast<std::size_t>(t)].source;
                // A material whose texture leads to no picture keeps a null one and is painted its
                // colour alone.
                if (source >= 0 && source < static_cast<int>(images.size()))
                    mat->texture = images[static_cast<std::size_t>(source)];
            }
            // Only BLEND blends; a MASK material is drawn as a solid.
            mat->blend = m.alphaMode == "BLEND";
            mat->doubleSided = m.doubleSided;
            // Chooses the shade colour in MeshRenderer::Render. Blended materials count as skin
            // whatever their name.
            mat->skin = mat->blend || m.name == "skin" || m.name.starts_with("skin");
            mat->outline = !mat->blend;
            out.materials_.push_back(mat);
        }
        // A primitive without a material is given index 0, so there has to be at least one.
        if (out.materials_.empty()) out.materials_.push_back(std::make_shared<Material>());
    }

    // Joins the primitives of each mesh into shared vertex and index arrays, one part per
    // primitive, and uploads them. Bounds, morph reach and joint boxes are gathered on the way for
    // PixelBounds.
    void Meshes() {
        for (const auto& m : doc.meshes) {
            ModelMesh mesh;
            mesh.name = m.name;
            // The file's weights run from 0 to 1 and ours from 0 to 100: 0.35 becomes 35.
            for (double w : m.weights)
                mesh.defaultWeights.push_back(static_cast<float>(w * 100));
            // The format has no field for morph names; exporters commonly put them in the mesh's
            // extras.
            if (m.extras.Has("targetNames"))
                for (std::size_t i = 0; i < m.extras.Get("targetNames").ArrayLen(); ++i)
                    mesh.morphNames.push_back(m.extras.Get("targetNames").Get(static_cast<int>(i)).Get<std::string>());
            // The first primitive sets the count and the others must match it, because one array
            // of deltas per morph spans the whole mesh.
            const std::size_t targets = m.primitives.empty() ? 0 : m.primitives.front().targets.size();
            mesh.targetDeltas.resize(targets);
            mesh.targetReach.resize(targets, 0.f);
            bool unweighed = false;          // a skinned part whose weights do not add up
            std::vector<float> attrs;        // kAttributeFloats per vertex, as the shader reads them
            std::vector<std::uint32_t> tris; // every part's triangles, one part after another
            for (const auto& p : m.primitives) {
                if (p.mode != TINYGLTF_MODE_TRIANGLES) Fail("mesh '" + m.name + "' has parts that are not triangles");
                if (p.targets.size() != targets) Fail("the parts of mesh '" + m.name + "' differ in their morphs");
                // Gives -1 when the primitive has no such attribute.
                auto attribute = [&](const char* name) {
                    auto it = p.attributes.find(name);
                    return it == p.attributes.end() ? -1 : it->second;
                };
                if (attribute("POSITION") < 0) Fail("mesh '" + m.name + "' has a part without positions");
                auto pos = Floats(attribute("POSITION"), 3);
                std::size_t n = pos.size() / 3;
                auto normals = attribute("NORMAL") >= 0 ? Floats(attribute("NORMAL"), 3) : std::vector<float>(n * 3, 0);
                auto uvs =
                    attribute("TEXCOORD_0") >= 0 ? Floats(attribute("TEXCOORD_0"), 2) : std::vector<float>(n * 2, 0);
                // Joints without weights, or weights without joints, cannot skin, so both are then
                // filled with zeros.
                bool skinned = attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0;
                auto joints = skinned ? Floats(attribute("JOINTS_0"), 4) : std::vector<float>(n * 4, 0);
                auto weights = skinned ? Floats(attribute("WEIGHTS_0"), 4) : std::vector<float>(n * 4, 0);
                // The accessors carry counts of their own, and the loops below read all of these
                // arrays up to n.
                if (normals.size() != n * 3 || uvs.size() != n * 2 || joints.size() != n * 4 || weights.size() != n * 4)
                    Fail("mesh '" + m.name + "' has attributes of different lengths");
                mesh.skinned = mesh.skinned || skinned;
                bool weighed = skinned;
                // Weights of 0.7, 0.2, 0.1 and 0 pass. A sum of 0.9 would pull the vertex towards
                // the origin and out of its joints' boxes, so one such vertex is enough to give up
                // the boxes.
                for (std::size_t i = 0; i < n && skinned; ++i)
                    weighed = weighed && std::abs(weights[i * 4] + weights[i * 4 + 1] + weights[i * 4 + 2] +
                                                  weights[i * 4 + 3] - 1.f) < kWeightSlack;
                // A rigid part sets this too. In a mesh that also has skinned parts, its vertices
                // are in no joint's box, so the boxes would not hold the whole mesh.
                if (!weighed) unweighed = true;
                MeshPart part;
                part.material = p.material >= 0 ? p.material : 0;
                if (part.material >= static_cast<int>(out.materials_.size())) Fail("a material index is out of range");
                // Number of vertices from earlier parts, at six floats each. Everything this part
                // appends is shifted by it.
                const std::size_t base = mesh.basePositions.size() / 6;
                mesh.basePositions.resize((base + n) * 6);
                for (std::size_t i = 0; i < n; ++i) {
                    vec3 v = Mirror(vec3(pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]));
                    // The first vertex starts the box, so the mesh's origin is not drawn in when
                    // the mesh lies away from it.
                    const bool first = base == 0 && i == 0;
                    mesh.boundsMin = first ? v : glm::min(mesh.boundsMin, v);
                    mesh.boundsMax = first ? v : glm::max(mesh.boundsMax, v);
                    vec3 nn = Mirror(vec3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]));
                    float* dst = &mesh.basePositions[(base + i) * 6];
                    dst[0] = v.x, dst[1] = v.y, dst[2] = v.z, dst[3] = nn.x, dst[4] = nn.y, dst[5] = nn.z;
                    // Boxes grow by the mirrored rest position, which is the space PixelBounds
                    // moves them from. A weight of zero does not pull its vertex, so its joint's
                    // box stays out of it.
                    for (int k = 0; k < 4 && weighed; ++k) {
                        if (weights[i * 4 + k] <= 0) continue;
                        const auto joint = static_cast<std::size_t>(joints[i * 4 + k]);
                        // Joints skipped over in growing the list get empty boxes.
                        if (mesh.jointBounds.size() <= joint)
                            mesh.jointBounds.resize(joint + 1, {vec3(kFar), vec3(-kFar)});
                        auto& [lo, hi] = mesh.jointBounds[joint];
                        lo = glm::min(lo, v);
                        hi = glm::max(hi, v);
                    }
                }
                for (std::size_t t = 0; t < targets; ++t) {
                    const auto& target = p.targets[t];
                    std::vector<float>& delta = mesh.targetDeltas[t];
                    // Extended even when the morph leaves this part alone, because ApplyMorphs
                    // adds a delta to the base positions float by float and needs the lengths to
                    // match.
                    delta.resize((base + n) * 6, 0.f);
                    if (auto it = target.find("POSITION"); it != target.end()) {
                        auto d = Floats(it->second, 3);
                        if (d.size() != n * 3) Fail("a morph of mesh '" + m.name + "' has the wrong length");
                        for (std::size_t i = 0; i < n; ++i) {
                            float* dst = &delta[(base + i) * 6];
                            // Offsets are mirrored on x just as the positions are.
                            dst[0] = -d[i * 3], dst[1] = d[i * 3 + 1], dst[2] = d[i * 3 + 2];
                            // The farthest the morph moves a vertex at weight 100: an offset of
                            // (0.03, 0.04, 0) counts as 0.05.
                            mesh.targetReach[t] =
                                std::max(mesh.targetReach[t], glm::length(vec3(dst[0], dst[1], dst[2])));
                        }
                    }
                    if (auto it = target.find("NORMAL"); it != target.end()) {
                        auto d = Floats(it->second, 3);
                        if (d.size() != n * 3) Fail("a morph of mesh '" + m.name + "' has the wrong length");
                        for (std::size_t i = 0; i < n; ++i) {
                            float* dst = &delta[(base + i) * 6];
                            dst[3] = -d[i * 3], dst[4] = d[i * 3 + 1], dst[5] = d[i * 3 + 2];
                        }
                    }
                }
                part.firstIndex = static_cast<int>(tris.size());
                if (p.indices >= 0) {
                    // A part's indices count from its own first vertex: index 5 in a part whose
                    // base is 100 becomes 105.
                    for (float f : Floats(p.indices, 1)) {
                        const auto i = static_cast<std::uint32_t>(f);
                        if (i >= n) Fail("mesh '" + m.name + "' has an index past its vertices");
                        tris.push_back(static_cast<std::uint32_t>(base) + i);
                    }
                } else {
                    // A primitive without indices uses its vertices in order, three to a triangle.
                    for (std::size_t i = 0; i < n; ++i)
                        tris.push_back(static_cast<std::uint32_t>(base + i));
                }
                part.indexCount = static_cast<int>(tris.size()) - part.firstIndex;
                // No change of winding: the mirror on x and our left-handed view turn it over twice.
                attrs.resize((base + n) * kAttributeFloats);
                for (std::size_t i = 0; i < n; ++i) {
                    float* dst = &attrs[(base + i) * kAttributeFloats];
                    std::memcpy(dst, &uvs[i * 2], 8);
                    std::memcpy(dst + 2, &joints[i * 4], 16);
                    std::memcpy(dst + 6, &weights[i * 4], 16);
                    // The part being built is not in the list yet, so the size is its own number.
                    // The shader uses it to find the part's paint within a run.
                    dst[10] = static_cast<float>(mesh.parts.size());
                }
                mesh.parts.push_back(part);
            }
            if (mesh.skinned) {
                AppendLightCopies(mesh, tris);
            } else {
                // A rigid mesh gets no copies: its light ranges are the full ones, so it draws the
                // same at any size.
                for (MeshPart& part : mesh.parts) {
                    part.lightFirstIndex = part.firstIndex;
                    part.lightIndexCount = part.indexCount;
                }
            }
            // Positions and normals have a buffer to themselves so that a morphed renderer can
            // replace them and go on sharing the rest.
            glGenBuffers(1, &mesh.positions);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.positions);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.basePositions.size() * 4),
                         mesh.basePositions.data(), GL_STATIC_DRAW);
            glGenBuffers(1, &mesh.attributes);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.attributes);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(attrs.size() * 4), attrs.data(), GL_STATIC_DRAW);
            glGenBuffers(1, &mesh.indices);
            // Binding an index buffer writes into whichever vertex array is bound. The renderer
            // unbinds its own after use, and that must stay so, or this would change what it
            // draws.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * 4), tris.data(),
                         GL_STATIC_DRAW);
            // From here on the processor's copy serves morphing alone, so a mesh without morphs
            // lets it go. It has to stay until the light copies are made and the upload is done.
            if (targets == 0) mesh.basePositions.clear();
            // An empty list makes PixelBounds give no box for a skinned mesh.
            if (unweighed) mesh.jointBounds.clear();
            // Weights and names are padded or cut to the number of morphs, so one index is good
            // for weights, names and deltas.
            mesh.defaultWeights.resize(targets, 0.f);
            mesh.morphNames.resize(targets);
            out.meshes_.push_back(std::move(mesh));
        }
    }

    // Reads the node tree and the skins, turning the file's lists of children into one parent
    // index per node.
    void Nodes() {
        // Sized before the loop because a child may come later in the file than its parent and has
        // its parent set ahead of its own turn.
        out.nodes_.resize(doc.nodes.size());
        for (std::size_t i = 0; i < doc.nodes.size(); ++i) {
            const auto& n = doc.nodes[i];
            ModelNode& node = out.nodes_[i];
            // A node without a name is called after its index, node 3 being "node3", so nameless
            // siblings still get different paths for clips.
            node.name = n.name.empty() ? "node" + std::to_string(i) : n.name;
            node.mesh = n.mesh;
            node.skin = n.skin;
            // Only indices past the end fail; -1 means the node has none.
            if (n.mesh >= static_cast<int>(doc.meshes.size()) || n.skin >= static_cast<int>(doc.skins.size()))
                Fail("node '" + node.name + "' names a mesh or skin that is not there");
            // A matrix is mirrored first and then taken apart: the last column is the position,
            // the lengths of the first three are the scale, and what is left after dividing by
            // them is the rotation.
            if (n.matrix.size() == 16) {
                mat4 m = glm::make_mat4(std::vector<float>(n.matrix.begin(), n.matrix.end()).data());
                m = Mirror(m);
                node.position = vec3(m[3]);
                node.scale = {glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))};
                node.rotation = glm::quat_cast(
                    glm::mat3(vec3(m[0]) / node.scale.x, vec3(m[1]) / node.scale.y, vec3(m[2]) / node.scale.z));
            } else {
                if (n.translation.size() == 3)
                    node.position = Mirror(vec3(n.translation[0], n.translation[1], n.translation[2]));
                // The file stores x, y, z, w, while glm's constructor takes w first.
                if (n.rotation.size() == 4)
                    node.rotation = Mirror(quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                                static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
                // Needs no mirroring, since a scale along the axes is the same on both sides of
                // the flip.
                if (n.scale.size() == 3) node.scale = vec3(n.scale[0], n.scale[1], n.scale[2]);
            }
            for (int child : n.children) {
                // A node that already has a parent is refused: the model keeps a single parent per
                // node, and NodePath follows that one upwards.
                if (child < 0 || child >= static_cast<int>(doc.nodes.size()) ||
                    out.nodes_[static_cast<std::size_t>(child)].parent >= 0)
                    Fail("node '" + node.name + "' has a bad child");
                out.nodes_[static_cast<std::size_t>(child)].parent = static_cast<int>(i);
            }
        }
        for (const auto& s : doc.skins) {
            ModelSkin skin;
            skin.joints = s.joints;
            for (int j : s.joints)
                if (j < 0 || j >= static_cast<int>(doc.nodes.size())) Fail("a skin names a joint that is not there");
            // A longer skin would not fit the shader's joint array, so it stops here and not at
            // drawing.
            if (s.joints.size() > kMaxSkinJoints)
                Fail(fmt::format("a skin has {} joints; we draw at most {}", s.joints.size(), kMaxSkinJoints));
            // Inverse binds are mirrored like the nodes they belong to. Too few matrices for the
            // joints make at() throw. Without an accessor each joint gets the identity, as the
            // format says.
            if (s.inverseBindMatrices >= 0) {
                auto m = Floats(s.inverseBindMatrices, 16);
                for (std::size_t i = 0; i < s.joints.size(); ++i)
                    skin.inverseBind.push_back(Mirror(glm::make_mat4(&m.at(i * 16))));
            } else {
                skin.inverseBind.assign(s.joints.size(), mat4(1));
            }
            out.skins_.push_back(std::move(skin));
        }
    }

    // Turns each animation into a clip whose tracks carry keys in our units and mirrored space.
    // Relies on Nodes and Meshes having run.
    void Clips() {
        for (const auto& a : doc.animations) {
            AnimationClip clip;
            clip.name = a.name;
            // glTF has no word for looping: our bakes write each clip's in its extras (a custom property of the
            // action, which some exporters write as a number).
            if (a.extras.Has("loop")) {
                const tinygltf::Value& loop = a.extras.Get("loop");
                // A value that is neither a bool nor a number counts as not looping.
                clip.loop = loop.IsBool() ? loop.Get<bool>() : loop.IsNumber() && loop.GetNumberAsDouble() != 0;
            }
            for (const auto& ch : a.channels) {
                // A channel without a target node or a usable sampler is left out, and the rest of
                // the clip still loads.
                if (ch.target_node < 0 || ch.sampler < 0 || ch.sampler >= static_cast<int>(a.samplers.size())) continue;
                const auto& s = a.samplers[static_cast<std::size_t>(ch.sampler)];
                ClipTrack track;
                // Tracks name their node by path and not by index, so a clip holds no reference
                // into this model.
                track.path = out.NodePath(ch.target_node);
                int components = 3;
                if (ch.target_path == "translation") {
                    track.property = TrackProperty::Position;
                } else if (ch.target_path == "rotation") {
                    track.property = TrackProperty::Rotation;
                    components = 4;
                } else if (ch.target_path == "scale") {
                    track.property = TrackProperty::Scale;
                } else if (ch.target_path == "weights") {
                    track.property = TrackProperty::MorphWeights;
                    int mesh = out.nodes_[static_cast<std::size_t>(ch.target_node)].mesh;
                    // A key of morph weights has one value for each morph of the node's mesh.
                    components =
                        mesh >= 0 ? static_cast<int>(out.meshes_[static_cast<std::size_t>(mesh)].defaultWeights.size())
                                  : 0;
                    if (components == 0) Fail("clip '" + a.name + "' animates morphs of a node without any");
                } else {
                    Fail("clip '" + a.name + "' animates '" + ch.target_path + "', which we do not play");
                }
                track.interpolation = s.interpolation == "STEP"          ? Interpolation::Step
                                      : s.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline
                                                                         : Interpolation::Linear;
                track.components = components;
                track.times = Floats(s.input, 1);
                if (track.property == TrackProperty::MorphWeights) {
                    // The file stores these as a flat row of single numbers, all morphs of the
                    // first key, then of the next, so they are read one by one. The factor brings
                    // them to our 0 to 100.
                    track.values = Floats(s.output, 1);
                    for (float& v : track.values)
                        v *= 100;
                } else {
                    track.values = Floats(s.output, components);
                    // Steps through whole groups, so a cubic track's tangents are mirrored with
                    // its values. Rotations are still in the file's order x, y, z, w, which puts y
                    // and z at 1 and 2. Scales stay as they are.
                    for (std::size_t i = 0; i + static_cast<std::size_t>(components) <= track.values.size();
                         i += static_cast<std::size_t>(components)) {
                        if (track.property == TrackProperty::Position) track.values[i] = -track.values[i];
                        if (track.property == TrackProperty::Rotation)
                            track.values[i + 1] = -track.values[i + 1], track.values[i + 2] = -track.values[i + 2];
                    }
                }
                // A cubic key stores an incoming tangent, a value and an outgoing tangent. Ten
                // cubic rotation keys therefore need 10 * 4 * 3 = 120 numbers.
                std::size_t perKey = static_cast<std::size_t>(components) *
                                     (track.interpolation == Interpolation::CubicSpline ? 3u : 1u);
                if (track.values.size() != track.times.size() * perKey)
                    Fail("clip '" + a.name + "' has keys and values that do not match");
                // The clip lasts until the latest last key of its tracks.
                if (!track.times.empty()) clip.length = std::max(clip.length, track.times.back());
                clip.tracks.push_back(std::move(track));
            }
            out.clips_.push_back(std::move(clip));
        }
    }
};

namespace {
/// A .glb as tinygltf reads it, with its pictures made RGBA; or why it could not be read.
struct FileRead {
    tinygltf::Model doc;
    std::vector<PixelImage> pictures;
    bool ok = false;
    std::string error;
};

// May run on a worker, which has no GL context, so it works on its own data alone and makes no GL
// calls. A failed read is returned with its message for LoadFile to report.
FileRead ReadFile(const std::string& fullPath) {
    FileRead read;
    tinygltf::TinyGLTF loader;
    std::string warning;
    read.ok = loader.LoadBinaryFromFile(&read.doc, &read.error, &warning, fullPath);
    for (auto& image : read.doc.images) {
        // Added before the check, so that a picture that could not be decoded leaves an empty
        // entry and the others keep their index.
        PixelImage& rgba = read.pictures.emplace_back();
        if (image.width <= 0 || image.component < 3) continue;
        rgba.width = image.width;
        rgba.height = image.height;
        const auto count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        // Pixels already in RGBA bytes are moved, which saves copying the whole picture.
        if (image.component == 4 && image.image.size() == count * 4) {
            rgba.pixels = std::move(image.image);
        } else {
            const auto channels = static_cast<std::size_t>(std::min(image.component, 4));
            // Filled with 255 so that a picture of three channels comes out opaque.
            rgba.pixels.resize(count * 4, 255);
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t c = 0; c < channels; ++c)
                    rgba.pixels[i * 4 + c] = image.image[i * static_cast<std::size_t>(image.component) + c];
            // Gives the memory back at once, which clear() would not do.
            std::vector<unsigned char>().swap(image.image);
        }
        // Here, on the reading-ahead worker when there is one, rather than on the frame that builds the model.
        rgba.MakeMipmaps();
    }
    return read;
}

/// Reads started by Model::ReadAhead and not yet taken by LoadFile, by full path.
struct ReadsAhead {
    std::mutex mutex;
    std::map<std::string, std::future<FileRead>> reads;

    // Made on first use, which the language keeps to one thread at a time.
    static ReadsAhead& Get() {
        static ReadsAhead ahead;
        return ahead;
    }
    /// The read of that file, waited for, or one made now when none was started.
    FileRead Take(const std::string& fullPath) {
        // The future is moved out under the lock and waited for after it is released. Waiting with
        // the lock held would stall whoever asks for another file meanwhile.
        std::future<FileRead> started;
        {
            std::lock_guard lock(mutex);
            if (auto it = reads.find(fullPath); it != reads.end()) {
                started = std::move(it->second);
                reads.erase(it);
            }
        }
        // get() blocks until the worker is done and throws again here whatever the read threw. The
        // entry is gone by then, so a later load of the same file reads it afresh.
        return started.valid() ? started.get() : ReadFile(fullPath);
    }
};
} // namespace

// Starts a read and returns without waiting. The result stays in memory until LoadFile takes it.
void Model::ReadAhead(const std::string& fullPath) {
    auto& ahead = ReadsAhead::Get();
    std::lock_guard lock(ahead.mutex);
    // Asking again before the read is taken does nothing.
    if (ahead.reads.contains(fullPath)) return;
    // launch::async gives the read its own thread; without it the library might put the work off
    // until get(). The future must be kept as well, since destroying it would wait for the read to
    // end.
    ahead.reads.emplace(fullPath, std::async(std::launch::async, ReadFile, fullPath));
}

// The path must be spelt as it was for ReadAhead, since the reads are found by that string;
// otherwise the file is simply read again here.
std::shared_ptr<Model> Model::LoadFile(const std::string& fullPath, const std::string& displayName) {
    FileRead read = ReadsAhead::Get().Take(fullPath);
    if (!read.ok) throw ContentError(displayName + ":0: not a readable glTF binary (" + read.error + ")");
    const tinygltf::Model& doc = read.doc;
    auto model = std::make_shared<Model>();
    std::string name = std::filesystem::path(displayName).stem().string();
    model->name_ = name;
    // The reader moves pixels out of the read and refers to its document, so the read is kept
    // until the function returns.
    ModelReader reader{doc, read.pictures, displayName, *model};
    reader.Materials();
    reader.Nodes();
    reader.Meshes();
    reader.Clips();
    return model;
}

// Renderers hold the model by shared pointer, so its buffers outlast them. GL ignores a name of 0.
// Needs a current GL context.
Model::~Model() {
    for (auto& mesh : meshes_) {
        unsigned buffers[] = {mesh.positions, mesh.attributes, mesh.indices};
        glDeleteBuffers(3, buffers);
    }
}

// The pointer leads into the model's own list, so it is good only while the model lives. Of two
// clips with one name the first is found.
const AnimationClip* Model::FindClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

int Model::FindNode(std::string_view name) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Climbs from the node to its root, putting each name in front: a spine under hips under rig gives
// "rig/hips/spine". A negative node gives an empty path.
std::string Model::NodePath(int node) const {
    std::string path;
    for (int n = node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
        path = path.empty() ? nodes_[static_cast<std::size_t>(n)].name
                            : nodes_[static_cast<std::size_t>(n)].name + "/" + path;
    return path;
}

// Counts the full parts and leaves their light copies out, as those are drawn in place of the
// parts and not beside them.
std::int64_t Model::TriangleCount() const {
    std::int64_t count = 0;
    for (const auto& m : meshes_)
        for (const auto& p : m.parts)
            count += p.indexCount / 3;
    return count;
}

// The new object takes the model's name, the file's name without its extension, and the nodes go
// beneath it.
Object& Model::Instantiate(Transform* parent) const {
    Object& root = World::Main().Create(name_, parent);
    InstantiateInto(root);
    return root;
}

// Works in two rounds: the objects for the nodes first, then the renderers, since a skin may name
// nodes from anywhere in the tree as its joints.
void Model::InstantiateInto(Object& root) const {
    World& world = World::Main();
    std::vector<Object*> objects(nodes_.size(), nullptr);
    // Parents come before children in the order we create them.
    std::function<Object&(int)> make = [&](int i) -> Object& {
        auto index = static_cast<std::size_t>(i);
        // The node was already made on behalf of a child that comes before it in the list. With
        // node 0 under node 4, node 0 makes 4 first, and the loop's own turn for 4 ends here.
        if (objects[index]) return *objects[index];
        const ModelNode& n = nodes_[index];
        Transform* p = n.parent >= 0 ? &make(n.parent).transform() : &root.transform();
        Object& o = world.Create(n.name, p);
        // The copy is drawn by the cameras that draw its holder (a model on an interface screen, too).
        o.SetLayer(root.Layer());
        o.transform().SetLocalPosition(n.position);
        o.transform().SetLocalRotation(n.rotation);
        o.transform().SetLocalScale(n.scale);
        objects[index] = &o;
        return o;
    };
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        make(static_cast<int>(i));
    // Works only for a model owned by a shared pointer, as LoadFile makes it. Each renderer keeps
    // a share, so the model lives as long as its copies do.
    std::shared_ptr<const Model> self = shared_from_this();
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const ModelNode& n = nodes_[i];
        if (n.mesh < 0) continue;
        if (n.skin >= 0) {
            auto& r = objects[i]->AddComponent<SkinnedMeshRenderer>();
            const ModelSkin& skin = skins_[static_cast<std::size_t>(n.skin)];
            // The bones keep the skin's order, because the joint numbers in the vertices index
            // this list and the inverse binds alike.
            for (int j : skin.joints)
                r.bones.emplace_back(&objects[static_cast<std::size_t>(j)]->transform());
            r.inverseBind = skin.inverseBind;
            r.SetMesh(self, n.mesh);
        } else {
            objects[i]->AddComponent<MeshRenderer>().SetMesh(self, n.mesh);
        }
    }
}

void Material::Describe(engine::Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("overlay", &Material::overlay)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("skin", &Material::skin)
        .Field("outline", &Material::outline)
        .Field("textureScale", &Material::textureScale)
        .Field("textureOffset", &Material::textureOffset);
}
ENGINE_TYPE(Material)

namespace {
// The value is of no use in itself; setting it runs the registrations before main's work begins.
const bool g_loader = [] {
    Assets::RegisterLoader<Model>(
        [](const std::string& path) { return Model::LoadFile(Assets::Resolve(path).string(), path); });
    // "models/x.glb#clip" names a clip of a model.
    RegisterClipSource(".glb", [](const std::string& file, const std::string& clip) {
        std::shared_ptr<Model> model = Assets::Load<Model>(file);
        const AnimationClip* found = model->FindClip(clip);
        if (!found) throw ContentError(file + ":0: the model has no clip '" + clip + "'");
        // A copy, so the clip no longer depends on the model it came from and can outlive it.
        return std::make_shared<AnimationClip>(*found);
    });
    return true;
}();
} // namespace

} // namespace engine
