#include "tamsel/core/my_input.h"

#include "engine/content/type.h"

namespace Tamsel {

void MyInput::OnEnabled() {
    engine::Input::fingerDown.Subscribe(this, &MyInput::OnFingerDown);
    engine::Input::fingerUp.Subscribe(this, &MyInput::OnFingerUp);
    engine::Input::fingerUpdate.Subscribe(this, &MyInput::OnFingerUpdate);
}

void MyInput::OnDisabled() {
    engine::Input::fingerDown.Unsubscribe(this, &MyInput::OnFingerDown);
    engine::Input::fingerUp.Unsubscribe(this, &MyInput::OnFingerUp);
    engine::Input::fingerUpdate.Unsubscribe(this, &MyInput::OnFingerUpdate);
}

void MyInput::OnFingerDown(const engine::Finger& finger) {
    if (!FingerDownEvent.Empty()) FingerDownEvent.Raise(finger);
}
void MyInput::OnFingerUp(const engine::Finger& finger) {
    if (!FingerUpEvent.Empty()) FingerUpEvent.Raise(finger);
}
// The engine reports every finger each frame; only a finger that moved is a move.
void MyInput::OnFingerUpdate(const engine::Finger& finger) {
    if (finger.ScreenDelta() != engine::vec2(0) && !FingerMoveEvent.Empty()) FingerMoveEvent.Raise(finger);
}

ENGINE_TYPE(MyInput)

} // namespace Tamsel
