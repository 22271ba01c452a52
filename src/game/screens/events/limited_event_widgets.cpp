/*
 * Three separate components that show the state of the current event, each asking its
 * LimitedEventSelector for it. The timer takes the end time when enabled and works out the
 * remainder from the clock on every tick, so late ticks do not add up to an error. The home button
 * follows the event's own ended signal, while the item counter reads its total only when enabled.
 * With no current event the timer shows its ended text, the button hides, and the counter leaves
 * its container alone.
 */
#include "game/screens/events/limited_event_widgets.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/state/limited_event.h"
#include "game/state/limited_event_config.h"
#include "game/state/stored.h"

#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace game {

namespace {

constexpr float kTickSeconds = 1;

LimitedEventConfig* RunningEvent(const std::shared_ptr<LimitedEventSelector>& selector) {
    return selector ? selector->CurrentActiveLimitedEvent() : nullptr;
}

/// The local wall clock read as if it were UTC, as the end's timestamp is.
std::int64_t LocalNow() {
    // At 15:00 in a UTC+2 zone the result is the timestamp of 15:00 UTC, two hours ahead of the
    // real one. An end stored as midnight therefore falls at midnight on the player's own clock.
    const std::time_t now = std::chrono::system_clock::to_time_t(stored::Now());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(timegm(&local));
}

// Pads only below ten and never cuts: 7 gives "07" and 123 gives "123".
std::string TwoDigits(std::int64_t n) { return n < 10 ? fmt::format("0{}", n) : fmt::format("{}", n); }

} // namespace

void LimitedEventTimerUI::Describe(engine::Type<LimitedEventTimerUI>& type) {
    type.Field("remainingTime", &LimitedEventTimerUI::remainingTime)
        .Field("remainingTimeLocalize", &LimitedEventTimerUI::remainingTimeLocalize)
        .Field("limitedEventSelector", &LimitedEventTimerUI::limitedEventSelector);
}
ENGINE_TYPE(LimitedEventTimerUI, engine::Component)

std::string LimitedEventTimerUI::Format(std::int64_t secondsLeft) {
    constexpr std::int64_t kDay = 24 * 3600;
    // Each remainder feeds the next smaller unit and spare seconds are dropped: 93784 seconds give
    // "01d 02h 03m" with 4 left over. During the last minute the text reads "00d 00h 00m".
    return fmt::format("{}d {}h {}m", TwoDigits(secondsLeft / kDay), TwoDigits(secondsLeft % kDay / 3600),
                       TwoDigits(secondsLeft % 3600 / 60));
}

void LimitedEventTimerUI::OnEnable() {
    if (engine::LocalizedText* localized = remainingTimeLocalize.Get()) localized->SetEnabled(false);
    const LimitedEventConfig* event = RunningEvent(limitedEventSelector);
    // With no event, -1 lies before any present time, so the first Tick goes straight to the ended
    // text.
    end_ = event ? event->EndTimestamp() : -1;
    // Fills the text at once instead of a second later. If the event is already over, the timer
    // started next fires once and that Tick kills it.
    Tick();
    tick_ = Timers().Every(kTickSeconds, [this] { Tick(); });
}

// The timer's callback holds a bare pointer to this component, so it must not outlive the enabled
// state.
void LimitedEventTimerUI::OnDisable() { tick_.Kill(); }

void LimitedEventTimerUI::Tick() {
    const std::int64_t left = end_ - LocalNow();
    if (left > 0) {
        if (engine::Text* text = remainingTime.Get()) text->text = Format(left);
        return;
    }
    // Ticking stops here until the next OnEnable, which also reads the end time afresh.
    tick_.Kill();
    if (engine::LocalizedText* localized = remainingTimeLocalize.Get()) {
        localized->SetEnabled(true);
        localized->Refresh();
    }
}

void LimitedEventHomeButton::Describe(engine::Type<LimitedEventHomeButton>& type) {
    type.Field("limitedEventSelector", &LimitedEventHomeButton::limitedEventSelector);
}
ENGINE_TYPE(LimitedEventHomeButton, engine::Component)

void LimitedEventHomeButton::Awake() {
    LimitedEventConfig* event = RunningEvent(limitedEventSelector);
    if (!event) {
        object().SetActive(false);
        return;
    }
    // Subscribing as well as checking covers both cases: an event already over hides the button
    // now, and one that ends later hides it through the handler.
    event->limitedEventEndedEvent.Subscribe(this, &LimitedEventHomeButton::HandleLimitedEventEnded);
    if (event->IsEventEnded()) object().SetActive(false);
}

void LimitedEventHomeButton::OnDestroy() {
    if (LimitedEventConfig* event = RunningEvent(limitedEventSelector))
        event->limitedEventEndedEvent.UnsubscribeAll(*this);
}

void LimitedEventHomeButton::HandleLimitedEventEnded() { object().SetActive(false); }

void LimitedEventItemCounterUI::Describe(engine::Type<LimitedEventItemCounterUI>& type) {
    type.Field("container", &LimitedEventItemCounterUI::container)
        .Field("counterText", &LimitedEventItemCounterUI::counterText)
        .Field("eventItemCounter", &LimitedEventItemCounterUI::eventItemCounter)
        .Field("limitedEventSelector", &LimitedEventItemCounterUI::limitedEventSelector);
}
ENGINE_TYPE(LimitedEventItemCounterUI, engine::Component)

void LimitedEventItemCounterUI::Awake() {
    LimitedEventConfig* event = RunningEvent(limitedEventSelector);
    // Only an event known to be over hides the container.
    if (event && event->IsEventEnded())
        if (engine::Object* box = container.Get()) box->SetActive(false);
}

void LimitedEventItemCounterUI::OnEnable() {
    // Read once per enable, so a total that changes while the widget is visible appears after the
    // next enable. A missing counter shows 0.
    if (engine::Text* text = counterText.Get())
        text->text = std::to_string(eventItemCounter ? eventItemCounter->Total() : 0);
}

} // namespace game
