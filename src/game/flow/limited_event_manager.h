#pragma once
/// Watches the running limited event's end, every second: once it is over, the event's outfit pieces and
/// makeup are marked as items of an ended event, which lets the shop and the gift rolls offer them.
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <memory>

namespace engine {
template <class T> class Type;
}

namespace game {

struct LimitedEventSelector;

class LimitedEventManager final : public engine::Component {
public:
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<LimitedEventManager>& type);

    /// Marks every catalog item of the event kind as of an ended event, or not.
    static void SetStateLimitedEventItems(LimitedEventType currentLimitedEventType, bool isEnded);
    /// One look at the clock.
    void Poll() const;

    void Awake() override;

private:
    engine::Tween poll_;
};

} // namespace game
