/*
 * Implements the helpers around the ad facade: registering one-shot actions on show handles,
 * testing a region against the EEA, comparing version strings and running a stored action once.
 * The registration overloads all pass through Put, which tolerates a null handle. CompareVersions
 * relies on Split and ParseInt, which turn malformed parts into 0 instead of failing.
 */
#include "tamsel/ads/ads_util.h"

#include "platform/services/service_settings.h"

#include <array>
#include <charconv>
#include <vector>

namespace Tamsel::Monetization {
namespace {

// Returns the handle it was given, null included, so registrations can be nested around a show
// call that may yield nothing.
template <class H> H* Put(H* handle, std::string_view key, std::function<void()> action) {
    if (handle) handle->Register(key, std::move(action));
    return handle;
}

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and an
// overflowing value give 0.
int ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// Yields at least one part, an empty one for empty text; "1.2" gives "1" and "2". The parts are
// views into the caller's string, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> out;
    while (true) {
        auto dot = text.find('.');
        out.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return out;
        text = text.substr(dot + 1);
    }
}

} // namespace

IInterstitial* AdsUtil::OnDisplayed(IInterstitial* h, std::function<void()> a) {
    return Put(h, "OnDisplayed", std::move(a));
}
IInterstitial* AdsUtil::OnCompleted(IInterstitial* h, std::function<void()> a) {
    return Put(h, "OnCompleted", std::move(a));
}
IRewarded* AdsUtil::OnDisplayed(IRewarded* h, std::function<void()> a) { return Put(h, "OnDisplayed", std::move(a)); }
IRewarded* AdsUtil::OnCompleted(IRewarded* h, std::function<void()> a) { return Put(h, "OnCompleted", std::move(a)); }
IRewarded* AdsUtil::OnClosed(IRewarded* h, std::function<void()> a) { return Put(h, "OnClosed", std::move(a)); }
IRewarded* AdsUtil::OnSkipped(IRewarded* h, std::function<void()> a) { return Put(h, "OnSkipped", std::move(a)); }

bool AdsUtil::IsInEEA() { return IsInEEA(platform::Services::Settings().region); }

// The match is exact against upper-case two-letter codes, the 27 EU members plus IS, LI and NO. An
// empty or lower-case region counts as outside.
bool AdsUtil::IsInEEA(std::string_view region) {
    static constexpr std::array<std::string_view, 30> kArea{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};
    for (auto code : kArea)
        if (code == region) return true;
    return false;
}

EVersionComparisonResult AdsUtil::CompareVersions(const std::string& versionA, const std::string& versionB) {
    if (versionA == versionB) return EVersionComparisonResult::Equal;
    constexpr std::string_view kBeta = "-beta";
    std::string_view a = versionA, b = versionB;
    int betaA = 0, betaB = 0;
    bool hasA = false, hasB = false;
    if (auto at = a.find(kBeta); at != std::string_view::npos) {
        hasA = true;
        betaA = ParseInt(a.substr(at + kBeta.size()));
        a = a.substr(0, at);
    }
    if (auto at = b.find(kBeta); at != std::string_view::npos) {
        hasB = true;
        betaB = ParseInt(b.substr(at + kBeta.size()));
        b = b.substr(0, at);
    }
    // The beta mark is weighed only when the text before it is identical: "1.2-beta3" is below
    // "1.2-beta10" because 3 < 10, and both are below "1.2".
    if (a == b) {
        if (hasA && !hasB) return EVersionComparisonResult::Lesser;
        if (hasB && !hasA) return EVersionComparisonResult::Greater;
        if (hasA && hasB && betaA != betaB)
            return betaA < betaB ? EVersionComparisonResult::Lesser : EVersionComparisonResult::Greater;
    }
    // Parts compare as numbers, with missing ones read as 0: "1.10" is above "1.9", and "1.2"
    // equals "1.2.0".
    auto pa = Split(a), pb = Split(b);
    for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        int x = i < pa.size() ? ParseInt(pa[i]) : 0;
        int y = i < pb.size() ? ParseInt(pb[i]) : 0;
        if (x != y) return x < y ? EVersionComparisonResult::Lesser : EVersionComparisonResult::Greater;
    }
    return EVersionComparisonResult::Equal;
}

void RunOnce(std::function<void()>& slot) {
    if (!slot) return;
    auto action = std::move(slot);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly. This
    // must come before the call, or it would wipe an action stored during it.
    slot = nullptr;
    action();
}

} // namespace Tamsel::Monetization
