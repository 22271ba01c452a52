#pragma once
/// The winter event's collectible in a level. A checker's trigger catches it: it turns, pops and hides, and
/// the next win screen credits one item to the event's counter. Lava, a blast or a laser destroys it; it is
/// hidden at a loss, and at a win unless it is being caught; after the event it never shows.
#include "engine/core/handle.h"
#include "engine/physics/contacts2d.h"
#include "engine/scene/component.h"
#include "game/elements/hazards.h"

#include <memory>

namespace engine {
class Object;
class Rigidbody2D;
template <class T> class Type;
} // namespace engine

namespace game {

struct EventItemCounter;
struct LimitedEventSelector;
class Level;

class IEventItem {
public:
    virtual ~IEventItem() = default;
    virtual void OnCollideCheckBox() = 0;
};

class NoelEventItem final : public engine::Component,
                            public IEventItem,
                            public ILavaCollision,
                            public IBombed,
                            public ITeleport,
                            public ILaserTrigger {
public:
    engine::Handle<engine::Rigidbody2D> itemRigidbody;
    float timeScaleUp = 0.2f;
    float timeScaleDown = 0.4f;
    float scaleUpMultiplier = 1.2f;
    std::shared_ptr<EventItemCounter> eventItemCounter;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<NoelEventItem>& type);

    /// Caught at a checker: turns, swells and shrinks away, then marks the counter's pending credit.
    void AnimateCollectItem();
    /// Caught with a gem group: flies to the collector and shrinks away.
    void AnimateCollectItem(engine::vec3 position);
    [[nodiscard]] bool IsCollecting() const { return collecting_; }

    void OnCollideCheckBox() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    bool EnableChangeToPhysic3D() override { return false; }
    void ForceBombCompleted() override;
    [[nodiscard]] bool IsOnScaling() const override { return isOnScaling_; }
    void SetIsOnScaling(bool scaling) override { isOnScaling_ = scaling; }
    void OnTriggerTeleport() override {}
    void ExecuteLaserTrigger() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void StopBody() const;
    void MarkCollected();
    void DestroyByHazard();
    void OnWinLevel(Level& level);
    void OnLoseLevel(Level& level);

    bool collecting_ = false;
    bool isOnScaling_ = false;
};

/// A trigger in a level that catches event items.
class EventItemChecker final : public engine::Component, public engine::CollisionListener2D {
public:
    static void Describe(engine::Type<EventItemChecker>& type);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Lets level content bring an event item in at a place of its choosing.
class EventItemSpawner final : public engine::Component {
public:
    engine::Handle<engine::Object> eventItem;

    static void Describe(engine::Type<EventItemSpawner>& type);
    void SpawnEventItem(engine::vec3 position);
};

} // namespace game
