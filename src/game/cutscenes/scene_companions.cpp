/*
 * Gives cutscene objects their timed changes: an outfit that is splashed and turns dirty, smoke
 * that restarts, and a bone chain whose simulation is held back. Each component keeps its timers
 * in tweens and kills them in OnDisable, so a shot switched off early leaves no callback pending.
 * OnEnable puts each one back in its opening state, so the same shot can play again.
 */
#include "game/cutscenes/scene_companions.h"

#include "engine/animation/spring_bones.h"
#include "engine/content/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/feedback/scene_utilities.h"
#include "game/wardrobe/gameplay_handlers.h"

namespace game {

ENGINE_TYPE(UpdateMatMainCutScene)

void UpdateMatMainCutScene::Describe(engine::Type<UpdateMatMainCutScene>& type) {
    type.Field("topSkin", &UpdateMatMainCutScene::topSkin)
        .Field("botSkin", &UpdateMatMainCutScene::botSkin)
        .Field("shoeSkin", &UpdateMatMainCutScene::shoeSkin)
        .Field("timeChangeToDirty", &UpdateMatMainCutScene::timeChangeToDirty)
        .Field("splashDirty", &UpdateMatMainCutScene::splashDirty);
}

// Both delays count from this call: with the default of 1 second the splash plays at 0.75 and the
// skins change at 1. Killing the old timers first makes a second call start over instead of
// running two changes.
void UpdateMatMainCutScene::DirtyOutfit() {
    sequence_.Kill();
    sequence1_.Kill();
    sequence_ = Timers().After(timeChangeToDirty - kSplashLead, [this] {
        if (engine::ParticleSystem* splash = splashDirty.Get()) {
            splash->object().SetActive(true);
            splash->Play();
        }
    });
    sequence1_ = Timers().After(timeChangeToDirty, [this] { SetDirty(true); });
}

void UpdateMatMainCutScene::SetDirty(bool dirty) const {
    // An unset handle or a skin already in the wanted state is passed over, so Setup runs only for
    // a real change.
    for (const auto* handle : {&topSkin, &botSkin, &shoeSkin})
        if (SkinItemGameplayHandler* skin = handle->Get(); skin && skin->IsDirty() != dirty) {
            skin->SetIsDirty(dirty);
            skin->Setup();
        }
}

void UpdateMatMainCutScene::OnEnable() {
    if (engine::ParticleSystem* splash = splashDirty.Get()) splash->object().SetActive(false);
    // The scene plays again on later loops of the story: she comes in clean each time.
    SetDirty(false);
}

void UpdateMatMainCutScene::OnDisable() {
    sequence_.Kill();
    sequence1_.Kill();
}

ENGINE_TYPE(MainCutscene9)

void MainCutscene9::Describe(engine::Type<MainCutscene9>& type) {
    type.Field("timeShowSmoke", &MainCutscene9::timeShowSmoke)
        .Field("timeRestartSmoke", &MainCutscene9::timeRestartSmoke)
        .Field("smokes", &MainCutscene9::smokes);
}

void MainCutscene9::ShowSmokes(bool shown) const {
    for (const auto& handle : smokes)
        if (engine::ParticleSystem* smoke = handle.Get()) {
            smoke->object().SetActive(shown);
            if (shown)
                smoke->Play();
            else
                smoke->Stop(true);
        }
}

void MainCutscene9::OnEnable() {
    ShowSmokes(true);
    sequence_ = Timers().After(timeRestartSmoke, [this] {
        // The off and on pair runs within one callback, so the smoke objects are active again when
        // it returns.
        ShowSmokes(false);
        ShowSmokes(true);
    });
}

void MainCutscene9::OnDisable() { sequence_.Kill(); }

void DelayEnableDynamicBone::Describe(engine::Type<DelayEnableDynamicBone>& type) {
    type.Field("dynamicBone", &DelayEnableDynamicBone::dynamicBone)
        .Field("model", &DelayEnableDynamicBone::model)
        .Field("chain", &DelayEnableDynamicBone::chain)
        .Field("stiffness", &DelayEnableDynamicBone::stiffness);
}
ENGINE_TYPE(DelayEnableDynamicBone)

engine::SpringBones* DelayEnableDynamicBone::Chain() {
    if (engine::SpringBones* bones = dynamicBone.Get()) return bones;
    engine::Object* copy = model.Get();
    engine::Transform* root = copy && !chain.empty() ? ObjectUtils::FindDescendant(copy->transform(), chain) : nullptr;
    if (!root) return nullptr;
    engine::SpringBones* bones = root->object().GetComponent<engine::SpringBones>();
    // A chain that already has its simulation keeps its own settings; prefix and stiffness are set
    // only on one added here. The prefix runs through the last dot, so "spring.hair.C.1" gives
    // "spring.hair.C."; a name without a dot gives an empty prefix, because npos + 1 wraps to 0.
    if (!bones) {
        bones = &root->object().AddComponent<engine::SpringBones>();
        // "spring.hair.C.1" leads "spring.hair.C.2" and on.
        bones->prefix = chain.substr(0, chain.rfind('.') + 1);
        bones->stiffness = stiffness;
    }
    // Kept so that the delayed callback and later openings find the chain without another search.
    dynamicBone = bones;
    return bones;
}

void DelayEnableDynamicBone::OnEnable() {
    engine::SpringBones* bones = Chain();
    if (!bones) return;
    bones->SetOn(false);
    sequence = Timers().After(kDelay, [this] {
        if (engine::SpringBones* b = dynamicBone.Get()) b->SetOn(true);
    });
}

void DelayEnableDynamicBone::OnDisable() { sequence.Kill(); }

} // namespace game
