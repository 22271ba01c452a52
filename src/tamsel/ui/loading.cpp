/*
 * Runs the loading screen: Loading::LoadScene makes the screen and passes on the caller's
 * callbacks, and LoadingComponent::LoadScene stores them, raises the begin events and starts a
 * coroutine that requests the scene with activation held back. Update then counts
 * currentTimeLoading_ up to virtualLoadTime, after which it lets the scene activate, raises the
 * finish events and fades out. The coroutine and Update meet in loadingOperation_, which stays
 * null until the wait before the load is over, so a full bar alone cannot finish the screen.
 * Backgrounds and hints run on their own timers from the same Update.
 */
#include "tamsel/ui/loading.h"

#include "engine/animation/player.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tamsel {
namespace {

constexpr float kSlowPart = 0.4f; // the bar crawls to here, at a third of the speed
constexpr float kSlowFactor = 3;

// Returns a pointer into items, good only while the vector is unchanged, or nullptr when it is
// empty. The index relies on Range leaving out its upper bound.
template <class T> const T* PickRandom(const std::vector<T>& items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<std::size_t>(engine::Random::Main().Range(0, static_cast<int>(items.size())))];
}

// A draw that equals what is shown is drawn once more.
template <class T> const T* PickOther(const std::vector<T>& items, const T& shown) {
    const T* pick = PickRandom(items);
    // A single redraw makes a repeat rarer without ruling it out: with four different items and
    // even draws it falls from 1 in 4 to 1 in 16. A list of one item therefore cannot loop
    // forever.
    if (pick && *pick == shown) pick = PickRandom(items);
    return pick;
}

std::string Format(std::string schema, int percent) {
    const std::string number = std::to_string(percent);
    // The search resumes behind the inserted number, so text just written is not scanned again; 3
    // is the length of "{0}". With 37, "Loading {0}%" becomes "Loading 37%".
    for (std::size_t at = schema.find("{0}"); at != std::string::npos; at = schema.find("{0}", at + number.size()))
        schema.replace(at, 3, number);
    return schema;
}

// The view points into the clip's name, so compare it at once and do not keep it. With no current
// state it is empty and matches none of the names Background tests.
std::string_view CurrentState(const engine::AnimationPlayer& player) {
    const engine::AnimationState* s = player.Current();
    return s ? std::string_view(s->Clip().name) : std::string_view();
}

} // namespace

std::shared_ptr<engine::SceneLoad> LoadingUtility::LoadAsync(std::string_view scene) {
    return engine::LoadSceneAsync(scene);
}

void LoadingComponent::Describe(engine::Type<LoadingComponent>& type) {
    type.Field("background", &LoadingComponent::background)
        .Field("singleBackgroundSprite", &LoadingComponent::singleBackgroundSprite)
        .Field("backgroundCollection", &LoadingComponent::backgroundCollection)
        .Field("enableRandomBackground", &LoadingComponent::enableRandomBackground)
        .Field("isAutoChangeBg", &LoadingComponent::isAutoChangeBg)
        .Field("timeAutoChangeBg", &LoadingComponent::timeAutoChangeBg)
        .Field("backgroundFadingSpeed", &LoadingComponent::backgroundFadingSpeed)
        .Field("backgroundAnimator", &LoadingComponent::backgroundAnimator)
        .Field("txtStatus", &LoadingComponent::txtStatus)
        .Field("statusSchema", &LoadingComponent::statusSchema)
        .Field("isHints", &LoadingComponent::isHints)
        .Field("txtHints", &LoadingComponent::txtHints)
        .Field("isChangeHintsWithTimer", &LoadingComponent::isChangeHintsWithTimer)
        .Field("hintsLifeTime", &LoadingComponent::hintsLifeTime)
        .Field("hintsCollection", &LoadingComponent::hintsCollection)
        .Field("canvasGroup", &LoadingComponent::canvasGroup)
        .Field("progressBar", &LoadingComponent::progressBar)
        .Field("virtualLoadTime", &LoadingComponent::virtualLoadTime)
        .Field("fadingAnimationSpeed", &LoadingComponent::fadingAnimationSpeed);
}

// Without a canvas group the screen counts as opaque, so Update skips the fade-in.
float LoadingComponent::Alpha() const { return canvasGroup ? canvasGroup->alpha : 1.f; }
void LoadingComponent::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

// A group assigned beforehand wins over one found on the same object. Alpha starts at 0 because
// Update fades in from there.
void LoadingComponent::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    SetAlpha(0);
}

void LoadingComponent::Start() {
    if (isHints) ShowRandomHint();
    if (enableRandomBackground) {
        ShowRandomBackground();
    } else {
        if (backgroundAnimator) backgroundAnimator->SetEnabled(false);
        if (background) background->sprite = singleBackgroundSprite;
    }
    if (backgroundAnimator) backgroundAnimator->SetSpeed(backgroundFadingSpeed);
    if (progressBar) progressBar->SetValue(0);
}

void LoadingComponent::LoadScene(std::string_view sceneName, Predicate funcWaiting, Predicate funcWaitBeforeLoadScene,
                                 std::function<void()> prepareActiveScene, engine::Event<>* onBeginEvent,
                                 engine::Event<>* onFinishEvent) {
    processLoading = true;
    // Activating the new scene replaces the objects that are not persistent, and the screen must
    // outlive that to fade out.
    object().SetPersistent(true);
    waitingComplete_ = std::move(funcWaiting);
    funcWaitBeforeLoadScene_ = std::move(funcWaitBeforeLoadScene);
    prepareActiveScene_ = std::move(prepareActiveScene);
    // Only the pointer is kept, and Update raises the event much later, so it must still exist
    // then.
    onFinishAction_ = onFinishEvent;
    isWaitingPrepareActiveScene_ = false;
    object().SetActive(true);
    if (onBeginEvent) onBeginEvent->Raise();
    onBeginEvents.Raise();
    StartRoutine(LoadRoutine(std::string(sceneName)));
}

// The name is taken by value because the coroutine may still be suspended when the caller's
// string_view is gone.
engine::Routine LoadingComponent::LoadRoutine(std::string scene) {
    if (funcWaitBeforeLoadScene_) {
        auto ready = engine::Until(funcWaitBeforeLoadScene_);
        co_await ready;
    }
    loadingOperation_ = LoadingUtility::LoadAsync(scene);
    // Keeps the scene from appearing as soon as it is read; Update lifts this.
    loadingOperation_->SetAllowActivation(false);
}

void LoadingComponent::Update() {
    if (!processLoading) return;
    const float dt = engine::Clock::Main().DeltaTime();
    if (progressBar) {
        const float v = progressBar->Value();
        const bool slow = v < kSlowPart;
        // Bar and clock slow down together and so stay in step: with virtualLoadTime 2 and dt 0.03
        // the slow bar gains 0.03 / 6 = 0.005, while the clock gains 0.01, the same share of 2.
        progressBar->SetValue(v + dt / (virtualLoadTime * (slow ? kSlowFactor : 1)));
        currentTimeLoading_ += slow ? dt / kSlowFactor : dt;
        if (txtStatus)
            txtStatus->SetText(Format(statusSchema, static_cast<int>(std::nearbyint(progressBar->Value() * 100))));
    } else {
        currentTimeLoading_ += dt;
    }
    if (currentTimeLoading_ >= virtualLoadTime) {
        // Runs once and before the first poll of waitingComplete_, so it can start work that the
        // predicate then waits for.
        if (prepareActiveScene_ && !isWaitingPrepareActiveScene_) {
            isWaitingPrepareActiveScene_ = true;
            prepareActiveScene_();
        }
        // Asked again on each frame of the fade-out as well, so the predicate has to stay true
        // once it has been.
        if (waitingComplete_ && !waitingComplete_()) return;
        if (loadingOperation_) {
            loadingOperation_->SetAllowActivation(true);
            SetAlpha(Alpha() - fadingAnimationSpeed * dt);
            // This branch runs on each frame of the fade-out; the flag limits the finish events to
            // its first frame.
            if (!onFinishInvoked_) {
                onFinishInvoked_ = true;
                onFinishEvents.Raise();
                if (onFinishAction_) onFinishAction_->Raise();
            }
            if (Alpha() <= 0) object().Destroy();
        }
    } else if (Alpha() < 1) {
        // At the default speed of 2 a full fade takes half a second; the cap stops the last step
        // from passing 1.
        SetAlpha(std::min(1.f, Alpha() + fadingAnimationSpeed * dt));
    }
    if (enableRandomBackground) Background(dt);
    if (isHints && isChangeHintsWithTimer) Hints(dt);
}

// Without automatic change this picks one sprite, stops the animator and clears
// enableRandomBackground, so Update does not call it again. Otherwise the change takes two steps:
// once the time is up, "bg_fadein" is sent to "bg_fadeout", and the sprite is swapped when a later
// frame finds "bg_wait".
void LoadingComponent::Background(float dt) {
    if (!isAutoChangeBg) {
        ShowRandomBackground();
        if (background && background->color != engine::Color::White()) background->color = engine::Color::White();
        if (backgroundAnimator) backgroundAnimator->SetEnabled(false);
        enableRandomBackground = false;
        return;
    }
    currentTimeChangeBg_ += dt;
    if (currentTimeChangeBg_ < timeAutoChangeBg || !backgroundAnimator) return;
    const std::string_view state = CurrentState(*backgroundAnimator);
    if (state == "bg_fadein") {
        backgroundAnimator->Play("bg_fadeout");
    } else if (state == "bg_wait") {
        if (background)
            if (const auto* pick = PickOther(backgroundCollection, background->sprite)) background->sprite = *pick;
        // Reset only at the swap, so the timer stays expired through the fade-out and each frame
        // checks again for "bg_wait".
        currentTimeChangeBg_ = 0;
    }
}

void LoadingComponent::Hints(float dt) {
    currentHintsTime_ += dt;
    if (currentHintsTime_ < hintsLifeTime) return;
    if (txtHints)
        if (const auto* pick = PickOther(hintsCollection, txtHints->text)) txtHints->SetText(*pick);
    currentHintsTime_ = 0;
}

void LoadingComponent::ShowRandomBackground() {
    if (!background) return;
    if (const auto* pick = PickRandom(backgroundCollection)) background->sprite = *pick;
}

void LoadingComponent::ShowRandomHint() {
    if (!txtHints) return;
    if (const auto* pick = PickRandom(hintsCollection)) txtHints->SetText(*pick);
}

void Loading::Describe(engine::Type<Loading>& type) {
    type.Field("loadingScreen", &Loading::loadingScreen).Field("dontDestroyOnLoad", &Loading::dontDestroyOnLoad);
}

void Loading::LoadScene(std::string_view sceneName, LoadingComponent::Predicate funcWaiting,
                        LoadingComponent::Predicate actionWaitBeforeLoadScene,
                        std::function<void()> prepareActiveScene) {
    engine::Object& made = engine::Instantiate(*loadingScreen);
    auto* screen = made.GetComponent<LoadingComponent>();
    // Set before the load starts, so a begin handler can already reach the screen through
    // instance.
    LoadingComponent::instance = screen;
    screen->LoadScene(sceneName, std::move(funcWaiting), std::move(actionWaitBeforeLoadScene),
                      std::move(prepareActiveScene), &onBeginEvents, &onFinishEvents);
    // The scene cannot activate before a later Update of the screen allows it, so marking these
    // objects after the call is early enough.
    for (const auto& h : dontDestroyOnLoad)
        if (engine::Object* o = h.Get()) o->SetPersistent(true);
}

void ProcessSpinnerItem::Describe(engine::Type<ProcessSpinnerItem>& type) {
    type.Field("slider", &ProcessSpinnerItem::slider);
}

ENGINE_TYPE(LoadingComponent)
ENGINE_TYPE(Loading)
ENGINE_TYPE(SpinnerItem)
ENGINE_TYPE(ProcessSpinnerItem, SpinnerItem)

} // namespace Tamsel
