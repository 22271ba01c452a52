#pragma once
/// Holds the interface camera, the one that draws every screen, for whoever needs to measure the screens.
/// It is made with the game screen and, like its camera, lasts as long as the game.
#include "engine/core/handle.h"
#include "game/state/singleton.h"

namespace engine {
class Camera;
template <class T> class Type;
} // namespace engine

namespace game {

class CameraUIController final : public SingletonDontDestroy<CameraUIController> {
public:
    engine::Handle<engine::Camera> camera;

    static void Describe(engine::Type<CameraUIController>& type);
};

} // namespace game
