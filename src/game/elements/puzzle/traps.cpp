/*
 * Runs the deadly things of a puzzle house: patrolling bats and ghosts, and spiders and spikes
 * that wait for a touch. A patrol picks its axis in Start, then each frame steps along it and
 * casts a ray ahead; a wall or pin flips the sign that both the step and the ray use. Bats add a
 * small state machine, because turning the model takes time and must hold the patrol still.
 * Trigger entries sort walkers from rocks and lava, and either the walker or the trap pays for the
 * meeting.
 */
#include "game/elements/puzzle/traps.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/puzzle/character_puzzle.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/state/observer.h"

namespace game {

namespace {
constexpr float kGhostLookAhead = 0.7f;
constexpr float kBatTurnSeconds = 0.4f;
/// Horizontal patrols placed this high start against their right axis.
constexpr float kHighPatrol = 90;
constexpr float kEffectSeconds = 3;

// The search goes up through the parents, so a collider on a child still finds its character. It
// may find none, and callers test for that.
CharacterPuzzle* WalkerOf(const engine::Collider2D& other) {
    return other.object().GetComponentInParent<CharacterPuzzle>();
}
bool IsRock(const engine::Collider2D& c) {
    return c.object().CompareTag("SmallRock") || c.object().CompareTag("BigRock");
}
} // namespace

ENGINE_ENUM(TypeMoveBat, Horizontal, Vertical)
ENGINE_ENUM(StateBat, Idle, Attack, Die, TurnAround, Move)
ENGINE_ENUM(ForceDirectionWall, None, Left, Right)

void HorizontalWall::Describe(engine::Type<HorizontalWall>& type) {
    type.Field("forceDirectionWall", &HorizontalWall::forceDirectionWall);
}
ENGINE_TYPE(HorizontalWall)

void PatrolTrap::Describe(engine::Type<PatrolTrap>& type) {
    type.Field("typeMove", &PatrolTrap::typeMove)
        .Field("speed", &PatrolTrap::speed)
        .Field("posRaycast", &PatrolTrap::posRaycast)
        .Field("layerCheckTurnAround", &PatrolTrap::layerCheckTurnAround);
}
ENGINE_TYPE(PatrolTrap)

void PatrolTrap::SetupDirectionMove() {
    if (typeMove == TypeMoveBat::Vertical) {
        directionMove = transform().Up();
        directionVariable = 1;
    } else {
        directionMove = transform().Right();
        // A horizontal patrol at height 95 starts with -1, one at 10 starts with 1.
        directionVariable = transform().Position().y >= kHighPatrol ? -1 : 1;
    }
}

void PatrolTrap::Die() {
    // The effect is spawned at the trap's position before the trap is switched off.
    SpawnEffectInLevel(VisualEffectType::DestroyFood, transform().Position(), kEffectSeconds);
    object().SetActive(false);
}

void PatrolTrap::Step() {
    // Scaling by frame time keeps the pace even: at speed 2, a frame of 0.02 seconds moves 0.04
    // units.
    transform().Translate(directionMove * float(directionVariable) * speed * engine::Clock::Main().DeltaTime());
}

bool PatrolTrap::Blocked(float distance) const {
    const engine::Transform* from = posRaycast.Get();
    const engine::vec3 origin = from ? from->Position() : transform().Position();
    // The same product as in Step, so the ray looks the way the trap moves, even just after a
    // flip.
    const engine::vec3 way = directionMove * float(directionVariable);
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({origin.x, origin.y}, {way.x, way.y}, distance, layerCheckTurnAround);
    // A hit on something with neither tag does not turn the trap, even if the layer mask lets the
    // ray see it.
    return hit && (hit.collider->object().CompareTag("Wall") || hit.collider->object().CompareTag("Pin"));
}

void BatTrap::Describe(engine::Type<BatTrap>& type) {
    type.Field("isSoundIdle", &BatTrap::isSoundIdle)
        .Field("raycastObstacleDistance", &BatTrap::raycastObstacleDistance)
        .Field("model", &BatTrap::model);
}
ENGINE_TYPE(BatTrap, PatrolTrap)

void BatTrap::Start() {
    if (isSoundIdle) Observer::BatIdle.Raise();
    stateBat = StateBat::Idle;
    SetupDirectionMove();
    // Paired with the Unsubscribe in OnDestroy; without it the event would keep calling a
    // destroyed bat.
    Observer::WinLevel.Subscribe(this, &BatTrap::WinLevel);
}

void BatTrap::OnDestroy() { Observer::WinLevel.Unsubscribe(this, &BatTrap::WinLevel); }

void BatTrap::Update() {
    // Patrolling belongs to Idle alone, so a bat that is turning neither moves nor casts its ray.
    if (stateBat != StateBat::Idle) return;
    Step();
    if (Blocked(raycastObstacleDistance)) ChangeDirection();
}

void BatTrap::ChangeDirection() {
    if (stateBat == StateBat::Attack || stateBat == StateBat::Die) return;
    engine::Transform* turning = model.Get();
    // With no model to swing round, or on a vertical path, the bat reverses at once.
    if (typeMove == TypeMoveBat::Vertical || !turning) {
        directionVariable = -directionVariable;
        stateBat = StateBat::Idle;
        return;
    }
    // Set before the tween starts, so that Update does not ask for another turn on the next frame.
    stateBat = StateBat::TurnAround;
    const float y = turning->LocalEulerAngles().y + 180;
    Tweens().LocalRotate(*turning, {0, y, 0}, kBatTurnSeconds, engine::RotateMode::Beyond360).OnComplete([this] {
        // A bat that died during the 0.4 second turn must stay dead; without this test the
        // callback would put it back to Idle.
        if (stateBat != StateBat::TurnAround) return;
        stateBat = StateBat::Idle;
        directionVariable = -directionVariable;
    });
}

void BatTrap::Die() {
    // The state changes first, which stops both Update and a pending turn.
    stateBat = StateBat::Die;
    PatrolTrap::Die();
}

// Winning the level removes the bats the same way lava does, effect included.
void BatTrap::WinLevel(Level& /*level*/) { Die(); }

void BatTrap::TriggerLava(LavaSeed2D& /*lava*/) {
    Observer::LavaMelt.Raise();
    Die();
}

void BatTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsWalkerBody(other)) {
        if (CharacterPuzzle* walker = WalkerOf(other)) walker->Die(CharacterDieType::Trap);
    } else if (IsRock(other)) {
        Die();
        // Only a rock raises this event; deaths by lava or by winning pass through Die without it.
        Observer::BatDie.Raise();
    }
}

void GhostTrap::Describe(engine::Type<GhostTrap>& /*type*/) {}
ENGINE_TYPE(GhostTrap, PatrolTrap)

void GhostTrap::Start() { SetupDirectionMove(); }

void GhostTrap::Update() {
    Step();
    // A ghost has no turning state, so it flips within the frame in which it sees an obstacle 0.7
    // units ahead.
    if (Blocked(kGhostLookAhead)) directionVariable = -directionVariable;
}

void GhostTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    // A walker's body is settled in this branch even if no character is found, so it never reaches
    // the lava and rock test.
    if (IsWalkerBody(other)) {
        if (CharacterPuzzle* walker = WalkerOf(other)) {
            walker->Die(CharacterDieType::EnemyHit);
            Observer::GhostDie.Raise();
        }
    } else if (other.object().CompareTag("LavaSeed") || IsRock(other)) {
        Observer::LavaMelt.Raise();
        Die();
    }
}

ENGINE_TYPE(SpiderTrap, StaticElement)

void SpiderTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsWalkerBody(other)) return;
    CharacterPuzzle* walker = WalkerOf(other);
    if (!walker) return;
    // A walker with the broom is handed the spider's object to deal with. Anyone else triggers the
    // lose check; Die is not called on the walker here.
    if (walker->IsBroom())
        walker->ClearSpiderTrap(object());
    else
        Observer::CheckLosePuzzle.Raise(true);
}

ENGINE_TYPE(SpikeTrap)

void SpikeTrap::ForceBombCompleted() { object().SetActive(false); }

void SpikeTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsWalkerBody(other)) return;
    if (CharacterPuzzle* walker = WalkerOf(other)) walker->Die(CharacterDieType::Trap);
    // Sounds for any walker body, even when no character is found to kill. The spikes stay active
    // and can strike again.
    Observer::SoundSpikeTrap.Raise();
}

} // namespace game
