#pragma once
/// Hides its object when a result screen opens, so the close-up of the character is not cluttered. In a
/// puzzle level it shows the object instead unless isActiveForLevelTypeVk1.
#include "engine/scene/component.h"

namespace engine {
template <class T> class Type;
}

namespace game {

class OffObject final : public engine::Component {
public:
    bool isHideOnWin = true;
    bool isHideOnLose = true;
    bool isActiveForLevelTypeVk1 = true;

    static void Describe(engine::Type<OffObject>& type);

    void Start() override;

private:
    void OnResultScreen();
};

} // namespace game
