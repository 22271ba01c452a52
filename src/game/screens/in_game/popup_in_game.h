#pragma once
/// The in-level screen, shown while a level is played. Begun as a plain screen with its ads: the banner below
/// the level while it shows (outside tester mode) and the audio icon ad offered each time it is enabled; its
/// replay and skip buttons and its level caption join it with the in-level screens.
#include "game/screens/popup.h"

namespace game {

class PopupInGame final : public Popup {
public:
    void BeforeShow() override;
    void AfterHidden() override;
    void OnEnable() override;
};

} // namespace game
