/*
 * Two tester popups whose click handlers act on shared game state through Data, the config tables
 * and the service singletons. The text fields are read only on accept, while toggles, unlocks and
 * gifts are written at the moment of the click. The tester flags travel both ways: the toggle
 * handlers store them, and Observer::DebugChanged brings ShowFlags back to redraw the toggles.
 * Singletons and configs are looked up again on each click, and a missing one makes that step do
 * nothing.
 */
#include "game/screens/debug/popup_debug.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/feedback/haptics/vibration_controller.h"
#include "game/flow/game_manager.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/review/in_app_review_controller.h"
#include "game/state/accessory_config.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/makeup_config.h"
#include "game/state/observer.h"
#include "game/state/room_config.h"
#include "tamsel/ads/advertising.h"

#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace game {

namespace {

constexpr int kChallengeProgressAll = 60;
// Written as the stored level whatever it was before, so a level of 1200 would come down to 999.
constexpr int kChallengeLevelAll = 999;
constexpr int kEventItemsGift = 100;
constexpr int kTestCoins = 10000;

// A missing field and text that is no number give the same empty result, so OnClickAccept skips
// that setting in both cases.
std::optional<int> FieldNumber(const engine::Handle<engine::InputField>& field) {
    const engine::InputField* f = field.Get();
    return f ? PopupDebug::ParseNumber(f->Value()) : std::nullopt;
}

void Clear(const engine::Handle<engine::InputField>& field) {
    if (engine::InputField* f = field.Get()) f->SetValue("");
}

} // namespace

void PopupDebug::Describe(engine::Type<PopupDebug>& type) {
    // The strings are the registered names and are separate from the C++ identifiers: renaming a
    // member here leaves its string as it was, and anything that refers to the string goes on
    // working.
    type.Field("setScene", &PopupDebug::setScene)
        .Field("setLevel", &PopupDebug::setLevel)
        .Field("setCoin", &PopupDebug::setCoin)
        .Field("toggleTesting", &PopupDebug::toggleTesting)
        .Field("toggleTestingBanner", &PopupDebug::toggleTestingBanner)
        .Field("stubBanner", &PopupDebug::stubBanner)
        .Field("eventItemCounter", &PopupDebug::eventItemCounter)
        .Field("limitedEventSelector", &PopupDebug::limitedEventSelector)
        .Method("OnClickAccept", &PopupDebug::OnClickAccept)
        .Method("ChangeTestingState", &PopupDebug::ChangeTestingState)
        .Method("ChangeBannerDemoState", &PopupDebug::ChangeBannerDemoState)
        .Method("OnClickUnlockAllSkins", &PopupDebug::OnClickUnlockAllSkins)
        .Method("OnClickUnlockAllRooms", &PopupDebug::OnClickUnlockAllRooms)
        .Method("OnClickUnlockAllChallenge", &PopupDebug::OnClickUnlockAllChallenge)
        .Method("OnClickTestCrash", &PopupDebug::OnClickTestCrash)
        .Method("Add100LimitedEventItem", &PopupDebug::Add100LimitedEventItem)
        .Method("DebugEndLimitedEvent", &PopupDebug::DebugEndLimitedEvent)
        .Method("OnClickShowNativeAds", &PopupDebug::OnClickShowNativeAds)
        .Method("OnClickBack", &PopupDebug::OnClickBack);
}
ENGINE_TYPE(PopupDebug, Popup)

std::optional<int> PopupDebug::ParseNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // std::from_chars accepts a leading minus but no leading space or plus sign, so "-5" gives -5
    // while "+5" and " 5" give nothing. A value too large for int comes back as an error, not as a
    // wrapped number.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The comparison with end refuses trailing text: "12a" parses as 12 but stops at the "a", so
    // the result is empty.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

void PopupDebug::OnEnable() {
    // The toggles are filled before subscribing, because the subscription alone would leave them
    // stale until the next change of a flag.
    ShowFlags();
    // The flags may also change elsewhere while the screen is open.
    Observer::DebugChanged.Subscribe(this, &PopupDebug::ShowFlags);
}

// Pairs with the subscription in OnEnable, so a disabled screen is not called and enabling it
// again does not subscribe it twice.
void PopupDebug::OnDisable() { Observer::DebugChanged.Unsubscribe(this, &PopupDebug::ShowFlags); }

void PopupDebug::ShowFlags() {
    // Each toggle is looked up on its own, so a screen with only one of them still shows that
    // flag.
    if (engine::Toggle* t = toggleTesting.Get()) t->SetIsOn(Data::IsTesting(), false);
    if (engine::Toggle* t = toggleTestingBanner.Get()) t->SetIsOn(Data::IsDemoPosBanner(), false);
}

void PopupDebug::OnClickAccept() {
    // The three fields are independent. With "12" in setLevel and nothing in setCoin, the level
    // starts and the coin total stays as it is.
    if (const std::optional<int> level = FieldNumber(setLevel)) {
        Data::SetCurrentLevel(*level);
        // The progress and choices kept for the current level are reset before PrepareLevel, so
        // the new level does not start from those of the level left behind. The starting values
        // differ: hair and shoe take -1, the other three take 1.
        Data::SetCurrentGroupDatingIndex(0);
        Data::SetCurrentValueGroupDating(0);
        Data::SetCurrentWomenHairDatingId(-1);
        Data::SetCurrentWomenShoeDatingId(-1);
        Data::SetCurrentWomenBottomDatingId(1);
        Data::SetCurrentWomenTopDatingId(1);
        Data::SetCurrentWomenLegHairDatingId(1);
        // Popups are hidden before the level is prepared and played. The rest of this method still
        // runs afterwards on this same object.
        if (auto* popups = PopupController::Instance()) popups->HideAll();
        if (auto* flow = GameManager::Instance()) {
            flow->PrepareLevel();
            flow->PlayCurrentLevel();
        }
    }
    if (const std::optional<int> scene = FieldNumber(setScene)) Data::SetCurrentIndexSceneTesting(*scene);
    // Replaces the total and adds nothing to it: "500" leaves exactly 500 coins. OnClickBuyCoin of
    // the test panel adds instead.
    if (const std::optional<int> coins = FieldNumber(setCoin)) Data::SetCurrencyTotal(*coins);
    Clear(setCoin);
    Clear(setLevel);
    // Reached with or without a valid number, so accepting empty fields simply closes the screen.
    object().SetActive(false);
}

void PopupDebug::ChangeTestingState() {
    // The handler receives no argument, so the new state is read back from the toggle itself.
    // Without a toggle the stored flag stays unchanged.
    if (const engine::Toggle* t = toggleTesting.Get()) Data::SetIsTesting(t->isOn);
}

void PopupDebug::ChangeBannerDemoState() {
    if (const engine::Toggle* t = toggleTestingBanner.Get()) Data::SetIsDemoPosBanner(t->isOn);
}

void PopupDebug::OnClickUnlockAllSkins() {
    // Skins are spread over three tables, each unlocking its own. A table that is not available
    // does not stop the other two.
    if (const ItemConfig* items = ConfigController::ItemConfig()) items->UnlockAllSkins();
    if (const MakeupConfig* makeup = ConfigController::MakeupConfig()) makeup->UnlockAllSkins();
    if (const AccessoryConfig* accessories = ConfigController::AccessoryConfig()) accessories->UnlockAllSkins();
}

void PopupDebug::OnClickUnlockAllRooms() {
    if (const RoomConfig* rooms = ConfigController::RoomConfig()) rooms->UnlockAllRooms();
}

void PopupDebug::OnClickUnlockAllChallenge() {
    // Progress and level are stored separately, so both have to be written.
    Data::SetCurrentChallengeLipstickProgress(kChallengeProgressAll);
    Data::SetCurrentChallengeLipstickLevel(kChallengeLevelAll);
}

// Nothing here catches the exception: it leaves through whatever invoked the click.
void PopupDebug::OnClickTestCrash() { throw std::runtime_error("Test crash ignore"); }

void PopupDebug::Add100LimitedEventItem() {
    // Adds to the present total, so 30 items become 130. Without a counter the click does nothing.
    if (eventItemCounter) eventItemCounter->SetTotal(eventItemCounter->Total() + kEventItemsGift);
}

// Stored for testers' records only: the event's end comes from its date.
void PopupDebug::DebugEndLimitedEvent() {
    // The key carries the event type's name, so each type has its own record. With no selector or
    // no current event nothing is written.
    const LimitedEventConfig* event =
        limitedEventSelector ? limitedEventSelector->CurrentActiveLimitedEvent() : nullptr;
    if (event) Data::SetInt(fmt::format("is_event_ended_{}", engine::EnumName(event->limitedEventType)), 1);
}

void PopupDebug::OnClickShowNativeAds() {
    if (auto* ads = AdsController::Instance()) ads->ShowNativeAds();
}

void PopupDebug::OnClickBack() {
    PlayClickSound();
    ReturnToLevelOrHome();
}

void PopupTest::Describe(engine::Type<PopupTest>& type) {
    type.Field("_isShowBanner", &PopupTest::_isShowBanner)
        .Method("OnClickInAppReview", &PopupTest::OnClickInAppReview)
        .Method("OnClickBtnShowBannerAds", &PopupTest::OnClickBtnShowBannerAds)
        .Method("OnClickBtnShowInterstitialAds", &PopupTest::OnClickBtnShowInterstitialAds)
        .Method("OnClickBtnShowRewardAds", &PopupTest::OnClickBtnShowRewardAds)
        .Method("OnClickLightVibration", &PopupTest::OnClickLightVibration)
        .Method("OnClickMediumVibration", &PopupTest::OnClickMediumVibration)
        .Method("OnClickHeavyVibration", &PopupTest::OnClickHeavyVibration)
        .Method("OnClickBuyCoin", &PopupTest::OnClickBuyCoin);
}
ENGINE_TYPE(PopupTest, Popup)

void PopupTest::OnClickInAppReview() {
    if (auto* review = InAppReviewController::Instance()) review->Review();
}

void PopupTest::OnClickBtnShowBannerAds() {
    if (_isShowBanner)
        Tamsel::Monetization::Advertising::HideBannerAd();
    else
        Tamsel::Monetization::Advertising::ShowBannerAd();
}

// Nothing is paid out here after a rewarded ad; the handler only asks for it to be shown.
void PopupTest::OnClickBtnShowInterstitialAds() { Tamsel::Monetization::Advertising::ShowInterstitialAd(); }
void PopupTest::OnClickBtnShowRewardAds() { Tamsel::Monetization::Advertising::ShowRewardedAd(); }

void PopupTest::OnClickLightVibration() {
    if (auto* haptics = VibrationController::Instance()) haptics->HapticLight();
}
void PopupTest::OnClickMediumVibration() {
    if (auto* haptics = VibrationController::Instance()) haptics->HapticMedium();
}
void PopupTest::OnClickHeavyVibration() {
    if (auto* haptics = VibrationController::Instance()) haptics->HapticHeavy();
}

// Adds to the stored total: 2500 coins become 12500.
void PopupTest::OnClickBuyCoin() { Data::SetCurrencyTotal(Data::CurrencyTotal() + kTestCoins); }

} // namespace game
