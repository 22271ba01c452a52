#pragma once
/// The gift box at the foot of a long level. Every ball that reaches it fills its percentage; at 100 % the
/// level is won, and two seconds after the win the box flies into the accessory reward screen, opens, and
/// hands over to it. Lava or a blast that reaches it before it is full loses the level; once full it is out of
/// harm's way, so the reward always follows a win.
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/elements/hazards.h"

#include <memory>

namespace engine {
struct AnimationClip;
class AnimationPlayer;
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class LevelLong;
class PopupCollectAccessory;

class OpenGiftAccessory final : public engine::Component,
                                public IlavaTrigger,
                                public IBombed,
                                public engine::CollisionListener2D {
public:
    engine::Handle<engine::AnimationPlayer> animancer;
    std::shared_ptr<engine::AnimationClip> clipOpen;
    engine::Handle<engine::Text> percentText;
    /// The label's canvas, hidden when the box flies away.
    engine::Handle<engine::Object> canvas;
    /// Shown in place of the percentage once the box is full.
    engine::Handle<engine::Object> tick;
    engine::vec3 punchScale{1.2f};
    float duration = 0.5f;
    int vibrato = 10;
    float elasticity = 1;
    engine::Ease ease = engine::Ease::InBounce;

    static void Describe(engine::Type<OpenGiftAccessory>& type);

    [[nodiscard]] bool IsFull() const { return isFull_; }

    void OnArchiveColorBall();
    void PunchScale();
    void OpenGift(LevelLong& level);

    void TriggerLava(LavaSeed2D& lava) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    static constexpr float kOpenDelay = 2.0f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kStartScale = 10.0f;
    static constexpr float kEndScale = 150.0f;
    static constexpr engine::vec3 kStartPosition{0, -350, -250};
    static constexpr engine::vec3 kEndPosition{0, 0, -250};
    static constexpr engine::vec3 kEndAngles{-13, -30, 10};
    static constexpr float kBurnEffectScale = 3.0f;

    void Destroyed();
    void FlyIntoScreen();
    void Opened();

    engine::Handle<LevelLong> levelLong_;
    engine::Handle<PopupCollectAccessory> popupCollectAccessory_;
    bool isFull_ = false;
    bool isGone_ = false;
    engine::Tween punchScaleTween_;
    engine::Tween openTimer_;
};

} // namespace game
