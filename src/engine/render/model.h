#pragma once
/// A 3D model from a glTF binary (.glb): meshes with material slots and morph targets, a node tree, skins and
/// clips. Load with Assets::Load<Model>("models/x.glb") and copy it into the scene with Instantiate: every node
/// becomes an object, mesh nodes get a MeshRenderer or SkinnedMeshRenderer. The file's right-handed space is
/// mirrored on x into ours, so a model facing +z in the file faces +z here (yaw 180 faces the camera).
#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Object;
class Transform;

/// One drawable part of a mesh: a run of the mesh's triangles and its material slot.
struct MeshPart {
    int firstIndex = 0; // into the mesh's triangle list
    int indexCount = 0;
    int material = 0;
    /// Its light copy, drawn where the model stands small: the same vertices, fewer triangles (a skinned mesh's
    /// parts; any other's is the part itself). The light copies follow one another too.
    int lightFirstIndex = 0;
    int lightIndexCount = 0;
};

/// How far a part's light copy departs from it at most, in the model's units (metres): half a pixel where a metre
/// is MeshRenderer::kLightBelow pixels.
inline constexpr float kLightError = 0.002f;

/// A mesh's parts share one set of vertices and one triangle list on the device, the parts' triangles one after
/// another, so that neighbouring parts painted alike draw in one call.
struct ModelMesh {
    std::string name;
    std::vector<MeshPart> parts;
    unsigned positions = 0;  // position and normal, interleaved
    unsigned attributes = 0; // uv, joints, weights, and the number of the vertex's part
    unsigned indices = 0;    // 32-bit
    // Kept for morphing on the processor: base positions and normals, and per target their deltas; empty when
    // the mesh has no morphs.
    std::vector<float> basePositions; // x y z nx ny nz per vertex
    std::vector<std::vector<float>> targetDeltas;
    std::vector<std::string> morphNames;
    std::vector<float> defaultWeights; // 0-100
    bool skinned = false;
    /// The box of the vertices at rest, in the mesh's own space.
    vec3 boundsMin{0}, boundsMax{0};
    /// Per joint the box of the vertices it moves, at rest in the mesh's space; a joint moving none has its
    /// `boundsMax` below its `boundsMin`. Every skinned vertex is a blend of its joints' moves and so stands
    /// within the moved boxes of its joints. Empty for a rigid mesh, and for one whose weights do not add up to
    /// one: where such a mesh is drawn is not known.
    std::vector<std::pair<vec3, vec3>> jointBounds;
    /// Per morph target how far it moves a vertex at most, at full weight.
    std::vector<float> targetReach;
};

struct ModelNode {
    std::string name;
    int parent = -1;
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};
    int mesh = -1;
    int skin = -1;
};

struct ModelSkin {
    std::vector<int> joints;
    std::vector<mat4> inverseBind;
};

class Model : public std::enable_shared_from_this<Model> {
public:
    /// Reads a .glb; a ContentError naming the file for anything it cannot use.
    static std::shared_ptr<Model> LoadFile(const std::string& fullPath, const std::string& displayName);
    /// Starts reading a .glb on a worker thread (the file parsed, the pictures inside it decoded), so that a
    /// later LoadFile of the same path waits for that read, if it must, and only builds the model on the device.
    /// Callable from any thread; a file asked for again before LoadFile takes it is read once.
    static void ReadAhead(const std::string& fullPath);
    ~Model();

    /// A copy of the node tree under parent (or at the root); its root object carries the file's name.
    Object& Instantiate(Transform* parent = nullptr) const;
    /// The same node tree under an existing object, which stands for the file's root.
    void InstantiateInto(Object& root) const;

    [[nodiscard]] const std::vector<AnimationClip>& Clips() const { return clips_; }
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;
    [[nodiscard]] const std::vector<ModelNode>& Nodes() const { return nodes_; }
    /// Index of the node of that name; -1 when none.
    [[nodiscard]] int FindNode(std::string_view name) const;
    /// The path from the instantiated root, as clip tracks name it.
    [[nodiscard]] std::string NodePath(int node) const;
    [[nodiscard]] const std::vector<ModelMesh>& Meshes() const { return meshes_; }
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    [[nodiscard]] const std::vector<ModelSkin>& Skins() const { return skins_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] std::int64_t TriangleCount() const;

private:
    friend struct ModelReader;
    std::string name_;
    std::vector<ModelNode> nodes_;
    std::vector<ModelMesh> meshes_;
    std::vector<ModelSkin> skins_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<AnimationClip> clips_;
};

} // namespace engine
