#pragma once
/// The framework's popup stack. Each popup type is loaded once from "prefabs/popup/<type in snake case>.yaml"
/// under the screen's PopupRootHolder and kept; showing one covers the top popup and sorts its canvas 10
/// above it. A dismissal (a close button, or the back key where allowed) closes the top of the stack.
///
///     Tamsel::UI::Popup::Show<PopupRules>([](PopupRules& p) { p.SetPage(2); });
///     Tamsel::UI::Popup::Close();
///
/// The game's own screens use its own popup manager; this stack serves framework screens.
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "tamsel/tween/interpolator.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
} // namespace engine

namespace Tamsel::UI {

class IPopup {
public:
    virtual ~IPopup() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual engine::Object& GameObject() const = 0;
    [[nodiscard]] virtual bool Active() const = 0;
    [[nodiscard]] virtual bool BackButtonPressed() const = 0;
    [[nodiscard]] virtual engine::Canvas* Canvas() = 0;
    /// Shows the popup and waits for its dismissal; a stop request on the token ends the waits.
    virtual void Show(std::stop_token token) = 0;
    virtual void Close() = 0;
    virtual void UpdateSortingOrder(int sortingOrder) = 0;
    virtual void Refresh() = 0;
    virtual void ActivePopup() = 0;
    virtual void DeActivePopup() = 0;
    /// On top again.
    virtual void Rise() = 0;
    /// Covered by another popup.
    virtual void Collapse() = 0;
};

/// Marks the object that popups are created under; the last one to wake counts.
class PopupRootHolder final : public engine::Component {
public:
    static inline engine::Handle<PopupRootHolder> instance;
    void Awake() override { instance = this; }
};

class Popup final : public engine::Component {
public:
    static inline engine::Handle<Popup> instance;

    template <class T> static void Show(std::function<void(T&)> callback = {});
    static void Close();
    static void CloseAll();
    /// Destroys the cached popup of type T (taking it off the stack first) and forgets it.
    template <class T> static void Release();
    /// Makes the hidden, persistent "[Popup]" object with the stack; once, at start-up.
    static void Initialize();

    [[nodiscard]] static std::size_t Count();
    [[nodiscard]] static IPopup* Top();
    /// Forgets the stack (tests).
    static void ResetForTests();

private:
    struct Entry {
        IPopup* popup = nullptr;
        engine::Handle<engine::Component> alive;
        [[nodiscard]] IPopup* Get() const { return alive ? popup : nullptr; }
    };
    static std::string KeyOf(const std::type_info& type);
    static std::string PathOf(const std::string& key);
    static void ShowInstance(IPopup& popup, const std::function<void()>& callback);
    static void Unstack(IPopup& popup);
    static inline std::vector<Entry> stack_;
    static inline std::map<std::string, Entry> container_;
};

enum class EMotionAffect : std::int32_t { Scale = 0, Position = 1, PositionAndScale = 2 };

/// The first of a set of buttons to be clicked. The click listeners go when the wait ends.
class ButtonWait final : public engine::Tracked {
public:
    ButtonWait(std::stop_token token, std::span<engine::Button* const> buttons);
    ~ButtonWait() override;
    ButtonWait(const ButtonWait&) = delete;
    ButtonWait& operator=(const ButtonWait&) = delete;
    /// A button was clicked, or the token was stopped first.
    [[nodiscard]] bool Done();
    /// The clicked button, or nullptr when the token was stopped first.
    [[nodiscard]] engine::Button* Result() const { return selected_.Get(); }

private:
    void End();
    std::stop_token token_;
    std::vector<engine::Handle<engine::Button>> buttons_;
    engine::Handle<engine::Button> selected_;
    bool ended_ = false;
};

/// Whether the back key was pressed while a popup was shown.
class BackWait {
public:
    BackWait(const IPopup& popup, engine::Handle<engine::Component> alive, std::stop_token token);
    /// Pressed, no longer shown, or stopped.
    [[nodiscard]] bool Done();
    [[nodiscard]] bool Pressed() const { return pressed_; }
    /// The token was stopped while the popup was still shown.
    [[nodiscard]] bool Cancelled() const { return cancelled_; }

private:
    const IPopup& popup_;
    engine::Handle<engine::Component> alive_;
    std::stop_token token_;
    bool done_ = false, pressed_ = false, cancelled_ = false;
};

namespace PopupHelper {
[[nodiscard]] std::shared_ptr<ButtonWait> SelectButton(std::stop_token token, std::span<engine::Button* const> buttons);
[[nodiscard]] std::shared_ptr<BackWait> WaitForPressBackButton(IPopup& popup, std::stop_token token);
} // namespace PopupHelper

/// A popup: a canvas with a "Container" child that holds the content and a "Background" child that dims
/// the screen. It shows and hides its container with a scale or slide motion of framework tweens.
class UIPopup : public engine::Component, public IPopup {
public:
    std::string uniqueId;
    engine::Event<> onBeforeShow, onAfterShow, onBeforeClose, onAfterClose;
    bool closeByClickContainer = false;
    bool closeByClickBackground = false;
    bool closeByBackButton = false;
    std::vector<engine::Handle<engine::Button>> closeButtons;

    EMotionAffect motionAffectDisplay = EMotionAffect::Scale;
    engine::vec2 endValueDisplay{1, 1};
    engine::vec2 positionToDisplay{0, 0};
    engine::vec2 positionFromDisplay{0, 0};
    float durationDisplay = 0.25f;
    Interpolator interpolatorDisplay;

    EMotionAffect motionAffectHide = EMotionAffect::Scale;
    engine::vec2 endValueHide{0, 0};
    engine::vec2 positionToHide{0, 0};
    float durationHide = 0.25f;
    Interpolator interpolatorHide;
    /// Where a scale motion starts from.
    engine::vec2 startScale{0, 0};

    static void Describe(engine::Type<UIPopup>& type);

    const std::string& Id() const override { return uniqueId; }
    engine::Object& GameObject() const override { return object(); }
    bool Active() const override { return active_; }
    bool BackButtonPressed() const override { return backButtonPressed_; }
    engine::Canvas* Canvas() override;

    void Show(std::stop_token token) override;
    virtual std::vector<engine::Button*> GetClosePopupButtons() const;
    void Close() override;
    virtual void ActuallyClose();
    void UpdateSortingOrder(int sortingOrder) override;
    void Refresh() override {}
    void Rise() override;
    void Collapse() override;
    void ActivePopup() final;
    void DeActivePopup() final;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Layout tools for whoever lays a popup out: keep the container's present local x and y as where its slide
    /// starts, ends or hides to, or forget the kept positions; each puts the container back at the origin.
    void SaveFromPosition() { KeepContainerPosition(positionFromDisplay); }
    void SaveToPosition() { KeepContainerPosition(positionToDisplay); }
    void SaveHideToPosition() { KeepContainerPosition(positionToHide); }
    void ClearPosition();
    void ClearHidePosition();

protected:
    virtual void OnBeforeShow() { onBeforeShow.Raise(); }
    virtual void OnAfterShow() { onAfterShow.Raise(); }
    virtual void OnBeforeClose() { onBeforeClose.Raise(); }
    virtual void OnAfterClose();
    virtual void MotionDisplay();
    virtual void MotionHide();

private:
    engine::Routine ShowRoutine(std::stop_token token);
    engine::Routine ActuallyCloseRoutine();
    engine::Object* Child(std::string_view name) const;
    void KeepContainerPosition(engine::vec2& into);
    void ContainerToOrigin();
    engine::CanvasGroup* Group(std::string_view name) const;
    void OnBack();
    void OnQuit();

    bool active_ = false;
    bool backButtonPressed_ = false;
    bool canActuallyClose_ = false;
    bool closedByStack_ = false;
    bool quitting_ = false;
    engine::vec3 defaultContainerScale_{1};
    std::unique_ptr<std::stop_source> tokenSourceCheckPressButton_;
    std::shared_ptr<const std::function<void()>> quitAction_;
};

template <class T> void Popup::Show(std::function<void(T&)> callback) {
    const std::string key = KeyOf(typeid(T));
    auto cached = container_.find(key);
    T* popup = nullptr;
    if (cached != container_.end() && cached->second.Get()) {
        popup = dynamic_cast<T*>(cached->second.Get());
    } else {
        const std::string path = PathOf(key);
        PopupRootHolder* root = PopupRootHolder::instance.Get();
        if (!engine::Assets::Exists(path) || root == nullptr) {
            engine::Log::Error("[Popup] Can not find popup in resource in sub folder Popup with key '{}'", key);
            return;
        }
        engine::Object& made = engine::Instantiate(engine::Templates::Load(path), &root->transform());
        popup = made.GetComponent<T>();
        if (popup == nullptr) {
            engine::Log::Error("[Popup] Can not find popup in resource in sub folder Popup with key '{}'", key);
            made.Destroy();
            return;
        }
        container_[key] = Entry{popup, engine::Handle<engine::Component>(popup)};
    }
    ShowInstance(*popup, [&] {
        if (callback) callback(*popup);
    });
}

template <class T> void Popup::Release() {
    auto cached = container_.find(KeyOf(typeid(T)));
    if (cached == container_.end()) return;
    if (IPopup* popup = cached->second.Get()) {
        Unstack(*popup);
        popup->GameObject().Destroy();
    }
    cached->second = {};
}

} // namespace Tamsel::UI
