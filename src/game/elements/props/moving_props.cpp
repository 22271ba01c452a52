/*
 * Moves props from code, one small step per engine callback. GoMove steps in Update toward the
 * way-point at its current index and shifts the index on arrival, while its public switches pause
 * the walk or reverse it. GoRotate and GoBounce work in FixedUpdate: the first adds to the present
 * rotation, the second computes its position afresh from the place stored in Start.
 */
#include "game/elements/props/moving_props.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <cmath>
#include <numbers>

namespace game {

void GoMove::Describe(engine::Type<GoMove>& type) {
    type.Field("movingObject", &GoMove::movingObject)
        .Field("points", &GoMove::points)
        .Field("speed", &GoMove::speed)
        .Field("moveOnAwake", &GoMove::moveOnAwake)
        .Field("loop", &GoMove::loop);
}
ENGINE_TYPE(GoMove, engine::Component)

void GoRotate::Describe(engine::Type<GoRotate>& type) {
    type.Field("ignoreTimeScale", &GoRotate::ignoreTimeScale)
        .Field("speed", &GoRotate::speed)
        .Field("rotateX", &GoRotate::rotateX)
        .Field("rotateY", &GoRotate::rotateY)
        .Field("rotateZ", &GoRotate::rotateZ);
}
ENGINE_TYPE(GoRotate, engine::Component)

void GoBounce::Describe(engine::Type<GoBounce>& type) {
    type.Field("isRotate", &GoBounce::isRotate)
        .Field("degreesPerSecond", &GoBounce::degreesPerSecond)
        .Field("amplitude", &GoBounce::amplitude)
        .Field("frequency", &GoBounce::frequency);
}
ENGINE_TYPE(GoBounce, engine::Component)

namespace {
/// Turns about a world axis through the object's own position.
void TurnAboutWorld(engine::Transform& t, engine::vec3 axis, float degrees) {
    // The new turn is multiplied on the left, so it applies after the present rotation and about
    // world axes; on the right it would follow the object's own tilted axes.
    t.SetRotation(glm::angleAxis(glm::radians(degrees), axis) * t.Rotation());
}
} // namespace

void GoMove::Start() {
    engine::Object* moving = movingObject.Get();
    // The walk begins on the first way-point, so the first Update finds no gap and moves the index
    // on.
    if (moving && !points.empty())
        if (const engine::Transform* first = points.front().Get()) moving->transform().SetPosition(first->Position());
    if (!moveOnAwake) _isMoving = false;
}

void GoMove::Update() {
    const int count = static_cast<int>(points.size());
    engine::Object* moving = movingObject.Get();
    // Without looping, the index runs past either end of the list and this test then keeps the
    // object still. An empty list stops here too.
    if (!_isMoving || !moving || _currentPoint < 0 || _currentPoint >= count) return;
    const engine::Transform* target = points[static_cast<std::size_t>(_currentPoint)].Get();
    if (!target) return;
    engine::Transform& t = moving->transform();
    const engine::vec3 goal = target->Position();
    const engine::vec3 gap = goal - t.Position();
    const float step = speed * engine::Clock::Main().DeltaTime();
    const float distance = glm::length(gap);
    // A step that would reach the goal lands exactly on it: with a step of 0.04 and 0.03 left,
    // there is no overshoot. This also avoids dividing by a zero distance.
    t.SetPosition(distance <= step ? goal : t.Position() + gap / distance * step);
    constexpr float kThere = 1e-10f;
    const engine::vec3 left = goal - t.Position();
    // The test compares squared lengths, so 1e-10 means within 0.00001 units.
    if (glm::dot(left, left) >= kThere) return;
    _currentPoint += _reverse ? -1 : 1;
    if (loop && _currentPoint == count) _currentPoint = 0;
    if (loop && _currentPoint == -1) _currentPoint = count - 1;
}

void GoMove::ReverseMoving() {
    _reverse = !_reverse;
    const int last = static_cast<int>(points.size()) - 1;
    // With three points, 0 becomes 2 and 2 becomes 0. A middle index stays, so the prop still
    // reaches that point before walking back.
    if (_currentPoint == 0)
        _currentPoint = last;
    else if (_currentPoint == last)
        _currentPoint = 0;
}

void GoRotate::FixedUpdate() {
    constexpr float kDegreesPerSecond = 90;
    const float degrees = engine::Clock::Main().DeltaTime() * kDegreesPerSecond * speed;
    engine::Transform& t = transform();
    // Rotations do not commute, so with several axes on, the order x, y, z affects the result.
    if (rotateX) TurnAboutWorld(t, {1, 0, 0}, degrees);
    if (rotateY) TurnAboutWorld(t, {0, 1, 0}, degrees);
    if (rotateZ) TurnAboutWorld(t, {0, 0, 1}, degrees);
}

void GoBounce::Start() { _posOffset = transform().LocalPosition(); }

void GoBounce::FixedUpdate() {
    const engine::Clock& clock = engine::Clock::Main();
    if (isRotate) TurnAboutWorld(transform(), {0, 1, 0}, clock.DeltaTime() * degreesPerSecond);
    const float t = static_cast<float>(clock.FixedTime());
    // Working from the stored offset keeps errors from adding up. At amplitude 0.5 and frequency 1
    // the prop is 0.5 up at 0.5 seconds and 0.5 down at 1.5.
    transform().SetLocalPosition(
        {_posOffset.x, _posOffset.y + amplitude * std::sin(std::numbers::pi_v<float> * frequency * t), _posOffset.z});
}

} // namespace game
