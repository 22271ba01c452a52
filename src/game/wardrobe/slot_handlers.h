#pragma once
/// The wardrobe slots of a dressed model outside a level (home, shop, makeup and accessory screens). A handler
/// sits on the parent object of one slot's meshes and shows the meshes whose number is the saved choice,
/// hiding the others; it dresses again when the saved choice may have changed, and shows a previewed number
/// without storing it until then. Handlers only read Data.
///
///     - name: Tops
///       components: [{type: TopSkinItemHandler}]
///       children: [...meshes with a SkinItem each...]
///
/// The meshes are gathered afresh at every use, hidden ones included, so a handler keeps no state.
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
template <class T> class Type;
}

namespace game {

class SkinItem;
class SkinMakeup;
class AccessoryItem;

/// What every slot of a dressed model answers, at home and in a level.
class WardrobeSlot : public engine::Component {
public:
    /// Dresses the slot from the saved choice.
    virtual void Setup() {}
    /// Shows the meshes numbered numberID and hides the others, storing nothing.
    virtual void Preview(int numberID) = 0;
};

/// Outfit pieces and pin skins. Its preview also sets the body shape on the previewed mesh.
class SkinItemHandler : public WardrobeSlot {
public:
    [[nodiscard]] std::vector<SkinItem*> skins() const;
    void Preview(int numberID) override;
    void Setup() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The saved number this slot shows.
    [[nodiscard]] virtual int SavedId() const = 0;
    [[nodiscard]] virtual engine::Event<int>& PreviewEvent() const = 0;
    /// Whether Setup puts the body shape on the shown meshes.
    [[nodiscard]] virtual bool ShapesMeshes() const { return true; }
};

class TopSkinItemHandler : public SkinItemHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

class BotSkinItemHandler : public SkinItemHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

class ShoesSkinItemHandler : public SkinItemHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

/// The pin's skin: dressed again on a pin change or a shop rebuild, never on a body shape change.
class PinSkinHandler : public SkinItemHandler {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
    [[nodiscard]] bool ShapesMeshes() const override { return false; }
};

/// Makeup meshes (hair).
class SkinMakeupHandler : public WardrobeSlot {
public:
    [[nodiscard]] std::vector<SkinMakeup*> skins() const;
    void Preview(int numberID) override;
};

class HairSkinHandler : public SkinMakeupHandler {
public:
    void Setup() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Accessory meshes (wings, chokers).
class AccessoryHandler : public WardrobeSlot {
public:
    [[nodiscard]] std::vector<AccessoryItem*> accessories() const;
    void Preview(int numberID) override;
    void Setup() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    [[nodiscard]] virtual int SavedId() const = 0;
    [[nodiscard]] virtual engine::Event<int>& PreviewEvent() const = 0;
};

class WingAccessoryHandler : public AccessoryHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

class ChokerAccessoryHandler : public AccessoryHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

/// Makeup meshes a scene previews by itself; it follows no saved choice and no event.
class MakeupHandler : public WardrobeSlot {
public:
    [[nodiscard]] std::vector<SkinMakeup*> skins() const;
    void Preview(int numberID) override;
};

} // namespace game
