/*
 * Hands over the outfit set of a finished quest in two steps. Setup looks the three pieces up in
 * the item config, picks the picture, and unlocks and logs the pieces at once; the claim button
 * then equips the same pieces and leaves the screen. Setup therefore has to run before the popup
 * is shown, and a piece that was not found stays null and is skipped in both steps.
 */
#include "game/screens/tasks/popup_gift_task.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "game/flow/game_manager.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rooms/popup_unlock_new_room.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/item_config.h"
#include "game/state/observer.h"
#include "game/state/task_config.h"

#include <string>

namespace game {

void PopupGiftTask::Describe(engine::Type<PopupGiftTask>& type) {
    type.Field("giftImage", &PopupGiftTask::giftImage).Method("OnClickClaim", &PopupGiftTask::OnClickClaim);
}
ENGINE_TYPE(PopupGiftTask, Popup)

void PopupGiftTask::Setup(const MainTaskGift& mainTaskGift) {
    _mainTaskGift = &mainTaskGift;
    const ItemConfig* items = ConfigController::ItemConfig();
    _shoesData = items ? items->GetItemData(mainTaskGift.shoes) : nullptr;
    _bottomData = items ? items->GetItemData(mainTaskGift.bottom) : nullptr;
    _topData = items ? items->GetItemData(mainTaskGift.top) : nullptr;
    if (engine::Image* image = giftImage.Get()) {
        // A set without its own picture shows its top.
        image->sprite =
            mainTaskGift.comboGiftSprite ? mainTaskGift.comboGiftSprite : (_topData ? _topData->shopIcon : nullptr);
    }
    // Ownership is given here and not on claim, so a player who never presses the button still
    // keeps the pieces, just not worn. Calling Setup twice logs them twice.
    for (const ItemData* piece : {_shoesData, _bottomData, _topData}) {
        if (!piece) continue;
        piece->SetIsUnlocked(true);
        FirebaseController::EarnSkin(std::string(engine::EnumName(piece->itemType)), "gift_task", piece->Identity());
    }
}

void PopupGiftTask::OnClickClaim() {
    for (const ItemData* piece : {_shoesData, _bottomData, _topData})
        if (piece) piece->SetIsEquipped(true);
    Observer::PrizeTaskClaimed.Raise();
    Observer::ClaimReward.Raise();
    PopupController* popups = PopupController::Instance();
    const PopupUnlockNewRoom* newRoom = popups ? popups->Get<PopupUnlockNewRoom>() : nullptr;
    // While the new room screen is active the flow is left alone and this popup merely hides;
    // otherwise the game goes home.
    if (newRoom && newRoom->object().ActiveSelf()) {
        Hide();
        return;
    }
    if (auto* flow = GameManager::Instance()) flow->ReturnHome();
}

} // namespace game
