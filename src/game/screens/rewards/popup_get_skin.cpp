/*
 * Shows the picture of one item, or a coin amount when Setup is given null, and pays that amount
 * when the button is pressed. Both Setup overloads first wipe the previous showing through
 * SetupDefault, then either remember the item or go on to SetupCoin, which arms unpaid_.
 * OnClickUse decides from that state alone, so a Setup has to run before each showing.
 */
#include "game/screens/rewards/popup_get_skin.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/flow/level_controller.h"
#include "game/screens/screen_actions.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

void PopupGetSkin::Describe(engine::Type<PopupGetSkin>& type) {
    type.Field("icon", &PopupGetSkin::icon)
        .Field("coin", &PopupGetSkin::coin)
        .Field("coinText", &PopupGetSkin::coinText)
        .Method("OnClickUse", &PopupGetSkin::OnClickUse);
}
ENGINE_TYPE(PopupGetSkin, Popup)

namespace {

void ShowPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

} // namespace

// Clears both pointers, whichever kind comes next: an item left from an earlier showing would make
// OnClickUse skip the coin payment.
void PopupGetSkin::SetupDefault() {
    if (engine::Text* text = coinText.Get()) text->object().SetActive(false);
    itemData = nullptr;
    makeupData = nullptr;
    unpaid_ = false;
}

// The amount shown here is read again from the same config value in OnClickUse, so label and
// payment agree.
void PopupGetSkin::SetupCoin() {
    if (engine::Text* text = coinText.Get()) {
        text->object().SetActive(true);
        text->text = std::to_string(LevelController::Game().fullSkinCoin);
    }
    ShowPicture(icon.Get(), coin);
    unpaid_ = true;
}

void PopupGetSkin::Setup(const MakeupData* makeup) {
    SetupDefault();
    if (!makeup) {
        SetupCoin();
        return;
    }
    makeupData = makeup;
    ShowPicture(icon.Get(), makeup->icon);
}

void PopupGetSkin::Setup(const ItemData* item) {
    SetupDefault();
    if (!item) {
        SetupCoin();
        return;
    }
    itemData = item;
    ShowPicture(icon.Get(), item->shopIcon);
}

void PopupGetSkin::OnClickUse() {
    PlayClickSound();
    Observer::PurchaseSucceed.Raise();
    // The fallback pays once per set-up, however often the button is pressed before the screen is gone.
    if (!itemData && !makeupData && unpaid_) {
        unpaid_ = false;
        Data::SetCurrencyTotal(Data::CurrencyTotal() + LevelController::Game().fullSkinCoin);
    }
    Hide();
}

} // namespace game
