/*
 * Runs the settings screen with its switches, and the top bar's coin helper. A Switcher keeps no
 * truth of its own: it writes the opposite of what it shows to storage, then reads the value back
 * to draw itself. PopupSetting brackets its showing with a native banner and listens for the
 * sign-in result that its backup button asks for.
 */
#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "game/feedback/haptics/vibration.h"
#include "game/screens/backup/popup_backup.h"
#include "game/screens/popup_controller.h"
#include "game/screens/screen_actions.h"
#include "game/screens/settings/popup_setting.h"
#include "game/screens/settings/popup_ui.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/services/backup/backup_data_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"

namespace game {

ENGINE_ENUM(SettingType, BackgroundSound, FxSound, Vibration)

void Switcher::Describe(engine::Type<Switcher>& type) {
    // The member switchImage goes by the name "switch" here, a C++ keyword that could not name the
    // member itself.
    type.Field("isOn", &Switcher::isOn)
        .Field("settingType", &Switcher::settingType)
        .Field("on", &Switcher::on)
        .Field("off", &Switcher::off)
        .Field("switch", &Switcher::switchImage)
        .Method("Switching", &Switcher::Switching);
}
ENGINE_TYPE(Switcher, engine::Component)

void Switcher::SetupData() {
    // Overwrites isOn with the stored value, so whatever the field was given beforehand lasts only
    // until the switch is first enabled.
    switch (settingType) {
    case SettingType::Vibration:
        isOn = Vibration::EnableVibration();
        break;
    case SettingType::FxSound:
        isOn = Data::FxSoundState();
        break;
    case SettingType::BackgroundSound:
        isOn = Data::BgSoundState();
        break;
    }
}

void Switcher::SetupUI() {
    if (engine::Image* image = switchImage.Get()) image->sprite = isOn ? on : off;
}

void Switcher::Setup() {
    SetupData();
    SetupUI();
}

// Stores the opposite of isOn without touching isOn, and Setup then reads it back: from on, false
// is stored, read again and drawn as off. The click is asked for first, while the old sound
// setting still holds.
void Switcher::Switching() {
    PlayClickSound();
    switch (settingType) {
    case SettingType::Vibration:
        Vibration::SetEnableVibration(!isOn);
        break;
    case SettingType::FxSound:
        Data::SetFxSoundState(!isOn);
        break;
    case SettingType::BackgroundSound:
        Data::SetBgSoundState(!isOn);
        break;
    }
    Setup();
}

void PopupSetting::Describe(engine::Type<PopupSetting>& type) {
    type.Method("OnClickBackupData", &PopupSetting::OnClickBackupData)
        .Method("OnClickHide", &PopupSetting::OnClickHide)
        .Method("OnChangedLanguage", &PopupSetting::OnChangedLanguage);
}
ENGINE_TYPE(PopupSetting, Popup)

// Added once: a sign-in answered after the screen closed opens the backup screen a single time.
void PopupSetting::BeforeShow() {
    Popup::BeforeShow();
    // Dropping the earlier subscription first keeps it at one however often the screen is shown;
    // hiding does not end it.
    Observer::ActionLoginDone.Unsubscribe(this, &PopupSetting::OnLoginSuccess);
    Observer::ActionLoginDone.Subscribe(this, &PopupSetting::OnLoginSuccess);
    if (auto* ads = AdsController::Instance()) ads->LoadAndShowNativeBannerAd();
}

void PopupSetting::AfterShown() {
    Popup::AfterShown();
    if (auto* ads = AdsController::Instance()) ads->SetDataForOnAdPaidEvent("popup_setting", "Story");
}

// Takes down the banner that BeforeShow loaded, so the two have to stay paired.
void PopupSetting::AfterHidden() {
    Popup::AfterHidden();
    if (auto* ads = AdsController::Instance()) ads->DestroyNativeBannerAd();
}

void PopupSetting::OnLoginSuccess(bool result) {
    // A failed sign-in leaves the player where they are, with no backup screen.
    if (!result) return;
    if (PopupController* popups = PopupController::Instance()) popups->Show<PopupBackup>();
}

// Only starts the sign-in; the backup screen opens later from OnLoginSuccess, when ActionLoginDone
// reports success.
void PopupSetting::OnClickBackupData() {
    PlayClickSound();
    FirebaseController::ButtonClick("setting", "backup_data");
    if (auto* login = BackupData::BackupDataController::Instance())
        login->Login();
    else
        engine::Log::Error("the settings screen finds no cloud backup sign-in");
}

void PopupSetting::OnClickHide() {
    PlayClickSound();
    Hide();
}

// LanguageChoice calls this once the new language is set and stored, so only the analytics event
// is left to do here.
void PopupSetting::OnChangedLanguage() { FirebaseController::ButtonClick("setting", "language"); }

void PopupUI::Describe(engine::Type<PopupUI>& type) { type.Method("Debugging", &PopupUI::Debugging); }
ENGINE_TYPE(PopupUI, Popup)

void PopupUI::Debugging() { Data::SetCurrencyTotal(Data::CurrencyTotal() + 100); }

} // namespace game
