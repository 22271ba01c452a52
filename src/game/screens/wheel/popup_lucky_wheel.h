#pragma once
/// The lucky wheel: one free spin every 12 hours, and a spin for each rewarded video. The back and spin
/// buttons rest while the wheel turns.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <memory>

namespace engine {
class Image;
class Object;
class Sprite;
class Text;
template <class T> class Type;
} // namespace engine

namespace Tamsel {
class UIButton;
}

namespace game {

struct LuckyWheelConfig;
class Wheel;

class PopupLuckyWheel final : public Popup {
public:
    /// How long the free spin takes to come back.
    static constexpr int kFreeSpinHours = 12;

    engine::Handle<Wheel> wheel;
    engine::Handle<Tamsel::UIButton> btnBack;
    engine::Handle<Tamsel::UIButton> btnSpin;
    engine::Handle<Tamsel::UIButton> btnSpinAds;
    engine::Handle<engine::Image> btnSpinImage;
    std::shared_ptr<engine::Sprite> enableSprite;
    std::shared_ptr<engine::Sprite> disableSpite;
    engine::Handle<engine::Object> textSpin;
    engine::Handle<engine::Text> textTimeLeft;

    static void Describe(engine::Type<PopupLuckyWheel>& type);

    /// The slices again, from the configuration.
    void Setup();
    void OnClickSpin();
    void OnClickSpinAds();
    void OnClickBack();
    void Spin();
    /// The wheel has stopped: the buttons come back and the slice under the pointer pays.
    void OnStopWheel();
    /// Whether the free spin is ready now.
    [[nodiscard]] static bool IsFreeSpinReady();

    void BeforeShow() override;
    void AfterShown() override;
    void AfterHidden() override;
    void Start() override;
    void Update() override;

private:
    const LuckyWheelConfig* _luckyWheelConfig = nullptr;
};

} // namespace game
