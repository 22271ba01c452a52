#pragma once
/// An on-screen touch stick. The stick follows one finger from down to up and ignores all others; its
/// knob stays within half the stick's width of the centre, and MovementDelta is the knob's offset over that
/// radius. A floating stick appears where the finger goes down; a fixed one stays where it was placed.
/// MovementInfluencedByJoystick reads the framework's touch relay, drives the stick and walks its own
/// object over the ground: the stick's x along world x, its y along world z.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "tamsel/core/action.h"
#include "tamsel/core/base_mono.h"

#include <optional>

namespace engine {
class RectTransform;
template <class T> class Type;
} // namespace engine

namespace Tamsel {

class Joystick : public BaseMono {
public:
    engine::Handle<engine::RectTransform> knob;
    /// Width and height in pixels; half the width is the knob's travel.
    engine::vec2 size{200, 200};

    static void Describe(engine::Type<Joystick>& type);

    [[nodiscard]] const std::optional<engine::Finger>& Finger() const { return finger_; }
    void SetFinger(std::optional<engine::Finger> finger) { finger_ = finger; }
    [[nodiscard]] engine::vec2 MovementDelta() const { return movementDelta_; }
    void SetMovementDelta(engine::vec2 delta) { movementDelta_ = delta; }
    [[nodiscard]] engine::RectTransform& Rect();

    virtual void OnFingerUp() {}
    virtual void OnFingerDown() {}
    virtual void OnFingerMove() {}

    void Awake() override;
    void Start() override { OnStart(); }

protected:
    virtual void OnStart() {}
    /// Places the stick at a screen point, kept on screen at the left, bottom and top.
    void ClampPosition(engine::vec2 startPosition);

private:
    engine::RectTransform* rectTransform_ = nullptr;
    std::optional<engine::Finger> finger_;
    engine::vec2 movementDelta_{0};
};

class FloatingJoystick final : public Joystick {
public:
    void OnFingerUp() override;
    void OnFingerDown() override;

protected:
    void OnStart() override;
};

class FixedJoystick final : public Joystick {};

class MovementInfluencedByJoystick final : public BaseMono {
public:
    engine::Handle<Joystick> joystick;
    float speed = 0;

    static void Describe(engine::Type<MovementInfluencedByJoystick>& type);
    void Awake() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Tick() override;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);
    engine::Transform* cacheTransform_ = nullptr;
    Action<const engine::Finger&> down_, up_, move_;
};

} // namespace Tamsel
