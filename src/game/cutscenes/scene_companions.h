#pragma once
/// Small helpers that live in the shots: the outfit that gets splashed in the street, and chimney smoke that
/// puffs up again part-way through a shot.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class SpringBones;
class ParticleSystem;
template <class T> class Type;
} // namespace engine

namespace game {

class SkinItemGameplayHandler;

/// Splashes the cutscene woman: the splash a moment before, then her top, bottom and shoes turn dirty.
class UpdateMatMainCutScene final : public engine::Component {
public:
    engine::Handle<SkinItemGameplayHandler> topSkin;
    engine::Handle<SkinItemGameplayHandler> botSkin;
    engine::Handle<SkinItemGameplayHandler> shoeSkin;
    float timeChangeToDirty = 1;
    engine::Handle<engine::ParticleSystem> splashDirty;

    static void Describe(engine::Type<UpdateMatMainCutScene>& type);

    void DirtyOutfit();

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kSplashLead = 0.25f;

private:
    void SetDirty(bool dirty) const;

    engine::Tween sequence_;
    engine::Tween sequence1_;
};

/// Smoke that plays when the shot opens and once more, fresh, after `timeRestartSmoke` seconds.
class MainCutscene9 final : public engine::Component {
public:
    /// Kept with the scene; the shot reads only the restart time.
    float timeShowSmoke = 0;
    float timeRestartSmoke = 1;
    std::vector<engine::Handle<engine::ParticleSystem>> smokes;

    static void Describe(engine::Type<MainCutscene9>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSmokes(bool shown) const;

    engine::Tween sequence_;
};

/// Holds a hair or skirt chain still for a moment when its shot opens, so that it does not swing in from the
/// pose the last shot left it in. Without a `dynamicBone` it finds the chain named `chain` in `model`'s copy and
/// gives it its simulation.
class DelayEnableDynamicBone final : public engine::Component {
public:
    static constexpr float kDelay = 0.2f;

    engine::Handle<engine::SpringBones> dynamicBone;
    engine::Handle<engine::Object> model;
    /// The chain's root bone, such as "spring.hair.C.1".
    std::string chain;
    float stiffness = 0.15f;

    static void Describe(engine::Type<DelayEnableDynamicBone>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SpringBones* Chain();
    engine::Tween sequence;
};

} // namespace game
