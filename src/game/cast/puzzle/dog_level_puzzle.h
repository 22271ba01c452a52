#pragma once
/// The dog the woman must reach in a puzzle level. It stands still; a trap, an enemy, lava, a beam, a blast or
/// ice reaching it first kills it and loses the level. It cheers or mourns with the level's end.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/elements/hazards.h"

#include <memory>
#include <vector>

namespace engine {
struct Material;
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class DogLevelPuzzle;
class LevelPuzzle;
class PlayAnimByAnimancer;

enum class StateDog { Idle = 0, Walk = 1, Die = 2, Win = 3, Lose = 4 };

class DogAnimLevelPuzzle : public engine::Component {
public:
    engine::Handle<DogLevelPuzzle> dogController;
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle, win, lose, walk, IdleRelax, die;

    static void Describe(engine::Type<DogAnimLevelPuzzle>& type);

    /// Idle, and a relaxed idle 3 s after each idle request while it stays idle.
    void PlayAnimIdle();
    void PlayAnimWin();
    void PlayAnimLose();
    void PlayAnimDie();
    void PauseAnimByDisableAnimator();
};

class DogLevelPuzzle : public engine::Component,
                       public engine::CollisionListener2D,
                       public IBombed,
                       public ITakeDamage,
                       public IAttractPayer,
                       public IlavaTrigger,
                       public ILavaCollision,
                       public IIceTrigger,
                       public IIceCollision,
                       public ILaserTrigger,
                       public ISpring {
public:
    std::shared_ptr<engine::Material> dogDirtyMaterial;
    engine::Handle<DogAnimLevelPuzzle> dogAnim;
    engine::Handle<engine::Object> ice;
    StateDog stateDog = StateDog::Idle;

    static void Describe(engine::Type<DogLevelPuzzle>& type);

    void Idle();
    void Win(LevelPuzzle& level);
    void Lose(LevelPuzzle& level);
    void Die();
    void DieIce();
    void DogBurn();
    [[nodiscard]] bool IsOver() const {
        return stateDog == StateDog::Die || stateDog == StateDog::Win || stateDog == StateDog::Lose;
    }

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void TakeDamage() override {}
    void TriggerLava(LavaSeed2D& lava) override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void TriggerIce(IceSeed2D& /*ice*/) override { DieIce(); }
    void CollisionIce(IceSeed2D& /*ice*/) override { DieIce(); }
    void ExecuteLaserTrigger() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Start() override;
    void OnDestroy() override;

private:
    void OffBoxCheckWhenEnd();
    std::vector<engine::Collider2D*> listCollider2D;
};

} // namespace game
