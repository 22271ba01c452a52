#pragma once
/// Owns one instance of every game screen, made once when the game screen wakes, and is the only way the rest
/// of the game shows, hides or finds a screen: by its type. It keeps no stack and no history; showing one
/// screen never hides another, so the flow hides all before it opens a result or home screen.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"
#include "game/state/singleton.h"

#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
template <class T> class Type;
class CanvasScaler;
class Object;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class PopupController final : public Singleton<PopupController> {
public:
    /// The screens' templates; a screen draws over those before it in this list.
    std::vector<engine::Handle<Popup>> popups;
    /// Where the screens are made: the interface canvas.
    engine::Handle<engine::Transform> canvasTransform;
    engine::Handle<engine::CanvasScaler> canvasScaler;
    /// The toast that announces a completed task.
    engine::Handle<engine::Object> taskCompleteNotifyPrefab;
    /// Where the audio ad's icon stands on screen.
    engine::Handle<engine::RectTransform> odeeoIconAnchor;

    static void Describe(engine::Type<PopupController>& type);

    /// The screen of that type, or nullptr when the list has none.
    template <class T> [[nodiscard]] T* Get() const { return static_cast<T*>(Find(typeid(T))); }
    /// Shows the screen when it is registered and inactive, then runs the callback at once (not after the
    /// fade). A screen already active, fading out included, is left as it is and the callback does not run.
    template <class T> void Show(const std::function<void()>& actionAfterShow = {}) {
        ShowPopup(Find(typeid(T)), actionAfterShow);
    }
    /// Hides the screen when it is registered and active, then runs the callback.
    template <class T> void Hide(const std::function<void()>& actionCallBack = {}) {
        HidePopup(Find(typeid(T)), actionCallBack);
    }
    /// Hides every active screen in creation order, running the callback once after each one hidden.
    void HideAll(const std::function<void()>& actionCallback = {});

    /// Every screen made, in creation order (bottom first).
    [[nodiscard]] std::vector<Popup*> Popups() const;
    /// The active screens, bottom first.
    [[nodiscard]] std::vector<Popup*> ActivePopups() const;

    /// Makes every screen of the list, inactive, with its drawing order equal to its place in the list.
    void Initialize();

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    /// Canvases wider than this (width over height) match the reference height, narrower ones its width.
    static constexpr float kMatchHeightAspect = 0.7f;

    [[nodiscard]] Popup* Find(std::type_index type) const;
    static void ShowPopup(Popup* popup, const std::function<void()>& after);
    static void HidePopup(Popup* popup, const std::function<void()>& after);
    void FitCanvas() const;
    /// Announces a completed task with a toast from the pool.
    void OnTaskCompleted();

    std::vector<std::pair<std::type_index, engine::Handle<Popup>>> dictionary_;
};

} // namespace game
