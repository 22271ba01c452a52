/*
 * Runs the challenge mode's screens: the ladder of stages, the screen during a stage, and its win
 * and loss. The ladder builds its cells from the challenge configuration and the player's current
 * stage; a tapped cell is remembered as currentChallengeItem before GameManager starts its level.
 * The loss screen reads that same handle to replay the stage, so the ladder popup must keep it
 * while the stage is played. The win screen pays out once, either the plain sum or a multiplied
 * one after an ad, and then returns to the ladder through GameManager.
 */
#include "game/screens/challenge/challenge_screens.h"

#include "engine/content/codec.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/feedback/scene_utilities.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/challenge/level_challenge_lipstick.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/result/bonus_arrow.h"
#include "game/screens/rewards/popup_get_skin.h"
#include "game/screens/screen_actions.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/challenge_config.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"

#include <string>

namespace game {

namespace {

std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

void ShowIcon(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    // The native size is taken from the sprite, so the sprite has to be assigned first.
    image->sprite = sprite;
    image->SetNativeSize();
}

} // namespace

// The ladder's stages.

void ChallengeItem::Describe(engine::Type<ChallengeItem>& type) {
    type.Field("textIndex", &ChallengeItem::textIndex)
        .Field("icon", &ChallengeItem::icon)
        .Field("textContent", &ChallengeItem::textContent)
        .Field("btnPlay", &ChallengeItem::btnPlay)
        .Field("btnPlayAgain", &ChallengeItem::btnPlayAgain)
        .Field("iconWon", &ChallengeItem::iconWon)
        .Field("iconUnlocked", &ChallengeItem::iconUnlocked)
        .Field("iconLocked", &ChallengeItem::iconLocked)
        .Field("uiEffect", &ChallengeItem::uiEffect)
        .Method("OnClickPlay", &ChallengeItem::OnClickPlay)
        .Method("OnClickPlayAgain", &ChallengeItem::OnClickPlayAgain);
}
ENGINE_TYPE(ChallengeItem)

void ChallengeItem::SetupDefault() {
    // Setup only switches things on after this, so a locked stage, for which it switches on
    // nothing, ends up with no button and no effect.
    SetActive(btnPlay, false);
    SetActive(btnPlayAgain, false);
    SetActive(uiEffect, false);
}

// Both indices count stages from 1, and dataIndex is the stage the player has reached. With
// dataIndex 3, stages 1 and 2 are won and offer a replay, stage 3 offers play with the effect, and
// stage 4 onwards stays locked.
void ChallengeItem::Setup(PopupChallenge& popupChallenge, LevelChallenge* level, int dataIndex, int itemIndex) {
    popupChallenge_ = &popupChallenge;
    levelChallenge_ = level;
    index = itemIndex;
    SetupDefault();
    if (engine::Text* label = textIndex.Get()) label->text = std::to_string(itemIndex);
    const char* status = LevelLockString;
    std::shared_ptr<engine::Sprite> picture = iconLocked;
    if (itemIndex < dataIndex) {
        SetActive(btnPlayAgain, true);
        status = LevelWonString;
        picture = iconWon;
    } else if (itemIndex == dataIndex) {
        SetActive(btnPlay, true);
        SetActive(uiEffect, true);
        status = LevelUnlockString;
        picture = iconUnlocked;
    }
    // The statuses are terms: a label that carries a LocalizedText shows them in the player's language.
    if (engine::Text* label = textContent.Get()) {
        if (auto* localized = label->object().GetComponent<engine::LocalizedText>())
            localized->SetTerm(status);
        else
            label->text = status;
    }
    ShowIcon(icon.Get(), picture);
}

void ChallengeItem::Play() {
    PlayClickSound();
    PopupChallenge* screen = popupChallenge_.Get();
    LevelChallenge* level = levelChallenge_.Get();
    // A cell whose stage template had no LevelChallenge ends here: the click is heard but nothing
    // starts.
    if (!screen || !level) return;
    // Must come before the level starts, because the loss screen finds the stage to replay through
    // the cell recorded here.
    screen->OnPlayChallenge(*this);
    if (auto* flow = GameManager::Instance()) flow->PlayChallengeLevel(*level);
}

void ChallengeItem::OnClickPlay() {
    if (auto* analytics = FirebaseController::Instance()) analytics->OnLevelStart("Challenge", std::to_string(index));
    Play();
}

// Skips the OnLevelStart event that OnClickPlay sends, so replays of won stages from the ladder
// are not counted as starts.
void ChallengeItem::OnClickPlayAgain() { Play(); }

void ChallengeRowItem::Describe(engine::Type<ChallengeRowItem>&) {}
ENGINE_TYPE(ChallengeRowItem)

void LockContentItem::Describe(engine::Type<LockContentItem>& type) { type.Field("text", &LockContentItem::text); }
ENGINE_TYPE(LockContentItem)

void LockContentItem::Setup(int level) {
    // The wording comes from the localized term, and only the number is filled in, so translations
    // can place it where they need it.
    if (engine::LocalizedText* label = text.Get()) label->SetParameter("value", std::to_string(level));
}

// The ladder.

void PopupChallenge::Describe(engine::Type<PopupChallenge>& type) {
    type.Field("progressImage", &PopupChallenge::progressImage)
        .Field("progressText", &PopupChallenge::progressText)
        .Field("btnClaimGift", &PopupChallenge::btnClaimGift)
        .Field("contentTransform", &PopupChallenge::contentTransform)
        .Field("challengeRowItem", &PopupChallenge::challengeRowItem)
        .Field("challengeItemPrefab", &PopupChallenge::challengeItemPrefab)
        .Field("lockContentItem", &PopupChallenge::lockContentItem)
        .Field("_currentTab", &PopupChallenge::_currentTab)
        .Method("OnClickBack", &PopupChallenge::OnClickBack)
        .Method("OnClickClaimGift", &PopupChallenge::OnClickClaimGift);
}
ENGINE_TYPE(PopupChallenge, Popup)

void PopupChallenge::Start() {
    // Keeps a second Start from subscribing again, which would call the handlers twice for one
    // win.
    if (subscribed_) return;
    subscribed_ = true;
    Observer::WinLevel.Subscribe(this, &PopupChallenge::HideOnWinOf<Level>);
    Observer::WinLevelPuzzle.Subscribe(this, &PopupChallenge::HideOnWinOf<LevelPuzzle>);
    Observer::WinLevelSelect.Subscribe(this, &PopupChallenge::HideOnWinOf<LevelSelect>);
}

void PopupChallenge::OnDestroy() {
    // These must name the same template instances as Start does, since each level type has its own
    // handler function.
    Observer::WinLevel.Unsubscribe(this, &PopupChallenge::HideOnWinOf<Level>);
    Observer::WinLevelPuzzle.Unsubscribe(this, &PopupChallenge::HideOnWinOf<LevelPuzzle>);
    Observer::WinLevelSelect.Unsubscribe(this, &PopupChallenge::HideOnWinOf<LevelSelect>);
}

void PopupChallenge::HideOnWin() { Hide(); }

void PopupChallenge::BeforeShow() {
    Popup::BeforeShow();
    ShowTopBar();
    Setup();
}

void PopupChallenge::OnPlayChallenge(ChallengeItem& challengeItem) { currentChallengeItem = &challengeItem; }

void PopupChallenge::Setup() {
    const ChallengeConfig* config = ConfigController::ChallengeConfig();
    const ChallengeData* data = config ? config->GetChallengeData(_currentTab) : nullptr;
    // Hidden until the progress has been judged, so the button cannot be left over from an earlier
    // showing, and stays hidden when the tab has no data.
    SetActive(btnClaimGift, false);
    if (!data) return;
    const int progress = ChallengeData::CurrentGiftProgress();
    const int target = data->pointToGetGift;
    if (engine::Image* bar = progressImage.Get()) {
        if (progress < target) {
            // Cast before dividing, since 3 / 5 in whole numbers would be 0 instead of 0.6. A
            // target of zero or less gives a full bar rather than a division by zero.
            const float fill = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.0f;
            // The tween runs over later frames, so it holds a handle and skips the write if the
            // image is gone by then.
            engine::Handle<engine::Image> image(bar);
            // The bar moves from where it stands now, and the claim button is decided only when it
            // arrives.
            Tweens()
                .Value(bar->fillAmount, fill, kBarSeconds,
                       [image](float f) {
                           if (engine::Image* i = image.Get()) i->fillAmount = f;
                       })
                .OnComplete([this, data] { SetActive(btnClaimGift, data->IsEnableToClaimGift()); });
        } else {
            bar->fillAmount = 1;
            SetActive(btnClaimGift, data->IsEnableToClaimGift());
        }
    }
    // The numbers jump to their final value while the bar still moves. Progress is not capped
    // here: 7 points towards 5 read "7/5" beside a full bar.
    if (engine::Text* label = progressText.Get()) label->text = Fraction(progress, target);

    engine::Transform* content = contentTransform.Get();
    if (!content) return;
    // Setup runs on each showing and again after a claim; without this the new rows would be added
    // below the old ones.
    Utility::Clear(*content);
    // The remembered cell belonged to the rows just cleared, so the handle is reset with them and
    // stays empty until the next stage is played.
    currentChallengeItem = {};
    // Counts on across the groups, so stage numbers run through the whole ladder and one row may
    // hold the end of one group and the start of the next.
    int n = 1;
    engine::Transform* row = nullptr;
    for (const GroupLevelData* group : data->GetUnlockGroupLevelData())
        for (const std::string& path : group->levels) {
            // Opens a row at the first cell of each set: with three to a row, at n = 1, 4 and 7.
            // The second test covers a row that has not been made yet.
            if (n % kPerRow == 1 || !row) {
                if (const engine::Object* rowTemplate = challengeRowItem.Get())
                    row = &engine::Instantiate(*rowTemplate, content).transform();
            }
            const engine::Object* cellTemplate = challengeItemPrefab.Get();
            if (!cellTemplate || !row) break;
            engine::Object& cell = engine::Instantiate(*cellTemplate, row);
            // Switched on explicitly, so a template that is kept inactive still gives visible
            // cells.
            cell.SetActive(true);
            // This is the component on the loaded template, not a level placed in the scene; the
            // cell keeps it to hand to GameManager when the stage is played.
            auto* stage = engine::Templates::Load(path).GetComponent<LevelChallenge>();
            if (auto* item = cell.GetComponent<ChallengeItem>())
                item->Setup(*this, stage, Data::CurrentChallengeLipstickLevel(), n);
            ++n;
        }
    // Only the nearest locked group is announced, by one notice below the stages that names the
    // level opening it.
    if (const GroupLevelData* locked = data->GetFirstLockGroupLevelData())
        if (const engine::Object* lockTemplate = lockContentItem.Get()) {
            engine::Object& lock = engine::Instantiate(*lockTemplate, content);
            lock.SetActive(true);
            if (auto* item = lock.GetComponent<LockContentItem>()) item->Setup(locked->levelUnlock);
        }
}

void PopupChallenge::OnClickClaimGift() {
    auto* popups = PopupController::Instance();
    auto* reward = popups ? popups->Get<PopupGetSkin>() : nullptr;
    const ChallengeConfig* config = ConfigController::ChallengeConfig();
    const ChallengeData* data = config ? config->GetChallengeData(_currentTab) : nullptr;
    // Checked before anything is changed, so no points are spent when the reward screen or the
    // tab's data is missing.
    if (!reward || !data) return;
    const MakeupConfig* makeup = ConfigController::MakeupConfig();
    const MakeupData* lipstick = makeup ? makeup->GetLipstickGift() : nullptr;
    reward->Setup(lipstick);
    popups->Show<PopupGetSkin>();
    if (lipstick) {
        FirebaseController::EarnSkin(engine::EnumName(lipstick->type), "play_level_challenge", lipstick->Identity());
        lipstick->SetIsUnlocked(true);
        lipstick->SetIsEquipped(true);
    }
    // Subtracts the price instead of resetting to zero, so a surplus carries over: 7 points with a
    // gift at 5 leave 2.
    Data::SetCurrentChallengeLipstickProgress(Data::CurrentChallengeLipstickProgress() - data->pointToGetGift);
    // Shows the reduced progress and decides the claim button anew; after 12 points with a gift at
    // 5, the remaining 7 still fill the bar.
    Setup();
}

void PopupChallenge::OnClickBack() {
    PlayClickSound();
    GameManager* flow = GameManager::Instance();
    if (!flow) return;
    // Outside a running game the button leads home. During one, the steps below bring the
    // interrupted level back instead.
    if (flow->gameState != GameState::PlayingGame) {
        flow->ReturnHome();
        return;
    }
    if (auto* o = flow->gameplayEnvironment.Get()) o->SetActive(true);
    if (auto* levels = LevelController::Instance()) levels->ShowCurrentLevel();
    // The in-game screen is opened from the callback, after the hiding, because opened earlier it
    // would be hidden with the rest.
    if (auto* popups = PopupController::Instance())
        popups->HideAll([] {
            if (auto* again = PopupController::Instance()) again->Show<PopupInGame>();
        });
}

// The in-level screen.

void PopupChallengeLipstickInGame::Describe(engine::Type<PopupChallengeLipstickInGame>& type) {
    type.Field("levelNameParam", &PopupChallengeLipstickInGame::levelNameParam)
        .Field("moveLeftParam", &PopupChallengeLipstickInGame::moveLeftParam)
        .Method("OnClickBack", &PopupChallengeLipstickInGame::OnClickBack);
}
ENGINE_TYPE(PopupChallengeLipstickInGame, Popup)

void PopupChallengeLipstickInGame::Setup(int index, LevelChallengeLipstick& level) {
    level_ = &level;
    if (auto* moves = moveLeftParam.Get()) moves->SetParameter("value", std::to_string(level.NumberPullPin()));
    if (auto* name = levelNameParam.Get()) name->SetParameter("value", std::to_string(index));
}

void PopupChallengeLipstickInGame::OnPullPin() {
    // Asks the level for the count instead of keeping a tally here, so the label cannot drift from
    // the level's own number.
    if (const LevelChallengeLipstick* level = level_.Get())
        if (auto* moves = moveLeftParam.Get()) moves->SetParameter("value", std::to_string(level->NumberPullPin()));
}

void PopupChallengeLipstickInGame::OnEnable() {
    // Pulls are followed only while the popup is enabled, so the number first shown has to come
    // from Setup.
    ChallengeObserver::OnPullPin.Subscribe(this, &PopupChallengeLipstickInGame::OnPullPin);
}

void PopupChallengeLipstickInGame::OnDisable() {
    ChallengeObserver::OnPullPin.Unsubscribe(this, &PopupChallengeLipstickInGame::OnPullPin);
}

void PopupChallengeLipstickInGame::BeforeShow() {
    Popup::BeforeShow();
    if (auto* ads = AdsController::Instance()) {
        ads->SetDataForOnAdPaidEvent("popup_challenge_lipstick_in_game", "Challenge");
        ads->ShowBanner();
    }
    if (auto* sound = SoundController::Instance()) sound->PlayBackground(SoundType::BG_Level_Challenge);
}

void PopupChallengeLipstickInGame::AfterHidden() {
    Popup::AfterHidden();
    // Takes down the banner that BeforeShow put up, so it does not stay over the next screen.
    if (auto* ads = AdsController::Instance()) ads->DestroyBanner();
}

void PopupChallengeLipstickInGame::OnClickBack() {
    GameManager* flow = GameManager::Instance();
    // Once the game has left the playing state, the click is ignored without even a sound.
    if (!flow || flow->gameState != GameState::PlayingGame) return;
    PlayClickSound();
    flow->ReturnChallenge();
}

// The stage's win.

void PopupChallengeWin::Describe(engine::Type<PopupChallengeWin>& type) {
    type.Field("bonusArrowHandler", &PopupChallengeWin::bonusArrowHandler)
        .Field("btnRewardAds", &PopupChallengeWin::btnRewardAds)
        .Field("btnTapToContinue", &PopupChallengeWin::btnTapToContinue)
        .Field("textValueRewardAds", &PopupChallengeWin::textValueRewardAds)
        .Field("textValueContinue", &PopupChallengeWin::textValueContinue)
        .Method("OnClickAdsReward", &PopupChallengeWin::OnClickAdsReward)
        .Method("OnClickContinue", &PopupChallengeWin::OnClickContinue);
}
ENGINE_TYPE(PopupChallengeWin, Popup)

int PopupChallengeWin::MoneyWin() { return LevelController::Game().winChallengeMoney; }

int PopupChallengeWin::Multiplier() const {
    const BonusArrowHandler* arrow = bonusArrowHandler.Get();
    // Without an arrow the ad pays the plain sum, not nothing.
    return arrow ? arrow->CurrentMultiplier() : 1;
}

void PopupChallengeWin::BeforeShow() {
    Popup::BeforeShow();
    Observer::ShowPopupWin.Raise();
    ShowTopBar();
    Setup();
}

void PopupChallengeWin::BeforeHide() {
    Popup::BeforeHide();
    HideTopBar();
}

// Cancels a pending return to the ladder, which would otherwise fire after the popup has been left
// by another way.
void PopupChallengeWin::OnDisable() { _sequence.Kill(); }

void PopupChallengeWin::Setup() {
    totalMoney = MoneyWin();
    SetActive(btnTapToContinue, false);
    SetActive(btnRewardAds, true);
    if (auto* arrow = bonusArrowHandler.Get()) arrow->ResumeMoving();
    if (engine::Text* label = textValueContinue.Get()) label->text = std::to_string(totalMoney);
    // _sequence2 times the continue button and _sequence the departure. A timer left from an
    // earlier showing is stopped first, or it could reveal the button too soon.
    _sequence2.Kill();
    _sequence2 = Timers().After(kContinueDelay, [this] { SetActive(btnTapToContinue, true); });
}

void PopupChallengeWin::Update() {
    // Refreshed each frame because the multiplier follows the moving arrow: a sum of 100 reads 300
    // while the arrow stands at three.
    if (engine::Text* label = textValueRewardAds.Get()) label->text = std::to_string(totalMoney * Multiplier());
}

void PopupChallengeWin::HideButtons() const {
    SetActive(btnRewardAds, false);
    SetActive(btnTapToContinue, false);
}

void PopupChallengeWin::OnClickAdsReward() {
    // In testing the reward is paid at once, with no ad and no ad event.
    if (Data::IsTesting()) {
        GetRewardAds();
        Observer::ClaimReward.Raise();
        return;
    }
    PlayClickSound();
    // Stopped before the ad because GetRewardAds reads the multiplier again afterwards; the player
    // is paid what the arrow showed at the click.
    if (auto* arrow = bonusArrowHandler.Get()) arrow->StopMoving();
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    ads->SetDataForOnAdPaidEvent("popup_challenge_win", "Challenge");
    // Puts the choice back: the arrow moves again and both buttons appear at once, the continue
    // button without its delay.
    auto backToChoice = [this] {
        if (auto* arrow = bonusArrowHandler.Get()) arrow->ResumeMoving();
        SetActive(btnRewardAds, true);
        SetActive(btnTapToContinue, true);
    };
    ads->ShowRewardAds(
        [this] {
            GetRewardAds();
            Observer::ClaimReward.Raise();
            FirebaseController::OnAdsComplete("reward_level_challenge_win_bonus_ads");
        },
        {}, backToChoice, backToChoice);
}

void PopupChallengeWin::GetRewardAds() {
    // Fixed in a local first, so the payout and both analytics events use the same amount.
    const int amount = Multiplier() * totalMoney;
    Data::SetCurrencyTotal(Data::CurrencyTotal() + amount);
    FirebaseController::OnEarnMoney("challenge", Data::CurrentChallengeLipstickLevel(), "coin", amount,
                                    Data::CurrencyTotal(), "challenge_win", "ads");
    FirebaseController::OnEarnMoney2("level_challenge", "earn_level_challenge_win_ads_reward", "coin",
                                     std::to_string(amount));
    // The testing path arrives with the arrow still moving, and the label would go on changing
    // after the payout.
    if (auto* arrow = bonusArrowHandler.Get()) arrow->StopMoving();
    HideButtons();
    _sequence.Kill();
    // If the continue timer were still running, it would bring that button back during the leave
    // delay and allow a second payout.
    _sequence2.Kill();
    _sequence = Timers().After(kLeaveDelay, [] {
        if (auto* flow = GameManager::Instance()) flow->ReturnChallenge();
    });
}

void PopupChallengeWin::OnClickContinue() {
    _sequence.Kill();
    // Hidden before the payout, so the button cannot be clicked again while the departure is
    // pending.
    HideButtons();
    Data::SetCurrencyTotal(Data::CurrencyTotal() + totalMoney);
    FirebaseController::OnEarnMoney("challenge", Data::CurrentChallengeLipstickLevel(), "coin", totalMoney,
                                    Data::CurrencyTotal(), "challenge_win", "free");
    FirebaseController::OnEarnMoney2("level_challenge", "earn_level_challenge_win_reward", "coin",
                                     std::to_string(totalMoney));
    _sequence = Timers().After(kLeaveDelay, [] {
        AdsController* ads = AdsController::Instance();
        // Captures nothing from the popup, so it can run after an ad whatever has become of this
        // screen.
        auto leave = [] {
            PlayClickSound();
            if (auto* flow = GameManager::Instance()) flow->ReturnChallenge();
            FirebaseController::OnAdsComplete("interstitial_level_challenge_win_return_menu");
        };
        // The buttons are already hidden, so without an ad controller the return has to happen
        // here or the player would be stuck.
        if (!ads) {
            leave();
            return;
        }
        ads->SetDataForOnAdPaidEvent("popup_challenge_win", "Challenge");
        ads->ShowInterstitial(leave);
    });
}

// The stage's loss.

void PopupChallengeLose::Describe(engine::Type<PopupChallengeLose>& type) {
    type.Method("OnClickReplay", &PopupChallengeLose::OnClickReplay)
        .Method("OnClickBackToMenu", &PopupChallengeLose::OnClickBackToMenu);
}
ENGINE_TYPE(PopupChallengeLose, Popup)

void PopupChallengeLose::BeforeShow() {
    Popup::BeforeShow();
    Observer::ShowPopupLose.Raise();
    ShowTopBar();
}

void PopupChallengeLose::BeforeHide() {
    Popup::BeforeHide();
    HideTopBar();
}

void PopupChallengeLose::OnClickReplay() {
    PlayClickSound();
    Observer::ClickReplay.Raise();
    // Finds the stage through the ladder popup, where ChallengeItem::Play recorded the cell. If
    // any link is missing, or the ladder has been rebuilt since and its handle reset, nothing
    // starts.
    auto replay = [] {
        auto* popups = PopupController::Instance();
        auto* ladder = popups ? popups->Get<PopupChallenge>() : nullptr;
        ChallengeItem* item = ladder ? ladder->currentChallengeItem.Get() : nullptr;
        LevelChallenge* level = item ? item->levelChallenge() : nullptr;
        if (!level) return;
        if (auto* flow = GameManager::Instance()) flow->PlayChallengeLevel(*level);
        FirebaseController::OnAdsComplete("interstitial_level_challenge_lose_replay");
    };
    AdsController* ads = AdsController::Instance();
    if (!ads) {
        replay();
        return;
    }
    ads->SetDataForOnAdPaidEvent("popup_challenge_lose", "Challenge");
    ads->ShowInterstitial(replay);
}

void PopupChallengeLose::OnClickBackToMenu() {
    PlayClickSound();
    // Returns directly, without the interstitial that comes before a replay.
    if (auto* flow = GameManager::Instance()) flow->ReturnChallenge();
}

} // namespace game
