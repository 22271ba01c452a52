#pragma once
/// The long level's reward: its gift box flies in and opens on this screen, which then offers a still-locked
/// accessory (or coins when every accessory is owned). Claiming it goes on to the win screen.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/screens/popup.h"

namespace engine {
class Image;
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

struct AccessoryData;

class PopupCollectAccessory final : public Popup {
public:
    /// The panel with the reward and the claim button; shown once the box has opened.
    engine::Handle<engine::Object> container;
    engine::Handle<engine::Object> accessoryGift;
    engine::Handle<engine::Object> coinGift;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> coinText;

    static void Describe(engine::Type<PopupCollectAccessory>& type);

    [[nodiscard]] const AccessoryData* Offered() const { return accessoryData_; }

    void Setup();
    void SetupDefault();
    /// The box has opened: the panel grows in with the reward.
    void ShowContainer();
    void OnClickClaim();

    void BeforeShow() override;

private:
    static constexpr float kRevealScale = 0.2f;
    static constexpr float kRevealSeconds = 0.5f;

    const AccessoryData* accessoryData_ = nullptr;
};

} // namespace game
