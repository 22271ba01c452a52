#pragma once
/// The room scene behind the home screens: the starter set until the rooms open, then the selected decorated
/// room, the woman standing in it in the character view, and the decor upgrades with their effects, the build
/// tutorial's among them. It follows Data::CurrentRoom through Observer::ChangeRoom.
///
/// The room view only hides the woman: the camera keeps the character preset, which frames her and all eight
/// items of a room alike.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/state/singleton.h"
#include "game/state/types.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class Room;

struct RoomCameraSetup {
    engine::vec3 position{0.0f};
    /// Degrees.
    engine::vec3 rotation{0.0f};
    static void Describe(engine::Type<RoomCameraSetup>& type);
};

enum class CameraRoomState { Character = 0, Room = 1 };

class RoomController final : public SingletonDontDestroy<RoomController> {
public:
    engine::Handle<engine::Transform> cam;
    engine::Handle<engine::Object> begin;
    engine::Handle<engine::Object> room;
    engine::Handle<engine::Object> roomCharacter;
    RoomCameraSetup characterSetup;
    RoomCameraSetup roomSetup;
    std::vector<engine::Handle<Room>> rooms;
    /// Where the upgrade smoke is put; its scale brings the interface effect to the room's size.
    engine::Handle<engine::Transform> fx;

    static void Describe(engine::Type<RoomController>& type);

    /// The starter set below the tuning's room level, else the decorated rooms with only the named one shown.
    void Setup(const std::string& roomName);
    /// The woman shown and the camera moving to her preset.
    void SetupForCharacter(float cameraMoveTime);
    /// The camera back to the character preset after the build tutorial; the woman is left as she is.
    void SetUpWhenDoneTutorialBuild(float cameraMoveTime);
    /// The woman hidden, so that the room's decor is seen whole.
    void SetupForRoom(float cameraMoveTime);
    /// One upgrade step of every decor object of that name.
    void UpgradeRoomItem(RoomItemName roomItemName, bool isTutorial);
    /// The build tutorial: the living-room window goes up one step under the hammer.
    void ShowBuildRoom();

    [[nodiscard]] CameraRoomState CameraState() const { return cameraRoomState_; }

    void Start() override;
    void OnDestroy() override;

private:
    void MoveCamera(float seconds);

    CameraRoomState cameraRoomState_ = CameraRoomState::Character;
};

} // namespace game
