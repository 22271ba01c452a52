#pragma once
/// The sparkle trail under the finger while a level is played. It sits on the game screen and is switched on
/// and off with the play area; it stays hidden while the home hub is open, outside play, without a finger on
/// the screen and in long levels.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class PopupHome;

class TouchManager final : public engine::Component {
public:
    /// The trail's template (a particle system, a trail or both).
    engine::Handle<engine::Object> slicerPrefab;
    engine::Handle<engine::Object> trail;
    /// How far in front of the level's camera the trail is drawn.
    float distanceFromCamera = 5;
    /// The trail's scale in pin and story-choice levels, and in puzzle levels.
    engine::vec3 scaleForLvPullPin{1};
    engine::vec3 scaleForLvVk1{1};

    static void Describe(engine::Type<TouchManager>& type);

    void MoveTrailToCursor(engine::vec2 screenPosition);
    void SetupScaleTrail();

    void OnEnable() override;
    void Update() override;

private:
    void ClearAndHide();
    engine::Handle<PopupHome> popupHome;
};

} // namespace game
