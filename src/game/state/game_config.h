#pragma once
/// The main tuning: level looping, rewards and prices, the player level at which each feature opens, the popup
/// fade and the cutscene schedule. "Level" below is Data::CurrentLevel; a feature is open from that level on.
#include "engine/content/type.h"
#include "game/state/types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CutsceneItem {
    int levelAppear = 0;
    CutSceneType type = CutSceneType::Intro;

    static void Describe(engine::Type<CutsceneItem>& type);
};

/// Which story cutscene plays on reaching which level.
struct CutsceneConfig {
    std::vector<CutsceneItem> items;

    /// The first scheduled cutscene of that level, if any.
    [[nodiscard]] std::optional<CutSceneType> GetCutsceneType(int level) const;

    static void Describe(engine::Type<CutsceneConfig>& type);
};

struct GameConfig {
    bool isDebug = false;       // shows the cheat buttons
    float durationPopup = 0.5f; // popup fade, seconds
    int watchAdsMoney = 1000;
    LevelLoopType levelLoopType = LevelLoopType::NormalLoop;
    int maxLevel = 2;       // the highest level template
    int startLoopLevel = 0; // the first template played again past maxLevel
    float timeLoseAfterLastPin = 10;
    int winLevelMoney = 100;
    int giftIncreasingPercent = 10; // added to the win screen's gift bar a won level
    int giftCoinValue = 5000;
    int fullSkinCoin = 500; // paid instead of an item when every item of the kind is owned
    int levelUnlockShop = 10;
    int buyRandomSkinOutfit = 2000;   // price of a random pick in the shop
    int buyRandomSkinPinMoney = 2000; // coins from which the home screen shows the affordable notice
    int levelUnlockRoom = 12;
    int levelUnlockBuild = 16;
    int levelUnlockTask = 19; // task progress counts and task buttons show
    int levelUnlockShopMakeup = 10;
    int levelUnlockLuckyWheel = 32;
    int levelUnlockChallenge = 60;
    int winChallengeMoney = 500;
    int levelUnlockAccessory = 60;
    bool isTestingGdpr = false;
    std::vector<std::string> listDeviceId;
    std::shared_ptr<CutsceneConfig> cutsceneConfig;
    int levelShowInAppReview = 17;

    static void Describe(engine::Type<GameConfig>& type);
};

} // namespace game
