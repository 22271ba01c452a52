#pragma once
/// Fills a region of a pin level with particles when the level starts: one of the pack's kind in every slot
/// under its slot container, with the friction the designer chose.
#include "engine/core/handle.h"
#include "game/elements/element_level.h"
#include "game/elements/substances/gold.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
struct PhysicsMaterial2D;
class Transform;
} // namespace engine

namespace game {

enum class TypeFrictionElement { None = 0, NoFriction = 1, HasFriction = 2 };

class PackElementController final : public ElementLevel {
public:
    MultiTargetName multiTargetName = MultiTargetName::Water;
    /// The colour of the gems of a gold pack.
    game::GrayState grayState = game::GrayState::Normal;
    TypeFrictionElement typeFrictionElement = TypeFrictionElement::None;
    /// The slot container; every transform under it is a slot.
    engine::Handle<engine::Transform> parrent;

    static void Describe(engine::Type<PackElementController>& type);

    /// Collects the slots and picks the template for the pack's kind.
    void SetupPack();
    void SetupMatElement(engine::Object& element) const;
    [[nodiscard]] int TotalMultiElement() const { return static_cast<int>(listTransformDefault.size()); }

    void Start() override;

private:
    /// The first for every kind; coal picks among all four.
    const engine::Object* objSpawn = nullptr;
    const engine::Object* objSpawn1 = nullptr;
    const engine::Object* objSpawn2 = nullptr;
    const engine::Object* objSpawn3 = nullptr;
    std::shared_ptr<engine::PhysicsMaterial2D> matNoFriction;
    std::shared_ptr<engine::PhysicsMaterial2D> matHasFriction;
    std::vector<engine::Transform*> listTransformDefault;
};

} // namespace game
