#pragma once
/// Publishes the designer's catalogs and tuning for the whole run and grants what every player owns from the
/// start. It stands on the loading screen with one asset per field and survives into the game screen; the
/// accessors answer nullptr until it has woken, and again once it is gone (tests, shutdown).
///
///     const int coins = ConfigController::Game()->winLevelMoney;
#include "game/state/accessory_config.h"
#include "game/state/challenge_config.h"
#include "game/state/game_config.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/reward_config.h"
#include "game/state/room_config.h"
#include "game/state/singleton.h"
#include "game/state/sound_config.h"
#include "game/state/task_config.h"

#include <memory>

namespace game {

class ConfigController final : public SingletonDontDestroy<ConfigController> {
public:
    std::shared_ptr<GameConfig> gameConfig;
    std::shared_ptr<SoundConfig> soundConfig;
    std::shared_ptr<game::DailyRewardConfig> dailyRewardConfig;
    std::shared_ptr<game::ItemConfig> itemConfig;
    std::shared_ptr<game::RoomConfig> roomConfig;
    std::shared_ptr<game::TaskConfig> taskConfig;
    std::shared_ptr<game::MakeupConfig> makeUpConfig;
    std::shared_ptr<game::LuckyWheelConfig> luckyWheelConfig;
    std::shared_ptr<game::ChallengeConfig> challengeConfig;
    std::shared_ptr<game::AccessoryConfig> accessoryConfig;

    [[nodiscard]] static GameConfig* Game() { return published.game.get(); }
    [[nodiscard]] static SoundConfig* Sound() { return published.sound.get(); }
    [[nodiscard]] static game::DailyRewardConfig* DailyRewardConfig() { return published.dailyReward.get(); }
    [[nodiscard]] static game::ItemConfig* ItemConfig() { return published.item.get(); }
    [[nodiscard]] static game::RoomConfig* RoomConfig() { return published.room.get(); }
    [[nodiscard]] static game::TaskConfig* TaskConfig() { return published.task.get(); }
    [[nodiscard]] static game::MakeupConfig* MakeupConfig() { return published.makeup.get(); }
    [[nodiscard]] static game::LuckyWheelConfig* LuckyWheelConfig() { return published.luckyWheel.get(); }
    [[nodiscard]] static game::ChallengeConfig* ChallengeConfig() { return published.challenge.get(); }
    [[nodiscard]] static game::AccessoryConfig* AccessoryConfig() { return published.accessory.get(); }

    /// The unlocks every player owns: the first locked default pin, every default makeup and accessory, the
    /// first room and the room of the current quest; then the loop tasks on offer. Runs at every start and
    /// finds nothing left to do once they are owned.
    static void Initialize();

    static void Describe(engine::Type<ConfigController>& type);

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    struct Published {
        std::shared_ptr<GameConfig> game;
        std::shared_ptr<SoundConfig> sound;
        std::shared_ptr<game::DailyRewardConfig> dailyReward;
        std::shared_ptr<game::ItemConfig> item;
        std::shared_ptr<game::RoomConfig> room;
        std::shared_ptr<game::TaskConfig> task;
        std::shared_ptr<game::MakeupConfig> makeup;
        std::shared_ptr<game::LuckyWheelConfig> luckyWheel;
        std::shared_ptr<game::ChallengeConfig> challenge;
        std::shared_ptr<game::AccessoryConfig> accessory;
    };
    static inline Published published;
    bool publishing = false;
};

} // namespace game
