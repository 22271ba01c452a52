#pragma once
/// A substance particle. Particles that must not mix turn each other to stone, and stone spreads: to what touches
/// it, to what lies within a hair of a particle at its contacts, and to remembered neighbours that turn later.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/elements/substances/circle_object.h"

#include <functional>
#include <vector>

namespace engine {
class CircleCollider2D;
class Collider2D;
class Object;
class Renderer;
} // namespace engine

namespace game {

class Unit : public Element {
public:
    enum class EStoneState { None = 0, Stone = 1 };

    bool isTriggerSound = false;
    engine::Handle<engine::CircleCollider2D> col;
    /// Looks hidden once the particle is stone; both optional.
    engine::Handle<engine::Object> effect;
    engine::Handle<engine::Object> effect2;
    /// The liquid look.
    engine::Handle<engine::Renderer> sp;
    bool activeChangeStone = false;
    /// The stone look, shown once the particle is stone.
    engine::Handle<engine::Object> rock;
    EStoneState StoneState = EStoneState::None;
    /// Layers the neighbourhood scan sees.
    unsigned _layer = ~0u;

    static void Describe(engine::Type<Unit>& type);

    [[nodiscard]] bool IsStone() const { return StoneState != EStoneState::None; }

    virtual void ChangeStone();
    /// Runs the sound action at most once every 3 seconds.
    virtual void SoundUnit(const std::function<void()>& actionSound);

    void OnDisable() override;

protected:
    /// Collects the colliders within a hair of the particle into the watched neighbours; true when any of
    /// them, the particle's own included, is stone.
    bool ScanNeighbours();
    /// True when a watched neighbour has turned to stone since it was seen.
    [[nodiscard]] bool NeighbourTurnedStone() const;
    /// Lava met a liquid: both set to stone.
    void SetWithLava(LavaSeed2D& lava);
    /// Ends a pending blast and switches the particle off `seconds` later.
    void AfterBlast(std::function<void()> then);

    static constexpr int kWatchedNeighbours = 5;
    static constexpr float kNeighbourMargin = 0.025f;
    static constexpr float kBlastLifetime = 3.0f;
    std::vector<engine::Handle<engine::Collider2D>> _listLastCol;
    engine::Tween sequence;
    engine::Tween _sequence;

private:
    static constexpr float kStoneLookDelay = 0.1f;
    static constexpr float kSoundThrottle = 3.0f;
    engine::Tween stoneLook_;
};

} // namespace game
