#include "game/cutscenes/scene_companions.h"

#include "engine/content/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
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
        ShowSmokes(false);
        ShowSmokes(true);
    });
}

void MainCutscene9::OnDisable() { sequence_.Kill(); }

} // namespace game
