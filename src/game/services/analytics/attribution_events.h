#pragma once
/// The attribution milestones: the first launch, and the wins of chosen levels, each sent to the attribution
/// service under its own token. The tokens are deployment values of that service and live in
/// settings/AttributionSettings.yaml; a level without a token sends nothing.
#include "engine/content/type.h"

#include <string>
#include <vector>

namespace game {

struct AttributionMilestone {
    int level = 0;
    std::string token;

    static void Describe(engine::Type<AttributionMilestone>& type);
};

struct AttributionSettings {
    std::string firstOpenToken;
    std::vector<AttributionMilestone> levelTokens;

    static void Describe(engine::Type<AttributionSettings>& type);

    /// Loaded on first use; without the file nothing is sent (and that is said once in the log).
    [[nodiscard]] static const AttributionSettings& Get();
    static void SendFirstOpen();
    /// `level` is the level just won.
    static void SendLevelWon(int level);
};

} // namespace game
