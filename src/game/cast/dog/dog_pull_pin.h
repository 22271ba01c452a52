#pragma once
/// The dog to save in a pin level whose player is the dog. It idles, waits for the bowl or the toy that its
/// delivery zone flies to it, and dies by lava, blasts, rocks, dirty water and ice. It only asks the level to
/// judge; when the level flow announces the result it plays its ending, and the end of that clip asks for the
/// result screen. A frozen dog's clip is stopped with it, so its loss asks for the screen at once.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/elements/hazards.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AnimationPlayer;
class Collider2D;
class MeshRenderer;
class Object;
class Transform;
struct Material;
template <class T> class Type;
} // namespace engine

namespace game {

class CharacterSoundLoop;
class DogAnim;
class ElementGift;
class Level;
class PlayAnimByAnimancer;

class DogPullPin final : public engine::Component,
                         public IBombed,
                         public IStoneCollision,
                         public ILavaCollision,
                         public IWaterDirtyTrigger,
                         public IlavaTrigger,
                         public IIceTrigger,
                         public IIceCollision,
                         public engine::CollisionListener2D {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::Transform> targetEat;
    engine::Handle<engine::Transform> targetBowl;
    std::shared_ptr<engine::Material> burnMat;
    std::shared_ptr<engine::Material> matDirty;
    float deadForce = 0.75f;
    engine::Handle<engine::Object> ice;
    /// The meshes whose materials change; empty means every mesh under the dog.
    std::vector<engine::Handle<engine::MeshRenderer>> listSkinnedMeshRenderer;
    /// A dog dirty from the start ignores dirty water.
    bool isDirty = false;
    engine::Handle<engine::Object> dogBowl;
    engine::Handle<engine::Object> chickenToy;
    engine::Handle<DogAnim> dogAnim;
    engine::Handle<CharacterSoundLoop> characterSoundLoop;
    bool isIdleState = true;
    bool isDieBomb = false;
    bool lavaMeltOneTime = false;
    bool isChangeAnim2 = false;
    bool isFrozen = false;
    std::vector<engine::Handle<engine::Collider2D>> listCollider;

    static void Describe(engine::Type<DogPullPin>& type);

    [[nodiscard]] engine::Transform* TargetEat() const { return targetEat.Get(); }
    [[nodiscard]] engine::Transform* TargetBowl() const { return targetBowl.Get(); }

    void Start() override;
    void OnDestroy() override;

    void PlayIdle();
    void SetUpMudDog();
    void OffBox();
    void ChangeMaterial(const std::shared_ptr<engine::Material>& material);
    /// The washing goal's share of its target: the dirt fades as it fills.
    void ChangeDirtyFollowPercent(float percent);
    void DieIce();
    void Win(Level& level);
    void Lose(Level& level);

    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    void CollisionStone(RockPullPin& rock, float relativeSpeed) override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void TriggerLava(LavaSeed2D& lava) override;
    void TriggerWaterDirty(WaterDirty& water) override;
    void TriggerIce(IceSeed2D&) override { DieIce(); }
    void CollisionIce(IceSeed2D&) override { DieIce(); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Burnt();
    void HandleEndLevel(const Action& playSound, const Action& playAnim);
    /// The running idle wait.
    engine::Tween cacheCoroutine;
};

/// The dog's clips, and what it does with a bowl or a toy that reaches it.
class DogAnim final : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::AnimationPlayer> animator;
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition idle, idleRelax, win, lose, eat, playWithToy, die;
    engine::Handle<DogPullPin> dogPullPin;
    /// The idle cycle may run; cleared for good when an item arrives.
    bool isChange = true;

    static void Describe(engine::Type<DogAnim>& type);

    [[nodiscard]] bool IsChange() const { return isChange; }

    void PlayAnimIdle();
    void PlayAnimIdleRelax();
    void PlayAnimWin();
    void PlayAnimLose();
    void PlayAnimDie();
    void PlayAnimEat(Action completed);
    void PlayAnimPlayWithToy(Action completed);
    void PauseAnimByDisableAnimator();
    /// The delivery zone's flight of `gift` to the dog has ended.
    void CallFxAction(ElementGift& gift, engine::Transform& posFX);

private:
    void Play(const ClipTransition& clip, Action completed = {}, float fade = kFade);
    static constexpr float kFade = 0.2f;
};

} // namespace game
