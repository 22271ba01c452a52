#pragma once
/// The consent gate, on the loading screen: once a launch it asks the consent service whether the player must be
/// asked, shows its form when so, passes the answer to the audio ads and, only when ads may be requested, starts
/// the ad facade on the ad controller's object. An error of the service or the form is logged and stops the gate
/// for this launch; the game never waits for it. Ads may load before it answers; only showing them waits.
#include "engine/core/handle.h"
#include "game/state/singleton.h"

#include <string>

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class GDPRS final : public SingletonDontDestroy<GDPRS> {
public:
    engine::Handle<engine::Object> adsControllerGo;
    /// Set when the gate has passed its last step.
    bool isInitialized = false;

    static void Describe(engine::Type<GDPRS>& type);

    void LoadAndShowConsentForm();
    void GDPRReset();

    void Start() override;

private:
    void OnConsentInfoUpdated(const std::string& consentError);
    void OnFormDismissed(const std::string& formError);
};

} // namespace game
