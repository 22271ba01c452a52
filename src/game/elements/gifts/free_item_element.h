#pragma once
/// A free item: phone, flower, perfume, bag, key, hammer, festive gift, dog bowl, chicken toy or rotten egg.
/// The key, hammer, festive gift and egg go straight into her hands; the others show themselves first. The bowl
/// and the toy then fly to the dog, while the rest settle on her at once and let her reaction begin.
#include "game/elements/gifts/element_gift.h"

namespace game {

class FreeItemElement final : public ElementGift {
public:
    /// How it sits at her anchor once it reaches her.
    TransformElement transformWomanFreeItem;
    /// Its place and turn (Euler degrees) in the hand she takes it in.
    engine::vec3 posInCharacter{0};
    engine::vec3 rotationWhenInCharacter{0};

    static void Describe(engine::Type<FreeItemElement>& type);

    /// She has taken it: it sits in her hand.
    void SetPositionForElement();

protected:
    void MoveToCenterScreen() override;
    void EffectZoom() override;
    void ChangeTransformMoveToCharacter() override;

private:
    /// Goes straight into her hands, without showing itself first.
    [[nodiscard]] bool SnapsOn() const;
    /// After showing itself it flies to its anchor; otherwise it settles there where it stands.
    [[nodiscard]] bool FliesAfterZoom() const;
};

} // namespace game
