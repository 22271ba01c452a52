#include "game/screens/challenge/challenge_screens.h"

#include "engine/content/type.h"

namespace game {

ENGINE_TYPE(PopupChallenge, Popup)
ENGINE_TYPE(PopupChallengeWin, Popup)
ENGINE_TYPE(PopupChallengeLose, Popup)

} // namespace game
