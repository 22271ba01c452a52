#pragma once
/// The wardrobe slots of an in-level model (the level's woman and the cutscene models built like her). Each
/// has a mode from the scene: `Normal` shows the saved choice among the everyday meshes, `Force` leaves the
/// level's own outfit as the level shows it and only applies the body shape and dirt, `DatingLevel` shows the
/// dating look. With `isDirty` set, the shown meshes take their dirty look at every dressing.
#include "engine/core/event.h"
#include "game/wardrobe/slot_handlers.h"
#include "game/wardrobe/wearables.h"

#include <vector>

namespace game {

/// Top, bottom and shoes.
class SkinItemGameplayHandler : public WardrobeSlot {
public:
    SetupSkinType setupSkinType = SetupSkinType::Normal;
    bool isDirty = false;

    static void Describe(engine::Type<SkinItemGameplayHandler>& type);

    [[nodiscard]] bool IsDirty() const { return isDirty; }
    /// Dresses nothing; the caller runs Setup afterwards.
    void SetIsDirty(bool value) { isDirty = value; }

    [[nodiscard]] std::vector<SkinItemGameplay*> skins() const;
    void Setup() override;
    /// Every mesh of that number, whatever its flags; no shape and no look.
    void Preview(int numberID) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    [[nodiscard]] virtual int SavedId() const = 0;
    [[nodiscard]] virtual int DatingId() const = 0;
    [[nodiscard]] virtual engine::Event<int>& PreviewEvent() const = 0;
    /// In `Force` mode the bottom dirties every mesh, shown or not.
    [[nodiscard]] virtual bool DirtiesAllWhenForced() const { return false; }
};

class TopSkinItemGameplayHandler : public SkinItemGameplayHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] int DatingId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

class BotSkinItemGameplayHandler : public SkinItemGameplayHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] int DatingId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
    [[nodiscard]] bool DirtiesAllWhenForced() const override { return true; }
};

class ShoesSkinItemGameplayHandler : public SkinItemGameplayHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] int DatingId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

/// Hair.
class SkinMakeupGameplayHandler : public WardrobeSlot {
public:
    SetupMakeupType setupMakeupType = SetupMakeupType::Normal;
    bool isDirty = false;

    static void Describe(engine::Type<SkinMakeupGameplayHandler>& type);

    [[nodiscard]] std::vector<SkinMakeupGameplay*> skins() const;
    void Preview(int numberID) override;
};

class HairSkinGameplayHandler : public SkinMakeupGameplayHandler {
public:
    void Setup() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Wings and chokers; the dating look keeps the everyday choice.
class AccessoryGameplayHandler : public WardrobeSlot {
public:
    SetupAccessoryType setupAccessoryType = SetupAccessoryType::Normal;
    bool isDirty = false;

    static void Describe(engine::Type<AccessoryGameplayHandler>& type);

    [[nodiscard]] bool IsDirty() const { return isDirty; }
    void SetIsDirty(bool value) { isDirty = value; }

    [[nodiscard]] std::vector<AccessoryItemGameplay*> accessories() const;
    void Setup() override;
    void Preview(int numberID) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    [[nodiscard]] virtual int SavedId() const = 0;
    [[nodiscard]] virtual engine::Event<int>& PreviewEvent() const = 0;
};

class WingAccessoryGameplayHandler : public AccessoryGameplayHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

class ChokerAccessoryGameplayHandler : public AccessoryGameplayHandler {
protected:
    [[nodiscard]] int SavedId() const override;
    [[nodiscard]] engine::Event<int>& PreviewEvent() const override;
};

} // namespace game
