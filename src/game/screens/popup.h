#pragma once
/// The base of every game screen: a component on an interface object that is shown and hidden, with an
/// optional alpha fade of its canvas group over the tuning's popup time. A screen is either inactive (hidden)
/// or active (shown, or still fading); nothing else.
///
/// Subclasses override the hooks they need and call the base first. Screens are made, shown and found only
/// through PopupController, by their type.
///
/// While pictures decode ahead, a screen shown with pictures not on the device is switched on at once but
/// stays undrawn and untouchable until the decoders have sent them, for at most kHoldFrames frames; what is not
/// there by then decodes when drawn. Only then does its fade-in start (AfterShown of a screen without a fade
/// still runs inside Show). The screen below stays drawn meanwhile, so the button that opened it finishes its
/// press on screen instead of freezing while a dozen pictures decode in one frame.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T> class Type;
class Canvas;
class CanvasGroup;
class Object;
class Texture;
} // namespace engine

namespace game {

enum class ShowAnimationType { Fade = 0 };
enum class HideAnimationType { Fade = 0 };

class NativeAdsObject;

class Popup : public engine::Component {
public:
    bool useShowAnimation = false;
    ShowAnimationType showAnimationType = ShowAnimationType::Fade;
    bool useHideAnimation = false;
    HideAnimationType hideAnimationType = HideAnimationType::Fade;
    /// Kept on the screens' templates; the base does not read it.
    bool useAnimation = false;
    /// The screen's native ad, if it has one, and the placement its revenue is reported under: whenever a
    /// native ad wakes, the screen names its own.
    engine::Handle<NativeAdsObject> nativeAdsObject;
    std::string nativeAdPlacement;

    static void Describe(engine::Type<Popup>& type);

    /// The screen's canvas group (its alpha is what fades) and canvas (its drawing order); a screen that fades
    /// and has no group is given one when it wakes.
    [[nodiscard]] engine::CanvasGroup* CanvasGroup() const;
    [[nodiscard]] engine::Canvas* Canvas() const;

    /// BeforeShow, then the object is switched on; AfterShown runs at once, or when the fade-in ends.
    virtual void Show();
    /// BeforeHide; without a fade the object goes off and AfterHidden runs at once. With one, the object
    /// stays active until the fade-out ends, then its alpha is put back to 1, it goes off and AfterHidden runs.
    virtual void Hide();
    /// Hooks with empty bodies, for subclasses.
    virtual void AfterInstantiate() {}
    virtual void BeforeShow() {}
    virtual void AfterShown() {}
    virtual void BeforeHide() {}
    virtual void AfterHidden() {}

    /// Whether a fade of this screen is running.
    [[nodiscard]] bool IsFading() const { return fade_.IsActive(); }
    /// Whether the screen is shown but held back, undrawn, while its pictures decode.
    [[nodiscard]] bool IsWaitingForPictures() const { return holdUntil_ >= 0; }
    /// The pictures of a screen: with `shownOnly`, those it draws once shown, its images' and its models' (her
    /// face and clothes) of the parts switched on below it, in drawing order; else every picture its parts name,
    /// those they switch on or swap in as it shows included. A screen's template answers as its copy would, so
    /// that they may be asked for before it is made.
    [[nodiscard]] static std::vector<std::shared_ptr<engine::Texture>> Pictures(const engine::Object& screen,
                                                                                bool shownOnly);
    /// Frames a screen waits at most for its pictures: a quarter of a second at 60 frames a second.
    static constexpr std::int64_t kHoldFrames = 15;

    void Awake() override;

private:
    /// Seconds a fade lasts: the tuning's popup time.
    [[nodiscard]] static float FadeSeconds();
    void SetAlpha(float alpha) const;
    /// Runs the show once the screen may be drawn: its fade-in, or its alpha put back.
    void StartShowing();
    /// Holds the screen back when some picture it shows is not on the device; whether it did.
    bool HoldForPictures();
    /// Ends a hold, giving touches back; whether one was running.
    bool EndHold();
    /// Once a frame, before the tweens: each held screen looks again at its pictures (what it shows may change as
    /// it starts: a tab chosen, a list filled), and shows once they are there or its frames are spent.
    static void LookAtHeldScreens();

    engine::Tween fade_;
    /// While the screen is held: the frame at which it shows whatever has come; -1 when not held.
    std::int64_t holdUntil_ = -1;
    /// The alpha and touch state the screen's group had when its hold began.
    float heldAlpha_ = 1;
    bool heldInteractable_ = true;
};

} // namespace game
