#pragma once
/// Builds a copy of a model's nodes under its object when it wakes, so that a template can place a model and
/// an AnimationPlayer beside it finds the model's nodes by their paths:
///
///     components:
///       - type: ModelInstance
///         model: models/woman.glb
///         visibleNodes: [body, eyes, top_1, bottom_1]   # the meshes to show; empty shows every mesh
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Model;
template <class T> class Type;

class ModelInstance final : public Component {
public:
    std::shared_ptr<Model> model;
    std::vector<std::string> visibleNodes;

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
