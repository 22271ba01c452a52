/*
 * Runs tweens from five sets of lists, one per update phase. Add puts a tween in the add list of
 * its phase, and the next Step of that phase moves it to the alive list, updates it and drops it
 * once it has stopped, completed or become nested. IsAlive ties these together: it is true from
 * queueing until removal, so a tween is held once however often it is played.
 */
#include "tamsel/tween/tween_manager.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

namespace Tamsel {
namespace {
TweenManager* instance = nullptr;
// Stays true after the instance is cleared, which tells a manager that is gone from one not made
// yet.
bool isCreated = false;
} // namespace

float GlobalTweenTimeScale() { return TweenManager::TimeScale(); }

TweenManager& TweenManager::Instance() {
    if (instance == nullptr) {
        if (isCreated) throw std::logic_error("the tween manager is gone");
        auto& object = engine::World::Main().Create("TweenManager");
        object.SetPersistent(true);
        instance = &object.AddComponent<TweenManager>();
        isCreated = true;
    }
    return *instance;
}

bool TweenManager::IsDestroyed() { return isCreated && instance == nullptr; }

void TweenManager::Awake() {
    timeScale_ = 1;
    for (int phase = 0; phase < kPhases; ++phase) {
        // The action captures this and is kept in steps_, so that OnDestroy can take the same
        // action out of the driver before the object goes. The loop index doubles as the
        // UpdateMode value and the list index.
        steps_[static_cast<std::size_t>(phase)] = MakeAction([this, phase] { Step(phase); });
        Runtime::Add(static_cast<UpdateMode>(phase), steps_[static_cast<std::size_t>(phase)]);
    }
}

void TweenManager::OnDestroy() {
    for (int phase = 0; phase < kPhases; ++phase)
        Runtime::Remove(static_cast<UpdateMode>(phase), steps_[static_cast<std::size_t>(phase)]);
    for (auto* lists : {&aliveTweens_, &tweensToAdd_, &tweensToRemove_})
        for (auto& list : *lists) {
            for (auto& t : list)
                t->IsAlive = false;
            list.clear();
        }
    // After ResetForTests a newer manager may be registered; an older one going away must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void TweenManager::ResetForTests() {
    instance = nullptr;
    isCreated = false;
}

void TweenManager::Add(const TweenPtr& tween) {
    if (IsDestroyed()) return;
    if (!tween) throw std::invalid_argument("Tried to play a null Tween on TweenManager Instance");
    if (tween->IsNested) return;
    TweenManager& manager = Instance();
    if (!tween->IsAlive) {
        tween->IsAlive = true;
        // The phase is read only here, so changing the update mode of an alive tween does not move
        // it to another list.
        manager.tweensToAdd_[static_cast<std::size_t>(tween->UpdateMode())].push_back(tween);
    }
    if (!tween->IsPlaying()) tween->Start();
}

void TweenManager::Step(int phase) {
    const auto p = static_cast<std::size_t>(phase);
    auto& alive = aliveTweens_[p];
    auto& toAdd = tweensToAdd_[p];
    auto& toRemove = tweensToRemove_[p];
    for (auto& t : toAdd)
        alive.push_back(std::move(t));
    toAdd.clear();
    // The alive list stays as it is during the walk: tweens played meanwhile wait in the add list.
    for (std::size_t i = 0; i < alive.size(); ++i) {
        // This copy shares ownership, keeping the tween valid through its own callbacks.
        const TweenPtr tween = alive[i];
        if (tween->IsPlaying() && !tween->IsCompleted()) {
            tween->OnTweenUpdate();
            // Checked again because the update may finish, stop or nest the tween; it then leaves
            // in this same step.
            if (tween->IsPlaying() && !tween->IsCompleted() && !tween->IsNested) continue;
        }
        toRemove.push_back(tween);
    }
    for (auto& t : toRemove) {
        // A tween that finished here and was started again by a later callback of this step stays.
        if (t->IsPlaying() && !t->IsNested) continue;
        t->IsAlive = false;
        std::erase(alive, t);
        std::erase(toAdd, t);
    }
    toRemove.clear();
}

// Tweens still waiting in the add lists are not counted until their phase next steps.
int TweenManager::GetAliveTweensCounts() const {
    int n = 0;
    for (const auto& list : aliveTweens_)
        for (const auto& t : list)
            n += t->GetTweensCount();
    return n;
}

int TweenManager::GetPlayingTweensCounts() const {
    int n = 0;
    for (const auto& list : aliveTweens_)
        for (const auto& t : list)
            n += t->GetPlayingTweensCount();
    return n;
}

ENGINE_TYPE(TweenManager)

} // namespace Tamsel
