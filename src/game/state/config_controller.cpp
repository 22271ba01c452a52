/*
 * Copies the controller's catalog pointers into static storage on waking, then lets the catalogs
 * grant their starting unlocks. The static copy shares ownership, and clearing it on destruction
 * turns the accessors back to nullptr.
 */
#include "game/state/config_controller.h"

namespace game {

void ConfigController::OnAwake() {
    // The values fill Published by position, so this order must follow its member order.
    published = {gameConfig, soundConfig,  dailyRewardConfig, itemConfig,      roomConfig,
                 taskConfig, makeUpConfig, luckyWheelConfig,  challengeConfig, accessoryConfig};
    publishing = true;
    // Must come after publishing, because Initialize is static and reaches the catalogs only
    // through the accessors.
    Initialize();
}

void ConfigController::OnDestroy() {
    // An instance that never published must not wipe the catalogs of the one that did.
    if (publishing) published = {};
}

void ConfigController::Initialize() {
    if (auto* items = ItemConfig()) items->Initialize();
    if (auto* rooms = RoomConfig()) rooms->Initialize();
    if (auto* tasks = TaskConfig()) tasks->Initialize();
    if (auto* makeup = MakeupConfig()) makeup->Initialize();
    if (auto* accessories = AccessoryConfig()) accessories->Initialize();
    // A restored save can stand in a quest whose room was never opened on this device.
    const auto* quest = TaskConfig() ? TaskConfig()->GetCurrentMainTask() : nullptr;
    // Ends as nullptr when there is no current quest, no room catalog or no matching room, and the
    // grant below is then skipped.
    const auto* room = quest && RoomConfig() ? RoomConfig()->GetRoomData(quest->roomQuest) : nullptr;
    if (room && !room->IsUnlocked()) room->SetIsUnlocked(true);
}

void ConfigController::Describe(engine::Type<ConfigController>& type) {
    type.Field("gameConfig", &ConfigController::gameConfig)
        .Field("soundConfig", &ConfigController::soundConfig)
        .Field("dailyRewardConfig", &ConfigController::dailyRewardConfig)
        .Field("itemConfig", &ConfigController::itemConfig)
        .Field("roomConfig", &ConfigController::roomConfig)
        .Field("taskConfig", &ConfigController::taskConfig)
        .Field("makeUpConfig", &ConfigController::makeUpConfig)
        .Field("luckyWheelConfig", &ConfigController::luckyWheelConfig)
        .Field("challengeConfig", &ConfigController::challengeConfig)
        .Field("accessoryConfig", &ConfigController::accessoryConfig);
}

ENGINE_TYPE(ConfigController)

} // namespace game
