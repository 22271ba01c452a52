#pragma once
/// The level lock of a hub button: below the level it opens at, the button is not interactable and shows its
/// "locked" caption with the level it opens at.
///
/// ButtonLockLevel also swaps the face picture and shows a padlock; ButtonLockLevel2 shows the level text
/// only while locked.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Button;
class Image;
class LocalizedText;
class Object;
class Sprite;
template <class T> class Type;
} // namespace engine

namespace game {

class ButtonLockLevel final : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> unlockSprite;
    std::shared_ptr<engine::Sprite> lockSprite;
    engine::Handle<engine::Button> uiButton;
    engine::Handle<engine::Object> lockTextGo;
    engine::Handle<engine::LocalizedText> levelText;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> lockImg;

    static void Describe(engine::Type<ButtonLockLevel>& type);

    void Setup(int levelUnlocked);
};

class ButtonLockLevel2 final : public engine::Component {
public:
    engine::Handle<engine::Button> uiButton;
    engine::Handle<engine::Object> lockTextGo;
    engine::Handle<engine::LocalizedText> levelText;

    static void Describe(engine::Type<ButtonLockLevel2>& type);

    void Setup(int levelUnlocked);
};

} // namespace game
