/*
 * Turns the list of screen templates into live, inactive copies and keeps them in a table keyed by
 * each copy's exact class. Waking builds the table, fits the canvas and subscribes to completed
 * tasks. The header's typed calls go through Find, and its answer, null included, passes to
 * ShowPopup or HidePopup. Those two take the object's active flag as the record of whether a
 * screen is up.
 */
#include "game/screens/popup_controller.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/camera_ui_controller.h"
#include "game/state/observer.h"

namespace game {

void PopupController::Describe(engine::Type<PopupController>& type) {
    type.Field("popups", &PopupController::popups)
        .Field("canvasTransform", &PopupController::canvasTransform)
        .Field("canvasScaler", &PopupController::canvasScaler)
        .Field("taskCompleteNotifyPrefab", &PopupController::taskCompleteNotifyPrefab)
        .Field("odeeoIconAnchor", &PopupController::odeeoIconAnchor);
}

void PopupController::OnAwake() {
    object().SetPersistent(true);
    Initialize();
    FitCanvas();
    Observer::TaskCompleted.Subscribe(this, &PopupController::OnTaskCompleted);
}

void PopupController::OnDestroy() {
    Singleton::OnDestroy();
    Observer::TaskCompleted.Unsubscribe(this, &PopupController::OnTaskCompleted);
}

void PopupController::OnTaskCompleted() {
    if (taskCompleteNotifyPrefab) engine::Pool::Spawn(*taskCompleteNotifyPrefab, canvasTransform.Get());
}

void PopupController::FitCanvas() const {
    if (!canvasScaler) return;
    float aspect = 0;
    // The interface camera the game keeps for its screens; a scene without a keeper uses its main camera.
    const CameraUIController* cameras = CameraUIController::Instance();
    const engine::Camera* camera = cameras ? cameras->camera.Get() : nullptr;
    if (!camera) camera = engine::Camera::Main();
    if (camera)
        aspect = camera->Aspect();
    else if (const engine::ivec2 size = engine::Display::PixelSize(); size.y > 0)
        aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // A display of 1080 by 1920 gives 0.5625 and so 0, matching the width; 1536 by 2048 gives 0.75
    // and so 1, matching the height. With no camera and no display height the aspect stays 0,
    // which matches the width.
    canvasScaler->matchWidthOrHeight = aspect > kMatchHeightAspect ? 1.0f : 0.0f;
}

void PopupController::Initialize() {
    engine::Transform* parent = canvasTransform.Get();
    for (std::size_t i = 0; i < popups.size(); ++i) {
        if (!popups[i]) {
            engine::Log::Error("PopupController: entry {} of the screen list names no screen", i);
            continue;
        }
        const Popup& original = *popups[i];
        // The key is the class of the object itself, not Popup, so asking for a base class of a
        // listed screen finds nothing.
        const std::type_index type = typeid(original);
        if (Find(type)) {
            engine::Log::Error("PopupController: the screen list holds {} twice; the second is left out",
                               original.object().Name());
            continue;
        }
        Popup& popup = engine::Instantiate(original, parent);
        popup.object().SetActive(false);
        if (auto* canvas = popup.Canvas()) {
            canvas->overrideSorting = true;
            // The order is the place in the list, not a running count: if entry 1 is skipped,
            // entries 0 and 2 still get orders 0 and 2.
            canvas->sortingOrder = static_cast<int>(i);
        }
        dictionary_.emplace_back(type, popup);
    }
}

Popup* PopupController::Find(std::type_index type) const {
    for (const auto& [key, popup] : dictionary_)
        if (key == type) return popup.Get();
    return nullptr;
}

void PopupController::ShowPopup(Popup* popup, const std::function<void()>& after) {
    if (!popup || popup->object().ActiveSelf()) return;
    popup->Show();
    if (after) after();
}

void PopupController::HidePopup(Popup* popup, const std::function<void()>& after) {
    // A screen fading out is still active, so hiding it again restarts the base fade from its
    // present alpha and runs the callback once more.
    if (!popup || !popup->object().ActiveSelf()) return;
    popup->Hide();
    if (after) after();
}

void PopupController::HideAll(const std::function<void()>& actionCallback) {
    // Walks a list built beforehand, so a callback that shows or hides screens does not disturb
    // the loop.
    for (Popup* popup : Popups())
        HidePopup(popup, actionCallback);
}

std::vector<Popup*> PopupController::Popups() const {
    std::vector<Popup*> out;
    for (const auto& entry : dictionary_)
        if (Popup* popup = entry.second.Get()) out.push_back(popup);
    return out;
}

std::vector<Popup*> PopupController::ActivePopups() const {
    std::vector<Popup*> out;
    for (Popup* popup : Popups())
        if (popup->object().ActiveSelf()) out.push_back(popup);
    return out;
}

ENGINE_TYPE(PopupController)

} // namespace game
