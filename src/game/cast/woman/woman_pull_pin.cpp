#include "game/cast/woman/woman_pull_pin.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/woman/women_anim.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(WomenState, Idle, Win, Lose, Eat, WinSkin, Save)
ENGINE_TYPE(WomanPullPin)

void WomanPullPin::Describe(engine::Type<WomanPullPin>& type) {
    type.Field("womenState", &WomanPullPin::womenState)
        .Field("directionWomen", &WomanPullPin::directionWomen)
        .Field("womenAnim", &WomanPullPin::womenAnim)
        .Field("TargetElementGift", &WomanPullPin::TargetElementGift)
        .Field("TargetDrink", &WomanPullPin::TargetDrink)
        .Field("TargetDrinkRight", &WomanPullPin::TargetDrinkRight)
        .Field("TargetFreeItem", &WomanPullPin::TargetFreeItem)
        .Field("dumbbellLeft", &WomanPullPin::dumbbellLeft)
        .Field("dumbbellRight", &WomanPullPin::dumbbellRight)
        .Field("deadForce", &WomanPullPin::deadForce)
        .Field("posVfx", &WomanPullPin::posVfx)
        .Field("posHair", &WomanPullPin::posHair)
        .Field("posShoe", &WomanPullPin::posShoe)
        .Field("posLegHair", &WomanPullPin::posLegHair)
        .Field("posTop", &WomanPullPin::posTop)
        .Field("posBottom", &WomanPullPin::posBottom)
        .Field("posFace", &WomanPullPin::posFace)
        .Field("posLip", &WomanPullPin::posLip)
        .Field("ice", &WomanPullPin::ice)
        .Field("listCollider", &WomanPullPin::listCollider);
}

Level* WomanPullPin::CurrentLevel() {
    const LevelController* controller = LevelController::Instance();
    return controller ? controller->currentLevel.Get() : nullptr;
}

void WomanPullPin::Start() {
    Observer::WinLevel.Subscribe(this, &WomanPullPin::WomenWin);
    Observer::LoseLevel.Subscribe(this, &WomanPullPin::WomenLose);
    Observer::SkipLevel.Subscribe(this, &WomanPullPin::OnSkipLevel);
    Observer::PickUpGiftElement.Subscribe(this, &WomanPullPin::OnPickUpGift);
    InitWomen();
}

void WomanPullPin::OnDestroy() {
    Observer::WinLevel.Unsubscribe(this, &WomanPullPin::WomenWin);
    Observer::LoseLevel.Unsubscribe(this, &WomanPullPin::WomenLose);
    Observer::SkipLevel.Unsubscribe(this, &WomanPullPin::OnSkipLevel);
    Observer::PickUpGiftElement.Unsubscribe(this, &WomanPullPin::OnPickUpGift);
}

void WomanPullPin::InitWomen() {
    womenState = WomenState::Idle;
    directionWomen = transform().Position().x >= 0.0f ? DirectionWomen::Right : DirectionWomen::Left;
    if (WomenAnim* anim = womenAnim.Get()) anim->StartAnimWomen();
}

void WomanPullPin::BlockWinByOtherAction(const Action& action) {
    if (womenState == WomenState::Win || womenState == WomenState::Lose) return;
    womenState = WomenState::Win;
    OffBox();
    if (action) action();
}

void WomanPullPin::BlockLoseByOtherAction(const Action& action) {
    if (womenState == WomenState::Win || womenState == WomenState::Lose) return;
    // Frozen, she loses by her own ending; being made over does not shield her from the level's loss.
    if (womenState == WomenState::Save && frozen_) return;
    womenState = WomenState::Lose;
    OffBox();
    if (action) action();
}

void WomanPullPin::WomenWin(Level&) {
    BlockWinByOtherAction([this] {
        if (WomenAnim* anim = womenAnim.Get())
            anim->PlayAnimWin([] {
                if (GameManager* manager = GameManager::Instance()) manager->ShowPopupWin(1.0f, true);
            });
    });
}

void WomanPullPin::WomenLose(Level&) {
    BlockLoseByOtherAction([this] {
        if (WomenAnim* anim = womenAnim.Get())
            anim->PlayAnimLose([] {
                if (GameManager* manager = GameManager::Instance()) manager->ShowPopupLose(1.0f);
            });
    });
}

bool WomanPullPin::IsBlockState() const { return womenState == WomenState::Win || womenState == WomenState::Save; }

void WomanPullPin::OffBox() {
    for (const auto& collider : listCollider)
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
    Observer::OffBoxCheckProcessOut.Raise();
}

void WomanPullPin::WomenLoseFire() {
    Observer::WomenFire.Raise();
    Observer::CheckLose.Raise(true);
}

void WomanPullPin::BurnedBy(bool melt) {
    if (IsBlockState()) return;
    if (melt) Observer::LavaMelt.Raise();
    WomenLoseFire();
}

void WomanPullPin::ForceBombCompleted() { BurnedBy(false); }
void WomanPullPin::CollisionLavaSeed2D(LavaSeed2D&) { BurnedBy(true); }
void WomanPullPin::TriggerLava(LavaSeed2D&) { BurnedBy(true); }
void WomanPullPin::ExecuteLaserTrigger() { BurnedBy(true); }

void WomanPullPin::TriggerWaterDirty(WaterDirty&) {
    if (IsBlockState()) return;
    OffBox();
    WomenLoseDirty();
}

void WomanPullPin::WomenLoseDirty() {
    Observer::WomenDirty.Raise(DirtyType::Green);
    if (WomenAnim* anim = womenAnim.Get()) anim->PlayAnimLoseDirty([] { Observer::CheckLose.Raise(true); });
}

void WomanPullPin::Freeze() {
    if (IsBlockState()) return;
    OffBox();
    womenState = WomenState::Save;
    frozen_ = true;
    if (WomenAnim* anim = womenAnim.Get())
        anim->PlayAnimLoseFreeze([this] {
            womenState = WomenState::Idle;
            if (engine::Object* block = ice.Get()) block->SetActive(true);
        });
}

void WomanPullPin::CollisionIce(IceSeed2D&) { Freeze(); }
void WomanPullPin::TriggerIce(IceSeed2D&) { Freeze(); }

void WomanPullPin::CollisionStone(RockPullPin&, float relativeSpeed) {
    if (relativeSpeed < deadForce) return;
    OffBox();
    if (WomenAnim* anim = womenAnim.Get()) anim->PlayAnimLose([] { Observer::CheckLose.Raise(true); });
}

void WomanPullPin::DisableDumbble() {
    if (engine::Object* left = dumbbellLeft.Get()) left->SetActive(false);
    if (engine::Object* right = dumbbellRight.Get()) right->SetActive(false);
}

void WomanPullPin::AfterEat() {
    if (engine::Transform* target = TargetElementGift.Get())
        if (auto* food = target->object().GetComponentInChildren<engine::MeshRenderer>(true)) food->SetEnabled(false);
    if (engine::Transform* drink = TargetDrink.Get()) drink->object().SetActive(false);
    if (engine::Transform* drink = TargetDrinkRight.Get()) drink->object().SetActive(false);
}

void WomanPullPin::AfterChangeShape() { AfterEat(); }

void WomanPullPin::OnSkipLevel(Level&) {}

} // namespace game
