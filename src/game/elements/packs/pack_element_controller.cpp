#include "game/elements/packs/pack_element_controller.h"

#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/packs/object_config.h"

namespace game {

void ObjectConfig::Describe(engine::Type<ObjectConfig>& type) {
    type.Field("lavaSeedPrefab", &ObjectConfig::lavaSeedPrefab)
        .Field("waterSeedPrefab", &ObjectConfig::waterSeedPrefab)
        .Field("goldPrefab", &ObjectConfig::goldPrefab)
        .Field("ballPreafb", &ObjectConfig::ballPreafb)
        .Field("matHasFriction", &ObjectConfig::matHasFriction)
        .Field("matNoFriction", &ObjectConfig::matNoFriction);
}
ENGINE_TYPE(ObjectConfig)

ENGINE_ENUM(TypeFrictionElement, None, NoFriction, HasFriction)

void PackElementController::Describe(engine::Type<PackElementController>& type) {
    type.Field("multiTargetName", &PackElementController::multiTargetName)
        .Field("grayState", &PackElementController::grayState)
        .Field("typeFrictionElement", &PackElementController::typeFrictionElement)
        .Field("parrent", &PackElementController::parrent);
}
ENGINE_TYPE(PackElementController, ElementLevel)

void PackElementController::SetupPack() {
    listTransformDefault.clear();
    objSpawn = nullptr;
    if (engine::Transform* slots = parrent.Get())
        for (engine::Transform* slot : slots->Children())
            listTransformDefault.push_back(slot);
    const auto config = engine::Assets::Load<ObjectConfig>(ObjectConfig::kPath);
    const std::string* path = nullptr;
    switch (multiTargetName) {
    case MultiTargetName::Lava:
        path = &config->lavaSeedPrefab;
        break;
    case MultiTargetName::Water:
        path = &config->waterSeedPrefab;
        break;
    case MultiTargetName::Gold:
        path = &config->goldPrefab;
        break;
    case MultiTargetName::Ball:
        path = &config->ballPreafb;
        break;
    default:
        break;
    }
    if (path && !path->empty()) objSpawn = &engine::Templates::Load(*path);
    matHasFriction = config->matHasFriction;
    matNoFriction = config->matNoFriction;
}

void PackElementController::SetupMatElement(engine::Object& element) const {
    auto* circle = element.GetComponent<engine::CircleCollider2D>();
    if (!circle) return;
    switch (typeFrictionElement) {
    case TypeFrictionElement::None:
        circle->SetMaterial(nullptr);
        break;
    case TypeFrictionElement::NoFriction:
        circle->SetMaterial(matNoFriction);
        break;
    case TypeFrictionElement::HasFriction:
        circle->SetMaterial(matHasFriction);
        break;
    }
}

void PackElementController::Start() {
    SetupPack();
    if (!objSpawn) return;
    for (engine::Transform* slot : listTransformDefault) {
        engine::Object& element = engine::Instantiate(*objSpawn, &transform());
        element.transform().SetPosition(slot->Position());
        SetupMatElement(element);
        if (auto* gem = element.GetComponent<Gold>()) gem->SetGrayState(grayState);
    }
}

} // namespace game
