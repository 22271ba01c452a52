/*
 * Links one detonator to a group of TNT bombs. The player's body presses the detonator once, the
 * controller lights the bombs, and each bomb calls CheckForDestroy after its blast until the whole
 * group can be switched off. The list these steps go through is rebuilt from the children at
 * Start.
 */
#include "game/elements/bombs/bomb_tnt_controller.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/bombs/bomb2d.h"
#include "game/elements/element_level.h"

#include <algorithm>

namespace game {

void BombTNTController::Describe(engine::Type<BombTNTController>& type) {
    type.Field("listBombDetonator", &BombTNTController::listBombDetonator)
        .Field("bombTrigger", &BombTNTController::bombTrigger);
}
ENGINE_TYPE(BombTNTController, engine::Component)

void DetonatorTNT::Describe(engine::Type<DetonatorTNT>& type) {
    type.Field("plunger", &DetonatorTNT::plunger).Field("pressDepth", &DetonatorTNT::pressDepth);
}
ENGINE_TYPE(DetonatorTNT, engine::Component)

void BombTNTController::Initialize() {
    listBombDetonator.clear();
    for (BombTNT* bomb : object().GetComponentsInChildren<BombTNT>(true))
        listBombDetonator.emplace_back(bomb);
    bombTrigger = object().GetComponentInChildren<DetonatorTNT>(true);
}

void BombTNTController::TriggerAllBomb() {
    for (const engine::Handle<BombTNT>& h : listBombDetonator)
        if (BombTNT* bomb = h.Get(); bomb && !bomb->IsExploded()) bomb->TriggerByDetonator();
}

void BombTNTController::CheckForDestroy() {
    // A bomb that no longer exists counts as gone, so it cannot hold the group back.
    const bool allGone = std::ranges::all_of(listBombDetonator, [](const engine::Handle<BombTNT>& h) {
        const BombTNT* bomb = h.Get();
        return !bomb || bomb->IsExploded();
    });
    // Bombs are marked when their swell begins, so the last ones may still be swelling here; at
    // normal speed the 0.25 second wait outlasts their 0.15. The timer check keeps later blasts
    // from restarting the wait.
    if (!allGone || clear_.IsActive()) return;
    constexpr float kClearDelay = 0.25f;
    clear_ = Timers().After(kClearDelay, [this] { object().SetActive(false); }).SetUnscaled();
}

void DetonatorTNT::OnTriggerEnter2D(engine::Collider2D& other) {
    // A character's sensors are tagged like her; only her body weighs on the plunger.
    if (other.IsTrigger()) return;
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    const bool isPlayer =
        other.object().CompareTag(element_tags::kPlayer) || (body && body->object().CompareTag(element_tags::kPlayer));
    if (!isPlayer || _isTrigger) return;
    // Never reset in this class, so stepping on it again neither sinks the plunger further nor
    // triggers the group twice.
    _isTrigger = true;
    if (engine::Transform* p = plunger.Get()) {
        constexpr float kPress = 0.2f;
        // Relative to where the plunger rests: from a local height of 0.4 the default depth takes
        // it to 0.15. The bombs are lit without waiting for this move.
        Tweens().LocalMoveY(*p, p->LocalPosition().y - pressDepth, kPress);
    }
    if (auto* group = GetComponentInParent<BombTNTController>(true)) group->TriggerAllBomb();
}

} // namespace game
