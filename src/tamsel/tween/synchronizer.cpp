/*
 * Keeps a shared map from key to tweens, so that a tween joining a key can jump to the elapsed
 * time of one already playing there. Register adds the tween and finds that leader;
 * SyncWithPrimary applies the jump at the tween's late start, SyncAgain at once. The map owns
 * shared pointers, so a registered tween stays alive until it is removed.
 */
#include "tamsel/tween/synchronizer.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Tamsel {

// A duration of 0.5 gives "duration_0.5", so tweens of equal duration share a default set.
std::string TweenSynchronizer::GetDefaultSyncKey(const TweenPtr& tween) {
    if (!tween) return "";
    const float duration = tween->GetDuration();
    if (Approximately(duration, 0)) engine::Log::Warn("A Tween with a Duration of 0 was specified");
    return fmt::format("duration_{}", duration);
}

std::string TweenSynchronizer::Settle(const TweenPtr& tween, const std::string& key) {
    return key.empty() ? GetDefaultSyncKey(tween) : key;
}

// Returns the earliest registered member that is playing, never `tween` itself, or null.
// Registering twice adds no duplicate.
TweenPtr TweenSynchronizer::Register(const TweenPtr& tween, const std::string& key) {
    const std::string settled = Settle(tween, key);
    auto it = tweensDict.find(settled);
    if (it == tweensDict.end()) {
        tweensDict[settled] = {tween};
        return nullptr;
    }
    auto& set = it->second;
    if (std::find(set.begin(), set.end(), tween) == set.end()) set.push_back(tween);
    for (const auto& member : set)
        if (member != tween && member->IsPlaying()) return member;
    return nullptr;
}

TweenPtr TweenSynchronizer::SyncWithPrimary(const TweenPtr& tween, const std::string& key) {
    if (!tween) return tween;
    // Without a playing member there is nothing to follow: the tween only joins the set.
    if (TweenPtr primary = Register(tween, key)) {
        // Weak pointers keep the stored callback from owning its own tween, a cycle that would
        // never be freed, or prolonging the leader's life.
        std::weak_ptr<Tween> self = tween, lead = primary;
        tween->OnStartLate([self, lead] {
            auto s = self.lock();
            if (!s) return;
            s->onStartLate_.clear();
            if (auto p = lead.lock()) s->Goto(p->GetElapsed());
        });
    }
    return tween;
}

void TweenSynchronizer::SyncAgain(const TweenPtr& tween, const std::string& key) {
    if (!tween) return;
    if (TweenPtr primary = Register(tween, key)) tween->Goto(primary->GetElapsed());
}

TweenPtr TweenSynchronizer::Unregister(const TweenPtr& tween, const std::string& key) {
    if (!tween) return nullptr;
    if (tween->IsPlaying()) {
        auto it = tweensDict.find(Settle(tween, key));
        if (it != tweensDict.end()) {
            std::erase(it->second, tween);
            if (it->second.empty()) tweensDict.erase(it);
        }
        return tween;
    }
    // Emptied keys are gathered first because erasing one inside the range loop would invalidate
    // its iterator.
    std::vector<std::string> empty;
    for (auto& [k, set] : tweensDict) {
        std::erase(set, tween);
        if (set.empty()) empty.push_back(k);
    }
    for (const auto& k : empty)
        tweensDict.erase(k);
    return tween;
}

TweenPtr TweenSynchronizer::UnregisterAll(const TweenPtr& tween, const std::string& key) {
    if (!tween) return nullptr;
    tweensDict.erase(Settle(tween, key));
    return tween;
}

void TweenSynchronizer::Clear() { tweensDict.clear(); }

// The pointer refers into the map and dangles once the key's entry is erased, as when its last
// member unregisters.
const std::vector<TweenPtr>* TweenSynchronizer::Set(const std::string& key) {
    auto it = tweensDict.find(key);
    return it == tweensDict.end() ? nullptr : &it->second;
}

} // namespace Tamsel
