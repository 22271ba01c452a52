#pragma once
/// The makeover tools played on the pin-level woman before a makeup gift or a perfume takes effect: scissors for
/// the hair, a razor for the legs, a powder compact, a lipstick and a perfume bottle. A tool steps through its
/// list of poses around her; at each it plays its flat clip and its sparkle and raises its sound; after the last
/// it hides itself and runs the completion it was started with. A pose list is chosen at the start: the first
/// for a level camera that shows a large area, the second for a closer one.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/feedback/transform_element.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AnimationPlayer;
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class FXTransformBase : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::AnimationPlayer> ske;
    /// The clip played at each pose.
    std::string anim;
    std::vector<TransformElement> listTransform;
    std::vector<TransformElement> listTransform1;
    int i = 0;
    /// The tool's sparkle, and the template of the copies it leaves.
    engine::Handle<engine::Object> fx;

    static void Describe(engine::Type<FXTransformBase>& type);

    /// Starts a run at the `anchor` on her; `completed` (may be empty) runs once, after the last pose.
    void StartAnim(engine::Transform& anchor, Action completed, bool isListTransform);
    /// Shows the tool's pictures again, for another run.
    void ShowLook();

protected:
    /// One pose: apply it, run the member's actions, and call `finished` when the pose is done.
    virtual void PoseActions(Action finished) = 0;
    /// After the last pose, before the completion.
    virtual void EndActions() = 0;
    /// A copy of the sparkle under the tool's parent, where the tool stands; it stays until its parent goes.
    virtual void InstantiateFx();

    /// Plays `anim` `times` times in a row, then `finished`.
    void PlayAnimTimes(int times, Action finished, bool loop = false);
    void PlayFx();
    /// A copy of the sparkle on her anchor, in front of her, gone 1 s later.
    void SpawnEndEffect(bool unrotated);
    void HideLook();
    engine::Handle<engine::Transform> posFx;

private:
    void PlayOneTimeAnim(Action completed, bool isListTransform);
};

/// The makeup kit: each pose plays the compact's clip twice.
class FXFace final : public FXTransformBase {
public:
    static void Describe(engine::Type<FXFace>&) {}

private:
    void PoseActions(Action finished) override;
    void EndActions() override;
};

/// The scissors: each pose snips twice and leaves falling hair.
class FXHair final : public FXTransformBase {
public:
    static void Describe(engine::Type<FXHair>&) {}

private:
    void PoseActions(Action finished) override;
    void EndActions() override;
    void InstantiateFx() override;
};

/// The razor: one stroke a pose, leaving foam.
class FXLegHair final : public FXTransformBase {
public:
    static void Describe(engine::Type<FXLegHair>&) {}

private:
    void PoseActions(Action finished) override;
    void EndActions() override;
    void InstantiateFx() override;
};

/// The lipstick: it holds each pose for timeMoveOneStep while its clip loops.
class FXLip final : public FXTransformBase {
public:
    float timeMoveOneStep = 0.5f;

    static void Describe(engine::Type<FXLip>& type);

    void OnDisable() override;

private:
    void PoseActions(Action finished) override;
    void EndActions() override;
    engine::Tween sequence;
    engine::Tween sequence1;
};

/// The perfume: each pose sprays a mist on her.
class FXPerfume final : public FXTransformBase {
public:
    engine::Handle<engine::Transform> posFxPerfume;

    static void Describe(engine::Type<FXPerfume>& type);

private:
    void PoseActions(Action finished) override;
    void EndActions() override { HideLook(); }
    void InstantiateFx() override;
};

} // namespace game
