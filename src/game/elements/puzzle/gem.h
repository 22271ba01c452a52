#pragma once
/// Gems lie in groups in a puzzle house. Whoever takes one takes the group: the gems fly to the collector one
/// after another, and when the last arrives the group asks the level for the gem goal (the woman) or to lose
/// (the fat thief). Fire runs through a pile: a gem that lava burns sets alight every gem that ever touched it.
#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contacts2d.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class CircleCollider2D;
class Collider2D;
struct Material;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class GemCollection;

class Gem : public ElementLevel,
            public engine::CollisionListener2D,
            public IBombed,
            public ILavaCollision,
            public ILaserTrigger {
public:
    engine::Handle<engine::CircleCollider2D> col;
    /// This gem clinks when it touches another.
    bool isSoundGem = false;
    /// What the neighbour query sees.
    std::uint32_t _layer = 0;

    static void Describe(engine::Type<Gem>& type);

    void Init(GemCollection& collection) { gemCollection = &collection; }
    [[nodiscard]] GemCollection* Collection() const { return gemCollection.Get(); }
    /// Sends the whole group to the collector's point while the level is played.
    void Collection(engine::Transform& transformCollect, bool isWinCollected);
    void GemBurn();
    [[nodiscard]] bool IsBurnt() const;

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void ExecuteLaserTrigger() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Update() override;

private:
    engine::Handle<GemCollection> gemCollection;
    std::vector<engine::Handle<engine::Collider2D>> _listLastCol;
};

class GemCollection : public engine::Component {
public:
    bool isCollected = false;
    std::shared_ptr<engine::Material> GemBurnMaterial;
    std::vector<engine::Handle<Gem>> listGem;
    /// The gems that were active on the first frame; the group is taken when that many have arrived.
    int countGem = 0;
    bool isGemBurn = false;

    /// A group starts flying toward this point (the limited event's collectible answers it).
    static inline engine::Event<engine::vec3> collectLimitedEventItemEvent;

    static void Describe(engine::Type<GemCollection>& type);

    void CollectionAllGem(engine::Transform& transformCollect, bool isWinCollected);

    void Start() override;
    void OnDisable() override;

private:
    void Arrive(bool isWinCollected);
    int arrived_ = 0;
    std::vector<engine::Tween> flights_;
};

} // namespace game
