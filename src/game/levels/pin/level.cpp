/*
 * Judges a pin level from its start to its win or loss. Start rebuilds a stored layout, lets
 * GetInfor gather the holder, gifts, zones and enemies, and then subscribes to the game's events.
 * CheckWin and CheckLose arrive as events, and Update raises one loss check of its own when a
 * Multi level runs long. Both judge by targetLevel and act only while state is Playing, so the
 * first verdict stands; they report it to the GameManager. The gift questions that read
 * listElementGift depend on GetInfor having filled it.
 */
#include "game/levels/pin/level.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cast/dog/dog_pull_pin.h"
#include "game/cast/enemies/enemy_level_pull_pin.h"
#include "game/cast/rat/enemy_get_food.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/elements/bombs/bomb2d.h"
#include "game/elements/gifts/element_gift.h"
#include "game/elements/gifts/process_out_put.h"
#include "game/elements/holders/character_holder.h"
#include "game/elements/holders/count_multi_target.h"
#include "game/elements/holders/grill_holder.h"
#include "game/elements/holders/holder.h"
#include "game/elements/packs/pack_element_controller.h"
#include "game/elements/pins/pull_pin2d.h"
#include "game/elements/substances/ball.h"
#include "game/elements/substances/coal.h"
#include "game/elements/substances/gold.h"
#include "game/elements/substances/lava_seed2d.h"
#include "game/elements/substances/water_dirty.h"
#include "game/elements/substances/water_seed2d.h"
#include "game/elements/weapons/piggy_bank.h"
#include "game/feedback/haptics/vibration_controller.h"
#include "game/flow/game_manager.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <algorithm>

namespace game {

void Level::Describe(engine::Type<Level>& type) {
    type.Field("camDefault", &Level::camDefault)
        .Field("camPlayer", &Level::camPlayer)
        .Field("isSnowFall", &Level::isSnowFall)
        .Field("typeLevel", &Level::typeLevel)
        .Field("targetLevel", &Level::targetLevel)
        .Field("typePlayer", &Level::typePlayer)
        .Field("multiTargetName", &Level::multiTargetName)
        .Field("targetMultiNumber", &Level::targetMultiNumber)
        .Field("timeLoseMultiTarget", &Level::timeLoseMultiTarget)
        .Field("bonusMoney", &Level::bonusMoney)
        .Field("isStartDirty", &Level::isStartDirty)
        .Field("goodElement", &Level::goodElement)
        .Field("isForceChangeOutFit", &Level::isForceChangeOutFit)
        .Field("changeOutfitInLevel", &Level::changeOutfitInLevel);
}
ENGINE_TYPE(Level, LevelGetSet)

namespace {
// A handle whose gift is gone is skipped, and an empty list gives false. GetInfor fills the list
// for Single and DatingGroup levels, so a Multi or KillEnemy level answers false to each question
// built on this.
template <class F> bool AnyGift(const std::vector<engine::Handle<ElementGift>>& gifts, F&& test) {
    return std::ranges::any_of(gifts, [&](const engine::Handle<ElementGift>& h) {
        const ElementGift* g = h.Get();
        return g && test(*g);
    });
}
bool IsFreeItem(const ElementGift& g, TypeFreeItem kind) {
    return g.typeElement == TypeElement::FreeItem && g.typeFreeItem == kind;
}
} // namespace

bool Level::IsFoodLevel() const {
    return AnyGift(listElementGift, [](const ElementGift& g) { return g.typeElement == TypeElement::Food; });
}
bool Level::IsFreeItemLevel() const {
    return AnyGift(listElementGift, [](const ElementGift& g) { return g.typeElement == TypeElement::FreeItem; });
}
bool Level::IsFreeHairLevel() const {
    return AnyGift(listElementGift, [](const ElementGift& g) { return g.typeElement == TypeElement::FreeHair; });
}
bool Level::IsKeyLevel() const {
    return AnyGift(listElementGift, [](const ElementGift& g) { return IsFreeItem(g, TypeFreeItem::Key); });
}
bool Level::IsHammer() const {
    return AnyGift(listElementGift, [](const ElementGift& g) { return IsFreeItem(g, TypeFreeItem::Hammer); });
}
bool Level::IsNoelGift() const {
    return AnyGift(listElementGift, [](const ElementGift& g) { return IsFreeItem(g, TypeFreeItem::NoelGift); });
}
// Searches the tree rather than listElementGift, inactive objects included, so the answer does not
// depend on targetLevel or on GetInfor.
bool Level::IsShapeLevel() const {
    return std::ranges::any_of(object().GetComponentsInChildren<ElementItem>(true),
                               [](const ElementItem* g) { return g->typeElement == TypeElement::Shape; });
}
bool Level::IsSingleMudLevel() const {
    return AnyGift(listElementGift, [](const ElementGift& g) { return g.typeElement == TypeElement::Mud; });
}
bool Level::IsTargetSoapLevel() const {
    const auto* skin = object().GetComponentInChildren<SkinItemElement>(true);
    return skin && skin->typeElement == TypeElement::Mud;
}
// The first gift that is a FreeItem or a Weapon settles the answer, so the order in the tree
// matters: Food, Weapon, FreeItem gives true, while Food, FreeItem, Weapon gives false.
bool Level::IsWeaponLevel() const {
    // Free items are the plain gifts: neither food, clothing, hair nor makeup.
    for (const ElementGift* gift : object().GetComponentsInChildren<ElementGift>(true))
        if (gift->typeElement == TypeElement::FreeItem || gift->typeElement == TypeElement::Weapon)
            return gift->typeElement == TypeElement::Weapon;
    return false;
}
bool Level::IsTargetDrinkLevel() const {
    return std::ranges::any_of(object().GetComponentsInChildren<ElementItem>(true),
                               [](const ElementItem* g) { return g->Type == TypeGift::Good_Drink; });
}
bool Level::IsTargetFoodLevel() const {
    const bool goodFood =
        std::ranges::any_of(object().GetComponentsInChildren<ElementItem>(true), [](const ElementItem* g) {
            return g->typeElement == TypeElement::Food && g->Type == TypeGift::Good_Food;
        });
    return goodFood || object().GetComponentInChildren<ElementHolderSingle>(true) != nullptr;
}

int Level::BombExplosionCounter() const {
    const auto bombs = object().GetComponentsInChildren<Bomb2D>(true);
    return static_cast<int>(std::ranges::count_if(bombs, [](const Bomb2D* b) { return b->IsExploded(); }));
}

int Level::PinDraggedCounter() const { return PullPin2D::CountDragged(object()); }

void Level::Start() {
    // The layout has to stand before GetInfor searches the tree, or the holder and gifts it
    // creates would not be found.
    if (isGetSetLevel) StartSetLevelOnPlay();
    GetInfor();
    // Each subscription here needs its twin in RemoveListener, or the event would keep a pointer
    // to a destroyed level.
    Observer::WinLevel.Subscribe(this, &Level::OnWin);
    Observer::LoseLevel.Subscribe(this, &Level::OnLose);
    Observer::CheckWin.Subscribe(this, &Level::CheckWin);
    Observer::CheckLose.Subscribe(this, &Level::CheckLose);
    Observer::OnMovePullPin.Subscribe(this, &Level::MovePullPin);
    Observer::ClaimTaskInGamePlay.Subscribe(this, &Level::OnClaimTaskInGamePlay);
    state = StateLevel::Playing;
}

void Level::GetInfor() {
    const std::vector<Holder*> holders = object().GetComponentsInChildren<Holder>();
    listElementGift.clear();
    if (typeLevel == TypeLevel::Korvanel && targetLevel == TargetLevel::Multi) {
        // With several holders the goal is the good one that is not the woman; a lone holder is the goal.
        auto goal = holders.size() >= 2 ? std::ranges::find_if(holders,
                                                               [](const Holder* h) {
                                                                   return h->typeHolder == TypeHolder::Good &&
                                                                          !dynamic_cast<const CharacterHolder*>(h);
                                                               })
                                        : holders.begin();
        // With no match the holder is null, for which IsWinTypeMulti says not won and
        // IsLoseTypeMulti says lost.
        holder = goal != holders.end() ? *goal : nullptr;
    } else if (targetLevel == TargetLevel::DatingGroup || targetLevel == TargetLevel::Single) {
        for (const auto& gift : packElementGift.listT)
            listElementGift.push_back(gift);
        if (!packElementGift.TakesPart())
            for (ElementGift* gift : object().GetComponentsInChildren<ElementGift>())
                listElementGift.emplace_back(gift);
        constexpr std::size_t kDatingChoices = 2;
        if (targetLevel == TargetLevel::DatingGroup && listElementGift.size() > kDatingChoices)
            engine::Log::Error("Please set only two item in Level type Dating");
    }
    listProcessOutPut.clear();
    if (packProcessOut.TakesPart())
        listProcessOutPut = packProcessOut.listT;
    else
        for (ProcessOutPut* zone : object().GetComponentsInChildren<ProcessOutPut>())
            listProcessOutPut.emplace_back(zone);
    enemiesLevelPullPin.clear();
    // Taken once at start; IsWinTypeKillEnemy judges this list, so an enemy added later would not
    // hold back the win.
    for (EnemyLevelPullPin* enemy : object().GetComponentsInChildren<EnemyLevelPullPin>())
        enemiesLevelPullPin.emplace_back(enemy);
    WomanPullPin* woman = object().GetComponentInChildren<WomanPullPin>();
    // She is washed only when she is the level's one holder.
    if (woman)
        if (auto* washed = woman->GetComponent<CharacterHolder>()) {
            // A woman and one other holder make two, so hers is disabled; when hers is the only
            // one in a Korvanel Multi level, it stays on and is the goal.
            const bool isGoal = typeLevel == TypeLevel::Korvanel && targetLevel == TargetLevel::Multi &&
                                holders.size() == 1 && holders.front() == washed;
            washed->SetEnabled(isGoal);
            // The label's parent is shown or hidden along with her holder, but not when that
            // parent is the woman herself, as hiding it would switch her off too.
            if (const CountMultiTarget* label = washed->countMultiTarget.Get())
                if (engine::Transform* parent = label->transform().Parent();
                    parent && &parent->object() != &woman->object())
                    parent->object().SetActive(isGoal);
        }
    EnemyGetFood* enemyGetFood = object().GetComponentInChildren<EnemyGetFood>();
    DogPullPin* dog = object().GetComponentInChildren<DogPullPin>();
    // Runs last because each zone is handed what was found above; a character the level does not
    // have is passed as null.
    for (const auto& zone : listProcessOutPut)
        if (ProcessOutPut* z = zone.Get()) z->SetData(woman, enemyGetFood, dog);
}

void Level::CheckWin(bool isForceWin) {
    // One verdict per level: after a win or a loss a late check, even a forced one, does nothing.
    if (state != StateLevel::Playing) return;
    // Forcing skips IsWinLevel altogether, and with it the outfit washing that IsWinTypeMulti
    // does.
    if (!isForceWin && !IsWinLevel()) return;
    if (isForceChangeOutFit || IsSingleMudLevel()) {
        // Set before the event, so that a listener which asks GetIdentityByNameState already gets
        // the win list.
        changeOutfitInLevel.isCheckWin = true;
        Observer::CurrentWomenOutfitChanged.Raise();
    }
    if (GameManager* game = GameManager::Instance()) game->OnWinGame("Story");
    state = StateLevel::Win;
}

// Not const, since IsWinTypeMulti may change the outfit data; call it to decide a win, not to
// peek. A type other than Korvanel wins on its first check.
bool Level::IsWinLevel() {
    if (typeLevel != TypeLevel::Korvanel) {
        if (typeLevel == TypeLevel::Veskar1) engine::Log::Warn("current not set");
        return true;
    }
    switch (targetLevel) {
    case TargetLevel::Multi:
        return IsWinTypeMulti();
    case TargetLevel::Single:
        // A Single level is won only through a forced CheckWin; an ordinary check does not end it.
        return false;
    case TargetLevel::KillEnemy:
        return IsWinTypeKillEnemy();
    case TargetLevel::DatingGroup:
        return true;
    }
    return true;
}

// An enemy whose handle is empty counts as beaten, and a level without enemies wins at its first
// check.
bool Level::IsWinTypeKillEnemy() const {
    return std::ranges::all_of(enemiesLevelPullPin, [](const engine::Handle<EnemyLevelPullPin>& h) {
        const EnemyLevelPullPin* enemy = h.Get();
        return !enemy || enemy->IsDown();
    });
}

// Looks at the first gift in the tree, inactive ones included: the level is lost once that gift is
// switched off, and not lost here if there is none.
bool Level::IsLoseKillEnemy() const {
    const ElementGift* gift = object().GetComponentInChildren<ElementGift>(true);
    return gift && !gift->IsActiveAndEnabled();
}

std::vector<EnemyLevelPullPin*> Level::enemies() const { return object().GetComponentsInChildren<EnemyLevelPullPin>(); }

// Both thief kinds count and other dead enemies do not: a dead thin thief, a dead fat one and a
// dead enemy of another kind give 2.
int Level::ThiefDefeatedCounter() const {
    int defeated = 0;
    for (const EnemyLevelPullPin* enemy : object().GetComponentsInChildren<EnemyLevelPullPin>(true))
        if (enemy->isDie &&
            (dynamic_cast<const ThinThiefPullPin*>(enemy) || dynamic_cast<const FatThiefPullPin*>(enemy)))
            ++defeated;
    return defeated;
}

bool Level::IsWinTypeMulti() {
    const Holder* goal = holder.Get();
    if (!goal || goal->countMultiElement < targetMultiNumber) return false;
    // The water has washed whoever it was poured on, when that one was the goal.
    const engine::Object* washed = nullptr;
    if (typePlayer == TypePlayer::Dog) {
        if (const DogPullPin* dog = object().GetComponentInChildren<DogPullPin>()) washed = &dog->object();
    } else if (const WomanPullPin* woman = object().GetComponentInChildren<WomanPullPin>()) {
        washed = &woman->object();
    }
    // Holds only when the goal holder sits on the washed character's own object and the goal
    // substance is Water; a goal elsewhere in the level leaves the outfit as it is.
    if (washed && &goal->object() == washed && washed->GetComponent<IBombed>() &&
        multiTargetName == MultiTargetName::Water) {
        Data::SetIsOutfitDirty(false);
        Observer::CurrentWomenOutfitChanged.Raise();
    }
    return true;
}

void Level::CheckLose(bool isForceLose) {
    if (state != StateLevel::Playing) return;
    if (isForceLose) {
        if (GameManager* game = GameManager::Instance()) game->OnLoseGame("Story");
        state = StateLevel::Lose;
        for (const auto& gift : listElementGift)
            if (ElementGift* g = gift.Get()) g->OffFunction();
        return;
    }
    if (!isLoseLevel()) return;
    if (GameManager* game = GameManager::Instance()) game->OnLoseGame("Story");
    state = StateLevel::Lose;
}

bool Level::isLoseLevel() const {
    const GameManager* game = GameManager::Instance();
    // While the result is pending no loss is found, so an ordinary check cannot end the level
    // then; a forced loss does not pass through here.
    if (game && game->gameState == GameState::WaitingResult) return false;
    if (typeLevel != TypeLevel::Korvanel) {
        if (typeLevel == TypeLevel::Veskar1) engine::Log::Warn("current not set");
        return true;
    }
    switch (targetLevel) {
    case TargetLevel::Multi:
        return IsLoseTypeMulti();
    case TargetLevel::Single:
        return IsLoseTypeSingle();
    case TargetLevel::KillEnemy:
        return IsLoseKillEnemy();
    case TargetLevel::DatingGroup:
        return IsLoseTypeDatingGroup();
    }
    return true;
}

bool Level::IsLoseTypeMulti() const {
    const Holder* goal = holder.Get();
    if (!goal) return true;
    if (goal->stateHolder == StateHolder::Broken) return true;
    // Lost when even everything still live would not fill the goal: 30 counted and 19 live against
    // a target of 50 make 49, so it is lost; with 20 live the sum is 50 and play goes on.
    if (GetCurrentElementMulti() + goal->countMultiElement < targetMultiNumber) return true;
    return goal->timeLose > timeLoseMultiTarget;
}

bool Level::IsLoseTypeSingle() const {
    // Starts as lost and needs one gift to save it, so an empty list is a loss unless the grill
    // check below finds food.
    bool lost = true;
    for (const auto& handle : listElementGift) {
        const ElementGift* gift = handle.Get();
        if (!gift || !gift->IsOn() || !gift->object().ActiveInHierarchy()) continue;
        const auto* item = dynamic_cast<const ElementItem*>(gift);
        // A usable gift keeps the level alive, except food that fails ConditionGoodFood: such an
        // item alone loses, while the same item beside a usable key plays on.
        if (!item || item->typeElement != TypeElement::Food || item->ConditionGoodFood()) lost = false;
    }
    // The grill's food keeps the level alive while it is still in play.
    if (const ElementHolderSingle* food = object().GetComponentInChildren<ElementHolderSingle>(true))
        if (food->IsOn() && food->object().ActiveInHierarchy()) lost = false;
    return lost;
}

// One gift that is on and active is enough to play on; an empty list counts as lost.
bool Level::IsLoseTypeDatingGroup() const {
    return std::ranges::all_of(listElementGift, [](const engine::Handle<ElementGift>& h) {
        const ElementGift* g = h.Get();
        return !g || !g->IsOn() || !g->object().ActiveInHierarchy();
    });
}

// IsLoseTypeMulti adds this to the holder's count, so a unit marked isTriggerHolder is left out
// here, with one exception for water below. For the lava and water goals a Ball counts as one
// unit: 3 balls and 10 free drops give 13.
int Level::GetCurrentElementMulti() const {
    int live = 0;
    // A snowball may still turn into the substance.
    if (multiTargetName == MultiTargetName::Lava || multiTargetName == MultiTargetName::Water ||
        multiTargetName == MultiTargetName::WaterDirty)
        live += static_cast<int>(object().GetComponentsInChildren<Ball>().size());
    switch (multiTargetName) {
    case MultiTargetName::Lava:
        for (const LavaSeed2D* lava : object().GetComponentsInChildren<LavaSeed2D>())
            live += lava->IsOn() && !lava->isTriggerHolder ? 1 : 0;
        for (const Coal* lump : object().GetComponentsInChildren<Coal>())
            live += lump->isTriggerHolder ? 0 : 1;
        break;
    case MultiTargetName::Water:
        // A drop the woman's holder has counted still counts as live, as the goal always read it.
        for (const WaterSeed2D* water : object().GetComponentsInChildren<WaterSeed2D>())
            live += water->IsOn() && (!water->isTriggerHolder || water->triggerCharacter) ? 1 : 0;
        break;
    case MultiTargetName::WaterDirty:
        for (const WaterDirty* drop : object().GetComponentsInChildren<WaterDirty>())
            live += drop->isTriggerHolder ? 0 : 1;
        break;
    case MultiTargetName::Gold:
        for (const Gold* gem : object().GetComponentsInChildren<Gold>())
            live += gem->IsOn() && !gem->isTriggerHolder ? 1 : 0;
        // A whole piggy bank's gems, still shut in, may yet be freed.
        for (const PigPullPin* bank : object().GetComponentsInChildren<PigPullPin>())
            if (const engine::Object* pack = bank->packGem.Get(); pack && !pack->ActiveSelf())
                if (const auto* gems = pack->GetComponent<PackElementController>())
                    if (const engine::Transform* slots = gems->parrent.Get())
                        live += static_cast<int>(slots->Children().size());
        break;
    default:
        break;
    }
    return live;
}

void Level::Update() {
    const GameManager* game = GameManager::Instance();
    if (_isCheckTime || !game || game->gameState != GameState::PlayingGame || targetLevel != TargetLevel::Multi) return;
    _timeLose += engine::Clock::Main().DeltaTime();
    if (_timeLose <= timeLoseMultiTarget) return;
    _timeLose = 0;
    _isCheckTime = true;
    // False asks for an ordinary verdict through CheckLose: a goal that can still be met leaves
    // the level running, with no second timed check.
    Observer::CheckLose.Raise(false);
}

// Counts down the pins left: with 3 pins, the third call reaches 0 and raises both events. The
// first test keeps further calls from raising them again.
void Level::MovePullPin() {
    if (numberPullPin <= 0) return;
    if (--numberPullPin > 0) return;
    Observer::CheckTimeLoseLevelPullPinMultiTarget.Raise();
    Observer::CheckTimeLoseLevelKillEnemy.Raise();
}

void Level::OnWin(Level&) {
    if (auto* haptics = VibrationController::Instance()) haptics->HapticMedium();
    // The verdict is in, so later checks and pin moves no longer reach this level.
    RemoveListener();
}

void Level::OnLose(Level&) {
    if (auto* haptics = VibrationController::Instance()) haptics->HapticMedium();
    RemoveListener();
}

void Level::OnClaimTaskInGamePlay() { object().SetActive(false); }

void Level::RemoveListener() {
    Observer::WinLevel.Unsubscribe(this, &Level::OnWin);
    Observer::LoseLevel.Unsubscribe(this, &Level::OnLose);
    Observer::CheckWin.Unsubscribe(this, &Level::CheckWin);
    Observer::CheckLose.Unsubscribe(this, &Level::CheckLose);
    Observer::OnMovePullPin.Unsubscribe(this, &Level::MovePullPin);
    Observer::ClaimTaskInGamePlay.Unsubscribe(this, &Level::OnClaimTaskInGamePlay);
}

void Level::OnDisable() { Observer::ClearSoundLoopLevelPp.Raise(); }

// Covers a level destroyed without a verdict; after one, OnWin or OnLose has already unsubscribed.
void Level::OnDestroy() { RemoveListener(); }

} // namespace game
