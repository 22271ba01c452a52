#pragma once
/// Small widgets of the winter event: the countdown to its end, the hub's button that hides once it is
/// over, and the bell counter.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class LocalizedText;
class Object;
class Text;
template <class T> class Type;
} // namespace engine

namespace game {

struct EventItemCounter;
struct LimitedEventSelector;

/// Days, hours and minutes left, each two digits at least ("05d 03h 09m"); the ended text once over.
class LimitedEventTimerUI final : public engine::Component {
public:
    engine::Handle<engine::Text> remainingTime;
    engine::Handle<engine::LocalizedText> remainingTimeLocalize;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<LimitedEventTimerUI>& type);

    /// The countdown's text for so many seconds left.
    [[nodiscard]] static std::string Format(std::int64_t secondsLeft);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    std::int64_t end_ = 0;
    engine::Tween tick_;
};

class LimitedEventHomeButton final : public engine::Component {
public:
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<LimitedEventHomeButton>& type);

    void HandleLimitedEventEnded();

    void Awake() override;
    void OnDestroy() override;
};

class LimitedEventItemCounterUI final : public engine::Component {
public:
    engine::Handle<engine::Object> container;
    engine::Handle<engine::Text> counterText;
    std::shared_ptr<EventItemCounter> eventItemCounter;
    std::shared_ptr<LimitedEventSelector> limitedEventSelector;

    static void Describe(engine::Type<LimitedEventItemCounterUI>& type);

    void Awake() override;
    void OnEnable() override;
};

} // namespace game
