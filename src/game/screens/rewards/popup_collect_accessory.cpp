/*
 * Offers one accessory, or coins when there is none to give, and passes on to the win screen when
 * it is claimed. The choice is made as the screen comes up and kept until the claim, so the player
 * receives what was shown. The panel stays hidden until ShowContainer is called, which reveals the
 * side that matches the choice.
 */
#include "game/screens/rewards/popup_collect_accessory.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/screen_actions.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/accessory_config.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

// The claim button's method is registered by name along with the handles; accessoryData_ is left
// out because Setup chooses it at each showing.
void PopupCollectAccessory::Describe(engine::Type<PopupCollectAccessory>& type) {
    type.Field("container", &PopupCollectAccessory::container)
        .Field("accessoryGift", &PopupCollectAccessory::accessoryGift)
        .Field("coinGift", &PopupCollectAccessory::coinGift)
        .Field("icon", &PopupCollectAccessory::icon)
        .Field("coinText", &PopupCollectAccessory::coinText)
        .Method("OnClickClaim", &PopupCollectAccessory::OnClickClaim);
}
ENGINE_TYPE(PopupCollectAccessory, Popup)

void PopupCollectAccessory::BeforeShow() {
    Popup::BeforeShow();
    Setup();
}

void PopupCollectAccessory::Setup() {
    const AccessoryConfig* accessories = ConfigController::AccessoryConfig();
    // Null stands for the coin reward from here on; ShowContainer and OnClickClaim both branch on
    // it. A missing config therefore gives coins too.
    accessoryData_ = accessories ? accessories->GetAccessoryGift() : nullptr;
    SetupDefault();
}

void PopupCollectAccessory::SetupDefault() {
    // Clears what an earlier showing left visible, so the two rewards cannot appear together.
    SetActive(container, false);
    SetActive(accessoryGift, false);
    SetActive(coinGift, false);
    if (engine::Text* text = coinText.Get()) text->text = std::to_string(LevelController::Game().fullSkinCoin);
}

void PopupCollectAccessory::ShowContainer() {
    engine::Object* panel = container.Get();
    if (!panel) return;
    panel->SetActive(true);
    // The small scale is set before the tween starts, so the panel grows from 0.2 to full size
    // over half a second.
    panel->transform().SetLocalScale(engine::vec3(kRevealScale));
    Tweens().Scale(panel->transform(), 1.0f, kRevealSeconds);
    if (!accessoryData_) {
        SetActive(coinGift, true);
        return;
    }
    SetActive(accessoryGift, true);
    if (engine::Image* picture = icon.Get()) {
        // The sprite goes in first, since the native size is taken from it.
        picture->sprite = accessoryData_->icon;
        picture->SetNativeSize();
    }
}

void PopupCollectAccessory::OnClickClaim() {
    PlayClickSound();
    Observer::PurchaseSucceed.Raise();
    Hide();
    auto* popups = PopupController::Instance();
    // Has to come before ShowPopupWin: the win screen reads the flag as it is about to show and
    // clears it when it hides.
    if (auto* win = popups ? popups->Get<PopupWin>() : nullptr) win->enableBackground = true;
    if (auto* flow = GameManager::Instance()) flow->ShowPopupWin(0, true);
    if (!accessoryData_) {
        ShowTopBar();
        const int coins = LevelController::Game().fullSkinCoin;
        // Paid before it is reported, so the balance in the report includes the coins: 500 plus a
        // reward of 200 is sent as 200 earned and 700 held.
        Data::SetCurrencyTotal(Data::CurrencyTotal() + coins);
        FirebaseController::OnEarnMoney("story", Data::CurrentLevel(), "coin", coins, Data::CurrencyTotal(),
                                        "collect_accessory", "free");
        FirebaseController::OnEarnMoney2("full_skin", "earn_full_skin_reward", "coin", std::to_string(coins));
        return;
    }
    FirebaseController::EarnSkin(engine::EnumName(accessoryData_->type), "collect_accessory",
                                 accessoryData_->Identity());
    // Hiding the screen does not clear accessoryData_, so the piece granted is the one that was
    // offered. It is marked as owned and put on in one step.
    accessoryData_->SetIsUnlocked(true);
    accessoryData_->SetIsEquipped(true);
}

} // namespace game
