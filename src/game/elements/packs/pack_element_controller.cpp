/*
 * Turns one designer setting, the kind of pack, into a set of spawned elements. Start runs
 * SetupPack, which gathers the slot transforms and resolves catalog paths to templates, then
 * instantiates one template for each slot, moves it there and hands it to SetupMatElement. The
 * template pointers, friction materials and slot list are filled by SetupPack and read afterwards,
 * so it must run before the rest.
 */
#include "game/elements/packs/pack_element_controller.h"

#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/packs/object_config.h"

namespace game {

void ObjectConfig::Describe(engine::Type<ObjectConfig>& type) {
    // The quoted names are plain text, so renaming a member does not rename its key; "ballPreafb"
    // has to keep its spelling on both sides.
    type.Field("lavaSeedPrefab", &ObjectConfig::lavaSeedPrefab)
        .Field("waterSeedPrefab", &ObjectConfig::waterSeedPrefab)
        .Field("goldPrefab", &ObjectConfig::goldPrefab)
        .Field("ballPreafb", &ObjectConfig::ballPreafb)
        .Field("coalPrefab", &ObjectConfig::coalPrefab)
        .Field("coal2Prefab", &ObjectConfig::coal2Prefab)
        .Field("coal3Prefab", &ObjectConfig::coal3Prefab)
        .Field("coal4Prefab", &ObjectConfig::coal4Prefab)
        .Field("waterDirtyPrefabs", &ObjectConfig::waterDirtyPrefabs)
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
    // Slots and templates are reset first, so a second call does not double the slots or keep coal
    // templates from an earlier kind.
    listTransformDefault.clear();
    objSpawn = objSpawn1 = objSpawn2 = objSpawn3 = nullptr;
    if (engine::Transform* slots = parrent.Get())
        for (engine::Transform* slot : slots->Children())
            listTransformDefault.push_back(slot);
    const auto config = engine::Assets::Load<ObjectConfig>(ObjectConfig::kPath);
    // Stays null for a kind the switch does not list; the pack then has no template and Start
    // spawns nothing.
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
    case MultiTargetName::WaterDirty:
        path = &config->waterDirtyPrefabs;
        break;
    case MultiTargetName::Coal: {
        path = &config->coalPrefab;
        // An empty path gives nullptr instead of a load, so a lump left blank in the catalog is
        // allowed.
        const auto load = [](const std::string& p) { return p.empty() ? nullptr : &engine::Templates::Load(p); };
        objSpawn1 = load(config->coal2Prefab);
        objSpawn2 = load(config->coal3Prefab);
        objSpawn3 = load(config->coal4Prefab);
        break;
    }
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
        // None actively clears the material, so one set on the template does not survive.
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
    // The first template is required even for coal: without it nothing spawns, whatever the other
    // three hold.
    if (!objSpawn) return;
    for (engine::Transform* slot : listTransformDefault) {
        const engine::Object* prefab = objSpawn;
        if (multiTargetName == MultiTargetName::Coal) {
            const engine::Object* lumps[] = {objSpawn, objSpawn1, objSpawn2, objSpawn3};
            constexpr int kLumps = 4;
            const engine::Object* picked = lumps[engine::Random::Main().Range(0, kLumps)];
            // A blank lump falls back to the first one, so its slot is still filled. With only the
            // first two coal paths set, picks 0, 2 and 3 all give the first lump.
            if (picked) prefab = picked;
        }
        // The element becomes a child of this controller, not of the slot, and so needs the slot's
        // world position set explicitly.
        engine::Object& element = engine::Instantiate(*prefab, &transform());
        element.transform().SetPosition(slot->Position());
        SetupMatElement(element);
        if (auto* gem = element.GetComponent<Gold>()) gem->SetGrayState(grayState);
    }
}

} // namespace game
