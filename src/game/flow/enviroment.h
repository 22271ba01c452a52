#pragma once
/// The level's environment: it holds the level's two cameras and turns the finger into actions on the level.
/// While the finger is down it casts a ray from the level's camera at it every frame and hands a pin it hits
/// to the pin, so a tap pulls one pin and a swipe pulls every pin it crosses. A finger that went down over the
/// interface never casts. It belongs to the level template, so it runs for every level built.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {
class Camera;
class Object;
struct Finger;
template <class T> class Type;
} // namespace engine

namespace game {

class Enviroment final : public engine::Component {
public:
    /// The camera the level is seen and touched through, and the one that films the character.
    engine::Handle<engine::Camera> cameraDefault;
    engine::Handle<engine::Camera> cameraPlayer;
    engine::Handle<engine::Object> snow;
    engine::Handle<engine::Object> holderBall;
    /// The physics layers the touch ray meets.
    std::uint32_t layerMaskInputRayElement = ~0u;
    bool isFingerDown = false;

    static void Describe(engine::Type<Enviroment>& type);

    void RayElement(const engine::Finger& finger) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
};

} // namespace game
