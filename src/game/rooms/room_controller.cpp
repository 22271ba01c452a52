/*
 * Decides which parts of the room scene are visible, moves the camera and hands decor upgrades to
 * the rooms. Setup runs on each ChangeRoom event and compares the room's name as text with the
 * enum names. The camera calls share one helper that aims at the character preset, and the
 * tutorial upgrade comes back here at its end through SetUpWhenDoneTutorialBuild.
 */
#include "game/rooms/room_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "game/flow/level_controller.h"
#include "game/rooms/room.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"

namespace game {

void RoomCameraSetup::Describe(engine::Type<RoomCameraSetup>& type) {
    type.Field("position", &RoomCameraSetup::position).Field("rotation", &RoomCameraSetup::rotation);
}
ENGINE_TYPE(RoomCameraSetup)
ENGINE_ENUM(CameraRoomState, Character, Room)

void RoomController::Describe(engine::Type<RoomController>& type) {
    type.Field("cam", &RoomController::cam)
        .Field("begin", &RoomController::begin)
        .Field("room", &RoomController::room)
        .Field("roomCharacter", &RoomController::roomCharacter)
        .Field("characterSetup", &RoomController::characterSetup)
        .Field("roomSetup", &RoomController::roomSetup)
        .Field("rooms", &RoomController::rooms)
        .Field("fx", &RoomController::fx);
}
ENGINE_TYPE(RoomController)

void RoomController::Start() { Observer::ChangeRoom.Subscribe(this, &RoomController::Setup); }

void RoomController::OnDestroy() { Observer::ChangeRoom.UnsubscribeAll(*this); }

void RoomController::Setup(const std::string& roomName) {
    // The unlock level itself already counts as open: with levelUnlockRoom at 5, level 4 shows the
    // starter set and level 5 the rooms.
    const bool roomsOpen = Data::CurrentLevel() >= LevelController::Game().levelUnlockRoom;
    if (auto* o = begin.Get()) o->SetActive(!roomsOpen);
    if (auto* o = room.Get()) o->SetActive(roomsOpen);
    // A name that matches no listed room switches them all off.
    for (const auto& handle : rooms)
        if (Room* r = handle.Get()) r->object().SetActive(engine::EnumName(r->roomName) == roomName);
}

void RoomController::MoveCamera(float seconds) {
    engine::Transform* camera = cam.Get();
    if (!camera) return;
    // Position and rotation run side by side over the same time. The state changes when the
    // position tween completes, so CameraState() keeps its earlier value during the move.
    Tweens().Move(*camera, characterSetup.position, seconds).OnComplete([this] {
        cameraRoomState_ = CameraRoomState::Character;
    });
    Tweens().Rotate(*camera, characterSetup.rotation, seconds);
}

void RoomController::SetupForCharacter(float cameraMoveTime) {
    if (auto* o = roomCharacter.Get()) o->SetActive(true);
    MoveCamera(cameraMoveTime);
}

void RoomController::SetUpWhenDoneTutorialBuild(float cameraMoveTime) { MoveCamera(cameraMoveTime); }

void RoomController::SetupForRoom(float) {
    if (auto* o = roomCharacter.Get()) o->SetActive(false);
}

void RoomController::UpgradeRoomItem(RoomItemName roomItemName, bool isTutorial) {
    // The step goes to each listed room, shown or hidden, so it does not depend on the room
    // currently selected.
    for (const auto& handle : rooms)
        if (Room* r = handle.Get()) r->Upgrade(roomItemName, isTutorial, fx.Get());
}

void RoomController::ShowBuildRoom() { UpgradeRoomItem(RoomItemName::LivingRoomWindow, true); }

} // namespace game
