#pragma once
/// The outfit review after a dating group: when the camera's orbit is over, the woman walks to the suitor her
/// score chose, the camera following, turns to face us and dances; that suitor cheers.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/cast/clip_transition.h"
#include "game/feedback/transform_element.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Object;
class ParticleSystem;
template <class T> class Type;
} // namespace engine

namespace game {

class PlayAnimByAnimancer;

class WomenSceneReview final : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::vec3 posStart{0};
    /// The camera's poses for the walk and at her place, the latter for the first suitor's place.
    TransformElement transformCamMove;
    TransformElement transformCamEnd;
    engine::Handle<engine::Camera> cam;
    bool isStartFollow = false;
    /// World units a second.
    float speedMove = 1;
    float timeChangeViewCam = 0.5f;
    engine::Handle<PlayAnimByAnimancer> playAnimByAnimancer;
    ClipTransition walkAnim;
    ClipTransition idleAnim;
    ClipTransition datingDanceAnim;
    /// Her place for each dating score, in score order.
    std::vector<engine::Handle<engine::Object>> listPosEnd;
    std::vector<engine::Handle<engine::Object>> listHideWhenMove;
    std::vector<engine::Handle<engine::ParticleSystem>> listParticleShow;
    engine::vec3 cacheFixPosWomenAndCam{0};

    static void Describe(engine::Type<WomenSceneReview>& type);

    /// The walk to her place; actionCompleted runs when her dance is over.
    void CallMove(Action actionCompleted);
    void UpdateTransformCam(Action actionCompleted);
    void UpdateTransformCamEndMove(Action actionCompleted);
    void RotateAndAnim(Action actionCompleted);
    /// Seconds to walk from where she stands to the point.
    [[nodiscard]] float TimeMove(engine::vec3 endPoint) const;
    void ResetWhenCompleted();
    [[nodiscard]] TransformElement GetCurrentTransformCam() const;
    /// For authoring: keeps the camera's pose as the walk pose, or else as the end pose, whichever is unset.
    void UpdateTransform();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    static constexpr float kTurnSeconds = 0.5f;
    /// Her turn toward the suitor as she sets off.
    static constexpr float kWalkTurnSeconds = 0.3f;
    static constexpr float kStillDistance = 0.01f;
    /// The angles that face her along `way`.
    [[nodiscard]] static engine::vec3 WalkingAngles(engine::vec3 way);
    static constexpr float kDanceSeconds = 3;
    static constexpr float kFacingYaw = 180;

private:
    /// The end point of the score, kept to the list.
    [[nodiscard]] std::size_t ScoreIndex() const;
    void ShowParticles(bool shown) const;

    std::size_t chosen_ = 0;
    engine::Tween sequence_, sequence1_, sequence2_, sequence3_;
};

class BoyReviewScene final : public engine::Component {
public:
    /// The dating score this suitor stands for.
    int valueDating = 0;
    engine::Handle<PlayAnimByAnimancer> anim;
    ClipTransition cheerAnim;
    ClipTransition idleAnim;

    static void Describe(engine::Type<BoyReviewScene>& type);

    void PlayAnimCheer();

    void OnEnable() override;
    void Start() override;
};

} // namespace game
