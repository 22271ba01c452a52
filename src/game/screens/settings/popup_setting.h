#pragma once
/// The settings screen: music, sound effects and vibration switches, each stored at once; the language
/// choice; and the cloud backup button, which signs in and opens the backup screen on success.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
template <class T> class Type;
} // namespace engine

namespace game {

enum class SettingType { BackgroundSound = 0, FxSound = 1, Vibration = 2 };

/// One on/off switch: shows the stored value whenever it becomes visible and after each press.
class Switcher final : public engine::Component {
public:
    bool isOn = true;
    SettingType settingType = SettingType::BackgroundSound;
    std::shared_ptr<engine::Sprite> on;
    std::shared_ptr<engine::Sprite> off;
    engine::Handle<engine::Image> switchImage;

    static void Describe(engine::Type<Switcher>& type);

    void SetupData();
    void SetupUI();
    void Setup();
    void Switching();

    void OnEnable() override { Setup(); }
};

class PopupSetting final : public Popup {
public:
    static void Describe(engine::Type<PopupSetting>& type);

    void OnLoginSuccess(bool result);
    void OnClickBackupData();
    void OnClickHide();
    void OnChangedLanguage();

    /// A native banner stands below the screen while it shows.
    void BeforeShow() override;
    void AfterShown() override;
    void AfterHidden() override;
};

} // namespace game
