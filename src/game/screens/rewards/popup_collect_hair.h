#pragma once
/// The reward of a hair gift box: the box flies in and opens here, and the panel shows how many of the four parts
/// of a hairstyle are now collected. Each showing adds a part, a rewarded video one more; at four the hairstyle
/// is hers. With every hairstyle owned the panel offers coins. Leaving the screen wins the level.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "game/screens/popup.h"
#include "game/state/makeup_config.h"

#include <functional>

namespace engine {
class Image;
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class PopupCollectHair final : public Popup {
public:
    static constexpr int kParts = MakeupConfig::kHairParts;

    engine::Handle<engine::Object> container;
    engine::Handle<engine::Object> hairGift;
    engine::Handle<engine::Object> coinGift;
    engine::Handle<engine::Image> icon;
    /// The parts bar, filled a quarter a part.
    engine::Handle<engine::Image> progress;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> coinText;
    engine::Handle<engine::Object> btnAds;
    engine::Handle<engine::Object> btnTapToContinue;
    engine::Handle<engine::Object> btnClaim;

    static void Describe(engine::Type<PopupCollectHair>& type);

    /// The hairstyle this showing collects, or nullptr when every one is owned.
    [[nodiscard]] const MakeupData* Collecting() const { return makeupData_; }

    void Setup();
    void SetupDefault();
    /// The box has opened (the screen is shown): the panel grows in and the bar takes this showing's part.
    void ShowContainer();
    void OnClickWatchAds();
    /// One more part, from a rewarded video.
    void UpdateProgress();
    void OnClickTapToContinue();
    void OnClickClaim();

    void BeforeShow() override;
    void OnDisable() override;

private:
    static constexpr float kRevealScale = 0.2f;
    static constexpr float kStepSeconds = 0.5f;

    void SetFill(float fill);
    /// Tweens the bar a part further, stores the part, then runs `then`.
    void FillToNextPart(bool logEarn, std::function<void()> then);
    void SetPartsText(int parts);
    /// The buttons once the bar has taken a part: claim when the hairstyle is complete, else continue (and the
    /// video, when offered).
    void ShowButtonsAfterPart(bool withVideo);
    void Leave();

    const MakeupData* makeupData_ = nullptr;
    engine::Tween sequence_;
};

} // namespace game
