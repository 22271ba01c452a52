/*
 * Swaps a pin's visible skin and sizes the pin's colliders to it. WearEquippedPinSkin builds the
 * skin inside the container, and FitPinToSkin then stretches it and measures its anchors. The fit
 * depends on its order: unrotate, stretch, read the anchors, rotate back.
 */
#include "game/elements/pins/pin_skin.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/feedback/scene_utilities.h"
#include "game/state/data.h"

#include <cmath>

namespace game {

void PinSkin::Describe(engine::Type<PinSkin>& type) {
    type.Field("pinId", &PinSkin::pinId)
        .Field("Pin_body", &PinSkin::Pin_body)
        .Field("Pin_tail", &PinSkin::Pin_tail)
        .Field("Pin_archor_tail", &PinSkin::Pin_archor_tail)
        .Field("Pin_archor_right", &PinSkin::Pin_archor_right)
        .Field("Pin_archor_left", &PinSkin::Pin_archor_left);
}
ENGINE_TYPE(PinSkin)

PinSkin* WearEquippedPinSkin(engine::Transform& container, const std::vector<engine::Handle<engine::Object>>& skins) {
    Utility::Clear(container);
    PinSkin* worn = nullptr;
    const int wanted = Data::CurrentPinId();
    for (const engine::Handle<engine::Object>& skin : skins) {
        const engine::Object* original = skin.Get();
        const PinSkin* look = original ? original->GetComponent<PinSkin>() : nullptr;
        // Empty handles and templates without a PinSkin are passed over. The loop does not stop at
        // a match, which is why a later one wins.
        if (!look || look->pinId != wanted) continue;
        worn = &engine::Instantiate(*look, &container);
    }
    return worn;
}

void FitPinToSkin(engine::Transform& pin, PinSkin& skin, float length, engine::BoxCollider2D* solid,
                  engine::BoxCollider2D* trigger) {
    const engine::quat turned = pin.Rotation();
    // This is the identity rotation, w first. With the pin level, the distance between the end
    // anchors lies along x, so the box width can be taken from x alone.
    pin.SetRotation(engine::quat(1, 0, 0, 0));
    if (engine::Transform* body = skin.Pin_body.Get()) {
        engine::vec3 s = body->LocalScale();
        body->SetLocalScale({length, s.y, s.z});
    }
    // The handle follows its anchor only after the stretch, since an anchor under the body moves
    // with it.
    if (engine::Transform* tail = skin.Pin_tail.Get())
        if (const engine::Transform* anchor = skin.Pin_archor_tail.Get()) tail->SetPosition(anchor->Position());
    const engine::Transform* left = skin.Pin_archor_left.Get();
    const engine::Transform* right = skin.Pin_archor_right.Get();
    if (left && right) {
        const float l = left->Position().x;
        const float r = right->Position().x;
        const float x = pin.Position().x;
        for (engine::BoxCollider2D* box : {solid, trigger}) {
            if (!box) continue;
            // The middle of the two ends relative to the pin: with ends at -1 and 5 and the pin at
            // x 1, the offset is 1 and the width 6. The height is kept, and the absolute value
            // allows the anchors to be swapped.
            box->SetOffset({(l + r) / 2 - x, 0});
            box->SetSize({std::abs(r - l), box->size.y});
        }
    }
    // Nothing between the two rotation calls may return early, or the pin would stay unrotated.
    pin.SetRotation(turned);
}

} // namespace game
