/*
 * Runs the screen over a level in play and the curtain that leads into it. Before each show the
 * level screen picks the music, asks for a banner and sets labels and buttons from stored
 * progress; while enabled, task events refresh its badge and hand, and result events switch its
 * buttons off. The curtain takes one of two paths by the game state: while a game is prepared it
 * shuts over everything and its clip starts the level, otherwise it only waits a moment. Both
 * paths meet in ShowDatingAnim, which ends by hiding it.
 */
#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/events/content_modifiers.h"
#include "game/screens/in_game/dating_screens.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/in_game/popup_transition.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/screens/tasks/popup_task.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"
#include "game/state/task_config.h"

#include <string>

namespace game {

namespace {

const GameConfig& Tuning() { return LevelController::Game(); }

constexpr const char* kPlacementInGame = "popup_in_game";
constexpr const char* kPlayModeStory = "Story";

} // namespace

// The in-level screen.

void PopupInGame::Describe(engine::Type<PopupInGame>& type) {
    type.Field("datingProgress", &PopupInGame::datingProgress)
        .Field("levelText", &PopupInGame::levelText)
        .Field("levelTypeText", &PopupInGame::levelTypeText)
        .Field("buttonTask", &PopupInGame::buttonTask)
        .Field("taskNotify", &PopupInGame::taskNotify)
        .Field("buttonChallenge", &PopupInGame::buttonChallenge)
        .Field("groupDebug", &PopupInGame::groupDebug)
        .Field("handTaskTutorial", &PopupInGame::handTaskTutorial)
        .Method("OnClickHome", &PopupInGame::OnClickHome)
        .Method("OnClickReplay", &PopupInGame::OnClickReplay)
        .Method("OnClickTask", &PopupInGame::OnClickTask)
        .Method("OnClickChallenge", &PopupInGame::OnClickChallenge)
        .Method("OnClickPrevious", &PopupInGame::OnClickPrevious)
        .Method("OnClickSkip", &PopupInGame::OnClickSkip)
        .Method("OnClickLevelA", &PopupInGame::OnClickLevelA)
        .Method("OnClickLevelB", &PopupInGame::OnClickLevelB)
        .Method("OnClickWin", &PopupInGame::OnClickWin)
        .Method("OnClickLose", &PopupInGame::OnClickLose);
}
ENGINE_TYPE(PopupInGame, Popup)

void PopupInGame::Awake() {
    Popup::Awake();
    _uiButtons.clear();
    // Collected once, so buttons added under the screen later are not switched by DisableButtons
    // and EnableButtons. Handles are kept instead of pointers, and one that no longer resolves is
    // skipped there.
    for (engine::Button* button : object().GetComponentsInChildren<engine::Button>(true))
        _uiButtons.emplace_back(*button);
}

void PopupInGame::BeforeShow() {
    Popup::BeforeShow();
    SetActive(groupDebug, Tuning().isDebug);
    if (const LevelController* levels = LevelController::Instance())
        if (auto* sound = SoundController::Instance())
            sound->PlayBackground(levels->TypeLevelCurrent() == TypeLevel::Veskar1 ? SoundType::BG_Ingame_Puzzle
                                                                                   : SoundType::BG_Ingame);
    if (auto* ads = AdsController::Instance(); ads && !Data::IsTesting()) {
        // The labels go in before the banner is asked for, so they are in place by the time an ad
        // can report being paid.
        ads->SetDataForOnAdPaidEvent(kPlacementInGame, kPlayModeStory);
        ads->ShowBanner();
    }
    Setup();
}

void PopupInGame::AfterHidden() {
    Popup::AfterHidden();
    if (auto* ads = AdsController::Instance()) ads->DestroyBanner();
}

void PopupInGame::Setup() {
    const int level = Data::CurrentLevel();
    if (auto* text = levelText.Get()) text->SetParameter("value", std::to_string(level));
    if (auto* text = levelTypeText.Get()) text->text = std::string("Level ") + (Data::UseLevelABTesting() ? "B" : "A");
    if (DatingProgress* progress = datingProgress.Get()) {
        const bool dating = InDatingGroupLevel();
        progress->object().SetActive(dating);
        if (dating) progress->Init();
    }
    SetActive(buttonTask, level >= Tuning().levelUnlockTask);
    SetActive(buttonChallenge, level >= Tuning().levelUnlockChallenge);
    SetupTaskNotify();
    SetupHandTaskTutorial();
    // The task screen's rows are made once before its first opening, so the first task hint points at them.
    if (!Data::IsShowTutorialTask() && !_isSetupTaskOnFirstPlay)
        if (auto* popups = PopupController::Instance())
            if (PopupTask* tasks = popups->Get<PopupTask>()) {
                // The flag is set only once the task screen has been found, so a show without it
                // tries again next time.
                _isSetupTaskOnFirstPlay = true;
                tasks->Setup();
            }
    // Undoes the DisableButtons of the last result event; without it a new level would open with
    // dead buttons.
    EnableButtons();
}

void PopupInGame::SetupTaskNotify() {
    const TaskConfig* tasks = ConfigController::TaskConfig();
    // Task events may arrive at a level before tasks are unlocked, so the unlock is tested here
    // too and not only in Setup.
    SetActive(taskNotify, Data::CurrentLevel() >= Tuning().levelUnlockTask && tasks && tasks->IsShowNotify());
}

void PopupInGame::SetupHandTaskTutorial() {
    // The test is for equality: with levelUnlockTask at 5 the hand shows on level 5 but not on 4
    // or 6, and it goes once the tutorial counts as shown.
    SetActive(handTaskTutorial, Data::CurrentLevel() == Tuning().levelUnlockTask && !Data::IsShowTutorialTask());
}

void PopupInGame::DisableButtons() {
    for (const auto& handle : _uiButtons)
        if (engine::Button* button = handle.Get()) button->interactable = false;
}

void PopupInGame::EnableButtons() {
    for (const auto& handle : _uiButtons)
        if (engine::Button* button = handle.Get()) button->interactable = true;
}

void PopupInGame::OnEnable() {
    Observer::TaskCompleted.Subscribe(this, &PopupInGame::SetupTaskNotify);
    Observer::TaskClaimed.Subscribe(this, &PopupInGame::SetupTaskNotify);
    Observer::FirstOpenPopupTask.Subscribe(this, &PopupInGame::SetupHandTaskTutorial);
    Observer::OnWaitResult.Subscribe(this, &PopupInGame::DisableButtons);
    Observer::WinNormalLevel.Subscribe(this, &PopupInGame::DisableButtons);
    Observer::LoseNormalLevel.Subscribe(this, &PopupInGame::DisableButtons);
    if (auto* ads = AdsController::Instance()) ads->ShowOdeeoIconAds();
}

void PopupInGame::OnDisable() {
    // Has to name the same six events as OnEnable: one left out would keep calling a disabled
    // screen and be subscribed again at the next enable.
    for (auto* event : {&Observer::TaskCompleted, &Observer::TaskClaimed, &Observer::FirstOpenPopupTask,
                        &Observer::OnWaitResult, &Observer::WinNormalLevel, &Observer::LoseNormalLevel})
        event->UnsubscribeAll(*this);
}

bool PopupInGame::Deciding() { return DecidingResult(); }

void PopupInGame::OnClickHome() {
    if (Deciding()) return;
    PlayClickSound();
    if (auto* flow = GameManager::Instance()) flow->ReturnHome();
}

// A replay may first show an interstitial; the level restarts once it is gone (at once when none may show).
// Testers replay at once, without the ad layer.
void PopupInGame::OnClickReplay() {
    if (Deciding()) return;
    PlayClickSound();
    Observer::ClickReplay.Raise();
    AdsController* ads = AdsController::Instance();
    // A missing ad controller is treated like test mode: the level restarts without waiting for
    // anything.
    if (Data::IsTesting() || !ads) {
        if (auto* flow = GameManager::Instance()) flow->ReplayGame();
        return;
    }
    // One replay a press: the buttons wait for the ad to be gone.
    DisableButtons();
    ads->SetDataForOnAdPaidEvent(kPlacementInGame, kPlayModeStory);
    // The ad may outlast this screen, so the callback holds a handle and not this: the buttons
    // come back only if the screen still exists, while the restart goes ahead either way.
    ads->ShowInterstitial([self = engine::Handle<PopupInGame>(this)] {
        if (PopupInGame* screen = self.Get()) screen->EnableButtons();
        PlayClickSound();
        if (auto* flow = GameManager::Instance()) flow->ReplayGame();
        FirebaseController::OnAdsComplete("interstitial_level_story_replay_level");
    });
}

void PopupInGame::OnClickTask() {
    PlayClickSound();
    if (auto* popups = PopupController::Instance()) popups->Show<PopupTask>();
}

void PopupInGame::OnClickChallenge() {
    PlayClickSound();
    if (auto* popups = PopupController::Instance()) popups->Show<PopupChallenge>();
}

void PopupInGame::OnClickPrevious() {
    PlayClickSound();
    if (auto* flow = GameManager::Instance()) flow->BackLevel();
}

// The testers' skip: outside test mode it only clicks.
void PopupInGame::OnClickSkip() {
    PlayClickSound();
    if (!Data::IsTesting() || Deciding()) return;
    // Skipping inside a dating group keeps its progress; from any other level the dating data is
    // reset before moving on.
    if (!InDatingGroupLevel()) GameManager::ResetDatingData();
    if (auto* flow = GameManager::Instance()) flow->NextLevel();
}

void PopupInGame::OnClickLevelA() {
    PlayClickSound();
    // 0 is variant A and 1 is variant B, as the label in Setup reads it back. The choice is stored
    // before the replay so that the restarted level can go by it.
    Data::SetUseLevelABTesting(0);
    if (auto* flow = GameManager::Instance()) flow->ReplayGame();
}

void PopupInGame::OnClickLevelB() {
    PlayClickSound();
    Data::SetUseLevelABTesting(1);
    if (auto* flow = GameManager::Instance()) flow->ReplayGame();
}

void PopupInGame::OnClickWin() {
    PlayClickSound();
    if (auto* flow = GameManager::Instance()) flow->OnWinGame("Story");
}

void PopupInGame::OnClickLose() {
    PlayClickSound();
    if (auto* flow = GameManager::Instance()) flow->OnLoseGame("Story");
}

// The curtain between home and a level.

void PopupTransition::Describe(engine::Type<PopupTransition>& type) {
    // Content binds by these strings: the closing clip's event finds OnClose through the name
    // given here, so a rename has to be made on both sides.
    type.Field("anim", &PopupTransition::anim)
        .Field("closeClip", &PopupTransition::closeClip)
        .Field("datingClip", &PopupTransition::datingClip)
        .Method("OnClose", &PopupTransition::OnClose);
}
ENGINE_TYPE(PopupTransition, Popup)

void PopupTransition::Awake() {
    Popup::Awake();
    // Held from Awake to OnDestroy and not per show, so an event's clip can arrive while the
    // curtain is hidden.
    SpineContentModifier::modifySkeletonDataAssetEvent.Subscribe(this, &PopupTransition::ModifySkeletonGraphic);
}

void PopupTransition::OnDestroy() {
    SpineContentModifier::modifySkeletonDataAssetEvent.Unsubscribe(this, &PopupTransition::ModifySkeletonGraphic);
}

void PopupTransition::ModifySkeletonGraphic(std::shared_ptr<engine::AnimationClip> clip) {
    engine::AnimationPlayer* player = anim.Get();
    if (!player || !clip) return;
    player->Stop();
    // In front, so that it wins a look-up by name over a clip of its own name; the old clip stays, as a state
    // of the player may still point at it.
    closeClip = clip->name;
    // The name has to be read before this line, as the move leaves clip empty. With the clips
    // close and dating and a new one also called close, the list becomes new close, old close,
    // dating, and a look-up finds the new one.
    player->clips.insert(player->clips.begin(), std::move(clip));
}

bool PopupTransition::Preparing() {
    GameManager* flow = GameManager::Instance();
    return flow && flow->gameState == GameState::PrepareGame;
}

void PopupTransition::BeforeShow() {
    Popup::BeforeShow();
    if (!Preparing()) return;
    // Still hidden here, so the curtain itself stays.
    if (auto* popups = PopupController::Instance()) popups->HideAll();
    // Home's screens may have pushed the level's first pictures off the device since it was built: they come
    // again while the curtain shuts.
    if (const GameManager* flow = GameManager::Instance())
        if (const LevelController* levels = flow->levelController.Get())
            engine::Texture::DecodeFirst(levels->FirstPictures());
}

void PopupTransition::AfterShown() {
    Popup::AfterShown();
    // The dating check waits for the end of the closing clip, whose event has called StartGame by
    // then, so it looks at the level that was started.
    if (Preparing()) {
        Play(closeClip, [this] { ShowDatingAnim(); });
        return;
    }
    wait_ = Timers().After(kDatingDelay, [this] { ShowDatingAnim(); });
}

bool PopupTransition::DatingStarts() { return InDatingGroupLevel() && Data::CurrentGroupDatingIndex() == 0; }

void PopupTransition::ShowDatingAnim() {
    if (DatingStarts())
        Play(datingClip, [this] { Hide(); });
    else
        Hide();
}

void PopupTransition::Play(const std::string& clip, std::function<void()> ended) {
    engine::AnimationPlayer* player = anim.Get();
    engine::AnimationState* state = player ? player->Play(clip) : nullptr;
    // A missing player or clip must not leave the curtain up, so ended runs at once: without a
    // dating clip, ShowDatingAnim goes straight on to Hide.
    if (!state) {
        ended();
        return;
    }
    // The state may be left over from an earlier play, so it is rewound before its end is awaited.
    state->SetTime(0);
    state->OnceEnd(*this, std::move(ended));
}

void PopupTransition::OnClose() {
    if (auto* flow = GameManager::Instance()) flow->StartGame();
}

// A wait still pending would otherwise start the dating clip, or hide the popup, after it has
// already gone.
void PopupTransition::OnDisable() { wait_.Kill(); }

} // namespace game
