#pragma once
/// The challenge screens the level flow opens. Begun with what the flow reads of them; their lists, buttons and
/// rewards join them with the challenge screens.
#include "game/screens/popup.h"

namespace engine {
template <class T> class Type;
}

namespace game {

/// One entry of the challenge list.
struct ChallengeItem {
    /// Its place in the challenge list, from 1 as the stages are numbered.
    int index_ = 0;
};

/// The challenge list; it remembers the entry the player started.
class PopupChallenge final : public Popup {
public:
    ChallengeItem currentChallengeItem;
};

class PopupChallengeWin final : public Popup {};
class PopupChallengeLose final : public Popup {};

} // namespace game
