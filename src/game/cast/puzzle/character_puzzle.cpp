/*
 * Drives the walker by a state and a sign: the checks in Update may change the state, and
 * MoveForward then moves her if it is Run or Jump. Items found by box casts and obstacles found by
 * rays both end in ChangeDirection, which turns her through StartTurn. During a turn the state is
 * TurnAround, which IsDisableChangeState reports, so the other checks stand still. Once StartRun
 * has set directionVariable, it changes only when a turn is finished, by the turn's own callback
 * or by a subclass calling FinishPendingTurn.
 */
#include "game/cast/puzzle/character_puzzle.h"

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contacts2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/puzzle/women_anim_level_puzzle.h"
#include "game/elements/puzzle/traps.h"
#include "game/flow/game_manager.h"
#include "game/state/observer.h"

#include <initializer_list>
#include <string_view>

namespace game {

bool IsWalkerBody(const engine::Collider2D& collider) {
    return !collider.IsTrigger() && collider.object().CompareTag("Player");
}

namespace {
constexpr float kStartTurnSeconds = 0.25f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kEndTurnSeconds = 0.3f;
constexpr float kEndFacingY = 180;
constexpr float kTurnBackDistance = 0.7f;
constexpr float kHorizontalWallDistance = 0.7f;
constexpr float kRunFactor = 0.5f;
constexpr float kJumpFactor = 0.2f;
constexpr float kUnlimited = 1e9f;

bool HasTag(const engine::Collider2D& collider, std::initializer_list<std::string_view> tags) {
    for (std::string_view tag : tags)
        if (collider.object().CompareTag(tag)) return true;
    return false;
}

engine::vec2 Flat(engine::vec3 v) { return {v.x, v.y}; }
} // namespace

ENGINE_ENUM(TypeDirection, Left, Right, Back, Forward)
ENGINE_ENUM(TypeEndGamePuzzle, Normal, ToiletPaper, ToiletPuzzle)

void CharacterStatePuzzle::Describe(engine::Type<CharacterStatePuzzle>& type) {
    type.Field("stateCharacter", &CharacterStatePuzzle::stateCharacter);
}
ENGINE_TYPE(CharacterStatePuzzle)

void CharacterPuzzle::Describe(engine::Type<CharacterPuzzle>& type) {
    type.Field("typeEndGamePuzzle", &CharacterPuzzle::typeEndGamePuzzle)
        .Field("isAutoMove", &CharacterPuzzle::isAutoMove)
        .Field("isRunLeft", &CharacterPuzzle::isRunLeft)
        .Field("isMoveByKeyPin", &CharacterPuzzle::isMoveByKeyPin)
        .Field("isForceDirectionHorizontalWall", &CharacterPuzzle::isForceDirectionHorizontalWall)
        .Field("speed", &CharacterPuzzle::speed)
        .Field("boxCastLength", &CharacterPuzzle::boxCastLength)
        .Field("raycastGroundDistance", &CharacterPuzzle::raycastGroundDistance)
        .Field("modelCharacter", &CharacterPuzzle::modelCharacter)
        .Field("layerCheckDirectionMove", &CharacterPuzzle::layerCheckDirectionMove)
        .Field("layerCheckTurnAround", &CharacterPuzzle::layerCheckTurnAround)
        .Field("raycastCheckElement", &CharacterPuzzle::raycastCheckElement)
        .Field("raycastCheckTurnAround", &CharacterPuzzle::raycastCheckTurnAround)
        .Field("raycastCheckOnGround", &CharacterPuzzle::raycastCheckOnGround)
        .Field("rb", &CharacterPuzzle::rb)
        .Field("characterStatePuzzle", &CharacterPuzzle::characterStatePuzzle)
        .Field("isCheckDirectionMove", &CharacterPuzzle::isCheckDirectionMove)
        .Field("transformHand", &CharacterPuzzle::transformHand)
        .Field("transformHandDrink", &CharacterPuzzle::transformHandDrink)
        .Field("directionVariable", &CharacterPuzzle::directionVariable);
}
ENGINE_TYPE(CharacterPuzzle, ElementLevel)

StateCharacter CharacterPuzzle::State() const {
    const CharacterStatePuzzle* holder = characterStatePuzzle.Get();
    // Without a holder she counts as Idle and SetStateCharacter drops every change, so she never
    // walks.
    return holder ? holder->GetStateCharacter() : StateCharacter::Idle;
}

void CharacterPuzzle::SetStateCharacter(StateCharacter state, Action completed, Action eventAction) {
    if (CharacterStatePuzzle* holder = characterStatePuzzle.Get())
        holder->SetStateCharacter(state, std::move(completed), std::move(eventAction));
}

// While one of these states holds, the checks leave her alone and MoveForward does not move her.
// FinishTurnAround is not among them, so CheckJump can take her on from it to Run or Jump.
bool CharacterPuzzle::IsDisableChangeState() const {
    switch (State()) {
    case StateCharacter::Win:
    case StateCharacter::Lose:
    case StateCharacter::Die:
    case StateCharacter::TurnAround:
    case StateCharacter::Save:
    case StateCharacter::Collect:
    case StateCharacter::WearMask:
    case StateCharacter::CleanHouse:
    case StateCharacter::CollectFood:
    case StateCharacter::WinToiletPaper:
    case StateCharacter::WinToiletPuzzle:
    case StateCharacter::Attack:
    case StateCharacter::CollectDrink:
    case StateCharacter::AttackWithHammer:
        return true;
    default:
        return false;
    }
}

bool CharacterPuzzle::IsOnGround() const {
    const engine::Transform* from = raycastCheckOnGround.Get();
    if (!from) return false;
    // Only the first hit counts: a body without one of these tags is no floor, even with a wall
    // beneath it. CheckTurnAround and ForceDirectionHorizontalWall use the same mask, so a change
    // to it touches all three.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(Flat(from->Position()), -Flat(transform().Up()),
                                                                raycastGroundDistance, layerCheckTurnAround);
    return hit && HasTag(*hit.collider, {"Pin", "SmallRock", "Wall", "BigRock", "Door"});
}

// The subscription refers to this walker, so OnDestroy must take it back or a later pin would call
// a destroyed object.
void CharacterPuzzle::Awake() { Observer::OnMoveKeyPin.Subscribe(this, &CharacterPuzzle::StartRun); }

void CharacterPuzzle::OnDestroy() { Observer::OnMoveKeyPin.Unsubscribe(this, &CharacterPuzzle::StartRun); }

void CharacterPuzzle::Start() {
    // Runs before listCollider and _anim are filled, so an override, or a state change made from
    // it, cannot rely on Anim() yet.
    SetupStartState();
    listCollider = object().GetComponentsInChildren<engine::Collider2D>(true);
    _anim = object().GetComponent<WomenAnimLevelPuzzle>();
}

// The order matters. CheckDirectionMove may set Run while she is in the air, and CheckJump puts
// Jump back before MoveForward picks its factor. A turn begun by an earlier check and still
// running stops the movement in the same frame. The horizontal wall is looked for last, from the
// place she has just reached.
void CharacterPuzzle::Update() {
    CheckDirectionMove();
    CheckTurnAround();
    CheckJump();
    PlayAnimDefault();
    MoveForward();
    ForceDirectionHorizontalWall();
}

void CharacterPuzzle::SetupStartState() {
    // Automatic walking still goes through StartRun and so needs isMoveByKeyPin. A ToiletPuzzle
    // walker gets no state here and keeps the one her holder has.
    if (isAutoMove) {
        StartRun();
        return;
    }
    if (typeEndGamePuzzle == TypeEndGamePuzzle::ToiletPaper)
        SetState(StateCharacter::IdleToiletPaper);
    else if (typeEndGamePuzzle == TypeEndGamePuzzle::Normal)
        SetState(StateCharacter::Idle);
}

void CharacterPuzzle::StartRun() {
    if (!isMoveByKeyPin || IsDisableChangeState()) return;
    // The sign is set at once, but an idle walker stays put until the start turn ends and sets
    // Run. Yaw 90 faces the model right, -90 left.
    directionVariable = isRunLeft ? -1 : 1;
    // A death or a loss during the start turn keeps her where she fell: the turn only sets her walking when
    // nothing has stopped her since.
    RotateCharacter(isRunLeft ? -90.0f : 90.0f, kStartTurnSeconds, engine::RotateMode::Fast, [this] {
        if (isDead || IsDisableChangeState() || State() == StateCharacter::Lose) return;
        SetState(StateCharacter::Run);
    });
}

void CharacterPuzzle::MoveForward() {
    if (IsDisableChangeState() || !isCanMove) return;
    const StateCharacter state = State();
    if (state != StateCharacter::Run && state != StateCharacter::Jump) return;
    const float factor = state == StateCharacter::Run ? kRunFactor : kJumpFactor;
    // At speed 4, walking left through a frame of 0.02 seconds, the step is -1 * 4 * 0.02 * 0.5,
    // or 0.04 to the left. In Jump the same frame gives 0.016.
    transform().Translate(transform().Right() * static_cast<float>(directionVariable) * speed *
                          engine::Clock::Main().DeltaTime() * factor);
}

// Moves her colliders to the death layer and marks her dead. The state stays as it is and the type
// is ignored, so a subclass that wants a death clip must set the state itself.
void CharacterPuzzle::Die(CharacterDieType /*type*/) {
    OffBoxCheckWhenEnd();
    isDead = true;
}

void CharacterPuzzle::OffBoxCheckWhenEnd() {
    for (engine::Collider2D* collider : listCollider)
        collider->object().SetLayer(element_layers::kDeath);
}

void CharacterPuzzle::Attack() {
    if (!IsDisableChangeState()) SetState(StateCharacter::Attack);
}

void CharacterPuzzle::ClearSpiderTrap(engine::Object& /*spiderTrap*/) { Observer::CleanByBroom.Raise(); }

// Turns the model to a local yaw and runs the callback at the end. Without a model the callback
// runs at once, inside this call, so callers must have their own state ready first. The former
// turn is killed so that two never pull at the model together.
void CharacterPuzzle::RotateCharacter(float angleY, float timeRotate, engine::RotateMode mode, Action rotateCompleted) {
    engine::Transform* model = modelCharacter.Get();
    if (!model) {
        if (rotateCompleted) rotateCompleted();
        return;
    }
    t.Kill();
    engine::Tween turn = Tweens().LocalRotate(*model, engine::vec3(0, angleY, 0), timeRotate, mode);
    // A win or loss in the middle of a turn breaks it off and brings the model round to yaw 180
    // instead. The killed turn updates no more, so the end turn starts once.
    turn.OnUpdate([this] {
        const StateCharacter state = State();
        if (state != StateCharacter::Win && state != StateCharacter::Lose) return;
        t.Kill();
        RotateYCharacterEndGame(kEndFacingY, kEndTurnSeconds, {});
    });
    if (rotateCompleted) turn.OnComplete(std::move(rotateCompleted));
    t = Tweens().Sequence();
    t.Append(turn);
}

void CharacterPuzzle::RotateYCharacterEndGame(float angleY, float timeRotate, Action rotateCompleted) {
    engine::Transform* model = modelCharacter.Get();
    if (!model) {
        if (rotateCompleted) rotateCompleted();
        return;
    }
    engine::Tween turn = Tweens().LocalRotate(*model, engine::vec3(0, angleY, 0), timeRotate);
    if (rotateCompleted) turn.OnComplete(std::move(rotateCompleted));
}

void CharacterPuzzle::CheckDirectionMove() {
    const engine::Transform* from = raycastCheckElement.Get();
    if (!isCheckDirectionMove || IsDisableChangeState() || !from) return;
    const engine::vec2 origin = Flat(from->Position());
    const engine::vec2 size(boxCastLength);
    const engine::vec2 right = Flat(transform().Right());
    const engine::RaycastHit2D front =
        engine::Physics2D::BoxCast(origin, size, 0, right, kUnlimited, layerCheckDirectionMove);
    const engine::RaycastHit2D rear =
        engine::Physics2D::BoxCast(origin, size, 0, -right, kUnlimited, layerCheckDirectionMove);
    // Front and rear are sides of the root's right axis, not of her walk. With directionVariable
    // -1 she heads left, so a hit on the right is Back and one on the left Forward. An idle walker
    // has no heading yet and gets Right or Left outright. The state is read again for the rear hit
    // because the front one may have changed it.
    if (front) {
        const TypeDirection d = State() == StateCharacter::Idle ? TypeDirection::Right
                                : directionVariable == -1       ? TypeDirection::Back
                                                                : TypeDirection::Forward;
        RayElement(front, d);
    }
    if (rear) {
        const TypeDirection d = State() == StateCharacter::Idle ? TypeDirection::Left
                                : directionVariable == -1       ? TypeDirection::Forward
                                                                : TypeDirection::Back;
        RayElement(rear, d);
    }
}

void CharacterPuzzle::RayElement(const engine::RaycastHit2D& hit, TypeDirection direction) {
    // Gems and candies share one lock, which nothing in this class opens again. The other items
    // are answered in every frame that sights them, so Forward can set Run over and over.
    if (HasTag(*hit.collider, {"Gem", "Candy"})) {
        if (isLockGem) return;
        isLockGem = true;
        ChangeDirection(direction);
    } else if (HasTag(*hit.collider, {"GoodElement", "FaceMask", "Broom", "Hammer"})) {
        ChangeDirection(direction);
    }
}

// Notes where the turn leads, then rotates the model; directionVariable keeps its old value
// meanwhile. A Back turn from yaw 90 goes to 270 in 0.4 seconds, and only then does the sign go
// from 1 to -1 and the state to Run.
void CharacterPuzzle::StartTurn(int directionAfter, StateCharacter stateAfter) {
    // Must come before the rotation: without a model the callback runs inside RotateCharacter, and
    // finding nothing pending it would leave her in TurnAround.
    turnPending_ = true;
    turnDirectionAfter_ = directionAfter;
    SetState(StateCharacter::TurnAround);
    auto done = [this, stateAfter] {
        // A death or a pick-up during the turn takes over; the pick-up finishes the turn itself.
        if (IsDisableChangeState() && State() != StateCharacter::TurnAround) return;
        if (FinishPendingTurn()) SetState(stateAfter);
    };
    if (directionAfter == -directionVariable && stateAfter == StateCharacter::Run) {
        const engine::Transform* model = modelCharacter.Get();
        const float y = model ? model->LocalEulerAngles().y : 0;
        RotateCharacter(y + 180, kTurnSeconds, engine::RotateMode::Beyond360, done);
    } else {
        RotateCharacter(directionAfter == 1 ? 90.0f : 270.0f, kTurnSeconds, engine::RotateMode::Fast, done);
    }
}

bool CharacterPuzzle::FinishPendingTurn() {
    // The turn's callback and a pick-up may both come here; the first applies the direction, the
    // second learns that nothing is left to do.
    if (!turnPending_) return false;
    turnPending_ = false;
    directionVariable = turnDirectionAfter_;
    return true;
}

void CharacterPuzzle::ChangeDirection(TypeDirection direction) {
    if (IsDisableChangeState()) return;
    if (const GameManager* gm = GameManager::Instance();
        gm && (gm->gameState == GameState::LoseGame || gm->gameState == GameState::WinGame))
        return;
    switch (direction) {
    case TypeDirection::Left:
        StartTurn(-1, StateCharacter::FinishTurnAround);
        break;
    case TypeDirection::Right:
        StartTurn(1, StateCharacter::FinishTurnAround);
        break;
    case TypeDirection::Back:
        StartTurn(-directionVariable, StateCharacter::Run);
        break;
    case TypeDirection::Forward:
        SetState(StateCharacter::Run);
        break;
    }
}

void CharacterPuzzle::CheckTurnAround() {
    const engine::Transform* from = raycastCheckTurnAround.Get();
    if (IsDisableChangeState() || State() != StateCharacter::Run || !from) return;
    // The ray points the way she walks. Rocks count as ground in IsOnGround but do not turn her
    // back here.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(Flat(from->Position()), Flat(transform().Right()) * float(directionVariable),
                                   kTurnBackDistance, layerCheckTurnAround);
    if (hit && HasTag(*hit.collider, {"Wall", "Pin", "Door"})) ChangeDirection(TypeDirection::Back);
}

void CharacterPuzzle::CheckJump() {
    const StateCharacter state = State();
    // An idle walker only changes clip and keeps her state, so falling does not start her walking.
    if (state == StateCharacter::Idle && _anim) {
        if (IsOnGround())
            _anim->PlayAnimIdle(StateCharacter::Idle);
        else
            _anim->PlayAnimFall({});
        return;
    }
    if (state == StateCharacter::TurnAround || state == StateCharacter::IdleToiletPaper || IsDisableChangeState())
        return;
    const StateCharacter next = IsOnGround() ? StateCharacter::Run : StateCharacter::Jump;
    if (next != state) SetState(next);
}

void CharacterPuzzle::ForceDirectionHorizontalWall() {
    const engine::Transform* from = raycastCheckOnGround.Get();
    if (!isForceDirectionHorizontalWall || !from) return;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(Flat(from->Position()), -Flat(transform().Up()),
                                                                kHorizontalWallDistance, layerCheckTurnAround);
    if (!hit || !hit.collider->object().CompareTag("Wall")) return;
    HorizontalWall* wall = hit.collider->object().GetComponent<HorizontalWall>();
    if (!wall || wall->isForceDone) return;
    if (wall->forceDirectionWall == ForceDirectionWall::Left) {
        // The wall is spent even when she already heads that way: a Left wall met with
        // directionVariable -1 turns nobody and will not act later.
        wall->isForceDone = true;
        if (directionVariable != -1) ChangeDirection(TypeDirection::Left);
    } else if (wall->forceDirectionWall == ForceDirectionWall::Right) {
        wall->isForceDone = true;
        if (directionVariable != 1) ChangeDirection(TypeDirection::Right);
    }
}

} // namespace game
