/*
 * Closes the skip button's popup on a press and, when a cutscene is playing, raises the skip event
 * with that cutscene's type.
 */
#include "game/screens/in_game/popup_intro.h"

#include "engine/content/type.h"
#include "game/cutscenes/intro_game.h"
#include "game/flow/introduction_controller.h"
#include "game/screens/screen_actions.h"
#include "game/state/observer.h"

namespace game {

void PopupIntro::Describe(engine::Type<PopupIntro>& type) {
    type.Method("OnClickSkipIntro", &PopupIntro::OnClickSkipIntro);
}
ENGINE_TYPE(PopupIntro, Popup)

void PopupIntro::OnClickSkipIntro() {
    Hide();
    PlayClickSound();
    const IntroductionController* entry = IntroductionController::Instance();
    const IntroGame* director = entry ? entry->introGame.Get() : nullptr;
    // PlayingType may be empty, so it is dereferenced only after this test.
    if (!director || !director->PlayingType()) return;
    Observer::OnClickSkipIntro.Raise(*director->PlayingType());
}

} // namespace game
