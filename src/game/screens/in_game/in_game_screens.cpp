#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/in_game/popup_transition.h"
#include "game/screens/popup_controller.h"
#include "game/services/ads/ads_controller.h"
#include "game/state/data.h"

namespace game {

ENGINE_TYPE(PopupInGame, Popup)

void PopupInGame::BeforeShow() {
    Popup::BeforeShow();
    if (auto* ads = AdsController::Instance(); ads && !Data::IsTesting()) ads->ShowBanner();
}

void PopupInGame::AfterHidden() {
    Popup::AfterHidden();
    if (auto* ads = AdsController::Instance()) ads->DestroyBanner();
}

void PopupInGame::OnEnable() {
    if (auto* ads = AdsController::Instance()) ads->ShowOdeeoIconAds();
}

void PopupTransition::Describe(engine::Type<PopupTransition>& type) {
    type.Field("anim", &PopupTransition::anim)
        .Field("closeClip", &PopupTransition::closeClip)
        .Field("datingClip", &PopupTransition::datingClip)
        .Method("OnClose", &PopupTransition::OnClose);
}
ENGINE_TYPE(PopupTransition, Popup)

bool PopupTransition::Preparing() {
    GameManager* flow = GameManager::Instance();
    return flow && flow->gameState == GameState::PrepareGame;
}

void PopupTransition::BeforeShow() {
    Popup::BeforeShow();
    // Still hidden here, so the curtain itself stays.
    if (Preparing())
        if (auto* popups = PopupController::Instance()) popups->HideAll();
}

void PopupTransition::AfterShown() {
    Popup::AfterShown();
    if (Preparing()) {
        PlayThenHide(closeClip);
        return;
    }
    wait_ = Timers().After(kDatingDelay, [this] {
        auto* levels = LevelController::Instance();
        const Level* level = levels ? levels->currentLevel.Get() : nullptr;
        if (level && level->targetLevel == TargetLevel::DatingGroup && Data::CurrentGroupDatingIndex() == 0)
            PlayThenHide(datingClip);
        else
            Hide();
    });
}

void PopupTransition::PlayThenHide(const std::string& clip) {
    engine::AnimationPlayer* player = anim.Get();
    engine::AnimationState* state = player ? player->Play(clip) : nullptr;
    if (!state) {
        Hide();
        return;
    }
    state->SetTime(0);
    state->OnceEnd(*this, [this] { Hide(); });
}

void PopupTransition::OnClose() {
    if (auto* flow = GameManager::Instance()) flow->StartGame();
}

void PopupTransition::OnDisable() { wait_.Kill(); }

} // namespace game
