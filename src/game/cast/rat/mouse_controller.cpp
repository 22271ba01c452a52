/*
 * Runs a rat that eats food delivered to it, burns and dies, or loses when the player wins the
 * level. A delivered item leads through Win to the eating clip, whose end hides the item, and the
 * level is then asked to check for a loss. Each state change first asks BlockState, and the clip's
 * callback carries the rest of the work. Handles are used in those callbacks because the item or
 * the rat may be destroyed while a clip plays.
 */
#include "game/cast/rat/mouse_controller.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "game/cast/play_anim_by_animancer.h"
#include "game/elements/gifts/element_gift.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(MouseState, Idle, Die, Win, Lose)

void EnemyGetFood::Describe(engine::Type<EnemyGetFood>& type) {
    type.Field("targetElementGift", &EnemyGetFood::targetElementGift).Field("targetDrink", &EnemyGetFood::targetDrink);
}
ENGINE_TYPE(EnemyGetFood, engine::Component)

void MouseAnim::Describe(engine::Type<MouseAnim>& type) {
    type.Field("playAnimByAnimancer", &MouseAnim::playAnimByAnimancer)
        .Field("idle", &MouseAnim::idle)
        .Field("win", &MouseAnim::win)
        .Field("lose", &MouseAnim::lose)
        .Field("die", &MouseAnim::die);
}
ENGINE_TYPE(MouseAnim, engine::Component)

void MouseController::Describe(engine::Type<MouseController>& type) {
    type.Field("mouseState", &MouseController::mouseState)
        .Field("mouseAnim", &MouseController::mouseAnim)
        .Field("matBurn", &MouseController::matBurn)
        .Field("listColliders", &MouseController::listColliders);
}
ENGINE_TYPE(MouseController, EnemyGetFood)

namespace {
constexpr float kFade = 0.2f;
}

void MouseAnim::Play(const ClipTransition& clip, std::function<void()> completed) {
    PlayAnimByAnimancer* player = playAnimByAnimancer.Get();
    // With no player or no clip the callback runs at once, so what depends on it, such as hiding
    // the eaten item or removing the dead rat, still happens.
    if (!player || !clip) {
        if (completed) completed();
        return;
    }
    player->PlayAnim(clip, std::move(completed), kFade);
}
void MouseAnim::PlayAnimIdle() { Play(idle, nullptr); }
void MouseAnim::PlayAnimWin(std::function<void()> completed) { Play(win, std::move(completed)); }
void MouseAnim::PlayAnimLose(std::function<void()> completed) { Play(lose, std::move(completed)); }
void MouseAnim::PlayAnimDie(std::function<void()> completed) { Play(die, std::move(completed)); }

void MouseController::Start() {
    Idle();
    Observer::PickUpGiftElement.Subscribe(this, &MouseController::OnPlayerGetFood);
    Observer::WinLevel.Subscribe(this, &MouseController::Lose);
    Observer::RatIdle.Raise();
}

void MouseController::OnDestroy() {
    Observer::PickUpGiftElement.Unsubscribe(this, &MouseController::OnPlayerGetFood);
    Observer::WinLevel.Unsubscribe(this, &MouseController::Lose);
    // Stops a lose check still waiting from good food, so that it is not raised after the rat is
    // gone.
    sequence.Kill();
}

void MouseController::Idle() {
    if (BlockState()) return;
    mouseState = MouseState::Idle;
    if (MouseAnim* anim = mouseAnim.Get()) anim->PlayAnimIdle();
}

void MouseController::OnPlayerGetFood() {
    // Once the player has picked up the gift, the rat and its children stop touching anything.
    for (engine::Collider2D* c : object().GetComponentsInChildren<engine::Collider2D>(true))
        c->SetEnabled(false);
}

void MouseController::ActionWithElementGift(ElementItem& item) {
    _elementItemGiftCache = &item;
    if (item.typeElement != TypeElement::Food) return;
    // Judged now and copied into the callback, because the item may no longer exist when the clip
    // ends.
    const bool good = item.ConditionGoodFood();
    engine::Handle<ElementItem> eaten = &item;
    Win([this, eaten, good] {
        if (ElementItem* e = eaten.Get()) e->object().SetActive(false);
        // Only the clip goes back to idle; mouseState stays Win, so the rat still counts as having
        // eaten.
        if (MouseAnim* anim = mouseAnim.Get()) anim->PlayAnimIdle();
        // Bad food leaves play going: the level judges what is left once it is gone.
        if (!good) Observer::CheckLose.Raise(false);
    });
    if (!good) return;
    constexpr float kLoseDelay = 1.5f;
    // Good food asks for the loss 1.5 after delivery, whether or not the eating clip has ended.
    // Bad food asks with false, and only from the end of that clip. The timer is kept so that
    // OnDestroy can stop it.
    sequence = Timers().After(kLoseDelay, [] { Observer::CheckLose.Raise(true); });
}

void MouseController::Win(std::function<void()> onCompleted) {
    // When the change is refused, the callback is not called, so the item is not hidden.
    if (BlockState()) return;
    mouseState = MouseState::Win;
    Observer::RatEat.Raise();
    if (MouseAnim* anim = mouseAnim.Get())
        anim->PlayAnimWin(std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

void MouseController::Die() {
    if (BlockState()) return;
    // Set before MouseBurn, which shows the burn only if the state is neither Win nor Lose.
    mouseState = MouseState::Die;
    // Switched off before the clip starts, so the dying rat no longer takes part in contacts while
    // it plays.
    for (const auto& h : listColliders)
        if (engine::Collider2D* c = h.Get()) c->SetEnabled(false);
    MouseBurn();
    Observer::RatDie.Raise();
    engine::Handle<engine::Object> self = &object();
    const auto gone = [self] {
        if (engine::Object* o = self.Get()) o->SetActive(false);
    };
    // The rat disappears when its clip ends, or at once if it has no animation component.
    if (MouseAnim* anim = mouseAnim.Get())
        anim->PlayAnimDie(gone);
    else
        gone();
}

void MouseController::MouseBurn() {
    if (mouseState == MouseState::Win || mouseState == MouseState::Lose) return;
    if (engine::Object* burnt = matBurn.Get()) burnt->SetActive(true);
}

void MouseController::BurnAndDie() {
    MouseBurn();
    Die();
}

// The player's win is the rat's loss: this is subscribed to WinLevel. A rat already in a blocking
// state keeps that state and its clip.
void MouseController::Lose(Level&) {
    if (BlockState()) return;
    mouseState = MouseState::Lose;
    if (MouseAnim* anim = mouseAnim.Get()) anim->PlayAnimLose(nullptr);
}

} // namespace game
