/*
 * Plays one icon ad at a time per placement. ShowIcon marks the placement as playing, opens the
 * house icon and queues two steps: one reports the show and the impression, the other removes the
 * icon after kPlaySeconds and reports the close. The queued steps find their placement again by
 * name in the shared state. Nothing is shown before a successful Initialize and a CreateIcon for
 * that placement.
 */
#include "platform/audio_ads/audio_ads.h"

#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <map>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
struct Placement {
    AudioAdListener listener;
    bool playing = false;
    int icon = 0; // the house icon on screen while it plays
};
struct State {
    bool initialized = false;
    bool consent = false;
    std::map<std::string, Placement> placements;
};
State& S() {
    static State s;
    return s;
}
} // namespace

bool AudioAds::IsInitialized() { return S().initialized; }

void AudioAds::Initialize(const std::string& appKey, std::function<void(bool, int, std::string)> done) {
    Later::Post([appKey, done = std::move(done)] {
        const bool ok = !Services::Settings().offline && !appKey.empty();
        // Once set, the flag stays: a later failing call answers with code 1 but does not undo an
        // earlier success.
        S().initialized = S().initialized || ok;
        if (done) done(ok, ok ? 0 : 1, ok ? "" : "the audio ads cannot start");
    });
}

void AudioAds::SetConsent(bool consent) {
    S().consent = consent;
    Journal::Record("ads", "AudioConsent", nlohmann::json{{"consent", consent}});
}

void AudioAds::CreateIcon(const std::string& placement, AudioAdListener listener) {
    // Only the listener is replaced, so a call during play keeps the icon, and the remaining
    // callbacks go to the new listener.
    S().placements[placement].listener = std::move(listener);
}

bool AudioAds::IsAdAvailable(const std::string& placement) {
    return S().initialized && S().placements.contains(placement) && !Services::Settings().NoFill(AdFormat::Audio);
}

bool AudioAds::IsPlaying(const std::string& placement) {
    // Uses find because operator[] would add the placement, and IsAdAvailable would then count it
    // as created.
    auto it = S().placements.find(placement);
    return it != S().placements.end() && it->second.playing;
}

void AudioAds::ShowIcon(const std::string& placement, const std::string& anchor) {
    // A second start during play would overwrite the icon's number, and the first icon could no
    // longer be removed.
    if (!IsAdAvailable(placement) || IsPlaying(placement)) return;
    Placement& p = S().placements[placement];
    p.playing = true;
    Journal::Record("ads", "ShowAudioIcon", nlohmann::json{{"placement", placement}, {"anchor", anchor}});
    p.icon = HouseAds::Open(HouseAdKind::AudioIcon, {}, [placement] {
        const AudioAdListener& l = S().placements[placement].listener;
        if (l.click) l.click();
    });
    Later::Post([placement] {
        const AudioAdListener& l = S().placements[placement].listener;
        if (l.show) l.show();
        if (l.impression) l.impression(kImpressionRevenue);
    });
    Later::Post(kPlaySeconds, [placement] {
        Placement& done = S().placements[placement];
        // The flag and the icon are cleared before the close is reported, so the listener can call
        // ShowIcon again from inside it.
        done.playing = false;
        if (done.icon) HouseAds::Remove(done.icon);
        done.icon = 0;
        if (done.listener.close) done.listener.close("finished");
    });
}

void AudioAds::Reset() { S() = State{}; }

} // namespace platform
