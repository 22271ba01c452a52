#pragma once
/// Motion for props without clips: GoMove walks a way-point list, GoRotate spins about world axes, GoBounce bobs
/// up and down and may turn slowly.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class GoMove final : public engine::Component {
public:
    /// What moves; need not be this object.
    engine::Handle<engine::Object> movingObject;
    std::vector<engine::Handle<engine::Transform>> points;
    /// World units a second.
    float speed = 1;
    bool moveOnAwake = true;
    /// A looping walk goes from the last way-point straight back to the first.
    bool loop = true;

    static void Describe(engine::Type<GoMove>& type);

    void StopMoving() { _isMoving = false; }
    void ResumeMoving() { _isMoving = true; }
    /// Walks the list the other way; at either end the walk turns to the other end.
    void ReverseMoving();
    [[nodiscard]] int CurrentPoint() const { return _currentPoint; }
    [[nodiscard]] bool IsMoving() const { return _isMoving; }

    void Start() override;
    void Update() override;

private:
    bool _reverse = false;
    int _currentPoint = 0;
    bool _isMoving = true;
};

class GoRotate final : public engine::Component {
public:
    bool ignoreTimeScale = false;
    /// 1 turns 90 degrees a second.
    float speed = 1;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;

    static void Describe(engine::Type<GoRotate>& type);

    void FixedUpdate() override;
};

class GoBounce final : public engine::Component {
public:
    bool isRotate = false;
    float degreesPerSecond = 15;
    float amplitude = 0.5f;
    /// One full bob takes 2 / frequency seconds.
    float frequency = 1;

    static void Describe(engine::Type<GoBounce>& type);

    void Start() override;
    void FixedUpdate() override;

private:
    engine::vec3 _posOffset{0};
};

} // namespace game
