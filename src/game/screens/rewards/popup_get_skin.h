#pragma once
/// Presents one item just won or bought, or, when the giver had none left to give, a coin payment in its
/// place. It only presents: unlocking and equipping are the caller's work. Its button pays the coins of the
/// fallback, once per set-up, then closes.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

struct ItemData;
struct MakeupData;

class PopupGetSkin final : public Popup {
public:
    engine::Handle<engine::Image> icon;
    std::shared_ptr<engine::Sprite> coin;
    engine::Handle<engine::Text> coinText;
    const ItemData* itemData = nullptr;
    const MakeupData* makeupData = nullptr;

    static void Describe(engine::Type<PopupGetSkin>& type);

    void Setup(const MakeupData* makeup);
    void Setup(const ItemData* item);
    void SetupDefault();
    void SetupCoin();
    void OnClickUse();

private:
    /// The fallback's coins are still to be paid for this set-up.
    bool unpaid_ = false;
};

} // namespace game
