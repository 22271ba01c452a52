#pragma once
/// The win screen's multiplier: an arrow that swings over a half-turn of zones and the zone it points at.
///
/// The arrow sweeps between 180 and 360 degrees about its own forward axis, reversing at each end. The zone
/// it enters is the one that faces most nearly its way (a zone faces along its own up); entering lights the zone and
/// tells the win screen the new multiplier.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

class PopupWin;

class AreaItem final : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor = engine::Color::White();
    int multiBonus = 1;

    static void Describe(engine::Type<AreaItem>& type);

    [[nodiscard]] int MultiBonus() const { return multiBonus; }
    void Activate();
    void Inactivate();
};

class BonusArrowHandler final : public engine::Component {
public:
    float rotationSpeed = 2;
    engine::Handle<PopupWin> popupWin;
    bool isClockwise = true;
    bool isRotating = true;
    engine::Handle<AreaItem> currentAreaItem;
    /// The zones under the arrow.
    std::vector<engine::Handle<AreaItem>> areas;

    static void Describe(engine::Type<BonusArrowHandler>& type);

    void StopMoving() { isRotating = false; }
    void ResumeMoving() { isRotating = true; }
    /// The zone's multiplier, or 1 while the arrow has entered none.
    [[nodiscard]] int CurrentMultiplier() const;
    /// The arrow reached a zone: the last one goes dark, this one lights, the win screen is told.
    void EnterArea(AreaItem& area);
    /// Turns the arrow as a frame of the given length would.
    void Step(float deltaTime);

    void Update() override;

private:
    [[nodiscard]] AreaItem* AreaUnderArrow() const;
};

} // namespace game
