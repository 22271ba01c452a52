#pragma once
/// The outfit set a finished room quest gives: owned as the screen opens, worn once claimed.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

namespace engine {
class Image;
template <class T> class Type;
} // namespace engine

namespace game {

struct ItemData;
struct MainTaskGift;

class PopupGiftTask final : public Popup {
public:
    engine::Handle<engine::Image> giftImage;

    static void Describe(engine::Type<PopupGiftTask>& type);

    void Setup(const MainTaskGift& mainTaskGift);
    void OnClickClaim();

private:
    const MainTaskGift* _mainTaskGift = nullptr;
    const ItemData* _shoesData = nullptr;
    const ItemData* _bottomData = nullptr;
    const ItemData* _topData = nullptr;
};

} // namespace game
