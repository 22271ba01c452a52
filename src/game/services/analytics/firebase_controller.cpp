#include "game/services/analytics/firebase_controller.h"

#include "engine/content/type.h"

namespace game {

void FirebaseController::OnAwake() { isDependenciesInitialized = true; }

ENGINE_TYPE(FirebaseController)

} // namespace game
