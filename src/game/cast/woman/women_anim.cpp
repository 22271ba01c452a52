/*
 * Plays the woman's clips and times what follows them: a step starts a clip and leaves the next
 * step to its completion, down to the win, the loss or the popup. Once isBreakIdle is set,
 * completions that would return her to idling do nothing. Delays started with After share one
 * tween, so a new one replaces the one before. Results are guarded by womenState on WomanPullPin,
 * which passes in the callbacks that clear props or raise CheckWin and CheckLose. A delivered gift
 * enters through CallFXActionWithElement, which may run a tool effect before handing it to
 * WomanPullPin.
 */
#include "game/cast/woman/women_anim.h"

#include "engine/animation/player.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/elements/gifts/element_gift.h"
#include "game/elements/holders/heater_holder.h"
#include "game/elements/holders/holder.h"
#include "game/elements/weapons/weapon.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "game/feedback/scene_utilities.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/wardrobe/makeover_tools.h"

namespace game {

ENGINE_TYPE(WomenAnim)

namespace {

/// The loss she plays after bad food or drink and after freezing, asked of the level flow directly.
void LoseStory() {
    if (GameManager* manager = GameManager::Instance()) manager->OnLoseGame("Story");
}
void PopupLose() {
    if (GameManager* manager = GameManager::Instance()) manager->ShowPopupLose(1.0f);
}
void PopupWin(float delay) {
    if (GameManager* manager = GameManager::Instance()) manager->ShowPopupWin(delay, true);
}

void CheckWin() { Observer::CheckWin.Raise(true); }
bool IsFoodLevel(const Level& level) { return level.IsFoodLevel(); }
// A missing woman holds no state, so the answer is false. Callers that cannot go on without her
// test the pointer themselves.
bool Holds(const WomanPullPin* woman, WomenState a, WomenState b) {
    return woman && (woman->womenState == a || woman->womenState == b);
}

} // namespace

void WomenAnim::Describe(engine::Type<WomenAnim>& type) {
    // The strings repeat the member names exactly, uneven spelling included. Run-time members such
    // as isBreakIdle, sequence and the waiting losses are not registered.
    type.Field("womanPullPin", &WomenAnim::womanPullPin)
        .Field("playAnimByAnimancer", &WomenAnim::playAnimByAnimancer)
        .Field("animator", &WomenAnim::animator)
        .Field("idleStandSad", &WomenAnim::idleStandSad)
        .Field("idleStandHurry", &WomenAnim::idleStandHurry)
        .Field("coldRight", &WomenAnim::coldRight)
        .Field("coldLeft", &WomenAnim::coldLeft)
        .Field("coldRightShort", &WomenAnim::coldRightShort)
        .Field("coldLeftShort", &WomenAnim::coldLeftShort)
        .Field("idleStandTakeLeft", &WomenAnim::idleStandTakeLeft)
        .Field("idleStandTakeRight", &WomenAnim::idleStandTakeRight)
        .Field("idleWaitLeft", &WomenAnim::idleWaitLeft)
        .Field("idleWaitRight", &WomenAnim::idleWaitRight)
        .Field("standTakeLeft", &WomenAnim::standTakeLeft)
        .Field("standTakeRight", &WomenAnim::standTakeRight)
        .Field("standEatLeft", &WomenAnim::standEatLeft)
        .Field("standEatRight", &WomenAnim::standEatRight)
        .Field("standDrinkLeft", &WomenAnim::standDrinkLeft)
        .Field("standDrinkRight", &WomenAnim::standDrinkRight)
        .Field("idleStandHappy", &WomenAnim::idleStandHappy)
        .Field("loseBadFoodStartLeft", &WomenAnim::loseBadFoodStartLeft)
        .Field("loseBadFoodStartRight", &WomenAnim::loseBadFoodStartRight)
        .Field("idleLoseBadFood", &WomenAnim::idleLoseBadFood)
        .Field("loseStandStartSpicyLeft", &WomenAnim::loseStandStartSpicyLeft)
        .Field("loseStandStartSpicyRight", &WomenAnim::loseStandStartSpicyRight)
        .Field("loseStandLoopSpicyLeft", &WomenAnim::loseStandLoopSpicyLeft)
        .Field("loseStandLoopSpicyRight", &WomenAnim::loseStandLoopSpicyRight)
        .Field("winStandStart", &WomenAnim::winStandStart)
        .Field("idleStandWin", &WomenAnim::idleStandWin)
        .Field("winCollectFood", &WomenAnim::winCollectFood)
        .Field("winKillEnemy", &WomenAnim::winKillEnemy)
        .Field("winDatingBad", &WomenAnim::winDatingBad)
        .Field("winIdleVK", &WomenAnim::winIdleVK)
        .Field("winStandSway", &WomenAnim::winStandSway)
        .Field("bathWin", &WomenAnim::bathWin)
        .Field("bathIdle", &WomenAnim::bathIdle)
        .Field("startStandLose", &WomenAnim::startStandLose)
        .Field("loseStandLoop", &WomenAnim::loseStandLoop)
        .Field("loseKneeStart", &WomenAnim::loseKneeStart)
        .Field("idleKneeLose", &WomenAnim::idleKneeLose)
        .Field("takePhoto", &WomenAnim::takePhoto)
        .Field("smellFlower", &WomenAnim::smellFlower)
        .Field("startWinBag", &WomenAnim::startWinBag)
        .Field("idleWinBag", &WomenAnim::idleWinBag)
        .Field("winHoldLeft", &WomenAnim::winHoldLeft)
        .Field("winHoldRight", &WomenAnim::winHoldRight)
        .Field("dumbellAnim", &WomenAnim::dumbellAnim)
        .Field("throwHammer", &WomenAnim::throwHammer)
        .Field("fXHair", &WomenAnim::fXHair)
        .Field("fXLegHair", &WomenAnim::fXLegHair)
        .Field("fXFace", &WomenAnim::fXFace)
        .Field("fXLip", &WomenAnim::fXLip)
        .Field("fXPerfume", &WomenAnim::fXPerfume)
        .Field("Bag1", &WomenAnim::Bag1)
        .Field("Bag2", &WomenAnim::Bag2)
        .Field("IceFreeze", &WomenAnim::IceFreeze);
}

Level* WomenAnim::currentLevel() {
    const LevelController* controller = LevelController::Instance();
    return controller ? controller->currentLevel.Get() : nullptr;
}

// With no woman linked the side is Right, the same default that directionWomen has.
DirectionWomen WomenAnim::Direction() const {
    const WomanPullPin* woman = womanPullPin.Get();
    return woman ? woman->directionWomen : DirectionWomen::Right;
}

void WomenAnim::Start() {
    Observer::OnMovePin.Subscribe(this, &WomenAnim::PlayAnimIdleInGame2);
    Observer::ChangeSizeBodyWomen.Subscribe(this, &WomenAnim::ChangeShapeWithFx);
}

void WomenAnim::OnDestroy() {
    Observer::OnMovePin.Unsubscribe(this, &WomenAnim::PlayAnimIdleInGame2);
    Observer::ChangeSizeBodyWomen.Unsubscribe(this, &WomenAnim::ChangeShapeWithFx);
    // A waiting step can capture this, so it has to be stopped before the object goes.
    sequence.Kill();
}

// With no player the completion is dropped, not called, so a chain of clips ends there together
// with whatever its last step would have raised. PlayOnce and PlayBySide do the same.
void WomenAnim::Play(const ClipTransition& clip, Action completed) {
    if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get()) player->PlayAnim(clip, std::move(completed));
}

void WomenAnim::PlayOnce(const ClipTransition& clip, Action completed) {
    if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get()) player->PlayAnimOneTime(clip, std::move(completed));
}

void WomenAnim::PlayBySide(const ClipTransition& left, const ClipTransition& right, Action completed) {
    if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get())
        player->PlayAnimByDirection(Direction(), left, right, std::move(completed));
}

// One slot for delayed steps: a new one kills the one still waiting. If the 3.33 s step of a shape
// gift is pending and After(1.0f) is called, the shape step no longer runs. A delay that must not
// displace another goes to Timers() directly, as the drinking event does.
void WomenAnim::After(float seconds, Action action) {
    sequence.Kill();
    sequence = Timers().After(seconds, std::move(action));
}

// The tests are in order of priority: a mud start, then a heater, then the ordinary entrance. The
// bath clip gets no completion, so she stays in the bath; the other entrances move on to
// PlayAnimIdle when they end.
void WomenAnim::StartAnimWomen() {
    const Level* level = currentLevel();
    if (!level) return;
    // A level whose own outfit starts in the mud bath opens with her in it.
    const ChangeOutfitInLevel& outfit = level->changeOutfitInLevel;
    if (level->isForceChangeOutFit && outfit.hasMudStart && outfit.mudTypeStart == MudType::Mud3) {
        PlayOnce(bathIdle);
        return;
    }
    const Holder* holder = level->GetHolder();
    if (holder && holder->object().GetComponent<HeaterHolder>()) {
        PlayOnce(Direction() == DirectionWomen::Left ? coldLeft : coldRight, [this] { PlayAnimIdle(); });
        return;
    }
    PlayOnce(IsFoodLevel(*level) ? idleStandHurry : idleStandSad, [this] { PlayAnimIdle(); });
}

// Works in two ways. On a Multi level with the Lava target, each clip calls this method again when
// it ends, and the loop runs until isBreakIdle is set. On other levels it starts one waiting clip
// and is done.
void WomenAnim::PlayAnimIdle() {
    if (isBreakIdle) return;
    const Level* level = currentLevel();
    if (!level) return;
    if (level->multiTargetName != MultiTargetName::Lava || level->targetLevel != TargetLevel::Multi) {
        // The taking pose needs a level that is both a key level and a free-item level, or else a
        // free-hair level; a key level alone gets the sad idle.
        if ((level->IsKeyLevel() && level->IsFreeItemLevel()) || level->IsFreeHairLevel())
            PlayBySide(idleStandTakeLeft, idleStandTakeRight);
        else
            Play(idleStandSad);
        return;
    }
    // The count runs 1, 2, 3, 4 with the sad clip; at 5 it goes back to 0 and the cold clip plays,
    // so one turn in five is cold.
    if (++countChangeRelaxAnim >= 5) {
        countChangeRelaxAnim = 0;
        PlayBySide(coldLeft, coldRight, [this] { PlayAnimIdle(); });
    } else {
        PlayOnce(idleStandSad, [this] { PlayAnimIdle(); });
    }
}

void WomenAnim::PlayAnimIdleInGame2(Pin2D&) {
    if (isFirstChangeAnimIdle) return;
    // Marked before the remaining tests, so the first pin move uses up this change even when
    // idling is already broken or the level has nothing to show for it.
    isFirstChangeAnimIdle = true;
    if (isBreakIdle) return;
    const Level* level = currentLevel();
    if (!level) return;
    // Where no clip matches, the one that is running simply goes on.
    switch (level->targetLevel) {
    case TargetLevel::Single:
        if (IsFoodLevel(*level) || level->IsNoelGift() || level->IsHammer())
            PlayBySide(idleStandTakeLeft, idleStandTakeRight);
        break;
    case TargetLevel::Multi:
        if (level->multiTargetName == MultiTargetName::Gold) PlayBySide(idleWaitLeft, idleWaitRight);
        break;
    case TargetLevel::KillEnemy:
        break;
    case TargetLevel::DatingGroup:
        Play(idleStandSad);
        break;
    }
}

// Starts the winning clip that fits the level and reports through completed. Except in the bath,
// completed runs right after the clip has started and not at its end, so a popup delay of 1 s is
// counted from the start of the clip.
void WomenAnim::PlayAnimWin(const Action& completed) {
    isBreakIdle = true;
    const Level* level = currentLevel();
    if (!level) {
        Play(idleStandWin);
        if (completed) completed();
        return;
    }
    const TargetLevel target = level->targetLevel;
    switch (target) {
    case TargetLevel::Multi:
        // Compared by address: the level's holder sits on her own object. Here the report waits
        // for the end of the sway clip, and the early return keeps the shared call at the bottom
        // from reporting a second time.
        if (level->GetHolder() && &level->GetHolder()->object() == &object()) {
            Play(winStandSway, [this, completed] {
                Play(bathWin);
                if (completed) completed();
            });
            return;
        }
        if (level->multiTargetName == MultiTargetName::Gold) {
            if (PlayAnimByAnimancer* player = playAnimByAnimancer.Get()) player->PlayAnim(winIdleVK, {}, 0.1f);
        } else {
            Play(idleStandWin);
        }
        break;
    case TargetLevel::Single:
    case TargetLevel::DatingGroup:
        // Food is tested first, so a dating level that is also a food level shows the food win
        // whatever the choice was.
        if (IsFoodLevel(*level))
            Play(winCollectFood);
        else if (target == TargetLevel::DatingGroup)
            Play(level->ValueWhenWinDating() <= 0 ? winDatingBad : idleStandWin);
        else
            Play(idleStandWin);
        break;
    case TargetLevel::KillEnemy:
        Play(winKillEnemy);
        break;
    }
    if (completed) completed();
}

// Pass member clips, not temporaries: first is recognised by its address, and loop is captured by
// reference until first has ended.
void WomenAnim::StartLose(const ClipTransition& first, const ClipTransition& loop, bool once, Action completed) {
    // A loss that reaches her while her loss is already under way (a dirty-water or rock loss) waits for the
    // clip that is running instead of being dropped with its screen.
    if (completed) losing_.push_back(std::move(completed));
    // Dirty water, for example, starts startStandLose with nothing waiting. When WomenLose then
    // asks for the same clip, its popup has joined losing_ and the call ends here, so the clip is
    // not restarted. A different first clip does start, and the list stays in place for its end.
    if (loseRunning_ == &first) return;
    loseRunning_ = &first;
    const auto then = [this, &loop] {
        // Cleared before the actions run, so that an action that leads to another loss can start a
        // clip again. The list is swapped into a local for the same reason: adding to losing_
        // while walking it could invalidate the loop. Anything added meanwhile waits for the next
        // clip.
        loseRunning_ = nullptr;
        Play(loop);
        std::vector<Action> waiting;
        waiting.swap(losing_);
        for (const Action& action : waiting)
            action();
    };
    if (once)
        PlayOnce(first, then);
    else
        Play(first, then);
}

void WomenAnim::PlayAnimLose(const Action& completed) {
    isBreakIdle = true;
    const Level* level = currentLevel();
    // A missing level counts as Multi, which is why the Single case can use *level without a test.
    switch (level ? level->targetLevel : TargetLevel::Multi) {
    case TargetLevel::Single:
        if (!IsFoodLevel(*level) && level->IsFreeItemLevel())
            StartLose(loseKneeStart, idleKneeLose, false, completed);
        else
            StartLose(startStandLose, loseStandLoop, false, completed);
        break;
    case TargetLevel::KillEnemy:
    case TargetLevel::DatingGroup:
        // There is no opening clip on these levels: she goes straight into the loop and the loss
        // is reported at once, without passing through losing_.
        Play(loseStandLoop);
        if (completed) completed();
        break;
    case TargetLevel::Multi:
        StartLose(startStandLose, loseStandLoop, false, completed);
        break;
    }
}

void WomenAnim::PlayAnimLoseDirty(const Action& completed) {
    isBreakIdle = true;
    // The clip has to start before completed runs. completed raises CheckLose, and a loss
    // announced within that call must find loseRunning_ set in order to queue behind this clip.
    // The empty action adds nothing to the queue.
    StartLose(startStandLose, loseStandLoop, false, {});
    if (completed) completed();
}

void WomenAnim::PlayAnimLoseFreeze(const Action& callback) {
    PlayBySide(coldLeftShort, coldRightShort, [this, callback] {
        // Runs before the state test below, because it takes the state from Save back to Idle. In
        // the other order the test would see Save and return, and freezing would not lose the
        // level.
        if (callback) callback();
        isBreakIdle = true;
        if (engine::Object* block = IceFreeze.Get()) block->SetActive(true);
        // With the animation player disabled she keeps the pose in which the cold clip left her.
        if (engine::AnimationPlayer* player = animator.Get()) player->SetEnabled(false);
        WomanPullPin* woman = womanPullPin.Get();
        if (!woman || woman->womenState == WomenState::Win || woman->womenState == WomenState::Lose ||
            woman->womenState == WomenState::Save)
            return;
        // Set before the flow is told, so that a LoseLevel announced in answer is turned away by
        // BlockLoseByOtherAction and brings neither a second clip nor a second popup.
        woman->womenState = WomenState::Lose;
        LoseStory();
        PopupLose();
    });
}

// Purely visual: the stored shape is changed by the callers. The effect appears at posVfx, or at
// her own position when that is not set, and is left out when there is no effects controller or no
// woman.
void WomenAnim::ShapeEffect(bool good, float scale) {
    VisualEffectsController* effects = VisualEffectsController::Instance();
    const WomanPullPin* woman = womanPullPin.Get();
    if (!effects || !woman) return;
    const engine::Transform* at = woman->posVfx.Get();
    Level* level = currentLevel();
    effects->SpawnEffect(good ? VisualEffectType::ChangeShapeGood : VisualEffectType::ChangeShapeBad,
                         at ? at->Position() : woman->transform().Position(), level ? &level->transform() : nullptr,
                         engine::vec3(scale), true, 1.0f);
}

// Growing is the bad direction, hence the inversion: true shows ChangeShapeBad, false
// ChangeShapeGood.
void WomenAnim::ChangeShapeWithFx(bool isIncreasingSize) { ShapeEffect(!isIncreasingSize, 1.5f); }

// Used where womenState is already Win. WomanPullPin::WomenWin would return at its guard, so the
// popup is asked for here. completed, which raises CheckWin, does not wait for the popup's delay.
void WomenAnim::WinThenPopup(const Action& completed) {
    PlayAnimWin([] { PopupWin(1.0f); });
    if (completed) completed();
}

// Two clips lead up to the win. completed is copied into each lambda because the parameter is a
// reference that may no longer exist when the first clip ends.
void WomenAnim::PlayAnimWinMakeup(const Action& completed) {
    isBreakIdle = true;
    Play(idleStandHappy, [this, completed] { Play(winStandStart, [this, completed] { WinThenPopup(completed); }); });
}

// Skips the two happy clips and goes straight to the level's winning clip. On a dating level
// without food that is winDatingBad, since a bad choice has stored 0.
void WomenAnim::PlayAnimWinMakeupButBadChoice(const Action& completed) {
    isBreakIdle = true;
    WinThenPopup(completed);
}

// Runs as a chain: take, eat or drink, completed, outcome. The kind is copied out of the item at
// the start, so the later steps do not touch a gift that may be gone by then.
void WomenAnim::PlayAnimEatDrink(ElementItem& item, const Action& completed) {
    isBreakIdle = true;
    const TypeGift kind = item.Type;
    const bool drink = kind == TypeGift::Good_Drink || kind == TypeGift::Bad_Drink;
    const bool spicy = false;
    const auto outcome = [this, kind, spicy] {
        const bool good = kind == TypeGift::Good_Food || kind == TypeGift::Good_Drink;
        if (good) {
            // Good food takes 50 points off, 100 becoming 50 for example; a good drink leaves the
            // shape as it is.
            if (kind == TypeGift::Good_Food) Data::SetCurrentWomenShapeId(Data::CurrentWomenShapeId() - 50);
            // Starts the one-second wait for the win check; the happy clip plays during it.
            CheckEatDrinkDone(true);
            Play(idleStandHappy);
            return;
        }
        if (kind == TypeGift::Bad_Food)
            Observer::EatBadFoodDone.Raise();
        else
            Observer::DrinkBadWaterDone.Raise();
        if (!spicy) ChangeShapeWithFx(true);
        if (spicy)
            PlayBySide(loseStandStartSpicyLeft, loseStandStartSpicyRight, [this] {
                PlayBySide(loseStandLoopSpicyLeft, loseStandLoopSpicyRight, [this] { CheckEatDrinkDone(false); });
            });
        else
            PlayBySide(loseBadFoodStartLeft, loseBadFoodStartRight,
                       [this] { Play(idleLoseBadFood, [this] { CheckEatDrinkDone(false); }); });
    };
    PlayBySide(standTakeLeft, standTakeRight, [this, drink, completed, outcome] {
        if (drink) {
            // Counted from the start of the drinking clip. The delay is kept out of sequence, so a
            // later After does not cancel it.
            Timers().After(0.65f, [] { Observer::WomenDrink.Raise(); });
            PlayBySide(standDrinkLeft, standDrinkRight, [completed, outcome] {
                // AfterEat empties her hands here, before outcome starts the reaction clip.
                if (completed) completed();
                outcome();
            });
        } else {
            Observer::EatFood.Raise();
            PlayBySide(standEatLeft, standEatRight, [completed, outcome] {
                if (completed) completed();
                outcome();
            });
        }
    });
}

// Tests the state before the wait and, for a bad meal, again after it. A good meal leaves the
// state alone and raises CheckWin, so WomenWin still passes its guard and plays the ending.
void WomenAnim::CheckEatDrinkDone(bool good) {
    if (Holds(womanPullPin.Get(), WomenState::Win, WomenState::Lose)) return;
    After(1.0f, [this, good] {
        if (good) {
            CheckWin();
            return;
        }
        WomanPullPin* woman = womanPullPin.Get();
        // Another result may have come in during that second. Save counts too, because a freeze
        // brings its own loss.
        if (!woman || Holds(woman, WomenState::Win, WomenState::Lose) || woman->womenState == WomenState::Save) return;
        // As after freezing, Lose comes first so that the announced loss does not play a second
        // ending.
        woman->womenState = WomenState::Lose;
        PopupLose();
        LoseStory();
    });
}

// completed runs at once and clears her hands before anything else. A dating gift then changes the
// shape immediately and is checked a second later; an everyday gift goes through the exercise clip
// first.
void WomenAnim::PlayAnimWithShape(ElementGift& gift, const Action& completed) {
    engine::Handle<ElementGift> held(gift);
    if (completed) completed();
    if (gift.IsItemLevelDating()) {
        if (WomanPullPin* woman = womanPullPin.Get()) woman->SetupShapeByElementShape(gift);
        if (!Holds(womanPullPin.Get(), WomenState::Win, WomenState::Lose)) After(1.0f, [] { CheckWin(); });
        return;
    }
    Play(dumbellAnim);
    // The shape change comes before the state test, so it is kept even when the level has been
    // decided during the 3.33 s. The win check is left out in that case.
    After(3.33f, [this, held] {
        WomanPullPin* woman = womanPullPin.Get();
        if (!woman) return;
        if (ElementGift* g = held.Get()) woman->SetupShapeByElementShape(*g);
        if (Holds(woman, WomenState::Win, WomenState::Lose)) return;
        woman->DisableDumbble();
        CheckWin();
    });
}

// The items differ in their opening clip and in who asks for the popup. Each branch calls
// completed once, which raises CheckWin; womenState is already Win by then.
void WomenAnim::PlayAnimWinFreeItem(ElementGift& gift, const Action& completed) {
    isBreakIdle = true;
    engine::Handle<ElementGift> held(gift);
    // Looks the gift up again when a clip has ended, as it may be gone by that time.
    const auto hide = [held] {
        if (ElementGift* g = held.Get()) g->object().SetActive(false);
    };
    // Shared ending of phone, flower, perfume and key: winStandStart, then the level's winning
    // clip with its popup.
    const auto lead = [this, completed] { Play(winStandStart, [this, completed] { WinThenPopup(completed); }); };
    switch (gift.typeFreeItem) {
    case TypeFreeItem::Iphone:
        Observer::SfxPhone.Raise();
        Play(takePhoto, lead);
        break;
    case TypeFreeItem::Flower:
        Observer::SfxFlower.Raise();
        Play(smellFlower, [hide, lead] {
            hide();
            lead();
        });
        break;
    case TypeFreeItem::Perfume:
        Play(idleStandHappy, lead);
        break;
    case TypeFreeItem::Bag1:
    case TypeFreeItem::Bag2:
        // The bag shown is an object of her own, picked by the gift's kind and not the gift
        // itself.
        if (engine::Object* bag = (gift.typeFreeItem == TypeFreeItem::Bag1 ? Bag1 : Bag2).Get()) bag->SetActive(true);
        Play(startWinBag, [this, completed] {
            // This branch stays in its own idle clip, so it asks for the popup directly;
            // PlayAnimWin would replace the clip.
            Play(idleWinBag);
            PopupWin(1.0f);
            if (completed) completed();
        });
        break;
    case TypeFreeItem::Key:
        PlayBySide(standTakeLeft, standTakeRight, [hide, lead] {
            hide();
            lead();
        });
        break;
    case TypeFreeItem::Hammer:
    case TypeFreeItem::RottenEgg:
        // Goes through PlayAnimWin without WinThenPopup, because the build room takes the place of
        // the popup. completed still runs as soon as PlayAnimWin returns, ahead of the one-second
        // delay.
        PlayBySide(standTakeLeft, standTakeRight, [this, hide, completed] {
            hide();
            Play(winStandStart, [this, completed] {
                // The hammer builds: a second after her win, the room replaces the level for the build tutorial,
                // whose end brings the win screen.
                PlayAnimWin([this] {
                    Timers().After(1.0f, [] {
                        if (GameManager* manager = GameManager::Instance()) manager->ShowBuildRoom();
                    });
                });
                if (completed) completed();
            });
        });
        break;
    case TypeFreeItem::NoelGift:
        PlayBySide(standTakeLeft, standTakeRight, [this, completed] {
            // The holding clip stands in for the winning clip, and the popup gets 2 s where the
            // other items give 1 s.
            PlayBySide(winHoldLeft, winHoldRight);
            PopupWin(2.0f);
            if (completed) completed();
        });
        break;
    case TypeFreeItem::DogBowl:
    case TypeFreeItem::ChickenToy:
        // No clip is started, so whatever she is playing goes on until the popup.
        PopupWin(1.0f);
        if (completed) completed();
        break;
    }
}

// Asks for no win: completed opens the box, after both the taking and the waiting clip. The gift
// is not needed here because the caller's callback holds it.
void WomenAnim::PlayAnimWinFreeHair(ElementGift&, const Action& completed) {
    PlayBySide(standTakeLeft, standTakeRight,
               [this, completed] { PlayBySide(idleWaitLeft, idleWaitRight, completed); });
}

void WomenAnim::PlayAnimWeaponItem(ElementGift& gift, const Action& completed) {
    // Held as a handle and looked up twice, when she has taken the weapon and again when she lets
    // go, as it may be gone at either moment.
    engine::Handle<engine::Object> held(gift.object());
    PlayBySide(standTakeLeft, standTakeRight, [this, held, completed] {
        engine::Object* weapon = held.Get();
        if (weapon) {
            // Into the hand that throws towards the middle of the level.
            const char* hand = Direction() == DirectionWomen::Left ? "anchor.hand.L" : "anchor.hand.R";
            if (engine::Transform* grip = ObjectUtils::FindDescendant(transform(), hand))
                weapon->transform().SetParent(grip, true);
            // Follows SetParent because a local position is measured from the parent: with the
            // hand found, zero puts the weapon right at the grip.
            weapon->transform().SetLocalPosition(engine::vec3(0));
            weapon->SetActive(true);
        }
        PlayAnimByAnimancer* anim = playAnimByAnimancer.Get();
        if (!anim) return;
        // The moment her hand lets go in the drawn clip.
        constexpr float kRelease = 0.48f;
        anim->PlayAnimAddEvent(
            throwHammer,
            [this, held] {
                engine::Object* thrown = held.Get();
                if (Weapon* w = thrown ? thrown->GetComponent<Weapon>() : nullptr)
                    w->BeingThrown(Direction() == DirectionWomen::Left);
            },
            kRelease, completed);
    });
}

void WomenAnim::CallFXActionWithElement(ElementGift& gift, engine::Transform& posFX) {
    const GameManager* manager = GameManager::Instance();
    // A gift that arrives after the game is lost is dropped here, before it can change her state
    // or the saved data.
    if (manager && manager->gameState == GameState::LoseGame) return;
    WomanPullPin* woman = womanPullPin.Get();
    if (!woman) return;
    // The perfume effect has no completion, and the gift is handed over below without waiting for
    // it. Makeup, in contrast, is handed over when its tool has finished.
    if (gift.typeElement == TypeElement::FreeItem && gift.typeFreeItem == TypeFreeItem::Perfume)
        CallFX(fXPerfume.Get(), posFX, {});
    // An outfit piece is TypeElement::Skin as well, but the cast gives null for it, so it takes
    // the direct path without a tool.
    const auto* makeup = gift.typeElement == TypeElement::Skin ? dynamic_cast<SkinMakeupElement*>(&gift) : nullptr;
    if (!makeup) {
        woman->WomenActionWithElementGift(gift, false);
        return;
    }
    // A dating hairstyle is hers at once: the scissors belong to the everyday makeovers.
    if (makeup->makeUpElementType == MakeupElementType::Hair && gift.IsItemLevelDating()) {
        woman->WomenActionWithElementGift(gift, false);
        return;
    }
    // May stay null when no tool is assigned; CallFX then completes at once and the gift still
    // takes effect.
    engine::Object* tool = nullptr;
    switch (makeup->makeUpElementType) {
    case MakeupElementType::Hair:
        tool = fXHair.Get();
        break;
    case MakeupElementType::Shave:
        tool = fXLegHair.Get();
        break;
    case MakeupElementType::MakeupKit:
        tool = fXFace.Get();
        break;
    case MakeupElementType::Lips:
        tool = fXLip.Get();
        break;
    }
    // Handles, because the effect takes time. If the woman or the gift is gone when it ends,
    // nothing is handed over.
    engine::Handle<WomanPullPin> receiver = woman;
    engine::Handle<ElementGift> held = &gift;
    CallFX(tool, posFX, [receiver, held] {
        if (WomanPullPin* w = receiver.Get(); w && held.Get()) w->WomenActionWithElementGift(*held, false);
    });
}

// completed is called even when there is no tool or no effect on it, since it carries the handing
// over of the gift; returning without it would lose the gift.
void WomenAnim::CallFX(engine::Object* tool, engine::Transform& posFX, Action completed) {
    FXTransformBase* fx = tool ? tool->GetComponentInChildren<FXTransformBase>(true) : nullptr;
    if (!fx) {
        if (completed) completed();
        return;
    }
    tool->SetActive(true);
    tool->transform().SetPosition(posFX.Position());
    fx->ShowLook();
    // The wider camera of a level has its own list of poses.
    constexpr float kWideCamera = 10.0f;
    const Level* level = currentLevel();
    const engine::Camera* camera = level ? level->camPlayer.Get() : nullptr;
    // The limit belongs to the wide side: a size of 10 passes true, 9.9 passes false. Without a
    // level or a camera the ordinary poses are used.
    fx->StartAnim(posFX, std::move(completed), camera && camera->orthographicSize >= kWideCamera);
}

} // namespace game
