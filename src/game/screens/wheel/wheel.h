#pragma once
/// The lucky wheel's ring, its slices and the pointer. A spin draws its prize slice by weight, spins up,
/// holds top speed, and once the drawn slice passes under the pointer brakes linearly to a stop; what is
/// paid is the slice under the pointer when it stops, which the pointer learns from trigger contacts.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

struct LuckyWheelConfig;
struct MakeupData;
struct WheelItemData;
class PopupLuckyWheel;

/// One slice: coins, or the next eye makeup the player lacks.
class WheelItem final : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> rewardText;

    static void Describe(engine::Type<WheelItem>& type);

    /// Keeps the first popup and data it is given; the eye makeup is looked up again each time.
    void Setup(PopupLuckyWheel& popup, const WheelItemData& data);
    void ClaimReward();
    [[nodiscard]] bool IsTarget(int weight) const;
    [[nodiscard]] const WheelItemData* Data() const { return _wheelItemData; }
    [[nodiscard]] const MakeupData* Makeup() const { return _makeupData; }

private:
    engine::Handle<PopupLuckyWheel> _popupLuckyWheel;
    const WheelItemData* _wheelItemData = nullptr;
    const MakeupData* _makeupData = nullptr;
};

class Wheel final : public engine::Component {
public:
    static constexpr float kDegreesPerSpeed = 90;

    float maxSpeed = 8;
    float increaseSpeedTime = 2.5f;
    float maxSpeedHoldingTime = 2;
    float minBreakingTime = 3;
    float maxBreakingTime = 3.1f;
    engine::Handle<engine::Transform> wheelTransform;
    std::vector<engine::Handle<WheelItem>> wheelItems;
    float speed = 0;
    engine::Handle<WheelItem> currentWheelItem;
    engine::Handle<WheelItem> targetWheelItem;

    static void Describe(engine::Type<Wheel>& type);

    void Setup(PopupLuckyWheel& popup, const LuckyWheelConfig& config);
    /// Draws the prize and spins up.
    void OnSpin();
    [[nodiscard]] bool IsSpinning() const { return _isSpinning; }
    [[nodiscard]] int RandomWeight() const { return _randomWeight; }

    void Update() override;

private:
    void OnStopWheel();

    engine::Handle<PopupLuckyWheel> _popupLuckyWheel;
    const LuckyWheelConfig* _luckyWheelConfig = nullptr;
    bool _isSpinning = false;
    bool _isBreaking = false;
    int _randomWeight = 0;
    engine::Tween speedTween_;
};

/// The still pointer: whatever slice touches it last is the one under it.
class WheelArrow final : public engine::Component, public engine::CollisionListener2D {
public:
    engine::Handle<Wheel> wheel;

    static void Describe(engine::Type<WheelArrow>& type);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
