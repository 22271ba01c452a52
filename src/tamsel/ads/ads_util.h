#pragma once
/// What the ad facade and its clients share: the network and loop enumerations, the showing-ad flag, the
/// handles a show gives back and the one-shot callbacks registered on them.
///
///     AdsUtil::OnCompleted(Advertising::ShowInterstitialAd(), [this] { NextLevel(); });
///
/// A handle keeps one action per key; registering again replaces it, and each action runs at most once, when
/// the ad reaches that moment. Without a handle (nothing was shown) nothing is registered.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Tamsel::Monetization {

enum class EAdNetwork : std::int32_t { None = 0, Admob = 1, Applovin = 2 };
enum class EAutoLoadingAd : std::int32_t { None = 0, All = 1 };
enum class EVersionComparisonResult : std::int32_t { Lesser = -1, Equal = 0, Greater = 1 };

/// The flag shared by the facade and the clients.
struct R {
    /// A full-screen ad of the mediation client is on screen; the app-open ad is refused meanwhile.
    static inline bool isShowingAd = false;
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    /// Keys "OnDisplayed" and "OnCompleted"; others are ignored. An empty action empties the slot.
    virtual void Register(std::string_view key, std::function<void()> action) = 0;
};

class IRewarded {
public:
    virtual ~IRewarded() = default;
    /// Keys "OnDisplayed", "OnCompleted", "OnClosed" and "OnSkipped"; others are ignored.
    virtual void Register(std::string_view key, std::function<void()> action) = 0;
};

class AdsUtil {
public:
    static IInterstitial* OnDisplayed(IInterstitial* handle, std::function<void()> action);
    static IInterstitial* OnCompleted(IInterstitial* handle, std::function<void()> action);
    static IRewarded* OnDisplayed(IRewarded* handle, std::function<void()> action);
    static IRewarded* OnCompleted(IRewarded* handle, std::function<void()> action);
    static IRewarded* OnClosed(IRewarded* handle, std::function<void()> action);
    static IRewarded* OnSkipped(IRewarded* handle, std::function<void()> action);

    /// The device's region is in the European Economic Area.
    [[nodiscard]] static bool IsInEEA();
    [[nodiscard]] static bool IsInEEA(std::string_view region);
    /// Dotted versions, a "-betaN" below its release.
    [[nodiscard]] static EVersionComparisonResult CompareVersions(const std::string& a, const std::string& b);
};

/// Runs the action in the slot, if any, and empties the slot first, so an action that stores a new one keeps
/// it for the next time.
void RunOnce(std::function<void()>& slot);

} // namespace Tamsel::Monetization
