/*
 * Keeps the count and the idle timer that the concrete holders share. A subclass decides what is
 * worth counting and calls TriggerMultiElement, which updates the label and then asks for a loss
 * or a win through Observer events. Once armed, Update measures the time since the last count or
 * pin move and asks for a loss when the level's limit is passed. Start has to run before anything
 * can count, because it looks up the level.
 */
#include "game/elements/holders/holder.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/bombs/bomb2d.h"
#include "game/elements/holders/count_multi_target.h"
#include "game/elements/substances/gold.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/flow/game_manager.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

namespace game {

void Holder::Describe(engine::Type<Holder>& type) {
    type.Field("percentLose", &Holder::percentLose)
        .Field("typeHolder", &Holder::typeHolder)
        .Field("stateHolder", &Holder::stateHolder)
        .Field("countMultiTarget", &Holder::countMultiTarget);
}
ENGINE_TYPE(Holder, ElementLevel)

void Holder::Start() {
    countMultiElement = 0;
    currentLevel = CurrentPinLevel();
    Observer::OnMovePullPin.Subscribe(this, &Holder::ResetTime);
    Observer::CheckTimeLoseLevelPullPinMultiTarget.Subscribe(this, &Holder::CheckTimeLose);
}

// Both subscriptions from Start are undone, so the events cannot reach a destroyed holder.
void Holder::OnDestroy() {
    Observer::OnMovePullPin.Unsubscribe(this, &Holder::ResetTime);
    Observer::CheckTimeLoseLevelPullPinMultiTarget.Unsubscribe(this, &Holder::CheckTimeLose);
}

void Holder::SetupState(StateHolder state, bool) { stateHolder = state; }

bool Holder::IsMultiLevel() const {
    const Level* level = currentLevel.Get();
    return level && level->targetLevel == TargetLevel::Multi;
}

void Holder::BreakByLava(bool isActiveAfterBroken) {
    Observer::LavaMelt.Raise();
    // The call is virtual, so the subclass's own break runs here, including the loss it raises.
    SetupState(StateHolder::Broken, isActiveAfterBroken);
    constexpr float kEffectSeconds = 3.0f;
    SpawnEffectInLevel(VisualEffectType::Explosion, transform().Position(), kEffectSeconds);
    if (callLavaMeltOneTime) return;
    callLavaMeltOneTime = true;
    Observer::LavaMelt.Raise();
}

void Holder::TakeGemOrBomb(engine::Collider2D& other, int countedLayer) {
    engine::Rigidbody2D* body = other.AttachedRigidbody();
    // Parts of one gem or bomb may have their own colliders; the rigidbody's object is where the
    // tag and component are looked up.
    engine::Object& entering = body ? body->object() : other.object();
    if (entering.CompareTag("Bomb")) {
        if (auto* bomb = entering.GetComponent<Bomb2D>()) bomb->Exploding(nullptr);
        return;
    }
    if (!entering.CompareTag("Gold")) return;
    auto* gem = entering.GetComponent<Gold>();
    // Grey gems are left unmarked, so one that gains colour later can still be counted.
    if (!gem || !IsMultiLevel() || gem->isTriggerHolder || gem->GrayState() == GrayState::Gray) return;
    if (countedLayer >= 0) entering.SetLayer(countedLayer);
    gem->isTriggerHolder = true;
    TriggerMultiElement({});
    Observer::BallSuccess.Raise();
}

void Holder::BreakGemHolder(bool isActiveAfterBroken) {
    const GameManager* game = GameManager::Instance();
    // After a win the holder stays as it is, and no loss is raised.
    if (game && game->gameState == GameState::WinGame) return;
    if (!isActiveAfterBroken) {
        constexpr float kBehind = 3.0f;
        constexpr float kEffectSeconds = 3.0f;
        SpawnEffectInLevel(VisualEffectType::ExplosionHolder, transform().Position() - engine::vec3(0, 0, kBehind),
                           kEffectSeconds);
    }
    object().SetActive(isActiveAfterBroken);
    Observer::CheckLose.Raise(true);
}

// The label must be updated before the bad-holder test, because GetPercent reads from it. With a
// target of 50 and a limit of 30, the 15th element gives 30 and passes, while the 16th gives 32
// and loses. Without a label that test is skipped.
void Holder::TriggerMultiElement(const std::function<void()>& actionCompleted) {
    if (!GameManager::IsPlaying()) return;
    ++countMultiElement;
    timeLose = 0;
    if (actionCompleted) actionCompleted();
    CountMultiTarget* label = countMultiTarget.Get();
    if (label) label->SetCountElement(static_cast<float>(countMultiElement));
    if (typeHolder == TypeHolder::Bad && label && label->GetPercent() > percentLose) Observer::CheckLose.Raise(true);
    Observer::CheckWin.Raise(false);
}

void Holder::Update() {
    const Level* level = currentLevel.Get();
    // Time adds up only while playing and after CheckTimeLose has armed the timer.
    if (!isCheck || !level || !GameManager::IsPlaying()) return;
    timeLose += engine::Clock::Main().DeltaTime();
    if (timeLose > level->timeLoseMultiTarget) Observer::CheckLose.Raise(false);
}

} // namespace game
