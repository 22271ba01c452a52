#pragma once
/// The screen over a running level: the level label with its A/B variant, the dating group's progress, the
/// home and replay buttons, the skip button, the task and challenge buttons once those are unlocked, the task
/// badge and the first-task hand, and the debug group of test builds.
///
/// Every button goes dead while a result is decided (waiting, won or lost) and comes back at the next show.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <vector>

namespace engine {
class Button;
class LocalizedText;
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class DatingProgress;

class PopupInGame final : public Popup {
public:
    engine::Handle<DatingProgress> datingProgress;
    engine::Handle<engine::LocalizedText> levelText;
    engine::Handle<engine::Text> levelTypeText;
    engine::Handle<engine::Object> buttonTask;
    engine::Handle<engine::Object> taskNotify;
    engine::Handle<engine::Object> buttonChallenge;
    engine::Handle<engine::Object> groupDebug;
    engine::Handle<engine::Object> handTaskTutorial;

    static void Describe(engine::Type<PopupInGame>& type);

    void Setup();
    void SetupTaskNotify();
    void SetupHandTaskTutorial();
    void DisableButtons();
    void EnableButtons();

    void OnClickHome();
    void OnClickReplay();
    void OnClickTask();
    void OnClickChallenge();
    void OnClickPrevious();
    void OnClickSkip();
    void OnClickLevelA();
    void OnClickLevelB();
    void OnClickWin();
    void OnClickLose();

    void Awake() override;
    /// The banner stands below the level while this screen shows (not for testers).
    void BeforeShow() override;
    void AfterHidden() override;
    /// Offers the audio icon ad each time the screen comes up.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Home and replay are ignored while a result is decided.
    [[nodiscard]] static bool Deciding();

    std::vector<engine::Handle<engine::Button>> _uiButtons;
    bool _isSetupTaskOnFirstPlay = false;
};

} // namespace game
