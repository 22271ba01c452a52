/*
 * Builds a model's node tree under the component's own object on Awake, then hides unlisted mesh
 * nodes and replaces materials by node name and slot. ShowOnly can change the visible set before
 * or after that.
 */
#include "engine/render/model_instance.h"

#include "engine/content/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace engine {

void MaterialSlot::Describe(engine::Type<MaterialSlot>& type) {
    type.Field("node", &MaterialSlot::node)
        .Field("slot", &MaterialSlot::slot)
        .Field("material", &MaterialSlot::material);
}

void ModelInstance::Describe(engine::Type<ModelInstance>& type) {
    type.Field("model", &ModelInstance::model)
        .Field("visibleNodes", &ModelInstance::visibleNodes)
        .Field("materials", &ModelInstance::materials);
}

void ModelInstance::Awake() {
    if (!model || instance_) return;
    model->InstantiateInto(object());
    // Set before ShowOnly, which only stores the names while this is empty; it also makes a second
    // Awake return early.
    instance_ = &object();
    ShowOnly(visibleNodes);
    std::vector<MeshRenderer*> meshes;
    object().GetComponentsInChildren(meshes, true);
    // Each matching renderer gets its own new Material, so nodes sharing a name do not share one;
    // negative slots are skipped.
    for (const MaterialSlot& m : materials)
        for (MeshRenderer* r : meshes)
            if (r->object().Name() == m.node && m.slot >= 0)
                r->SetMaterial(static_cast<std::size_t>(m.slot), std::make_shared<Material>(m.material));
}

void ModelInstance::ShowOnly(const std::vector<std::string>& names) {
    visibleNodes = names;
    Object* root = instance_.Get();
    if (!root) return;
    std::vector<MeshRenderer*> meshes; // skinned ones included
    root->GetComponentsInChildren(meshes, true);
    for (MeshRenderer* r : meshes) {
        const std::string& name = r->object().Name();
        // An empty list shows every mesh node; with {"Body"}, a mesh node "Hat" is switched off.
        bool show = names.empty() || std::find(names.begin(), names.end(), name) != names.end();
        r->object().SetActive(show);
    }
}

ENGINE_TYPE(MaterialSlot)
ENGINE_TYPE(ModelInstance)

} // namespace engine
