/*
 * Drives the game from screen to screen: home, story levels, their results, cutscenes, rooms and
 * the lipstick challenge. PrepareLevel builds the level that the saved number names, StartGame
 * switches it on, and OnWinGame or OnLoseGame settles it once. Popups that follow a result wait in
 * pendingResults_, which PrepareLevel and StartChallenge empty so that none opens over a later
 * level. gameState says which stage the game is in and guards against a second result. Progress
 * lives in Data, so most steps read the level number afresh instead of passing it along.
 */
#include "game/flow/game_manager.h"

#include "engine/app/application.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/cast/woman/women_anim.h"
#include "game/flow/introduction_controller.h"
#include "game/flow/level_controller.h"
#include "game/flow/touch_manager.h"
#include "game/levels/challenge/level_challenge.h"
#include "game/levels/challenge/level_challenge_lipstick.h"
#include "game/levels/long/level_long.h"
#include "game/levels/pin/dating_level_data_holder.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/levels/story/level_select.h"
#include "game/rooms/room_controller.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/home/home_screens.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/home/popup_update.h"
#include "game/screens/in_game/popup_in_game.h"
#include "game/screens/in_game/popup_transition.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rooms/popup_unlock_new_room.h"
#include "game/screens/teasers/teasers.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/attribution_events.h"
#include "game/services/review/in_app_review_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"
#include "game/state/stored.h"
#include "platform/device/device.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "tamsel/backend/auth_service.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace game {

namespace {
// Merges several lambdas into one callable, so that WithCurrentLevel can be given one branch for
// each kind of level and the argument's type picks the branch.
template <class... F> struct Overloaded : F... { using F::operator()...; };
// Lets Overloaded{...} deduce its template arguments from the lambdas, whose types cannot be
// written out.
template <class... F> Overloaded(F...) -> Overloaded<F...>;
/// The leaderboard that ranks players by the level they reached.
constexpr const char* kLevelStatistic = "RANK_LEVEL";
/// A level started at the head of a frame goes ahead of every other step of it, the input included.
constexpr int kStartOfFrameOrder = -1000;
} // namespace

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.Field("gameplayEnvironment", &GameManager::gameplayEnvironment)
        .Field("roomEnvironment", &GameManager::roomEnvironment)
        .Field("levelController", &GameManager::levelController)
        .Field("touchManager", &GameManager::touchManager)
        .Field("datingLevelDataHolder", &GameManager::datingLevelDataHolder)
        .Field("networkProbeAddress", &GameManager::networkProbeAddress);
}
ENGINE_TYPE(GameManager)

bool GameManager::IsPlaying() {
    const GameManager* flow = Instance();
    return flow && flow->gameState == GameState::PlayingGame;
}

PopupController* GameManager::Popups() const { return PopupController::Instance(); }

void GameManager::OnAwake() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    // With one touch at a time, the single down flag that Enviroment keeps is enough to follow a
    // gesture.
    engine::Input::SetMultiTouch(false);
    engine::Tweening::SetCapacity(kTweenCapacity, kSequenceCapacity);
}

// A player who has finished the intro goes straight home. Otherwise the intro plays only for the
// test group with value 1 that is still on level 1; everyone else goes home too.
void GameManager::Start() {
    if (Data::IsDoneIntro(CutSceneType::Intro)) {
        ReturnHome();
        if (auto* ads = AdsController::Instance()) ads->ShowNativeAds();
    } else {
        PrepareLevel();
        if (Data::UseFirstIntroductionAbTesting() == 1 && Data::CurrentLevel() == 1) {
            // Set after PrepareLevel, which would put the state back to PrepareGame.
            gameState = GameState::ShowingIntroduction;
            PlayIntro(CutSceneType::Intro);
        } else {
            ReturnHome();
        }
    }
    // A restored save rebuilds the level it now names.
    Observer::ImportDataSucceed.Subscribe(this, &GameManager::PrepareLevel);
    // These three kinds of level report the player's rank as they start. A long level raises no
    // start event of its own in StartGame, so it sends nothing.
    Observer::StartLevel.Subscribe(*this, [](Level&) { PushLevelStatistic(); });
    Observer::StartLevelPuzzle.Subscribe(*this, [](LevelPuzzle&) { PushLevelStatistic(); });
    Observer::StartLevelSelect.Subscribe(*this, [](LevelSelect&) { PushLevelStatistic(); });
}

// Sends the current level number to the leaderboard, but only for a logged-in player who has
// completed the name setup and whose stored name is not empty.
void GameManager::PushLevelStatistic() {
    using Tamsel::GameService::AuthService;
    if (!AuthService::Instance().isLoggedIn || !AuthService::IsCompleteSetupName() || Data::PlayerName().empty())
        return;
    AuthService::UpdatePlayerStatistics(kLevelStatistic, Data::CurrentLevel());
}

void GameManager::PlayIntro(CutSceneType type) {
    if (auto* cutscenes = IntroductionController::Instance()) cutscenes->PlayIntro(type);
}

void GameManager::HideIntro() {
    if (auto* cutscenes = IntroductionController::Instance()) cutscenes->HideIntroGame();
}

// Home.

void GameManager::ReturnHome() {
    // Comes first because it drops the result popups still waiting, which could otherwise open
    // over the home screen.
    PrepareLevel();
    if (auto* popups = Popups()) {
        // Everything is hidden before the background and home are shown, since the reverse order
        // would close them again.
        popups->HideAll();
        popups->Show<PopupBackground>();
        popups->Show<PopupHome>();
    }
    // The room's root is switched on before the room and its character are set up in it.
    SwitchEnvironment(GameEnvironment::Room);
    if (auto* rooms = RoomController::Instance()) {
        rooms->Setup(Data::CurrentRoom());
        rooms->SetupForCharacter(kRoomCameraSeconds);
    }
    HideIntro();
    // The answer may arrive later, so the home screen is already complete when an update or the
    // daily reward is offered.
    ProbeNetworkThenOffer();
}

// Finds out whether the network is there, then passes the answer to OfferUpdateOrDaily. The
// manager's own address goes before the one in the services settings; with both empty, no request
// is made and the settings' offline switch decides.
void GameManager::ProbeNetworkThenOffer() {
    const platform::ServiceSettings& services = platform::Services::Settings();
    const std::string& address = networkProbeAddress.empty() ? services.probeAddress : networkProbeAddress;
    if (address.empty()) {
        // Answered here, as the services settings have the network.
        const bool online = !services.offline;
        // The callback holds a handle instead of a bare pointer, because the manager may be gone
        // by the time it runs.
        platform::Later::Post([self = engine::Handle<GameManager>(this), online] {
            if (GameManager* flow = self.Get()) flow->OfferUpdateOrDaily(online);
        });
        return;
    }
    engine::Http::Get(*this, address,
                      [this](const engine::HttpResponse& answer) { OfferUpdateOrDaily(answer.Succeeded()); });
}

// At most one of the two popups opens: the update goes first, and the daily reward gets its turn
// only when no update is offered. An offline player is never sent to the store.
void GameManager::OfferUpdateOrDaily(bool online) {
    // Any version other than this one's is offered, newer or not: the store knows which is current.
    if (online && !dontShowPopupUpdate && Data::AndroidVersionUpdate() != platform::Device::AppVersion()) {
        if (auto* popups = Popups()) popups->Show<PopupUpdate>();
        return;
    }
    ShowPopupDaily();
}

void GameManager::ShowPopupDaily() {
    if (Data::IsAutoShowDailyReward() || Data::IsClaimedTodayDailyReward()) return;
    auto* popups = Popups();
    // Checked before the time is recorded, so that a missing popup does not count as having been
    // shown.
    if (!popups || !popups->Get<PopupDailyReward>()) return;
    popups->Show<PopupDailyReward>();
    Data::SetLastAutoShowPopupDailyReward(stored::Now());
}

// Shows one of the two roots and hides the other. The touch trail goes with gameplay, so it is off
// in the rooms. A root that is not set is skipped, yet the new environment is still recorded.
void GameManager::SwitchEnvironment(GameEnvironment environment) {
    if (auto* o = gameplayEnvironment.Get()) o->SetActive(environment == GameEnvironment::Gameplay);
    if (auto* o = roomEnvironment.Get()) o->SetActive(environment == GameEnvironment::Room);
    if (auto* trail = touchManager.Get()) trail->object().SetActive(environment == GameEnvironment::Gameplay);
    currentEnvironment = environment;
}

// Story levels.

void GameManager::PrepareLevel() {
    DropPendingResults();
    gameState = GameState::PrepareGame;
    if (auto* levels = levelController.Get()) levels->PrepareLevel();
}

// Runs the step once, at the head of a coming input phase, by adding a hook that takes itself out
// again.
void GameManager::AtStartOfNextFrame(std::function<void()> step) {
    // The hook's number is known only after AddHook returns, while the callback needs it to remove
    // itself. Both share this cell, which is filled in before the callback first runs.
    auto hook = std::make_shared<int>(-1);
    *hook = engine::World::Main().AddHook(engine::Phase::Input, kStartOfFrameOrder, [hook, step = std::move(step)] {
        engine::World::Main().RemoveHook(*hook);
        step();
    });
}

void GameManager::PlayCurrentLevel() {
    if (auto* popups = Popups()) popups->HideAll();
    StartGame();
}

// Starts the level that PrepareLevel left ready. The start events go out first, then the in-game
// screen opens, and only then is the level's object switched on, so listeners hear of the level
// before it moves.
void GameManager::StartGame() {
    gameState = GameState::PlayingGame;
    LevelController* levels = levelController.Get();
    const int level = Data::CurrentLevel();
    // Without a controller the kind falls back to Korvanel, which does no harm, as ActiveLevel
    // returns at once in that case.
    const TypeLevel kind = levels ? levels->TypeLevelCurrent() : TypeLevel::Korvanel;

    Observer::LogEventOnFirstStartLevel.Raise(level);
    Observer::LogEventOnFirstStartLevelFunnel.Raise(level);
    if (levels)
        levels->WithCurrentLevel(Overloaded{[](Level& l) { Observer::StartLevel.Raise(l); },
                                            [](LevelPuzzle& l) { Observer::StartLevelPuzzle.Raise(l); },
                                            [](LevelSelect& l) { Observer::StartLevelSelect.Raise(l); },
                                            [](LevelLong&) {}});
    Observer::OnStartLevel.Raise(level);

    auto* popups = Popups();
    if (popups) popups->Show<PopupInGame>();
    ActiveLevel(kind);
    SwitchEnvironment(GameEnvironment::Gameplay);

    const GameConfig& game = LevelController::Game();

    if (level == game.levelShowInAppReview && Data::HasShowRatingPopup() == 0) {
        // Marked before the request, so it is made at most once, even when the review controller
        // is absent.
        Data::SetHasShowRatingPopup(1);
        if (auto* review = InAppReviewController::Instance()) review->Review();
    }

    // Each teaser opens only on the very level it names: a level skipped past it never shows it.
    if (Data::EnablePopupNotification() != 1 || !popups) return;
    // Each teaser has its own saved flag, so replaying the level does not show it again. The three
    // checks are independent: if the settings name the same level twice, both teasers are shown.
    if (level == game.levelUnlockShop && !Data::HasShowedPopupShopInGame()) {
        popups->Show<PopupShopItemNotify>();
        Data::SetHasShowedPopupShopInGame(true);
    }
    if (level == game.levelUnlockLuckyWheel && !Data::IsShowPopupLuckyWheelNotify()) {
        popups->Show<PopupLuckyWheelNotify>();
        Data::SetIsShowPopupLuckyWheelNotify(true);
    }
    if (level == game.levelUnlockChallenge && !Data::IsShowPopupLuckyChallengeNotify()) {
        popups->Show<PopupChallengeNotify>();
        Data::SetIsShowPopupLuckyChallengeNotify(true);
    }
}

void GameManager::ActiveLevel(TypeLevel typeLevel) {
    LevelController* levels = levelController.Get();
    if (!levels) return;
    // A level plays the same whatever came before it: the frame time left over from the screens and levels before
    // would shift its physics steps against its frames, and a pile of balls would settle otherwise each time.
    engine::World::Main().ResetPhysicsLag();
    switch (typeLevel) {
    case TypeLevel::Korvanel:
        if (Level* level = levels->currentLevel.Get()) {
            // The dating group is settled before the object is switched on, so whatever starts
            // with the level reads an index and score that are already right.
            if (level->targetLevel == TargetLevel::DatingGroup) ActiveDatingLevel();
            level->object().SetActive(true);
        }
        break;
    case TypeLevel::Veskar1:
        if (auto* level = levels->currentLevelPuzzle.Get()) level->object().SetActive(true);
        break;
    case TypeLevel::Select:
        if (auto* level = levels->currentLevelSelect.Get()) level->object().SetActive(true);
        break;
    case TypeLevel::Long:
        if (auto* level = levels->currentLevelLong.Get()) level->object().SetActive(true);
        break;
    }
}

// Index 0 means that a group is about to start. Say the index was left at 2 and the current level
// opens a group: the loop sets it to 0 and the progress bar is told, then the code below clears
// the score and shows the transition. In the middle of a group, with index 2 and a level that
// opens none, nothing changes.
void GameManager::ActiveDatingLevel() {
    // A group's first level always starts a fresh group, whatever was left of the previous one.
    if (Data::CurrentGroupDatingIndex() != 0 && datingLevelDataHolder) {
        for (int first : datingLevelDataHolder->FirstLevelOfDatingLevelGroups()) {
            if (first != Data::CurrentLevel()) continue;
            Data::SetCurrentGroupDatingIndex(0);
            // Raised only when the index really changes; an index that was already 0 skips the
            // loop altogether.
            refreshDatingProgressBarEvent.Raise();
        }
    }
    if (Data::CurrentGroupDatingIndex() != 0) return;
    // A group starts: its score starts again too, or it would run past the five looks it chooses among.
    Data::SetCurrentValueGroupDating(0);
    auto* popups = Popups();
    auto* transition = popups ? popups->Get<PopupTransition>() : nullptr;
    // The transition is shown only if it is not up already.
    if (transition && !transition->object().ActiveSelf()) popups->Show<PopupTransition>();
}

// The replay event is raised while the old level still stands, because PrepareLevel then replaces
// it and the listeners are given the level itself.
void GameManager::ReplayGame() {
    if (LevelController* levels = levelController.Get())
        levels->WithCurrentLevel(Overloaded{[](Level& l) { Observer::ReplayLevel.Raise(l); },
                                            [](LevelPuzzle& l) { Observer::ReplayLevelPuzzle.Raise(l); },
                                            [](LevelSelect& l) { Observer::ReplayLevelSelect.Raise(l); },
                                            [](LevelLong&) {}});
    PrepareLevel();
    PlayCurrentLevel();
}

// Changes the number before preparing, so that the earlier level is built. No skip or replay event
// is raised, and no cutscene is looked up.
void GameManager::BackLevel() {
    Data::SetCurrentLevel(Data::CurrentLevel() - 1);
    PrepareLevel();
    PlayCurrentLevel();
}

// Skips the level. The event goes out before the number moves: when level 12 is skipped, listeners
// still read 12, and the cutscene check afterwards reads 13.
void GameManager::NextLevel() {
    if (LevelController* levels = levelController.Get())
        levels->WithCurrentLevel(Overloaded{[](Level& l) { Observer::SkipLevel.Raise(l); },
                                            [](LevelPuzzle& l) { Observer::SkipLevelPuzzle.Raise(l); },
                                            [](LevelSelect& l) { Observer::SkipLevelSelect.Raise(l); },
                                            [](LevelLong& l) { Observer::SkipLevelLong.Raise(l); }});
    Data::SetCurrentLevel(Data::CurrentLevel() + 1);
    CheckShowIntroWhenNextLevelInPopupWin();
}

// Decides what comes between two levels. It expects the saved number to have advanced already
// while the finished level is still the controller's current one, so it must run before
// PrepareLevel.
void GameManager::CheckShowIntroWhenNextLevelInPopupWin() {
    LevelController* levels = levelController.Get();
    const Level* finished = levels ? levels->currentLevel.Get() : nullptr;
    // A finished key level takes precedence: its cutscene plays, and one scheduled for the new
    // number is not looked up.
    if (finished && levels->TypeLevelCurrent() == TypeLevel::Korvanel && finished->IsKeyLevel()) {
        PlayCutscene(CutSceneType::cs1);
        return;
    }
    const GameConfig& game = LevelController::Game();
    // The schedule is asked with the new level's number, not the finished one's; with no schedule
    // or no entry, the next level simply starts.
    if (game.cutsceneConfig)
        if (auto scheduled = game.cutsceneConfig->GetCutsceneType(Data::CurrentLevel())) {
            PlayCutscene(*scheduled);
            return;
        }
    PrepareLevel();
    PlayCurrentLevel();
}

void GameManager::PlayCutscene(CutSceneType type) {
    if (auto* popups = Popups()) popups->HideAll();
    // The next level is made ready before the cutscene begins, and the state stays PrepareGame
    // while it plays.
    PrepareLevel();
    PlayIntro(type);
}

// Results.

void GameManager::OnWinGame(const std::string& mode) {
    playMode = mode;
    if (gameState == GameState::LoseGame || gameState == GameState::WinGame) return;
    gameState = GameState::WinGame;
    Observer::WinNormalLevel.Raise();

    LevelController* levels = levelController.Get();
    if (levels)
        levels->WithCurrentLevel(Overloaded{[](Level& l) { Observer::WinLevel.Raise(l); },
                                            [](LevelPuzzle& l) {
                                                // A win on any kind but a pin level clears the
                                                // dating score and looks before the listeners hear
                                                // of it; a pin level keeps them, since it may be
                                                // part of a group.
                                                ResetDatingData();
                                                Observer::WinLevelPuzzle.Raise(l);
                                            },
                                            [](LevelSelect& l) {
                                                ResetDatingData();
                                                Observer::WinLevelSelect.Raise(l);
                                            },
                                            [](LevelLong& l) {
                                                ResetDatingData();
                                                Observer::WinLevelLong.Raise(l);
                                            }});

    // Sent before the number goes up, so the level reported is the one just won.
    AttributionSettings::SendLevelWon(Data::CurrentLevel());
    Data::SetCurrentLevel(Data::CurrentLevel() + 1);
    // The new level number is the player's progress: it goes to disk now rather than at the frame's end, so
    // that a game killed on the win screen resumes at the next level.
    engine::Preferences::Save();
    Observer::LogEventCompletedLevelFunnel.Raise(levels ? levels->realIndexLevel : 0);
    Observer::DisableLoopSound.Raise();
}

// Mirrors OnWinGame, but the saved number stays, so preparing again brings back the same level.
// The dating score and looks are kept too.
void GameManager::OnLoseGame(const std::string& mode) {
    playMode = mode;
    if (gameState == GameState::LoseGame || gameState == GameState::WinGame) return;
    gameState = GameState::LoseGame;
    Observer::LoseNormalLevel.Raise();
    if (LevelController* levels = levelController.Get())
        levels->WithCurrentLevel(Overloaded{[](Level& l) { Observer::LoseLevel.Raise(l); },
                                            [](LevelPuzzle& l) { Observer::LoseLevelPuzzle.Raise(l); },
                                            [](LevelSelect& l) { Observer::LoseLevelSelect.Raise(l); },
                                            [](LevelLong& l) { Observer::LoseLevelLong.Raise(l); }});
    Observer::DisableLoopSound.Raise();
}

// Runs a step after a delay and remembers its timer, so that DropPendingResults can still cancel
// it. Timers that have finished are cleared out first, which keeps the list from growing over a
// long session.
void GameManager::AfterResultDelay(float seconds, std::function<void()> fn) {
    std::erase_if(pendingResults_, [](const engine::Tween& t) { return !t.IsActive(); });
    pendingResults_.push_back(Timers().After(seconds, std::move(fn)));
}

void GameManager::DropPendingResults() {
    // Clearing the list alone would not stop the timers, so each is killed first.
    for (const engine::Tween& t : pendingResults_)
        t.Kill();
    pendingResults_.clear();
}

// Shows the win after a delay, with an extra stage for a dating level when the heart is wanted.
// The level is looked up when the timer fires, not when the call is made, as it may have changed
// by then.
void GameManager::ShowPopupWin(float delayPopupShowTime, bool isShowPopupHeart) {
    AfterResultDelay(delayPopupShowTime, [this, isShowPopupHeart] {
        Observer::ShowPopupWin.Raise();
        if (auto* popups = Popups()) popups->HideAll();
        LevelController* levels = levelController.Get();
        Level* level = levels ? levels->currentLevel.Get() : nullptr;
        if (isShowPopupHeart && level && level->targetLevel == TargetLevel::DatingGroup) {
            // The group moves on only now, so a win whose popup was cancelled before this point
            // does not count towards it.
            Data::SetCurrentGroupDatingIndex(Data::CurrentGroupDatingIndex() + 1);
            Data::SetCurrentValueGroupDating(Data::CurrentValueGroupDating() + level->ValueWhenWinDating());
            // Read here and captured, so the later step does not need the level for it.
            const int value = level->ValueWhenWinDating();
            // This second delay joins the same list, so leaving the level between the two stages
            // cancels the rest.
            AfterResultDelay(kDatingStepDelay, [this, value] {
                if (value != 0)
                    if (auto* popups = Popups()) popups->Show<PopupHeart>();
                // The last level of a group leads to the outfit cutscene in place of the win
                // popup. The index returns to 0 but the score stays; ActiveDatingLevel clears it
                // when the next group starts.
                if (Data::CurrentGroupDatingIndex() == kDatingGroupSize) {
                    Data::SetCurrentGroupDatingIndex(0);
                    PlayIntro(CutSceneType::ShowOutFit);
                    if (auto* levels = levelController.Get())
                        if (auto* l = levels->currentLevel.Get()) l->object().SetActive(false);
                } else {
                    SetAndShowPopupWinDefault();
                }
            });
            return;
        }
        SetAndShowPopupWinDefault();
    });
}

void GameManager::ShowPopupLose(float delayPopupShowTime) {
    AfterResultDelay(delayPopupShowTime, [this] {
        Observer::ShowPopupLose.Raise();
        if (auto* popups = Popups()) {
            popups->HideAll();
            popups->Show<PopupLose>();
        }
    });
}

void GameManager::SetAndShowPopupWinDefault() {
    auto* popups = Popups();
    PopupWin* win = popups ? popups->Get<PopupWin>() : nullptr;
    if (!win) return;
    int bonus = 0;
    // The generic lambda serves every kind of level, as each has a BonusMoney. With no controller
    // the bonus stays 0.
    if (LevelController* levels = levelController.Get())
        levels->WithCurrentLevel([&bonus](const auto& level) { bonus = level.BonusMoney(); });
    // The sum is set before the popup opens, so it never appears with the previous one.
    win->SetupMoneyWin(bonus);
    popups->Show<PopupWin>();
}

// Puts the score and the stored looks back to their starting values. The group index is left
// alone, because ActiveDatingLevel and ShowPopupWin look after it.
void GameManager::ResetDatingData() {
    Data::SetCurrentValueGroupDating(0);
    Data::SetCurrentWomenHairDatingId(-1);
    Data::SetCurrentWomenShoeDatingId(-1);
    Data::SetCurrentWomenTopDatingId(1);
    Data::SetCurrentWomenBottomDatingId(1);
    Data::SetCurrentWomenLegHairDatingId(1);
    Data::SetCurrentWomenShapeDatingId(50);
}

// Rooms.

void GameManager::UnlockNewRoom() {
    const RoomConfig* rooms = ConfigController::RoomConfig();
    const RoomData* room = rooms ? rooms->GetNextRoomUnlock() : nullptr;
    if (!room) return;
    room->SetIsUnlocked(true);
    SwitchEnvironment(GameEnvironment::Room);
    Data::SetCurrentRoom(engine::EnumName(room->name));
    if (auto* popups = Popups()) {
        popups->Hide<PopupHome>();
        popups->Hide<PopupInGame>();
    }
    // Raised after the new room is saved as current, so listeners that read the current room get
    // the new one.
    Observer::ClaimTaskInGamePlay.Raise();
    if (auto* popups = Popups()) popups->Show<PopupUnlockNewRoom>();
}

void GameManager::ShowBuildRoom() {
    // The level stays current: the build onboarding hands back to it.
    if (auto* levels = levelController.Get()) levels->HideCurrentLevel();
    // The roots are switched directly instead of through SwitchEnvironment, so currentEnvironment
    // and the touch trail keep their state; ReturnGameplay reverses the same two roots.
    if (auto* o = gameplayEnvironment.Get()) o->SetActive(false);
    if (auto* o = roomEnvironment.Get()) o->SetActive(true);
    if (auto* rooms = RoomController::Instance()) {
        rooms->Setup(Data::CurrentRoom());
        rooms->SetupForRoom(0);
    }
    // Popups are cleared before the build view is shown, so that clearing cannot close anything
    // the view opens.
    if (auto* popups = Popups()) popups->HideAll();
    if (auto* rooms = RoomController::Instance()) rooms->ShowBuildRoom();
}

// Comes back from the build view to the level that ShowBuildRoom hid, and finishes it: the woman
// plays her win animation and the win popup follows.
void GameManager::ReturnGameplay() {
    LevelController* levels = levelController.Get();
    if (levels) levels->ShowCurrentLevel();
    if (auto* o = gameplayEnvironment.Get()) o->SetActive(true);
    if (auto* o = roomEnvironment.Get()) o->SetActive(false);
    if (auto* popups = Popups()) popups->HideAll();
    Level* level = levels ? levels->currentLevel.Get() : nullptr;
    WomenAnim* woman = level ? level->object().GetComponentInChildren<WomenAnim>() : nullptr;
    if (!woman) return;
    // The manager is looked up again when the animation ends, since the callback keeps no pointer
    // to it. The delay is 0, but the popup still goes through the cancellable timer.
    woman->PlayAnimWin([] {
        if (auto* flow = Instance()) flow->ShowPopupWin(0, true);
    });
}

// Lipstick challenge.

void GameManager::PlayChallengeLevel(const LevelChallenge& levelChallenge) {
    if (auto* popups = Popups()) popups->HideAll();
    StartChallenge(levelChallenge);
}

void GameManager::StartChallenge(const LevelChallenge& levelChallenge) {
    // A challenge does not pass through PrepareLevel, so it has to drop the waiting popups of the
    // previous level itself.
    DropPendingResults();
    gameState = GameState::PlayingGame;
    LevelController* levels = levelController.Get();
    if (levels) levels->GenerateLevelChallenge(levelChallenge);
    SwitchEnvironment(GameEnvironment::Gameplay);
    LevelChallenge* built = levels ? levels->currentLevelChallenge.Get() : nullptr;
    if (!built) return;
    ChallengeObserver::OnStartLevelChallenge.Raise(*built);
    auto* popups = Popups();
    auto* screen = popups ? popups->Get<PopupChallengeLipstickInGame>() : nullptr;
    // The challenge's screen is only for the lipstick kind; it is given its stage and level before
    // it opens.
    if (auto* lipstick = dynamic_cast<LevelChallengeLipstick*>(built); lipstick && screen) {
        screen->Setup(StartedChallengeIndex(), *lipstick);
        popups->Show<PopupChallengeLipstickInGame>();
    }
}

// Stops a second result from counting. Unlike the story checks, it also treats WaitingResult as
// decided.
bool GameManager::ChallengeDecided() const {
    return gameState == GameState::WaitingResult || gameState == GameState::LoseGame || gameState == GameState::WinGame;
}

// The stage number comes from the item last chosen in the challenge list, and is 0 when there is
// no list or no chosen item.
int GameManager::StartedChallengeIndex() const {
    const auto* popups = Popups();
    const auto* list = popups ? popups->Get<PopupChallenge>() : nullptr;
    const ChallengeItem* item = list ? list->currentChallengeItem.Get() : nullptr;
    return item ? item->index : 0;
}

void GameManager::OnWinChallenge(ChallengeLevelType challengeLevelType, float delayPopupShowTime) {
    if (ChallengeDecided()) return;
    gameState = GameState::WinGame;
    if (LevelController* levels = levelController.Get())
        if (LevelChallenge* level = levels->currentLevelChallenge.Get())
            ChallengeObserver::OnWinChallenge.Raise(*level);
    Observer::WinChallenge.Raise();
    // Replaying an earlier stage advances nothing.
    if (challengeLevelType == ChallengeLevelType::Lipstick &&
        StartedChallengeIndex() >= Data::CurrentChallengeLipstickLevel()) {
        Data::SetCurrentChallengeLipstickProgress(Data::CurrentChallengeLipstickProgress() + 1);
        Data::SetCurrentChallengeLipstickLevel(Data::CurrentChallengeLipstickLevel() + 1);
    }
    AfterResultDelay(delayPopupShowTime, [this] {
        if (auto* popups = Popups()) {
            popups->HideAll();
            popups->Show<PopupChallengeWin>();
        }
    });
}

void GameManager::OnLoseChallenge(float delayPopupShowTime) {
    if (ChallengeDecided()) return;
    gameState = GameState::LoseGame;
    if (LevelController* levels = levelController.Get())
        if (LevelChallenge* level = levels->currentLevelChallenge.Get())
            ChallengeObserver::OnLoseChallenge.Raise(*level);
    // Each lost challenge adds one to this saved count, and the guard above keeps a repeated call
    // from adding another.
    Data::SetLoseNumberBeforeWin(Data::LoseNumberBeforeWin() + 1);
    AfterResultDelay(delayPopupShowTime, [this] {
        if (auto* popups = Popups()) {
            popups->HideAll();
            popups->Show<PopupChallengeLose>();
        }
    });
}

// The home screen is rebuilt first because ReturnHome hides every popup; the list then opens on
// top of it.
void GameManager::ReturnChallenge() {
    ReturnHome();
    if (auto* popups = Popups()) popups->Show<PopupChallenge>();
}

} // namespace game
