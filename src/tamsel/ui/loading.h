#pragma once
/// The framework's screen for changing scenes. Loading makes the screen from its template and starts the
/// load behind it; the screen fades in, fills its bar over a fixed virtual time whatever the real load
/// takes, and lets the caller hold the load back before it starts (actionWaitBeforeLoadScene) and the
/// switch back once the bar is full (funcWaiting). Then the new scene comes in, the screen raises its finish
/// events once, fades out and destroys itself. It rotates random backgrounds and hints meanwhile.
///
///     loading->LoadScene("scenes/game.yaml", [] { return assetsReady; });
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationPlayer;
class CanvasGroup;
class Image;
class Object;
class SceneLoad;
class Slider;
class Sprite;
class Text;
template <class T> class Type;
} // namespace engine

namespace Tamsel {

/// The engine's scene loading as the loading screen uses it. Scenes are content files.
namespace LoadingUtility {
/// Starts reading a scene that replaces every object that is not persistent.
std::shared_ptr<engine::SceneLoad> LoadAsync(std::string_view scene);
} // namespace LoadingUtility

class LoadingComponent final : public engine::Component {
public:
    using Predicate = std::function<bool()>;

    engine::Handle<engine::Image> background;
    std::shared_ptr<engine::Sprite> singleBackgroundSprite;
    std::vector<std::shared_ptr<engine::Sprite>> backgroundCollection;
    bool enableRandomBackground = true;
    bool isAutoChangeBg = false;
    float timeAutoChangeBg = 5;
    /// The background animator's speed.
    float backgroundFadingSpeed = 1;
    /// Plays "bg_fadein", "bg_wait" and "bg_fadeout".
    engine::Handle<engine::AnimationPlayer> backgroundAnimator;
    engine::Handle<engine::Text> txtStatus;
    /// "{0}" stands for the percentage.
    std::string statusSchema = "Loading {0}%";
    bool isHints = false;
    engine::Handle<engine::Text> txtHints;
    bool isChangeHintsWithTimer = false;
    float hintsLifeTime = 5;
    std::vector<std::string> hintsCollection;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Slider> progressBar;
    float virtualLoadTime = 2;
    /// Alpha per second.
    float fadingAnimationSpeed = 2;
    engine::Event<> onBeginEvents, onFinishEvents;

    static inline engine::Handle<LoadingComponent> instance;
    /// Set when a load starts; never cleared.
    static inline bool processLoading = false;

    static void Describe(engine::Type<LoadingComponent>& type);

    /// Any predicate or action may be empty. The begin and finish events are the caller's own.
    void LoadScene(std::string_view sceneName, Predicate funcWaiting, Predicate funcWaitBeforeLoadScene,
                   std::function<void()> prepareActiveScene, engine::Event<>* onBeginEvent = nullptr,
                   engine::Event<>* onFinishEvent = nullptr);
    [[nodiscard]] const std::shared_ptr<engine::SceneLoad>& LoadingOperation() const { return loadingOperation_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadRoutine(std::string scene);
    void Background(float dt);
    void Hints(float dt);
    void ShowRandomBackground();
    void ShowRandomHint();
    float Alpha() const;
    void SetAlpha(float alpha);

    float currentTimeChangeBg_ = 0, currentHintsTime_ = 0, currentTimeLoading_ = 0;
    bool onFinishInvoked_ = false;
    std::shared_ptr<engine::SceneLoad> loadingOperation_;
    Predicate waitingComplete_, funcWaitBeforeLoadScene_;
    std::function<void()> prepareActiveScene_;
    bool isWaitingPrepareActiveScene_ = false;
    engine::Event<>* onFinishAction_ = nullptr;
};

/// Starts a loading screen from its template.
class Loading final : public engine::Component {
public:
    engine::Handle<engine::Object> loadingScreen;
    std::vector<engine::Handle<engine::Object>> dontDestroyOnLoad;
    engine::Event<> onBeginEvents, onFinishEvents;

    static void Describe(engine::Type<Loading>& type);
    void LoadScene(std::string_view sceneName, LoadingComponent::Predicate funcWaiting = {},
                   LoadingComponent::Predicate actionWaitBeforeLoadScene = {},
                   std::function<void()> prepareActiveScene = {});
};

/// A spinner's value hook; nothing calls it.
class SpinnerItem : public engine::Component {
public:
    virtual void UpdateValue(float) {}
};
class ProcessSpinnerItem final : public SpinnerItem {
public:
    engine::Handle<engine::Slider> slider;
    static void Describe(engine::Type<ProcessSpinnerItem>& type);
    void UpdateValue(float) override {}
};

} // namespace Tamsel
