#pragma once
/// The piggy bank of a pin level: a spike, a blast or a beam breaks it into flying pieces and frees the pack of
/// gems inside; lava only melts it, gems and all.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/elements/element_level.h"
#include "game/elements/hazards.h"

#include <vector>

namespace engine {
class Object;
class Rigidbody;
template <class T> class Type;
} // namespace engine

namespace game {

class PigPullPin final : public ElementLevel,
                         public ISpikeCollision,
                         public ILaserTrigger,
                         public IBombed,
                         public ILavaCollision {
public:
    /// The gem pack, hidden until the break.
    engine::Handle<engine::Object> packGem;
    float forceExplosion = 10;
    std::vector<engine::Handle<engine::Object>> listPieces;

    static void Describe(engine::Type<PigPullPin>& type);

    void SpawnCoin();
    void AddPhysic3DToPieces(engine::Object& piece);
    void AddForceToPiece(engine::Object& piece);

    void OnSpikeCollision() override { SpawnCoin(); }
    void ExecuteLaserTrigger() override { SpawnCoin(); }
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { SpawnCoin(); }
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
};

/// A piece of a broken piggy bank: it falls at three times gravity.
class PieceOfPig final : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> rb;

    static void Describe(engine::Type<PieceOfPig>& type);
    void FixedUpdate() override;
};

} // namespace game
