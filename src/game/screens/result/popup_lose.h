#pragma once
/// The level-lost screen: replay the level, or skip to the next one (a rewarded ad's place; a dating group
/// can only be replayed). PopupReplayLevelSelect is the smaller replay prompt after a story choice's losing
/// ending.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class PopupLose final : public Popup {
public:
    engine::Handle<engine::Object> background;
    engine::Handle<engine::Object> BtnSkip;
    /// Backdrop wanted; cleared at every hide.
    bool enableBackground = false;

    static void Describe(engine::Type<PopupLose>& type);

    void OnClickReplay();
    void OnClickSkipAds();

    void BeforeShow() override;
    void AfterShown() override;
    void BeforeHide() override;

private:
    /// One press of either button per showing: a second one while the level is being left is ignored.
    bool chosen_ = false;
};

class PopupReplayLevelSelect final : public Popup {
public:
    static void Describe(engine::Type<PopupReplayLevelSelect>& type);
    void OnClickReplayLevel();
};

} // namespace game
