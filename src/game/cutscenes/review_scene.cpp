/*
 * Stages the outfit review's walk: the woman goes to the suitor her score picks, then dances,
 * while the camera moves with her. CallMove starts a chain of callbacks: the camera swings to its
 * walking pose, she walks with the camera following, the camera settles on its end pose, the
 * suitors are told, and she turns and dances. The caller's action is handed down the chain and
 * runs at its end. Each step stores its tween in one of four shared slots, which OnDisable kills
 * before putting her back at her start.
 */
#include "game/cutscenes/review_scene.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/cutscenes/cut_scene.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

ENGINE_TYPE(WomenSceneReview)

void WomenSceneReview::Describe(engine::Type<WomenSceneReview>& type) {
    type.Field("transformCamMove", &WomenSceneReview::transformCamMove)
        .Field("transformCamEnd", &WomenSceneReview::transformCamEnd)
        .Field("cam", &WomenSceneReview::cam)
        .Field("speedMove", &WomenSceneReview::speedMove)
        .Field("timeChangeViewCam", &WomenSceneReview::timeChangeViewCam)
        .Field("playAnimByAnimancer", &WomenSceneReview::playAnimByAnimancer)
        .Field("walkAnim", &WomenSceneReview::walkAnim)
        .Field("idleAnim", &WomenSceneReview::idleAnim)
        .Field("datingDanceAnim", &WomenSceneReview::datingDanceAnim)
        .Field("listPosEnd", &WomenSceneReview::listPosEnd)
        .Field("listHideWhenMove", &WomenSceneReview::listHideWhenMove)
        .Field("listParticleShow", &WomenSceneReview::listParticleShow);
}

void WomenSceneReview::Start() {
    // Read once, before a walk can be asked for; OnDisable returns her to this place.
    posStart = transform().Position();
    Observer::StartMoveSceneReview.Subscribe(this, &WomenSceneReview::CallMove);
}

std::size_t WomenSceneReview::ScoreIndex() const {
    // The score grows with each level of a group; a group worth more than the scene has places for ends at
    // the last suitor rather than past the list.
    const int last = static_cast<int>(listPosEnd.size()) - 1;
    // With three places, a score of 5 gives 2 and a score of -1 gives 0. The max keeps the upper
    // bound at 0 for an empty list, but index 0 is not valid there, so callers check for emptiness
    // first.
    return static_cast<std::size_t>(std::clamp(Data::CurrentValueGroupDating(), 0, std::max(last, 0)));
}

// Only the ground direction counts, height is ignored: a way along +x gives a yaw of 90, one along
// -z gives 180.
engine::vec3 WomenSceneReview::WalkingAngles(engine::vec3 way) {
    // Yaw 0 faces +z, away from the camera.
    return {0, glm::degrees(std::atan2(way.x, way.z)), 0};
}

// Turns speed into a duration, so near and far suitors are reached at the same pace: 6 units at
// speed 2 take 3 seconds. speedMove must not be 0.
float WomenSceneReview::TimeMove(engine::vec3 endPoint) const {
    return glm::distance(transform().Position(), endPoint) / speedMove;
}

void WomenSceneReview::CallMove(Action actionCompleted) {
    for (const auto& o : listHideWhenMove)
        if (engine::Object* hidden = o.Get()) hidden->SetActive(false);
    // With no place to walk to, the action runs at once; the camera stays put and the suitors get
    // no signal.
    if (listPosEnd.empty() || !listPosEnd[ScoreIndex()]) {
        if (actionCompleted) actionCompleted();
        return;
    }
    // Kept for the whole walk, so the closing camera move aims at the same suitor even if the
    // score changes on the way.
    chosen_ = ScoreIndex();
    const engine::vec3 endPoint = listPosEnd[chosen_]->transform().Position();
    UpdateTransformCam([this, endPoint, done = std::move(actionCompleted)]() mutable {
        if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get()) player->PlayAnimNoEvent(walkAnim);
        // She turns to the suitor she walks to; the dance turns her back to us.
        const engine::vec3 way = endPoint - transform().Position();
        // A way this short has no usable direction, so she keeps the one she has.
        if (glm::length(glm::vec2(way.x, way.z)) > kStillDistance)
            sequence3_ = Tweens().Rotate(transform(), WalkingAngles(way), kWalkTurnSeconds);
        sequence1_ = Tweens()
                         .Move(transform(), endPoint, TimeMove(endPoint))
                         .SetEase(engine::Ease::Linear)
                         .OnComplete([this, done = std::move(done)]() mutable {
                             // The following must end before the closing camera move, or
                             // LateUpdate would overwrite that tween's position every frame.
                             isStartFollow = false;
                             UpdateTransformCamEndMove([this, done = std::move(done)]() mutable {
                                 // Raised before her own turn starts, so the chosen suitor cheers
                                 // while she turns and dances.
                                 Observer::WomenReviewSceneMoveDone.Raise();
                                 RotateAndAnim(std::move(done));
                             });
                         });
    });
}

// Position and rotation are two tweens of equal length; only the rotation carries the completion.
// Without a camera the walk still goes on, just with no following.
void WomenSceneReview::UpdateTransformCam(Action actionCompleted) {
    engine::Camera* camera = cam.Get();
    if (!camera) {
        if (actionCompleted) actionCompleted();
        return;
    }
    engine::Transform& t = camera->transform();
    sequence2_ = Tweens().LocalMove(t, transformCamMove.Position, timeChangeViewCam);
    sequence_ = Tweens()
                    .LocalRotate(t, transformCamMove.Rotation, timeChangeViewCam)
                    .OnComplete([this, done = std::move(actionCompleted)] {
                        // The offset that LateUpdate subtracts. With her at (0, 0, 4) and the
                        // camera pose at (0, 2, -2) it is (0, -2, 6); once she reaches (1, 0, 4)
                        // the camera stands at (1, 2, -2), moved just as far as she has.
                        cacheFixPosWomenAndCam = transform().Position() - transformCamMove.Position;
                        isStartFollow = true;
                        if (done) done();
                    });
}

void WomenSceneReview::UpdateTransformCamEndMove(Action actionCompleted) {
    engine::Camera* camera = cam.Get();
    if (!camera) {
        if (actionCompleted) actionCompleted();
        return;
    }
    // Index 0 is valid because CallMove has turned an empty list away.
    const engine::vec3 first = listPosEnd[0] ? listPosEnd[0]->transform().Position() : engine::vec3(0);
    const engine::vec3 chosen = listPosEnd[chosen_] ? listPosEnd[chosen_]->transform().Position() : first;
    engine::Transform& t = camera->transform();
    // The end pose is meant for the first suitor and is shifted by the distance from him to the
    // chosen one: if they stand at x 0 and 3, an end pose at x 1 becomes x 4.
    sequence2_ = Tweens().LocalMove(t, transformCamEnd.Position + (chosen - first), timeChangeViewCam);
    sequence_ = Tweens()
                    .LocalRotate(t, transformCamEnd.Rotation, timeChangeViewCam)
                    .OnComplete([done = std::move(actionCompleted)] {
                        if (done) done();
                    });
}

void WomenSceneReview::RotateAndAnim(Action actionCompleted) {
    if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get()) player->PlayAnimNoEvent(idleAnim);
    sequence1_ = Tweens().Rotate(transform(), engine::vec3(0, kFacingYaw, 0), kTurnSeconds).OnComplete([this] {
        if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get()) player->PlayAnimNoEvent(datingDanceAnim);
        ShowParticles(true);
    });
    // This timer starts together with the turn above, not after it, so kDanceSeconds includes
    // kTurnSeconds.
    sequence3_ = Timers().After(kDanceSeconds, [this, done = std::move(actionCompleted)] {
        for (const auto& p : listParticleShow)
            if (engine::ParticleSystem* particles = p.Get()) particles->object().SetActive(false);
        // The action runs while the shot is still up; only then is the parent hidden, and only if
        // it is a SmallCutScene.
        if (done) done();
        if (engine::Transform* parent = transform().Parent())
            if (parent->object().GetComponent<SmallCutScene>()) parent->object().SetActive(false);
        transform().SetRotation(engine::quat(1, 0, 0, 0));
    });
}

void WomenSceneReview::ShowParticles(bool shown) const {
    for (const auto& p : listParticleShow)
        if (engine::ParticleSystem* particles = p.Get()) {
            particles->object().SetActive(shown);
            if (shown) particles->Play();
        }
}

void WomenSceneReview::LateUpdate() {
    if (!isStartFollow) return;
    if (engine::Camera* camera = cam.Get())
        camera->transform().SetLocalPosition(transform().Position() - cacheFixPosWomenAndCam);
}

// Called from OnDisable, so the hidden objects come back even when the walk was cut short.
void WomenSceneReview::ResetWhenCompleted() {
    isStartFollow = false;
    for (const auto& o : listHideWhenMove)
        if (engine::Object* hidden = o.Get()) hidden->SetActive(true);
    transform().SetEulerAngles(engine::vec3(0));
}

void WomenSceneReview::OnDisable() {
    ResetWhenCompleted();
    // Killed before the position is restored, so that no running move can carry her off again.
    for (const engine::Tween* t : {&sequence_, &sequence1_, &sequence2_, &sequence3_})
        t->Kill();
    transform().SetPosition(posStart);
}

TransformElement WomenSceneReview::GetCurrentTransformCam() const {
    TransformElement pose;
    if (const engine::Camera* camera = cam.Get()) {
        const engine::Transform& t = camera->transform();
        pose.Position = t.LocalPosition();
        pose.Rotation = t.LocalEulerAngles();
        pose.Scale = t.LocalScale();
    }
    return pose;
}

void WomenSceneReview::UpdateTransform() {
    // An x of exactly 0 marks a pose as not yet filled. The first call stores the camera's pose as
    // the walking pose, the next as the end pose, and once both have another x nothing changes.
    if (transformCamMove.Position.x == 0)
        transformCamMove = GetCurrentTransformCam();
    else if (transformCamEnd.Position.x == 0)
        transformCamEnd = GetCurrentTransformCam();
}

// A suitor.

ENGINE_TYPE(BoyReviewScene)

void BoyReviewScene::Describe(engine::Type<BoyReviewScene>& type) {
    type.Field("valueDating", &BoyReviewScene::valueDating)
        .Field("anim", &BoyReviewScene::anim)
        .Field("cheerAnim", &BoyReviewScene::cheerAnim)
        .Field("idleAnim", &BoyReviewScene::idleAnim);
}

void BoyReviewScene::OnEnable() {
    if (PlayAnimByAnimancer* player = anim.Get()) player->PlayAnimNoEvent(idleAnim);
}

void BoyReviewScene::Start() {
    // On the first showing his model builds its bones after this object's enable; ask for the idle once more.
    if (PlayAnimByAnimancer* player = anim.Get()) player->PlayAnimNoEvent(idleAnim);
    Observer::WomenReviewSceneMoveDone.Subscribe(this, &BoyReviewScene::PlayAnimCheer);
}

void BoyReviewScene::PlayAnimCheer() {
    // Compared with the score itself, not with the clamped index: at a score of 2 only a suitor
    // whose valueDating is 2 cheers, and the others stay idle.
    if (valueDating != Data::CurrentValueGroupDating()) return;
    if (PlayAnimByAnimancer* player = anim.Get()) player->PlayAnimNoEvent(cheerAnim);
}

} // namespace game
