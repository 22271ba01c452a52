/*
 * Lists the accessories of one tab, equips or previews the one pressed, and turns the model while
 * its rotate button is in use. Each tab change and each equip goes through PopupAccessory::Setup,
 * which recolours the tabs and rebuilds the cells from the catalog. Tabs and cells hold a handle
 * back to the screen and call it when pressed. A preview travels by Observer event instead and
 * leaves the list as it is.
 */
#include "game/screens/shop/popup_accessory.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "game/flow/game_manager.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/shop_lists.h"
#include "game/state/accessory_config.h"
#include "game/state/config_controller.h"
#include "game/state/observer.h"

namespace game {

void AccessoryTabUI::Describe(engine::Type<AccessoryTabUI>& type) {
    type.Field("tabType", &AccessoryTabUI::tabType)
        .Field("tabTitle", &AccessoryTabUI::tabTitle)
        .Field("tab", &AccessoryTabUI::tab)
        .Method("OnClickTab", &AccessoryTabUI::OnClickTab);
}
ENGINE_TYPE(AccessoryTabUI, engine::Component)

void AccessoryTabUI::Setup(PopupAccessory* popup, AccessoryType type) {
    if (!_popupAccessory) _popupAccessory = popup;
    if (engine::Image* i = tab.Get()) {
        // Works on a copy of the current colour, so the tab's tint survives and only its alpha
        // tells selected from unselected.
        engine::Color c = i->Color();
        c.a = type == tabType ? 1.0f : 0.0f;
        i->SetColor(c);
    }
}

void AccessoryTabUI::OnClickTab() {
    if (PopupAccessory* screen = _popupAccessory.Get()) screen->OnChangeTab(tabType, tabTitle);
}

void AccessoryItemUI::Describe(engine::Type<AccessoryItemUI>& type) {
    type.Field("icon", &AccessoryItemUI::icon)
        .Field("disable", &AccessoryItemUI::disable)
        .Field("selected", &AccessoryItemUI::selected)
        .Method("OnClickSelect", &AccessoryItemUI::OnClickSelect);
}
ENGINE_TYPE(AccessoryItemUI, engine::Component)

void AccessoryItemUI::Setup(PopupAccessory* popup, const AccessoryData* data) {
    // Screen and accessory are bound once per cell; another tab's accessories get new cells rather
    // than reusing these.
    if (!_popupAccessory) _popupAccessory = popup;
    if (!accessoryData) accessoryData = data;
    if (!accessoryData) return;
    ShowIcon(icon, accessoryData->icon);
    SetActive(disable, !accessoryData->IsUnlocked());
    SetActive(selected, IsSelected());
}

bool AccessoryItemUI::IsSelected() const { return accessoryData && accessoryData->IsEquipped(); }

// An unlocked accessory is equipped at once; a locked one is only previewed, which changes neither
// its lock nor what is equipped.
void AccessoryItemUI::OnClickSelect() {
    PlayClickSound();
    if (!accessoryData) return;
    if (accessoryData->IsUnlocked())
        OnSelected();
    else
        OnPreviewed();
}

void AccessoryItemUI::OnSelected() {
    if (!accessoryData) return;
    // Copied to a local first, so that the screen can still be reached without the cell's own
    // members should equipping set off a rebuild that destroys the cell.
    const engine::Handle<PopupAccessory> screen = _popupAccessory;
    accessoryData->SetIsEquipped(true);
    // Setup destroys the listed cells, this one among them, so no member may be used after this
    // call. The new cells show the moved selection mark.
    if (PopupAccessory* s = screen.Get()) s->Setup();
}

void AccessoryItemUI::OnPreviewed() const {
    if (!accessoryData) return;
    // Every type other than Wing goes out as a choker, so a further accessory type would need its
    // own branch here.
    auto& preview =
        accessoryData->type == AccessoryType::Wing ? Observer::PreviewWingAccessory : Observer::PreviewChokerAccessory;
    preview.Raise(accessoryData->id);
}

void PopupAccessory::Describe(engine::Type<PopupAccessory>& type) {
    type.Field("model", &PopupAccessory::model)
        .Field("tabTitle", &PopupAccessory::tabTitle)
        .Field("accessoryItemPrefab", &PopupAccessory::accessoryItemPrefab)
        .Field("content", &PopupAccessory::content)
        .Field("tabs", &PopupAccessory::tabs)
        .Method("OnClickBack", &PopupAccessory::OnClickBack);
}
ENGINE_TYPE(PopupAccessory, Popup)

void PopupAccessory::Setup() {
    // The tabs are coloured before the checks below, so the selected one is right even when no
    // list can be built.
    for (const auto& handle : tabs)
        if (AccessoryTabUI* tab = handle.Get()) tab->Setup(this, currentTab);
    engine::Transform* parent = content.Get();
    const engine::Object* cellTemplate = accessoryItemPrefab.Get();
    const AccessoryConfig* catalog = ConfigController::AccessoryConfig();
    // Checked before anything is destroyed: with a part missing, the old cells stay.
    if (!parent || !cellTemplate || !catalog) return;
    // Without this, each tab change and each equip would add its cells behind those already
    // listed.
    DestroyChildren(*parent);
    for (const AccessoryData* a : catalog->GetListAccessoryData(currentTab))
        if (auto* cell = engine::Instantiate(*cellTemplate, parent).GetComponent<AccessoryItemUI>())
            cell->Setup(this, a);
}

// currentTab outlives the hiding, so the screen reopens on the tab last used. The model's turn
// does not carry over, as its rotation is reset.
void PopupAccessory::BeforeShow() {
    Popup::BeforeShow();
    ShowTopBar();
    const AccessoryTabUI* tab = GetTabUIByType(currentTab);
    OnChangeTab(currentTab, tab ? tab->tabTitle : std::string());
    ResetRotation(model);
}

void PopupAccessory::OnChangeTab(AccessoryType type, const std::string& title) {
    // Set before Setup, which picks both the highlighted tab and the listed accessories by it.
    // RefreshShop is raised last, once the new list stands.
    currentTab = type;
    if (engine::LocalizedText* label = tabTitle.Get()) label->SetTerm(title);
    Setup();
    Observer::RefreshShop.Raise();
}

// Gives the first tab of the type, or nullptr when none has it, which BeforeShow answers with an
// empty title.
AccessoryTabUI* PopupAccessory::GetTabUIByType(AccessoryType type) const {
    for (const auto& handle : tabs)
        if (AccessoryTabUI* tab = handle.Get(); tab && tab->tabType == type) return tab;
    return nullptr;
}

void PopupAccessory::OnClickBack() {
    PlayClickSound();
    if (GameManager* flow = GameManager::Instance()) flow->ReturnHome();
}

void ButtonRotateModel::Describe(engine::Type<ButtonRotateModel>& type) {
    type.Field("model", &ButtonRotateModel::model).Field("rotateSpeed", &ButtonRotateModel::rotateSpeed);
}
ENGINE_TYPE(ButtonRotateModel, engine::Component)

void ButtonRotateModel::Start() { image = object().GetComponent<engine::Image>(); }

void ButtonRotateModel::OnPointerEnter(engine::PointerEvent&) { _isEnter = true; }

void ButtonRotateModel::OnPointerDown(engine::PointerEvent&) {
    _isPress = true;
    // The press fades the image to kPressedAlpha and OnPointerUp fades it back to full; an object
    // without an image still turns the model.
    if (engine::Image* i = image.Get()) Tweens().Fade(*i, kPressedAlpha, kFadeSeconds);
}

void ButtonRotateModel::OnPointerUp(engine::PointerEvent&) {
    _isPress = false;
    if (engine::Image* i = image.Get()) Tweens().Fade(*i, 1.0f, kFadeSeconds);
}

void ButtonRotateModel::Update() {
    engine::Object* m = model.Get();
    if (!m || !Turning()) return;
    engine::vec3 angles = m->transform().LocalEulerAngles();
    // The step is added once per Update: at a speed of 2, ten updates turn the model by 20
    // degrees, and a negative speed turns it the other way. The x and z angles are written back as
    // read.
    angles.y += rotateSpeed;
    m->transform().SetLocalEulerAngles(angles);
}

} // namespace game
