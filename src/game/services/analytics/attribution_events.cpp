/*
 * Sends attribution events for the first open and for chosen level wins, using tokens read from a
 * settings file. The settings load once, on first use, and both send methods read that shared
 * copy.
 */
#include "game/services/analytics/attribution_events.h"

#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "game/state/catalog.h"
#include "platform/attribution/attribution.h"

#include <memory>

namespace game {

namespace {
constexpr const char* kPath = "settings/AttributionSettings.yaml";
} // namespace

void AttributionMilestone::Describe(engine::Type<AttributionMilestone>& type) {
    // These field names are the keys expected in the settings file, so they must change together
    // with it.
    type.Field("level", &AttributionMilestone::level).Field("token", &AttributionMilestone::token);
}

void AttributionSettings::Describe(engine::Type<AttributionSettings>& type) {
    type.Field("firstOpenToken", &AttributionSettings::firstOpenToken)
        .Field("levelTokens", &AttributionSettings::levelTokens);
}

const AttributionSettings& AttributionSettings::Get() {
    // A function-local static: the file is read on the first call only, so later edits need a
    // restart.
    static const std::shared_ptr<AttributionSettings> settings = [] {
        if (engine::Assets::Exists(kPath)) return engine::Assets::Load<AttributionSettings>(kPath);
        engine::Log::Warn("no {}: the attribution milestones are not sent", kPath);
        // Default settings stand in for an absent file, so callers always get a valid reference.
        return std::make_shared<AttributionSettings>();
    }();
    return *settings;
}

void AttributionSettings::SendFirstOpen() {
    if (const std::string& token = Get().firstOpenToken; !token.empty()) platform::Attribution::TrackEvent(token);
}

void AttributionSettings::SendLevelWon(int level) {
    const auto& tokens = Get().levelTokens;
    // Needs an exact level match; other levels send nothing. No record is kept, so winning the
    // level again sends the event again.
    if (const AttributionMilestone* m =
            catalog::First(tokens, [&](const AttributionMilestone& t) { return t.level == level; }))
        platform::Attribution::TrackEvent(m->token);
}

ENGINE_TYPE(AttributionMilestone)
ENGINE_TYPE(AttributionSettings)

} // namespace game
