#pragma once
/// The makeup screen: a tab per kind (hair, blush, lips, eyes, eye shadow, brows) and a cell per catalog
/// entry of the shown kind. An owned entry is worn by a tap, a locked one previewed; some are bought with
/// coins or a video, and locked hair shows how many of its four pieces are collected.
///
/// The screen reads the balance only when it rebuilds (each showing, tab change, equip or claim).
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"
#include "game/state/types.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class LocalizedText;
class Object;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct MakeupData;
class PopupMakeup;

class MakeupTabUI final : public engine::Component {
public:
    MakeupType tabType = MakeupType::Hair;
    /// The term of the kind's title.
    std::string tabTitle;
    engine::Handle<engine::Image> tab;

    static void Describe(engine::Type<MakeupTabUI>& type);
    /// Opaque when type is this tab's, clear otherwise.
    void Setup(PopupMakeup* popup, MakeupType type);
    void OnClickTab();

private:
    engine::Handle<PopupMakeup> _popupMakeup;
};

class MakeupItemUI final : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Object> disable;
    engine::Handle<engine::Object> progressBar;
    engine::Handle<engine::Image> progress;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Object> selected;
    engine::Handle<engine::Object> disableBuy;
    engine::Handle<engine::Text> disableText;
    engine::Handle<engine::Object> btnBuy;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Object> btnWatchAds;
    const MakeupData* makeUpData = nullptr;

    static void Describe(engine::Type<MakeupItemUI>& type);

    void Setup(PopupMakeup* popup, const MakeupData* data);
    [[nodiscard]] bool IsSelected() const;
    void OnClickSelect();
    void OnSelected();
    void OnPreviewed() const;
    void OnClickBuy();
    void OnClickWatchAds();
    void OnClaim();

private:
    engine::Handle<PopupMakeup> _popupMakeup;
};

class PopupMakeup final : public Popup {
public:
    engine::Handle<engine::Object> model;
    engine::Handle<engine::LocalizedText> tabTitle;
    engine::Handle<engine::Object> makeUpItemPrefab;
    engine::Handle<engine::Transform> content;
    std::vector<engine::Handle<MakeupTabUI>> tabs;
    MakeupType currentTab = MakeupType::Hair;

    static void Describe(engine::Type<PopupMakeup>& type);

    void Setup();
    void BeforeShow() override;
    void OnChangeTab(MakeupType type, const std::string& title);
    [[nodiscard]] MakeupTabUI* GetTabUIByType(MakeupType type) const;
    void OnClickBack();
};

} // namespace game
