#pragma once
/// The element templates and friction materials the packs spawn with.
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct PhysicsMaterial2D;
template <class T> class Type;
} // namespace engine

namespace game {

struct ObjectConfig {
    static constexpr std::string_view kPath = "catalogs/object_config.yaml";

    /// Template paths of the particles.
    std::string lavaSeedPrefab;
    std::string waterSeedPrefab;
    std::string goldPrefab;
    std::string ballPreafb;
    /// Coal comes in four lumps, one picked at random for each slot.
    std::string coalPrefab;
    std::string coal2Prefab;
    std::string coal3Prefab;
    std::string coal4Prefab;
    std::string waterDirtyPrefabs;
    std::shared_ptr<engine::PhysicsMaterial2D> matHasFriction;
    std::shared_ptr<engine::PhysicsMaterial2D> matNoFriction;

    static void Describe(engine::Type<ObjectConfig>& type);
};

} // namespace game
