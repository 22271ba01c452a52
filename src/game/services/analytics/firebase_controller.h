#pragma once
/// The game's analytics and remote-configuration service. So far it holds only what start-up waits for: the
/// answer of the analytics' dependency check. The game has no outside analytics library yet, so there is
/// nothing to check and the check answers as soon as the service wakes; events, user properties and remote
/// values come with the analytics service itself.
#include "game/state/singleton.h"

namespace game {

class FirebaseController final : public SingletonDontDestroy<FirebaseController> {
public:
    /// Set once the dependency check has answered, whether it succeeded or failed.
    bool isDependenciesInitialized = false;

protected:
    void OnAwake() override;
};

} // namespace game
