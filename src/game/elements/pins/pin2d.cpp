#include "game/elements/pins/pin2d.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/pins/pin_skin.h"
#include "game/feedback/scene_utilities.h"
#include "game/flow/game_manager.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <cmath>

namespace game {

void Pin2D::Describe(engine::Type<Pin2D>& type) {
    type.Field("IsKeyPin", &Pin2D::IsKeyPin)
        .Field("PinType", &Pin2D::PinType)
        .Field("Length", &Pin2D::Length)
        .Field("BoxPhysic2D", &Pin2D::BoxPhysic2D)
        .Field("BoxTrigger2D", &Pin2D::BoxTrigger2D)
        .Field("CurrentPinSkin", &Pin2D::CurrentPinSkin)
        .Field("PinContainer", &Pin2D::PinContainer)
        .Field("ListPinSkins", &Pin2D::ListPinSkins);
}
ENGINE_TYPE(Pin2D, ElementLevel)

void Pin2D::MovePin() {
    if (!GameManager::IsPlaying() || pinState != PinState::Idle) return;
    Observer::OnMovePin.Raise(*this);
    if (IsKeyPin) {
        IsKeyPin = false;
        Observer::OnMoveKeyPin.Raise();
    }
    pinState = PinState::Moving;
    switch (PinType) {
    case PinType::Pull:
        Observer::OnMovePullPin.Raise();
        Observer::SoundMovePullPin.Raise();
        TurnOffColliders();
        MovePullPin();
        break;
    case PinType::Repeat:
        Observer::SoundMovePullPin.Raise();
        MoveRepeatPin();
        break;
    case PinType::Rotate:
        Observer::SoundMovePullPin.Raise();
        MoveRotatePin();
        break;
    }
}

void Pin2D::Awake() { UpdatePin(); }

void Pin2D::Start() {
    SetupPinSkins();
    if (IsKeyPin) Observer::OnInitKeyPin.Raise(*this);
    Observer::CurrentPinChanged.Subscribe(this, &Pin2D::SetupPinSkins);
}

void Pin2D::OnDestroy() { Observer::CurrentPinChanged.Unsubscribe(this, &Pin2D::SetupPinSkins); }

void Pin2D::SetupPinSkins() {
    // A rotate pin is a shaped bar of its own, not a skinned pin.
    engine::Transform* container = PinContainer.Get();
    if (PinType == PinType::Rotate || !container) return;
    Utility::Clear(*container);
    CurrentPinSkin = nullptr;
    const int wanted = Data::CurrentPinId();
    for (const engine::Handle<engine::Object>& skin : ListPinSkins) {
        const engine::Object* original = skin.Get();
        const PinSkin* look = original ? original->GetComponent<PinSkin>() : nullptr;
        if (!look || look->pinId != wanted) continue;
        CurrentPinSkin = &engine::Instantiate(*look, container);
    }
    UpdatePin();
}

void Pin2D::UpdatePin() {
    PinSkin* skin = CurrentPinSkin.Get();
    if (!skin) return;
    engine::Transform& t = transform();
    const engine::quat turned = t.Rotation();
    t.SetRotation(engine::quat(1, 0, 0, 0));
    if (engine::Transform* body = skin->Pin_body.Get()) {
        engine::vec3 s = body->LocalScale();
        body->SetLocalScale({Length, s.y, s.z});
    }
    if (engine::Transform* tail = skin->Pin_tail.Get())
        if (const engine::Transform* anchor = skin->Pin_archor_tail.Get()) tail->SetPosition(anchor->Position());
    const engine::Transform* left = skin->Pin_archor_left.Get();
    const engine::Transform* right = skin->Pin_archor_right.Get();
    if (left && right) {
        const float l = left->Position().x;
        const float r = right->Position().x;
        const float x = t.Position().x;
        for (engine::BoxCollider2D* box : {BoxPhysic2D.Get(), BoxTrigger2D.Get()}) {
            if (!box) continue;
            box->SetOffset({(l + r) / 2 - x, 0});
            box->SetSize({std::abs(r - l), box->size.y});
        }
    }
    t.SetRotation(turned);
}

} // namespace game
