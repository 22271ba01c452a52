#pragma once
/// A pressable element. Content binds `onClick` to methods; code subscribes to `clicked`:
///
///     button.clicked.Subscribe(this, &PopupShop::Close);
///
/// Pressing sinks the button onto its lip and squeezes it; releasing springs it back. While pressed its depth
/// scale is zero, which hit tests allow for.
#include "engine/content/codec.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    static void Describe(engine::Type<Selectable>& type);

    /// Interactable itself and under no locked canvas group.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;

protected:
    virtual void OnPressChanged() {}

private:
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    Callback onClick;
    Event<> clicked;
    /// Depth in reference units the face sinks by, and the squeeze, while pressed.
    float pressSink = 8;
    float pressScale = 0.96f;
    float pressSeconds = 0.07f;
    float releaseSeconds = 0.18f;

    static void Describe(engine::Type<Button>& type);

    /// Clicks as a tap would, when interactable.
    void Press();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEvent& e) override;

protected:
    void OnPressChanged() override;

private:
    void ApplyPose(float t);
    vec3 restPosition_{0};
    vec3 restScale_{1};
    float pose_ = 0; // 0 at rest, 1 fully pressed
};

} // namespace engine
