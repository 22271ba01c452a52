#pragma once
/// The lipstick challenge's screens: the ladder of stages with its gift bar, the in-level screen with the pulls
/// left, and the stage's win and lose screens. Every way out goes back to the ladder or replays the stage.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/screens/popup.h"
#include "game/state/types.h"

#include <memory>

namespace engine {
class Image;
class LocalizedText;
class Object;
class Sprite;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class BonusArrowHandler;
class LevelChallenge;
class Level;
class LevelChallengeLipstick;
class LevelPuzzle;
class LevelSelect;
class PopupChallenge;
struct ChallengeConfig;
struct ChallengeData;

/// One stage of the ladder: won, next to play, or locked, by the saved stage counter.
class ChallengeItem final : public engine::Component {
public:
    static constexpr const char* LevelWonString = "Level won";
    static constexpr const char* LevelUnlockString = "Level unlocked";
    static constexpr const char* LevelLockString = "Complete previous level";

    engine::Handle<engine::Text> textIndex;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textContent;
    engine::Handle<engine::Object> btnPlay;
    engine::Handle<engine::Object> btnPlayAgain;
    std::shared_ptr<engine::Sprite> iconWon;
    std::shared_ptr<engine::Sprite> iconUnlocked;
    std::shared_ptr<engine::Sprite> iconLocked;
    /// The shine of the stage to play next.
    engine::Handle<engine::Object> uiEffect;
    /// The stage number, from 1.
    int index = 0;

    static void Describe(engine::Type<ChallengeItem>& type);

    [[nodiscard]] LevelChallenge* levelChallenge() const { return levelChallenge_.Get(); }
    void Setup(PopupChallenge& popupChallenge, LevelChallenge* level, int dataIndex, int itemIndex);
    void SetupDefault();
    void OnClickPlay();
    void OnClickPlayAgain();

private:
    void Play();
    engine::Handle<PopupChallenge> popupChallenge_;
    engine::Handle<LevelChallenge> levelChallenge_;
};

/// A row of up to three stages.
class ChallengeRowItem final : public engine::Component {
public:
    static void Describe(engine::Type<ChallengeRowItem>& type);
};

/// The next group's lock, with the story level that opens it.
class LockContentItem final : public engine::Component {
public:
    engine::Handle<engine::LocalizedText> text;
    static void Describe(engine::Type<LockContentItem>& type);
    void Setup(int level);
};

class PopupChallenge final : public Popup {
public:
    engine::Handle<engine::Image> progressImage;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Object> btnClaimGift;
    engine::Handle<engine::Transform> contentTransform;
    engine::Handle<engine::Object> challengeRowItem;
    engine::Handle<engine::Object> challengeItemPrefab;
    engine::Handle<engine::Object> lockContentItem;
    ChallengeMode _currentTab = ChallengeMode::Lipstick;
    /// The stage started last; the result screens replay it.
    engine::Handle<ChallengeItem> currentChallengeItem;

    static void Describe(engine::Type<PopupChallenge>& type);

    void Setup();
    void OnPlayChallenge(ChallengeItem& challengeItem);
    void OnClickBack();
    void OnClickClaimGift();

    void BeforeShow() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kBarSeconds = 0.5f;
    static constexpr int kPerRow = 3;
    void HideOnWin();
    template <class L> void HideOnWinOf(L&) { HideOnWin(); }
    bool subscribed_ = false;
};

class PopupChallengeLipstickInGame final : public Popup {
public:
    engine::Handle<engine::LocalizedText> levelNameParam;
    engine::Handle<engine::LocalizedText> moveLeftParam;

    static void Describe(engine::Type<PopupChallengeLipstickInGame>& type);

    void Setup(int index, LevelChallengeLipstick& level);
    void OnPullPin();
    void OnClickBack();

    void BeforeShow() override;
    void AfterHidden() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<LevelChallengeLipstick> level_;
};

class PopupChallengeWin final : public Popup {
public:
    engine::Handle<BonusArrowHandler> bonusArrowHandler;
    engine::Handle<engine::Object> btnRewardAds;
    engine::Handle<engine::Object> btnTapToContinue;
    engine::Handle<engine::Text> textValueRewardAds;
    engine::Handle<engine::Text> textValueContinue;
    int totalMoney = 0;

    static void Describe(engine::Type<PopupChallengeWin>& type);

    [[nodiscard]] static int MoneyWin();
    void Setup();
    void OnClickAdsReward();
    void GetRewardAds();
    void OnClickContinue();

    void BeforeShow() override;
    void BeforeHide() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr float kContinueDelay = 1.5f;
    static constexpr float kLeaveDelay = 2.0f;
    [[nodiscard]] int Multiplier() const;
    void HideButtons() const;
    engine::Tween _sequence;
    engine::Tween _sequence2;
};

class PopupChallengeLose final : public Popup {
public:
    static void Describe(engine::Type<PopupChallengeLose>& type);

    void OnClickReplay();
    void OnClickBackToMenu();

    void BeforeShow() override;
    void BeforeHide() override;
};

} // namespace game
