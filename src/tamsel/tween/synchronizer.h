#pragma once
/// Keeps tweens in step: tweens registered under one text key form a set, and a tween joining a set can
/// jump to the elapsed time of a playing member, at its next start or at once. The default key is built
/// from the tween's duration, so tweens of equal length share a set without naming one.
#include "tamsel/tween/tween.h"

#include <map>
#include <string>
#include <vector>

namespace Tamsel {

class TweenSynchronizer {
public:
    /// "duration_<seconds>"; warns for a zero-length tween. Empty for no tween.
    static std::string GetDefaultSyncKey(const TweenPtr& tween);
    static TweenPtr SyncWithPrimary(const TweenPtr& tween, const std::string& key = "");
    static void SyncAgain(const TweenPtr& tween, const std::string& key = "");
    /// A playing tween leaves the key's set; one that does not play leaves every set.
    static TweenPtr Unregister(const TweenPtr& tween, const std::string& key = "");
    static TweenPtr UnregisterAll(const TweenPtr& tween, const std::string& key = "");
    static void Clear();
    [[nodiscard]] static const std::vector<TweenPtr>* Set(const std::string& key);

private:
    /// Adds the tween to its set; returns the playing member to follow, if the set existed and has one.
    static TweenPtr Register(const TweenPtr& tween, const std::string& key);
    static std::string Settle(const TweenPtr& tween, const std::string& key);
    static inline std::map<std::string, std::vector<TweenPtr>> tweensDict;
};

} // namespace Tamsel
