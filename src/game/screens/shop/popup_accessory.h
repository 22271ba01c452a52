#pragma once
/// The accessory screen: wings and chokers. Nothing is sold here; an owned accessory is worn by a tap, a locked
/// one only previewed until a reward screen gives it.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/screens/popup.h"
#include "game/state/types.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class LocalizedText;
class Object;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct AccessoryData;
class PopupAccessory;

class AccessoryTabUI final : public engine::Component {
public:
    AccessoryType tabType = AccessoryType::Choker;
    std::string tabTitle;
    engine::Handle<engine::Image> tab;

    static void Describe(engine::Type<AccessoryTabUI>& type);
    void Setup(PopupAccessory* popup, AccessoryType type);
    void OnClickTab();

private:
    engine::Handle<PopupAccessory> _popupAccessory;
};

class AccessoryItemUI final : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Object> disable;
    engine::Handle<engine::Object> selected;
    const AccessoryData* accessoryData = nullptr;

    static void Describe(engine::Type<AccessoryItemUI>& type);

    void Setup(PopupAccessory* popup, const AccessoryData* data);
    [[nodiscard]] bool IsSelected() const;
    void OnClickSelect();
    void OnSelected();
    void OnPreviewed() const;

private:
    engine::Handle<PopupAccessory> _popupAccessory;
};

class PopupAccessory final : public Popup {
public:
    engine::Handle<engine::Object> model;
    engine::Handle<engine::LocalizedText> tabTitle;
    engine::Handle<engine::Object> accessoryItemPrefab;
    engine::Handle<engine::Transform> content;
    std::vector<engine::Handle<AccessoryTabUI>> tabs;
    AccessoryType currentTab = AccessoryType::Choker;

    static void Describe(engine::Type<PopupAccessory>& type);

    void Setup();
    void BeforeShow() override;
    void OnChangeTab(AccessoryType type, const std::string& title);
    [[nodiscard]] AccessoryTabUI* GetTabUIByType(AccessoryType type) const;
    void OnClickBack();
};

/// A press-and-hold area that turns a preview model about its vertical axis, a few degrees a frame, until the
/// finger lifts, wherever the finger has moved by then.
class ButtonRotateModel final : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::Object> model;
    /// Degrees a frame.
    float rotateSpeed = 2;

    static void Describe(engine::Type<ButtonRotateModel>& type);

    void Start() override;
    void Update() override;
    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    [[nodiscard]] bool Turning() const { return _isEnter && _isPress; }

private:
    /// The area's own picture dims while pressed.
    static constexpr float kPressedAlpha = 0.8f;
    static constexpr float kFadeSeconds = 0.2f;

    bool _isEnter = false;
    bool _isPress = false;
    engine::Handle<engine::Image> image;
};

} // namespace game
