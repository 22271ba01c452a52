#pragma once
/// Builds a copy of a model's nodes under its object when it wakes, so that a template can place a model and
/// an AnimationPlayer beside it finds the model's nodes by their paths:
///
///     components:
///       - type: ModelInstance
///         model: models/woman.glb
///         visibleNodes: [body, eyes, top_1, bottom_1]   # the meshes to show; empty shows every mesh
///         materials:                                    # slots to fill, node by node
///           - {node: eyes, slot: 0, material: {texture: pictures/woman/face/0_normal_open.png, blend: true}}
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Model;
template <class T> class Type;

/// A material put into one slot of one mesh node of the copy (face pictures, a chosen paint).
struct MaterialSlot {
    std::string node;
    int slot = 0;
    Material material;
    static void Describe(engine::Type<MaterialSlot>& type);
};

class ModelInstance final : public Component {
public:
    std::shared_ptr<Model> model;
    std::vector<std::string> visibleNodes;
    std::vector<MaterialSlot> materials;

    static void Describe(engine::Type<ModelInstance>& type);

    /// The object holding the copy (this one), or nullptr before waking or without a model.
    [[nodiscard]] Object* Instance() const { return instance_.Get(); }
    /// Shows exactly the named mesh nodes (every one when the list is empty).
    void ShowOnly(const std::vector<std::string>& names);

    void Awake() override;

private:
    Handle<Object> instance_;
};

} // namespace engine
