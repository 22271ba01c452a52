/*
 * Turns what the puzzle woman touches, and the level's win and lose events, into state changes,
 * and turns each state into a clip or a call to the game manager. A contact handler looks at the
 * tag, updates what she carries and requests a state with up to two callbacks: `completed` for the
 * end of the action and `eventAction` for a moment inside its clip. Work that finishes later holds
 * handles, because the gem, food, web or enemy may be gone by then. Her current state and isDead
 * are the shared guards that keep a finished woman from reacting again. Win and lose subscriptions
 * made in Awake are dropped once an ending has been handled, and again in OnDestroy.
 */
#include "game/cast/puzzle/women_level_puzzle.h"

#include "engine/content/type.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/cast/puzzle/enemy_puzzle.h"
#include "game/cast/puzzle/women_anim_level_puzzle.h"
#include "game/elements/puzzle/gem.h"
#include "game/elements/puzzle/puzzle_props.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/elements/weapons/traps.h"
#include "game/feedback/scene_utilities.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/state/observer.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
constexpr float kEndTurnSeconds = 0.3f;
constexpr float kEndFacingY = 180;
// Measured from the moment the mask is taken, on a separate timer, so the swap from hand to face
// does not wait for the clip to end.
constexpr float kMaskOnFaceSeconds = 0.6f;
constexpr float kPopupDelay = 1;
constexpr const char* kPlayMode = "LevelPuzzle";

GameManager* Manager() { return GameManager::Instance(); }
bool Playing() { return GameManager::IsPlaying(); }
// Empty handles are skipped, so a prop that was not assigned costs nothing and callers need no
// check of their own.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.Get()) object->SetActive(shown);
}
} // namespace

void WomenStatePuzzle::Describe(engine::Type<WomenStatePuzzle>& type) {
    type.Field("womenAnimPuzzle", &WomenStatePuzzle::womenAnimPuzzle)
        .Field("womenPuzzle", &WomenStatePuzzle::womenPuzzle);
}
ENGINE_TYPE(WomenStatePuzzle, CharacterStatePuzzle)

void WomenStatePuzzle::SetStateCharacter(StateCharacter state, Action completed, Action eventAction) {
    // Stored before any clip or callback runs, so a callback that asks for the state already sees
    // the new one. It is stored even when there is no animation component.
    stateCharacter = state;
    WomenAnimLevelPuzzle* anim = womenAnimPuzzle.Get();
    WomenLevelPuzzle* woman = womenPuzzle.Get();
    switch (state) {
    case StateCharacter::Idle:
        if (anim) anim->PlayAnimIdle(StateCharacter::Idle);
        break;
    case StateCharacter::Win:
    case StateCharacter::WinToiletPaper:
        if (anim) {
            // The winning clip depends on the goal of the level. If the woman or her level is not
            // there, CollectCoin is used so that some winning clip still plays.
            const LevelPuzzle* level = woman ? woman->currentLevel.Get() : nullptr;
            anim->PlayAnimWin(level ? level->targetLevelPuzzle : TargetLevelPuzzle::CollectCoin);
        }
        break;
    case StateCharacter::Lose:
    case StateCharacter::LoseToiletPaper:
        if (anim) anim->PlayAnimLose();
        break;
    case StateCharacter::Run:
        // What she carries is asked when Run is entered, and the clip is chosen from that answer.
        if (anim && woman) anim->PlayAnimRun(woman->IsBroom(), woman->IsHammer());
        break;
    case StateCharacter::Jump:
        if (anim) anim->PlayAnimFall({});
        break;
    case StateCharacter::Save:
        // This state plays no clip: entering it wins the game at once, so each entry is another
        // win call. Save() therefore checks the state first.
        if (GameManager* gm = Manager()) gm->OnWinGame(kPlayMode);
        break;
    case StateCharacter::Collect:
        // Only the event inside the clip is passed on; `completed` is not used for this state.
        if (anim) anim->PlayAnimCollect(eventAction, {});
        break;
    case StateCharacter::WearMask:
        if (anim) anim->PlayAnimWearMask(std::move(completed));
        break;
    case StateCharacter::CleanHouse:
        // The caller's callback is wrapped so that she walks on afterwards. It runs before Run is
        // set, so the web is already cleared when the walk begins.
        if (anim)
            anim->PlayAnimCleanHouse([this, completed = std::move(completed)] {
                if (completed) completed();
                SetStateCharacter(StateCharacter::Run, {}, {});
            });
        break;
    case StateCharacter::IdleToiletPaper:
        if (anim) anim->PlayAnimIdle(StateCharacter::IdleToiletPaper);
        break;
    case StateCharacter::CollectFood:
        if (anim) anim->PlayAnimLootFood(std::move(completed));
        break;
    case StateCharacter::CollectDrink:
        if (anim) anim->PlayAnimLootDrink(std::move(completed));
        break;
    case StateCharacter::DieIceFreeze:
        // The clip gets an empty callback and `completed` runs right away, so the caller does not
        // wait for the freeze to finish. The freezing death in DieFreeze calls the animation
        // directly instead, with her real direction.
        if (anim) anim->PlayAnimDieFreeze(1, {});
        if (completed) completed();
        break;
    case StateCharacter::Die:
        // There is no clip to wait for, so the callback runs inside this call. Die relies on this
        // callback for all the work of dying.
        if (completed) completed();
        break;
    case StateCharacter::AttackWithHammer:
        if (anim) anim->PlayAnimAttackWithHammer(eventAction, std::move(completed));
        break;
    case StateCharacter::StandMirror:
        // Here it is `eventAction`, not `completed`, that is handed to the clip.
        if (anim) anim->PlayAnimStandMirror(std::move(eventAction));
        break;
    default:
        break;
    }
}

void WomenLevelPuzzle::Describe(engine::Type<WomenLevelPuzzle>& type) {
    type.Field("broomHand", &WomenLevelPuzzle::broomHand)
        .Field("maskInFace", &WomenLevelPuzzle::maskInFace)
        .Field("maskInHand", &WomenLevelPuzzle::maskInHand)
        .Field("hammerHand", &WomenLevelPuzzle::hammerHand)
        .Field("deathForce", &WomenLevelPuzzle::deathForce)
        .Field("highOfStoneDeathForce", &WomenLevelPuzzle::highOfStoneDeathForce)
        .Field("animLevelPuzzle", &WomenLevelPuzzle::animLevelPuzzle)
        .Field("ice", &WomenLevelPuzzle::ice);
}
ENGINE_TYPE(WomenLevelPuzzle, CharacterPuzzle)

void WomenLevelPuzzle::Awake() {
    CharacterPuzzle::Awake();
    Observer::WinLevelPuzzle.Subscribe(this, &WomenLevelPuzzle::Win);
    Observer::LoseLevelPuzzle.Subscribe(this, &WomenLevelPuzzle::Lose);
}

void WomenLevelPuzzle::OnDestroy() {
    CharacterPuzzle::OnDestroy();
    RemoveListenerWinLose();
}

// A food pick-up still waiting in the sequence must not start on a woman who has been disabled.
void WomenLevelPuzzle::OnDisable() { _sequence.Kill(); }

// Reached from the end of a win, a loss or a freeze and also from OnDestroy, so it can run more
// than once for a single Awake.
void WomenLevelPuzzle::RemoveListenerWinLose() {
    Observer::WinLevelPuzzle.Unsubscribe(this, &WomenLevelPuzzle::Win);
    Observer::LoseLevelPuzzle.Unsubscribe(this, &WomenLevelPuzzle::Lose);
}

void WomenLevelPuzzle::Start() {
    CharacterPuzzle::Start();
    // Without a level controller the handle stays empty, which is why each later use of
    // currentLevel tests it first.
    if (LevelController* levels = LevelController::Instance()) currentLevel = levels->currentLevelPuzzle;
    if (LevelPuzzle* level = currentLevel.Get()) level->InitObjectInLevelPuzzle.womenLevelPuzzle = this;
    Show(broomHand, false);
    Show(maskInFace, false);
    Show(maskInHand, false);
    isDead = false;
}

void WomenLevelPuzzle::Win(LevelPuzzle& /*level*/) {
    if (State() == StateCharacter::Win) return;
    // She turns first and enters Win only when the turn has ended, so the winning clip starts with
    // her already facing the end angle.
    RotateYCharacterEndGame(kEndFacingY, kEndTurnSeconds, [this] {
        SetState(StateCharacter::Win);
        if (engine::Transform* hand = transformHand.Get()) hand->object().SetActive(false);
        if (GameManager* gm = Manager()) gm->ShowPopupWin(kPopupDelay, true);
        RemoveListenerWinLose();
    });
}

void WomenLevelPuzzle::Lose(LevelPuzzle& /*level*/) {
    if (State() == StateCharacter::Lose) return;
    // Unlike in Win, the state is set before the turn. Handlers that refuse a broom, hammer or
    // mask after a loss therefore do so during the 0.3 of the turn as well.
    SetState(StateCharacter::Lose);
    RotateYCharacterEndGame(kEndFacingY, kEndTurnSeconds, [this] {
        if (GameManager* gm = Manager()) gm->ShowPopupLose(kPopupDelay);
        RemoveListenerWinLose();
    });
}

void WomenLevelPuzzle::Die(CharacterDieType type) {
    // Only the first death counts; a later rock, lava or ice must not wake her state again.
    if (isDead) return;
    SetStateCharacter(StateCharacter::Die,
                      [this, type] {
                          // Tested a second time because the work runs through a callback, and
                          // another death may have been counted between the request and this
                          // point.
                          if (isDead) return;
                          CharacterPuzzle::Die(type);
                          switch (type) {
                          case CharacterDieType::DirtyGreen:
                              Observer::WomenDirty.Raise(DirtyType::Green);
                              break;
                          case CharacterDieType::Freeze:
                              // Freezing leaves before the lose check below, because DieFreeze
                              // brings up the lose popup itself. Asking the level as well would
                              // handle the same ending twice.
                              DieFreeze();
                              return;
                          case CharacterDieType::Fire:
                              Observer::WomenFire.Raise();
                              break;
                          default:
                              break;
                          }
                          Observer::CheckLosePuzzle.Raise(true);
                      },
                      {});
}

void WomenLevelPuzzle::DieFreeze() {
    SetState(StateCharacter::Die);
    WomenAnimLevelPuzzle* anim = animLevelPuzzle.Get();
    // Kept as one callable so that the ending is the same whether it follows the freeze clip or,
    // with no animation component, runs at once.
    auto frozen = [this] {
        Show(ice, true);
        if (LevelPuzzle* level = currentLevel.Get()) Observer::WomenDieByIce.Raise(*level);
        if (GameManager* gm = Manager()) {
            gm->ShowPopupLose(kPopupDelay);
            gm->gameState = GameState::LoseGame;
        }
        // The ending is complete here, so a later win or lose event must not turn her or change
        // her state.
        RemoveListenerWinLose();
    };
    if (anim)
        anim->PlayAnimDieFreeze(directionVariable, frozen);
    else
        frozen();
}

void WomenLevelPuzzle::Save() {
    // OnTriggerStay2D can call this again and again while she stands by the dog; the test keeps
    // the win from being requested each time.
    if (State() != StateCharacter::Save) SetState(StateCharacter::Save);
}

void WomenLevelPuzzle::TakeMask() {
    Show(maskInHand, true);
    // Read before the change below overwrites it, so that she can go back to what she was doing.
    // For example, a mask taken in Run returns her to Run, while one taken in TurnAround finishes
    // the turn and then sets Run.
    const StateCharacter before = State();
    SetStateCharacter(StateCharacter::WearMask,
                      [this, before] {
                          // A mask taken mid-turn would bring back a turn whose end was skipped: finish it and walk on.
                          if (before == StateCharacter::TurnAround) {
                              FinishPendingTurn();
                              SetState(StateCharacter::Run);
                          } else {
                              SetState(before);
                          }
                      },
                      {});
    // An earlier swap still pending is dropped, so only the latest one moves the mask from hand to
    // face.
    _sequence2.Kill();
    _sequence2 = Tweens().Sequence();
    _sequence2.AppendInterval(kMaskOnFaceSeconds).AppendCallback([this] {
        Show(maskInHand, false);
        Show(maskInFace, true);
    });
}

void WomenLevelPuzzle::TakeHammer() { Show(hammerHand, true); }

void WomenLevelPuzzle::ClearSpiderTrap(engine::Object& spiderTrap) {
    CharacterPuzzle::ClearSpiderTrap(spiderTrap);
    Show(broomHand, true);
    // Held as a handle because the web is switched off only when the sweeping ends, and it may
    // have been destroyed by then.
    engine::Handle<engine::Object> web = &spiderTrap;
    SetStateCharacter(StateCharacter::CleanHouse,
                      [this, web] {
                          if (engine::Object* w = web.Get()) w->SetActive(false);
                          LevelController* levels = LevelController::Instance();
                          LevelPuzzle* level = levels ? levels->currentLevelPuzzle.Get() : nullptr;
                          // The broom is put away only after the last web. With two webs in the
                          // level, the first sweep leaves one active and the broom stays in her
                          // hand; the second leaves none and hides it. The swept web is switched
                          // off above so that it is not counted.
                          if (level && level->CountSpiderTrapActive() == 0) Show(broomHand, false);
                      },
                      {});
}

void WomenLevelPuzzle::AttackEnemy(EnemyPuzzle& enemy) {
    if (IsDisableChangeState()) return;
    engine::Handle<EnemyPuzzle> target = &enemy;
    // The first callback ends the attack: she walks on and the hammer is used up, so each hammer
    // serves one attack. The second runs at the blow inside the clip, so the enemy dies when it is
    // struck and not when the clip ends.
    SetStateCharacter(
        StateCharacter::AttackWithHammer,
        [this] {
            SetState(StateCharacter::Run);
            isCanMove = true;
            Show(hammerHand, false);
            isHammer = false;
        },
        [target] {
            Observer::ThinThiefAttack.Raise();
            if (EnemyPuzzle* e = target.Get()) e->Die({});
        });
}

void WomenLevelPuzzle::ChangeTransformOfElementFood(ElementFoodPuzzle* food) {
    if (!food) return;
    // Only a drink taken while her direction is not 1 goes to the drink hand. A drink with
    // direction 1, and food in either direction, go to transformHand.
    engine::Transform* hand = directionVariable != 1 && food->typeFoodElement == TypeElementFoodPuzzle::Drink
                                  ? transformHandDrink.Get()
                                  : transformHand.Get();
    if (hand) food->ChangeTransformToCharacter(*hand);
}

bool WomenLevelPuzzle::BlockState() const {
    const StateCharacter s = State();
    return s == StateCharacter::Die || s == StateCharacter::Lose || s == StateCharacter::Win ||
           s == StateCharacter::Save;
}

void WomenLevelPuzzle::RotateCharacter(float angleY, float timeRotate, engine::RotateMode mode,
                                       Action rotateCompleted) {
    // Once she has claimed food she keeps her facing, so the hand chosen for the item stays right.
    // The refused turn is dropped whole: its callback is not called either.
    if (_isActionClaimFood) return;
    CharacterPuzzle::RotateCharacter(angleY, timeRotate, mode, std::move(rotateCompleted));
}

void WomenLevelPuzzle::RayElement(const engine::RaycastHit2D& hit, TypeDirection direction) {
    CharacterPuzzle::RayElement(hit, direction);
    engine::Object& other = hit.collider->object();
    // An enemy draws her only while she has the hammer; things that attract her and pans do so
    // regardless. The hit must have a collider, since it is used above without a test.
    if (other.GetComponent<IAttractPayer>() || (other.CompareTag("Enemy") && isHammer) || other.CompareTag("Pan"))
        ChangeDirection(direction);
}

void WomenLevelPuzzle::ForceBombCompleted() {
    const StateCharacter s = State();
    // Lose is not among the exceptions, so a blast can still kill her after a loss.
    if (s != StateCharacter::Die && s != StateCharacter::Win && s != StateCharacter::Save) Die(CharacterDieType::Fire);
}

void WomenLevelPuzzle::CollisionLavaSeed2D(LavaSeed2D& lava) {
    Observer::LavaMelt.Raise();
    // All colliders of the seed are ignored, so the same seed does not keep reporting contacts.
    // This happens even when she can no longer die.
    std::vector<engine::Collider2D*> lavaColliders = lava.object().GetComponents<engine::Collider2D>();
    for (engine::Collider2D* c : lavaColliders)
        Ignore(*c);
    const StateCharacter s = State();
    // Die is not tested here because Die() itself returns when she is already dead.
    if (s != StateCharacter::Lose && s != StateCharacter::Win) Die(CharacterDieType::Fire);
}

void WomenLevelPuzzle::ExecuteLaserTrigger() {
    const StateCharacter s = State();
    if (s == StateCharacter::Die || s == StateCharacter::Win || s == StateCharacter::Save) return;
    Observer::LavaMelt.Raise();
    Die(CharacterDieType::Fire);
}

void WomenLevelPuzzle::CollisionIce(IceSeed2D& /*ice*/) {
    if (!BlockState()) Die(CharacterDieType::Freeze);
}

void WomenLevelPuzzle::TriggerIce(IceSeed2D& /*ice*/) {
    if (!BlockState()) Die(CharacterDieType::Freeze);
}

void WomenLevelPuzzle::OnPoisonInteraction() {
    // Her own state is left alone: the level is asked to lose, and its lose event then brings her
    // to Lose.
    if (!isFaceMask) Observer::CheckLosePuzzle.Raise(true);
}

void WomenLevelPuzzle::OnMirrorTrigger() {
    SetState(StateCharacter::StandMirror);
    Show(hammerHand, false);
    // The goal is reported as soon as she reaches the mirror, without waiting for the clip.
    Observer::CheckWinPuzzle.Raise(TargetLevelPuzzle::UseMirror, false);
}

void WomenLevelPuzzle::Ignore(engine::Collider2D& collider) {
    Utility::IgnoreCollision2DListColliderWithCollider(listCollider, collider);
}

void WomenLevelPuzzle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object& other = collision.gameObject();
    const StateCharacter s = State();
    if (other.CompareTag("Gem")) {
        // Ignored before the state is tested, so a gem she cannot take now does not block her way.
        // A second gem touched during Collect is therefore passed by and stays in the level.
        Ignore(*collision.otherCollider);
        if (s == StateCharacter::Collect || s == StateCharacter::Win || s == StateCharacter::Lose) return;
        if (Gem* gem = other.GetComponent<Gem>()) {
            engine::Handle<Gem> taken = gem;
            SetStateCharacter(StateCharacter::Collect, {}, [this, taken] {
                Gem* g = taken.Get();
                engine::Transform* hand = transformHand.Get();
                if (g && hand) g->Collection(*hand, true);
            });
        }
    } else if (other.CompareTag("SmallRock") || other.CompareTag("BigRock")) {
        TouchRock(collision);
    } else if (other.CompareTag("Broom")) {
        if (s == StateCharacter::Lose) return;
        isBroom = true;
        Show(broomHand, true);
        other.SetActive(false);
    } else if (other.CompareTag("Hammer")) {
        if (s == StateCharacter::Lose) return;
        // This flag is what makes her attack and turn towards enemies; TakeHammer only shows the
        // hammer in her hand.
        isHammer = true;
        other.SetActive(false);
        TakeHammer();
    } else if (other.CompareTag("GoodElement")) {
        TouchGoodElement(other);
    } else if (other.CompareTag("Dog")) {
        if (!IsDisableChangeState()) Save();
    }
}

void WomenLevelPuzzle::TouchRock(const engine::Collision2D& collision) {
    engine::Object& rock = collision.gameObject();
    // A small rock is judged on its first touch only and then passes through her. A big rock keeps
    // colliding and can be judged again.
    if (rock.CompareTag("SmallRock")) Ignore(*collision.otherCollider);
    const engine::Rigidbody2D* body = collision.otherRigidbody;
    const float bodySpeed = body ? glm::length(body->Velocity()) : 0;
    // Both speeds must reach deathForce. With the default 0.5, a relative speed of 0.8 and a body
    // speed of 0.2 do not kill; a missing body counts as speed 0.
    const bool fast = glm::length(collision.relativeVelocity) >= deathForce && bodySpeed >= deathForce;
    // With the default 0.75, a rock at height 2 kills only if her pivot is below 1.25. A rock that
    // hits her from the side at her own height does not count.
    const bool above = transform().Position().y < rock.transform().Position().y - highOfStoneDeathForce;
    if (fast && above) {
        OffBoxCheckWhenEnd();
        Die(CharacterDieType::Trap);
    }
}

void WomenLevelPuzzle::TouchGoodElement(engine::Object& other) {
    if (ElementFoodPuzzle* food = other.GetComponent<ElementFoodPuzzle>()) {
        // Set at the contact and not in the sequence below, so that turning stops at once.
        _isActionClaimFood = true;
        for (engine::Collider2D* c : other.GetComponents<engine::Collider2D>())
            Ignore(*c);
        engine::Handle<ElementFoodPuzzle> item = food;
        // Food touched while another pick-up is still waiting replaces it.
        _sequence.Kill();
        _sequence = Tweens().Sequence();
        _sequence.AppendCallback([this, item] {
            const StateCharacter s = State();
            // The level may have ended since the contact. The pick-up is given up only if she has
            // won or lost and play has stopped too.
            if ((s == StateCharacter::Win || s == StateCharacter::Lose) && !Playing()) return;
            ElementFoodPuzzle* f = item.Get();
            // If the item has gone, this is false and she plays the food clip;
            // ChangeTransformOfElementFood then does nothing with the null.
            const bool drink = f && f->typeFoodElement == TypeElementFoodPuzzle::Drink;
            SetStateCharacter(drink ? StateCharacter::CollectDrink : StateCharacter::CollectFood,
                              [this, item] { ChangeTransformOfElementFood(item.Get()); }, {});
        });
    }
    if (other.GetComponent<FirePlace>()) {
        for (engine::Collider2D* c : other.GetComponents<engine::Collider2D>())
            Ignore(*c);
        Observer::CheckWinPuzzle.Raise(TargetLevelPuzzle::GotoFirePlace, false);
    }
}

void WomenLevelPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Playing()) return;
    engine::Object& o = other.object();
    if (o.CompareTag("Water")) {
        Ignore(other);
    } else if (o.CompareTag("FaceMask")) {
        if (State() == StateCharacter::Lose) return;
        // OnPoisonInteraction reads this flag. It also covers gas that appears later, since the
        // loop below reaches only the clouds that exist now.
        isFaceMask = true;
        for (engine::Collider2D* c : o.GetComponentsInChildren<engine::Collider2D>(true))
            Ignore(*c);
        // Masked, she walks through the clouds of gas that would have poisoned her.
        for (PoisonGas* gas : engine::World::Main().FindObjectsOfType<PoisonGas>(true))
            for (engine::Collider2D* c : gas->object().GetComponentsInChildren<engine::Collider2D>(true))
                Ignore(*c);
        o.SetActive(false);
        TakeMask();
    } else if (o.CompareTag("Enemy")) {
        EnemyPuzzle* enemy = o.GetComponent<EnemyPuzzle>();
        if (!enemy) return;
        // An unarmed woman stops in front of the enemy instead of walking into it.
        if (isHammer)
            AttackEnemy(*enemy);
        else
            SetState(StateCharacter::Idle);
    }
}

void WomenLevelPuzzle::OnTriggerStay2D(engine::Collider2D& other) {
    if (!Playing()) return;
    // Covers a dog she reached while her state could not be changed: the rescue happens as soon as
    // it can be.
    if (other.object().CompareTag("Dog") && !IsDisableChangeState()) Save();
}

void WomenLevelPuzzle::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.object().CompareTag("Enemy")) return;
    const StateCharacter s = State();
    // Idle is excluded too, so a woman who is standing idle is not set walking by an enemy leaving
    // her trigger.
    if (!isDead && s != StateCharacter::Lose && s != StateCharacter::Win && s != StateCharacter::Idle) StartRun();
}

void HeadColliderWomen::Describe(engine::Type<HeadColliderWomen>& type) {
    type.Field("womenLevelPuzzle", &HeadColliderWomen::womenLevelPuzzle);
}
ENGINE_TYPE(HeadColliderWomen)

void HeadColliderWomen::OnCollisionEnter2D(const engine::Collision2D& collision) {
    WomenLevelPuzzle* woman = womenLevelPuzzle.Get();
    // Small rocks are left to TouchRock, which weighs speed and height; neither is tested here.
    if (!woman || !collision.gameObject().CompareTag("BigRock")) return;
    woman->OffBoxCheckWhenEnd();
    woman->Die(CharacterDieType::Trap);
}

} // namespace game
