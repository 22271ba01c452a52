#pragma once
/// The consent popup's buttons, and the answer they store under "gdpr_npa_key": -1 no answer, 0 accepted,
/// 1 closed. No ad network is told the answer. The popup's buttons bind to the three handlers.
#include "engine/scene/component.h"

namespace engine {
template <class T> class Type;
}

namespace Tamsel::Monetization {

class GDPRHelper final : public engine::Component {
public:
    static constexpr const char* GDPR_NPA_KEY = "gdpr_npa_key";

    void OnButtonAcceptPressed();
    void OnButtonClosePressed();
    /// Opens the privacy policy of the ad settings in the browser.
    void OnButtonPrivacyPolicyPressed();

    [[nodiscard]] static int GetValueGDPR();
    [[nodiscard]] static bool CheckStatusGDPR();
    static void ClearStatusGDPR();

    static void Describe(engine::Type<GDPRHelper>& type);
};

} // namespace Tamsel::Monetization
