#pragma once
/// Draws one mesh of a model with the toon look and its ink outline. Material slots can be replaced one by one
/// (dressing). Neighbouring parts whose materials share their pictures and blending go in one draw call, the ink
/// with them. Morph weights run 0 to 100 and are not clamped: 150 draws half a step beyond the target.
/// A SkinnedMeshRenderer bends the mesh by its joints on the device.
#include "engine/core/handle.h"
#include "engine/render/renderer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Model;
struct Material;
struct ModelMesh;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    ~MeshRenderer() override;

    /// Sets the mesh; done by Model::Instantiate.
    void SetMesh(std::shared_ptr<const Model> model, int mesh);
    [[nodiscard]] const ModelMesh* Mesh() const;
    [[nodiscard]] bool UsesDepth() const override { return true; }
    [[nodiscard]] Edges EdgesSoftened() const override { return Edges::Straight; }

    [[nodiscard]] std::size_t MaterialCount() const { return materials_.size(); }
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial(std::size_t slot) const { return materials_.at(slot); }
    /// Replaces one slot; slots past the mesh's parts are kept but draw nothing.
    void SetMaterial(std::size_t slot, std::shared_ptr<Material> material);
    /// Replaces the whole list, of any length. A part whose slot is empty or missing is not drawn.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }

    [[nodiscard]] std::size_t BlendShapeCount() const { return weights_.size(); }
    /// -1 when the mesh has no morph of that name.
    [[nodiscard]] int BlendShapeIndex(std::string_view name) const;
    [[nodiscard]] float GetBlendShapeWeight(std::size_t index) const { return weights_.at(index); }
    void SetBlendShapeWeight(std::size_t index, float weight);

    [[nodiscard]] int Queue() const override;
    void Render(RenderContext& context) override;
    /// Below this many pixels a metre of the model its parts' light copies are drawn (MeshPart::lightFirstIndex):
    /// her and the cast in the levels (about 60 to 150), her at home in a small window. There their triangles, a
    /// pixel or less each, cost the rasteriser most of her frame, and a copy departs from its part by half a pixel
    /// at most.
    static constexpr float kLightBelow = 250;
    bool AppendLook(const RenderContext& context, std::vector<std::byte>& look) const override;
    /// Its box, or for a skinned mesh its joints' boxes as they move, grown by how far its morphs and its ink
    /// reach.
    [[nodiscard]] bool PixelBounds(const Camera& camera, Rect& pixels) const override;

protected:
    /// Joint matrices for skinning; empty for rigid meshes.
    virtual void JointMatrices(std::vector<mat4>& out) const { out.clear(); }

private:
    void Rebuild();
    void ApplyMorphs();
    std::shared_ptr<const Model> model_;
    int mesh_ = -1;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<float> weights_;
    bool morphDirty_ = false;
    unsigned vao_ = 0;
    unsigned morphed_ = 0; // a stream of morphed positions, 0 while unmorphed
    std::vector<float> scratch_;
    mutable std::vector<mat4> joints_;
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Handle<Transform>> bones;
    std::vector<mat4> inverseBind;

protected:
    void JointMatrices(std::vector<mat4>& out) const override;
};

} // namespace engine
