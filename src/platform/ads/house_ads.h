#pragma once
/// Our own house ads, the stand-in networks' creatives: clearly labelled "AD", in the game's look, on a canvas
/// of their own that sorts above every screen of the game. A full-screen one freezes the game (time scale 0)
/// while it stands, and gives the time back as it was when the last one goes (closed, removed or cleared away).
///
/// Screens are templates in prefabs/house_ads/, one per kind; each has a "Close" button and may have
/// "Countdown" and "Body" texts. The close button wakes after the kind's delay.
#include "engine/core/math.h"

#include <functional>

namespace platform {

enum class HouseAdKind {
    Banner,
    Interstitial,
    Rewarded,
    RewardedInterstitial,
    AppOpen,
    NativeFullScreen,
    NativeBanner,
    /// The native ad card shown inside a popup, standing over its lower part.
    PopupCard,
    /// The audio ad's round icon at the screen's side, tapped to listen.
    AudioIcon,
};

class HouseAds {
public:
    /// Called once when the player closes the screen, with the seconds it stood (real time).
    using Closed = std::function<void(double seconds)>;

    /// Puts a screen up at once; returns its id (never 0). `clicked` hears taps on the ad itself.
    static int Open(HouseAdKind kind, Closed closed, std::function<void()> clicked = {});
    /// Fits a screen to a rectangle of the game area in pixels from the lower left (a card inside a popup).
    static void PlaceOnScreen(int id, engine::Rect pixels);
    /// Takes a screen down without telling its owner (a banner hidden or destroyed).
    static void Remove(int id);
    /// Closes the topmost full-screen ad as its close button would, when it may be closed; false otherwise.
    static bool CloseTop();
    [[nodiscard]] static bool AnyFullScreen();
    [[nodiscard]] static bool IsOpen(int id);
    /// Seconds before the close button of a kind wakes: a second; none for banners and the rewarded kinds,
    /// which pay only once they have run kRewardSeconds.
    [[nodiscard]] static double CloseDelay(HouseAdKind kind);
    [[nodiscard]] static bool IsFullScreen(HouseAdKind kind) {
        return kind != HouseAdKind::Banner && kind != HouseAdKind::NativeBanner && kind != HouseAdKind::PopupCard &&
               kind != HouseAdKind::AudioIcon;
    }
    /// Drops every screen and the layer, giving the time scale back (tests).
    static void Reset();

    static constexpr double kRewardSeconds = 5;
    static constexpr const char* kLayerTemplate = "prefabs/house_ads/layer.yaml";
    /// Above every canvas of the game.
    static constexpr int kSortingOrder = 30000;
};

} // namespace platform
