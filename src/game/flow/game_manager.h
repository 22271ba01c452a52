#pragma once
/// The level flow: the one component that moves the game between the home room and play and through a
/// level's life. It prepares, starts, replays, skips and steps back story levels, takes every win and loss,
/// advances the level number, opens the result screens after their delays, runs the dating groups and plays
/// the cutscene due after a win. `gameState` tells the rest of the game whether play is on.
///
/// Levels and characters end a level with OnWinGame / OnLoseGame and, once their own end animation has
/// played, ask for the result screen with ShowPopupWin / ShowPopupLose. A second result of one level is
/// ignored. Result screens still waiting for their delay are dropped when another level is prepared.
#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/state/singleton.h"
#include "game/state/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class LevelController;
class PopupController;
class TouchManager;
class DatingLevelDataHolder;
class LevelChallenge;

class GameManager final : public SingletonDontDestroy<GameManager> {
public:
    engine::Handle<engine::Object> gameplayEnvironment;
    engine::Handle<engine::Object> roomEnvironment;
    engine::Handle<LevelController> levelController;
    engine::Handle<TouchManager> touchManager;
    std::shared_ptr<DatingLevelDataHolder> datingLevelDataHolder;
    /// Asked once each time home opens, to tell whether the device is online before the update prompt is
    /// offered; empty asks the services settings' probe address, or answers as their network is.
    std::string networkProbeAddress;

    GameState gameState = GameState::PrepareGame;
    /// Set by the update prompt when the player asks not to see it again.
    bool dontShowPopupUpdate = false;
    /// The play mode of the last result call; the result screens pass it on to ad reports.
    std::string playMode = "Story";

    /// A dating group restarted; the dating progress bar redraws.
    static inline engine::Event<> refreshDatingProgressBarEvent;

    static void Describe(engine::Type<GameManager>& type);

    /// Play is on: the only state in which pins move and holders count.
    [[nodiscard]] static bool IsPlaying();
    [[nodiscard]] GameEnvironment CurrentEnvironment() const { return currentEnvironment; }

    // Home.
    void ReturnHome();
    void SwitchEnvironment(GameEnvironment environment);
    void ShowPopupDaily();

    // Story levels.
    void PrepareLevel();
    void PlayCurrentLevel();
    void StartGame();
    /// Runs `step` once at the head of the next frame, ahead of its input and of every start and update: a level
    /// started there has its parts started and its characters posed before it is first drawn. What ends on a timer
    /// or an animation (mid-frame) starts the next level through this.
    static void AtStartOfNextFrame(std::function<void()> step);
    void ReplayGame();
    void BackLevel();
    void NextLevel();
    /// After a won or skipped level, the number already advanced: the cutscene due, else the next level.
    void CheckShowIntroWhenNextLevelInPopupWin();
    void PlayCutscene(CutSceneType type);

    // Results.
    void OnWinGame(const std::string& mode);
    void OnLoseGame(const std::string& mode);
    void ShowPopupWin(float delayPopupShowTime, bool isShowPopupHeart);
    void ShowPopupLose(float delayPopupShowTime);
    void SetAndShowPopupWinDefault();
    /// The look worn through a dating group back to its defaults.
    static void ResetDatingData();

    // Rooms.
    /// Opens the next locked room, switches home to it and announces it; nothing when every room is open.
    void UnlockNewRoom();
    /// The level hidden and the room shown in room view, where the build tutorial raises the living-room window.
    void ShowBuildRoom();
    /// Back from the build tutorial to the level: the woman celebrates and the win screen opens.
    void ReturnGameplay();

    // Lipstick challenge.
    void PlayChallengeLevel(const LevelChallenge& levelChallenge);
    /// Builds and starts a challenge level from its template; results still waiting are dropped.
    void StartChallenge(const LevelChallenge& levelChallenge);
    void OnWinChallenge(ChallengeLevelType challengeLevelType, float delayPopupShowTime);
    void OnLoseChallenge(float delayPopupShowTime);
    void ReturnChallenge();

    void Start() override;

protected:
    void OnAwake() override;

private:
    /// Frames a second the game aims at, and the tween pools it needs without allocating.
    static constexpr int kFrameRate = 60;
    static constexpr int kTweenCapacity = 200;
    static constexpr int kSequenceCapacity = 125;
    /// Between the dating step and the screen that follows it.
    static constexpr float kDatingStepDelay = 0.1f;
    static constexpr int kDatingGroupSize = 5;
    /// Seconds the room camera takes back to the woman at home.
    static constexpr float kRoomCameraSeconds = 0.5f;

    void PlayIntro(CutSceneType type);
    void HideIntro();
    void ActiveLevel(TypeLevel typeLevel);
    void ActiveDatingLevel();
    void DatingStepThenWin();
    /// Refuses a challenge result: the challenge is over, or a delivered gift is still deciding.
    [[nodiscard]] bool ChallengeDecided() const;
    [[nodiscard]] int StartedChallengeIndex() const;
    /// A one-shot timer for a result screen, dropped when the next level is prepared.
    void AfterResultDelay(float seconds, std::function<void()> fn);
    void DropPendingResults();
    void ProbeNetworkThenOffer();
    void OfferUpdateOrDaily(bool online);
    /// Posts the level reached to the leaderboard, once the account is signed in and has its name.
    static void PushLevelStatistic();
    [[nodiscard]] PopupController* Popups() const;

    GameEnvironment currentEnvironment = GameEnvironment::Room;
    std::vector<engine::Tween> pendingResults_;
};

} // namespace game
