#pragma once
/// Presents an event reward just claimed, or the coins paid in its place when the reward names nothing the
/// catalogs have. The reward is owned from the claim; the button only closes, paying the coins of the
/// fallback once.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

struct ItemData;
struct MakeupData;

class PopupGetLimitedEventReward final : public Popup {
public:
    engine::Handle<engine::Image> icon;
    std::shared_ptr<engine::Sprite> coin;
    engine::Handle<engine::Text> coinText;

    static void Describe(engine::Type<PopupGetLimitedEventReward>& type);

    void Setup(const std::shared_ptr<engine::Sprite>& itemImage, const std::vector<const ItemData*>& itemsData);
    void Setup(const MakeupData* makeupData);
    void SetupCoin();
    void OnClickUse();

    [[nodiscard]] bool ShowsCoins() const { return unpaid_; }

private:
    void Forget();

    const MakeupData* makeupData_ = nullptr;
    bool isOutfitSet_ = false;
    bool unpaid_ = false;
};

} // namespace game
