/*
 * Keeps the consent answer as one stored integer and ends the popup alike for both answers: store,
 * hide the popup's object, let time run.
 */
#include "tamsel/ads/gdpr_helper.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "platform/device/device.h"
#include "tamsel/ads/ad_settings.h"
#include "tamsel/core/storage.h"

namespace Tamsel::Monetization {

void GDPRHelper::OnButtonAcceptPressed() {
    Storage::SetInt(GDPR_NPA_KEY, 0);
    object().SetActive(false);
    // Sets normal speed outright; an earlier, different time scale is not brought back.
    engine::Clock::Main().SetTimeScale(1);
}

void GDPRHelper::OnButtonClosePressed() {
    Storage::SetInt(GDPR_NPA_KEY, 1);
    object().SetActive(false);
    engine::Clock::Main().SetTimeScale(1);
}

void GDPRHelper::OnButtonPrivacyPolicyPressed() {
    platform::Device::OpenUrl(AdSettings::CommonSettings().privacyPolicyUrl);
}

// The default equals the cleared value, so a player never asked and one whose answer was cleared
// both read as -1.
int GDPRHelper::GetValueGDPR() { return Storage::GetInt(GDPR_NPA_KEY, -1); }

bool GDPRHelper::CheckStatusGDPR() { return GetValueGDPR() != -1; }

void GDPRHelper::ClearStatusGDPR() { Storage::SetInt(GDPR_NPA_KEY, -1); }

void GDPRHelper::Describe(engine::Type<GDPRHelper>& type) {
    // The popup's buttons bind by these strings, so they must stay unchanged if a method is
    // renamed.
    type.Method("OnButtonAcceptPressed", &GDPRHelper::OnButtonAcceptPressed)
        .Method("OnButtonClosePressed", &GDPRHelper::OnButtonClosePressed)
        .Method("OnButtonPrivacyPolicyPressed", &GDPRHelper::OnButtonPrivacyPolicyPressed);
}

ENGINE_TYPE(GDPRHelper)

} // namespace Tamsel::Monetization
