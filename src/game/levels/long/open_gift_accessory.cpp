/*
 * Receives the balls of a long level and turns a full count into the win and its reward scene.
 * Each new ball is marked, which makes the level count it, and the box then reads back the
 * percentage for its label or reports the win. The level's win event starts a chain: a delay, a
 * flight onto the reward screen, the opening clip, then the reward's content as the box destroys
 * itself. Lava or a bomb before the box is full hides it and loses the game.
 */
#include "game/levels/long/open_gift_accessory.h"

#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/levels/long/color_ball.h"
#include "game/levels/long/level_long.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rewards/popup_collect_accessory.h"
#include "game/state/observer.h"

#include <string>

namespace game {

void OpenGiftAccessory::Describe(engine::Type<OpenGiftAccessory>& type) {
    type.Field("animancer", &OpenGiftAccessory::animancer)
        .Field("clipOpen", &OpenGiftAccessory::clipOpen)
        .Field("percentText", &OpenGiftAccessory::percentText)
        .Field("canvas", &OpenGiftAccessory::canvas)
        .Field("tick", &OpenGiftAccessory::tick)
        .Field("punchScale", &OpenGiftAccessory::punchScale)
        .Field("duration", &OpenGiftAccessory::duration)
        .Field("vibrato", &OpenGiftAccessory::vibrato)
        .Field("elasticity", &OpenGiftAccessory::elasticity)
        .Field("ease", &OpenGiftAccessory::ease);
}
ENGINE_TYPE(OpenGiftAccessory)

namespace {

// Walks the whole subtree, since setting the layer on one object does not touch its children here.
void SetLayerRecursively(engine::Object& o, int layer) {
    o.SetLayer(layer);
    for (engine::Transform* child : o.transform().Children())
        SetLayerRecursively(child->object(), layer);
}

} // namespace

void OpenGiftAccessory::Start() {
    if (auto* level = GetComponentInParent<LevelLong>(true)) levelLong_ = level;
    // Looked up ahead of the win; if there is no such screen, the box later stays where it is and
    // the flight is skipped.
    if (auto* popups = PopupController::Instance()) popupCollectAccessory_ = popups->Get<PopupCollectAccessory>();
    if (engine::Text* label = percentText.Get()) label->text = "0%";
    if (engine::Object* t = tick.Get()) t->SetActive(false);
    Observer::WinLevelLong.Subscribe(this, &OpenGiftAccessory::OpenGift);
}

void OpenGiftAccessory::OnDestroy() {
    Observer::WinLevelLong.Unsubscribe(this, &OpenGiftAccessory::OpenGift);
    // Its completion callback writes to this object, so it must not outlive it.
    punchScaleTween_.Kill();
}

void OpenGiftAccessory::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    // The tag and the ball component are looked for on the body's object, so a collider sitting on
    // a child still leads to its ball.
    engine::Object& entering = body ? body->object() : other.object();
    if (!entering.CompareTag("Ball")) return;
    ColorBall* ball = entering.GetComponent<ColorBall>();
    // A ball is counted once, by whichever goal it reaches first.
    if (!ball || ball->IsAchieved() || ball->IsExpired()) return;
    ball->isTriggerHolder = true;
    // The order matters. Marking the arrival raises the level's count, so the percentage read next
    // includes this ball, and expiry comes last because it runs the loss test. With a target of 5,
    // 4 arrived and this the last live ball, expiring first would give 0 + 4 and lose.
    ball->SetIsAchieved(true);
    OnArchiveColorBall();
    ball->SetIsExpired(true);
}

void OpenGiftAccessory::OnArchiveColorBall() {
    PunchScale();
    const LevelLong* level = levelLong_.Get();
    // Without a level the share stays 0, so the box never fills.
    const int percent = level ? level->GetProgressPercent() : 0;
    if (percent >= 100) {
        // Balls beyond the target still make the box bounce but do not report the win again.
        if (isFull_) return;
        isFull_ = true;
        if (engine::Text* label = percentText.Get()) label->object().SetActive(false);
        if (engine::Object* t = tick.Get()) t->SetActive(true);
        if (auto* flow = GameManager::Instance()) flow->OnWinGame("Story");
        return;
    }
    if (engine::Text* label = percentText.Get()) label->text = std::to_string(percent) + "%";
}

void OpenGiftAccessory::PunchScale() {
    // A bounce in progress is left to finish, so balls arriving close together do not stack their
    // scaling.
    if (punchScaleTween_.IsActive()) return;
    punchScaleTween_ =
        Tweens().PunchScale(transform(), punchScale, duration, vibrato, elasticity).SetEase(ease).OnComplete([this] {
            // Clears the finished tween so the next ball can start a new one.
            punchScaleTween_ = {};
        });
}

void OpenGiftAccessory::OpenGift(LevelLong&) {
    openTimer_ = Timers().After(kOpenDelay, [this] { FlyIntoScreen(); });
}

void OpenGiftAccessory::FlyIntoScreen() {
    PopupCollectAccessory* screen = popupCollectAccessory_.Get();
    if (!screen) return;
    if (engine::Object* c = canvas.Get()) c->SetActive(false);
    // A bounce still running would fight the flight over the same scale.
    punchScaleTween_.Kill();
    const int ui = engine::Layers::Index("UI");
    transform().SetParent(&screen->transform(), true);
    // Scale and position are overwritten after the change of parent, so the flight starts from a
    // fixed pose wherever the box stood in the level; rotation starts from what it was.
    transform().SetLocalScale(engine::vec3(kStartScale));
    transform().SetLocalPosition(kStartPosition);
    // The children move to the interface layer as well, so the box is treated as one piece with
    // the screen it joined.
    SetLayerRecursively(object(), ui);
    screen->Show();
    Tweens().Scale(transform(), kEndScale, kFlySeconds);
    Tweens().LocalRotate(transform(), kEndAngles, kFlySeconds);
    // The three tweens share one duration, so the end of the move stands for the end of them all.
    Tweens().LocalMove(transform(), kEndPosition, kFlySeconds).OnComplete([this] { Opened(); });
}

void OpenGiftAccessory::Opened() {
    Observer::OpenGiftAccessory.Raise();
    engine::AnimationPlayer* player = animancer.Get();
    // With no player or clip the reward is still shown and the box removed, so the scene does not
    // stall.
    if (!player || !clipOpen) {
        if (auto* screen = popupCollectAccessory_.Get()) screen->ShowContainer();
        object().Destroy();
        return;
    }
    player->Restart(*clipOpen).OnComplete(*this, [this] {
        // Lets the ending run once even if the completion is called again.
        if (isGone_) return;
        isGone_ = true;
        if (auto* screen = popupCollectAccessory_.Get()) screen->ShowContainer();
        object().Destroy();
    });
}

void OpenGiftAccessory::Destroyed() {
    // Once full the level is won and the box is on its way to the reward: nothing harms it any more.
    if (isFull_ || !object().ActiveSelf()) return;
    // Hidden first, so a second hit stops at the check above and the loss is reported once. The
    // effect hangs on the level's root, not on the hidden box.
    object().SetActive(false);
    if (auto* effects = VisualEffectsController::Instance()) {
        engine::Transform* root = levelLong_ ? &levelLong_->transform() : nullptr;
        const engine::vec3 at = transform().Position() - (root ? root->Position() : engine::vec3(0));
        effects->SpawnEffect(VisualEffectType::DestroyFood, at, root, engine::vec3(kBurnEffectScale));
    }
    if (auto* flow = GameManager::Instance()) flow->OnLoseGame("Story");
}

void OpenGiftAccessory::TriggerLava(LavaSeed2D&) { Destroyed(); }
void OpenGiftAccessory::ForceBombCompleted() { Destroyed(); }

} // namespace game
