#pragma once
/// The rooms to decorate: each holds its decor items, and each item its upgrade steps. Unlock flags and decor
/// levels live in the save, keyed by the member names.
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "game/state/types.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct RoomItemUpgradeData {
    int level = 0; // the decor level this step reaches
    int coin = 0;

    static void Describe(engine::Type<RoomItemUpgradeData>& type);
};

struct RoomItemData {
    RoomItemName name = RoomItemName::LivingRoomWindow;
    std::vector<RoomItemUpgradeData> upgradeData;

    [[nodiscard]] std::string Identification() const;
    /// The decor level, 0 before the first upgrade; a write is capped at the number of steps.
    [[nodiscard]] int CurrentLevel() const;
    void SetCurrentLevel(int value) const;
    [[nodiscard]] bool IsMaxLevel() const;
    /// The price of the step to the next level; 0 when no step reaches it.
    [[nodiscard]] int GetCoinUpgrade() const;

    static void Describe(engine::Type<RoomItemData>& type);
};

struct RoomData {
    RoomName name = RoomName::LivingRoom;
    std::shared_ptr<engine::Sprite> tabSprite;
    std::vector<RoomItemData> elementsRoom;

    [[nodiscard]] std::string Identification() const;
    [[nodiscard]] bool IsUnlocked() const;
    void SetIsUnlocked(bool value) const;
    [[nodiscard]] const RoomItemData* GetElement(RoomItemName item) const;

    static void Describe(engine::Type<RoomData>& type);
};

class RoomConfig {
public:
    std::vector<RoomData> rooms;

    /// At every start: the first room is open.
    void Initialize() const;
    [[nodiscard]] const RoomData* GetNextRoomUnlock() const;
    [[nodiscard]] const RoomData* GetRoomData(RoomName room) const;
    [[nodiscard]] const RoomItemData* GetRoomItemData(RoomItemName item) const;
    /// The home screen's decor notice: some item of an open room can be upgraded with the coins at hand.
    [[nodiscard]] bool IsEnableToBuyRoomItem() const;
    void UnlockAllRooms() const;

    static void Describe(engine::Type<RoomConfig>& type);
};

} // namespace game
