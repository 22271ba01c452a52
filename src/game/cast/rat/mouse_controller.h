#pragma once
/// The rat beside the woman. Food that reaches it is eaten: a good one was hers, so the level is lost a moment
/// later; a bad one is simply gone and play goes on. Bombs and lava kill it; when the level is won it sulks.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/cast/clip_transition.h"
#include "game/cast/rat/enemy_get_food.h"
#include "game/elements/hazards.h"

#include <functional>
#include <vector>

namespace engine {
class Collider2D;
class Object;
} // namespace engine

namespace game {

class Level;
class PlayAnimByAnimancer;

enum class MouseState { Idle = 0, Die = 1, Win = 2, Lose = 3 };

/// The rat's four clips.
class MouseAnim final : public engine::Component {
public:
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle;
    ClipTransition win;
    ClipTransition lose;
    ClipTransition die;

    static void Describe(engine::Type<MouseAnim>& type);

    void PlayAnimIdle();
    void PlayAnimWin(std::function<void()> completed);
    void PlayAnimLose(std::function<void()> completed);
    void PlayAnimDie(std::function<void()> completed);

private:
    void Play(const ClipTransition& clip, std::function<void()> completed);
};

class MouseController final : public EnemyGetFood, public IBombed, public IlavaTrigger, public ILavaCollision {
public:
    MouseState mouseState = MouseState::Idle;
    engine::Handle<MouseAnim> mouseAnim;
    /// The burnt look, shown over the rat.
    engine::Handle<engine::Object> matBurn;
    /// Switched off when it dies.
    std::vector<engine::Handle<engine::Collider2D>> listColliders;

    static void Describe(engine::Type<MouseController>& type);

    /// Eating, death and the level's win are final; nothing changes the rat after them.
    [[nodiscard]] bool BlockState() const { return mouseState != MouseState::Idle; }

    void Idle();
    void Die();
    void Win(std::function<void()> onCompleted);
    void Lose(Level& level);
    void MouseBurn();
    /// Any delivery has started: nothing may touch the rat any more.
    void OnPlayerGetFood();

    void ActionWithElementGift(ElementItem& item) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override { Die(); }
    void TriggerLava(LavaSeed2D&) override { BurnAndDie(); }
    void CollisionLavaSeed2D(LavaSeed2D&) override { BurnAndDie(); }

    void Start() override;
    void OnDestroy() override;

private:
    void BurnAndDie();

    engine::Handle<ElementItem> _elementItemGiftCache;
    engine::Tween sequence;
};

} // namespace game
