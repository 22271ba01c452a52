#pragma once
/// The outfit and pin shop: a page of outfits with a tab per slot (tops, bottoms, shoes) and a page of pin
/// skins. Each listed piece is a cell that shows whether it is worn, or how a locked one is obtained, and
/// buys, equips or previews it; one panel per slot sells a random locked piece without saying which.
///
/// The whole screen is rebuilt after every change (a purchase, an equip, a page or tab, any change of the
/// coin balance): cells are destroyed and made again, so a cell's click may destroy the cell itself. Whatever
/// runs after that, and every video completion, holds the catalog record and the screen, never the cell.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"
#include "game/state/types.h"

#include <vector>

namespace engine {
class Image;
class Object;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct ItemData;
class ItemConfig;
class PopupShop;
struct GameConfig;

enum class ShopPage { Skin = 0, Pin = 1 };

/// A two-look button: the selected look or the idle one.
class ButtonChangeState : public engine::Component {
public:
    engine::Handle<engine::Object> enable;
    engine::Handle<engine::Object> disable;

    static void Describe(engine::Type<ButtonChangeState>& type);
    void SetupState(bool isActive) const;
};

class ButtonChangePage final : public ButtonChangeState {
public:
    ShopPage shopPage = ShopPage::Skin;
    engine::Handle<PopupShop> popupShop;

    static void Describe(engine::Type<ButtonChangePage>& type);
    void Start() override;
    void OnClick();
};

class ButtonChangeTab final : public ButtonChangeState {
public:
    ItemType shopSkinTab = ItemType::Top;
    engine::Handle<PopupShop> popupShop;

    static void Describe(engine::Type<ButtonChangeTab>& type);
    void Start() override;
    void OnClick();
};

/// Marks one row of the grid (up to three cells).
class RowItem final : public engine::Component {
public:
    static void Describe(engine::Type<RowItem>&) {}
};

/// Sells a random locked piece of one slot at the tuning's price, and shows no picture of it.
class ShopPanelItem final : public engine::Component {
public:
    ItemType panelType = ItemType::Top;
    engine::Handle<engine::Object> enabledBuyGo;
    engine::Handle<engine::Object> disabledBuyGo;
    engine::Handle<engine::Text> enabledPriceText;
    engine::Handle<engine::Text> disabledPriceText;
    engine::Handle<PopupShop> popupShop;
    /// The current offer; nullptr hides the panel.
    const ItemData* itemData = nullptr;

    static void Describe(engine::Type<ShopPanelItem>& type);

    void Setup(PopupShop* popup, const ItemData* data, int price);
    void OnClickBuy();
    void OnClickWatchAds();

private:
    int _buyPrice = 0;
};

/// One catalog piece in the grid.
class SkinShopItem final : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Object> selected;
    engine::Handle<engine::Object> lockIcon;
    engine::Handle<engine::Object> btnBuy;
    engine::Handle<engine::Object> disableBuy;
    engine::Handle<engine::Object> btnWatchAds;
    engine::Handle<engine::Object> btnDailyReward;
    engine::Handle<engine::Object> btnTask;
    engine::Handle<engine::Object> btnLimitedEvent;
    engine::Handle<engine::Text> priceTextBuy;
    engine::Handle<engine::Text> priceTextDisable;
    engine::Handle<PopupShop> popupShop;
    const ItemData* itemData = nullptr;
    /// Raised when a cell opens the event screen over the shop, so that screen's back returns here.
    static inline engine::Event<> popupLimitedEventTransitionEvent;

    static void Describe(engine::Type<SkinShopItem>& type);

    void Setup(PopupShop* popup, const ItemData* data);
    void SetupDefault() const;
    void OnClickSelect();
    void OnClickBuy();
    void OnClickWatchAds();
    void OnClickDaily();
    void OnClickTask();
    void OnClickLimitedEvent();
};

class PopupShop final : public Popup {
public:
    engine::Handle<engine::Object> model;
    engine::Handle<ButtonChangePage> buttonStatePin;
    engine::Handle<ButtonChangePage> buttonStateSkin;
    engine::Handle<engine::Object> tabs;
    engine::Handle<ButtonChangeTab> buttonTabSkinTop;
    engine::Handle<ButtonChangeTab> buttonTabSkinBottom;
    engine::Handle<ButtonChangeTab> buttonTabSkinShoes;
    engine::Handle<engine::Transform> contentTransform;
    engine::Handle<engine::Object> rowItemPrefab;
    engine::Handle<engine::Object> skinShopItemPrefab;
    engine::Handle<engine::Object> modelMainShop;
    engine::Handle<engine::Object> modelPinShop;
    std::vector<engine::Handle<ShopPanelItem>> shopPanelItems;
    ShopPage currentShopPage = ShopPage::Skin;
    ItemType currentShopSkinTab = ItemType::Top;

    static void Describe(engine::Type<PopupShop>& type);

    /// The whole screen again from the saved state, with new random offers.
    void Setup();
    void BeforeShow() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickChangePage(ShopPage page);
    void OnClickChangeTab(ItemType tab);
    void OnClickBack();

    [[nodiscard]] const std::vector<const ItemData*>& ListedItems() const { return _listItemData; }
    /// The random offer of a slot, or nullptr.
    [[nodiscard]] const ItemData* RandomOffer(ItemType type) const;

private:
    void SetupGrid();

    const ItemConfig* itemConfig = nullptr;
    const GameConfig* gameConfig = nullptr;
    std::vector<const ItemData*> _listItemData;
    const ItemData* _topRandom = nullptr;
    const ItemData* _bottomRandom = nullptr;
    const ItemData* _shoesRandom = nullptr;
    const ItemData* _pinRandom = nullptr;
};

} // namespace game
