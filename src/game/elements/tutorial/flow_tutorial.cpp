/*
 * Walks a hint hand through ListPin, with currentPinTutorial as the cursor shared by the display
 * and the handler for moved pins. Start subscribes MovePullPin and shows the first step. A moved
 * pin that matches the cursor advances it and calls PlayLoopAnim again, and one that does not
 * match ends the tutorial.
 */
#include "game/elements/tutorial/flow_tutorial.h"

#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/pins/pin2d.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"
#include "game/state/observer.h"

namespace game {

void FlowTutorial::Describe(engine::Type<FlowTutorial>& type) {
    type.Field("ListPin", &FlowTutorial::ListPin)
        .Field("ske", &FlowTutorial::ske)
        .Field("meshSke", &FlowTutorial::meshSke)
        .Field("anim", &FlowTutorial::anim)
        .Field("listTransform", &FlowTutorial::listTransform);
}
ENGINE_TYPE(FlowTutorial)

void FlowTutorial::Start() {
    const GameConfig* game = ConfigController::Game();
    // The comparison is strict, so the hand still shows on maxLevel itself.
    if (game && Data::CurrentLevel() > game->maxLevel) {
        object().SetActive(false);
        return;
    }
    Observer::OnMovePin.Subscribe(this, &FlowTutorial::MovePullPin);
    PlayLoopAnim();
}

void FlowTutorial::OnDisable() { Observer::OnMovePin.Unsubscribe(this, &FlowTutorial::MovePullPin); }

void FlowTutorial::PlayLoopAnim() {
    const auto index = static_cast<std::size_t>(currentPinTutorial);
    if (index >= ListPin.size()) return;
    if (engine::Renderer* hand = meshSke.Get()) hand->SetEnabled(true);
    engine::AnimationPlayer* player = ske.Get();
    if (!player) return;
    engine::Transform& pose = player->transform();
    // With fewer poses than pins, the later pins reuse the pose the hand already has.
    if (index < listTransform.size()) listTransform[index].SetupTransformElement(pose);
    // The depth is forced after the pose is applied, since the pose would otherwise overwrite it.
    engine::vec3 at = pose.Position();
    at.z = kHandDepth;
    pose.SetPosition(at);
    player->Play(anim);
}

void FlowTutorial::MovePullPin(Pin2D& pin) {
    const auto index = static_cast<std::size_t>(currentPinTutorial);
    // Past the last pin this test fails too: with two pins, the third move falls through and shuts
    // the tutorial down.
    if (index < ListPin.size() && ListPin[index].Get() == &pin) {
        // Hidden before the cursor moves, because PlayLoopAnim shows the hand again only if a pin
        // is left.
        if (engine::Renderer* hand = meshSke.Get()) hand->SetEnabled(false);
        ++currentPinTutorial;
        PlayLoopAnim();
        return;
    }
    Observer::OnMovePin.Unsubscribe(this, &FlowTutorial::MovePullPin);
    object().SetActive(false);
}

} // namespace game
