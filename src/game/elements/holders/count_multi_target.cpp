/*
 * Shows progress toward a counted goal as a percentage, then swaps the label for a green tick.
 * Start takes the total from the level, and SetCountElement stores each new count, asks for the
 * win check at the total and refreshes the text. The win and lose popups both hide the counter.
 */
#include "game/elements/holders/count_multi_target.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/elements/element_level.h"
#include "game/levels/pin/level.h"
#include "game/state/observer.h"

#include <algorithm>
#include <string>

namespace game {

void CountMultiTarget::Describe(engine::Type<CountMultiTarget>& type) {
    type.Field("totalElement", &CountMultiTarget::totalElement)
        .Field("textCount", &CountMultiTarget::textCount)
        .Field("greenTick", &CountMultiTarget::greenTick);
}
ENGINE_TYPE(CountMultiTarget)

void CountMultiTarget::Start() {
    const Level* level = CurrentPinLevel();
    // A Single level has no count to show. The setup below still runs, so the subscriptions match
    // those OnDestroy removes.
    if (level && level->targetLevel == TargetLevel::Single) object().SetActive(false);
    if (auto* text = textCount.Get()) text->object().SetActive(true);
    if (auto* tick = greenTick.Get()) tick->SetActive(false);
    // The level's number replaces the one from the template; without a level the template's stays.
    if (level) totalElement = level->targetMultiNumber;
    Observer::OnShowPopupWin.Subscribe(this, &CountMultiTarget::OffWhenWinLose);
    Observer::OnShowPopupLose.Subscribe(this, &CountMultiTarget::OffWhenWinLose);
    UpdateText();
}

void CountMultiTarget::OnDestroy() {
    Observer::OnShowPopupWin.Unsubscribe(this, &CountMultiTarget::OffWhenWinLose);
    Observer::OnShowPopupLose.Unsubscribe(this, &CountMultiTarget::OffWhenWinLose);
}

void CountMultiTarget::SetCountElement(float count) {
    // Keeps the label within 0 to 100: with a total of 12, a count of 15 is stored as 12.
    countElement_ = std::clamp(count, 0.0f, static_cast<float>(totalElement));
    if (totalElement > 0 && countElement_ >= static_cast<float>(totalElement)) {
        Observer::CheckWin.Raise(false);
        // Further calls at the full count restart the delay, so only the latest timer is left to
        // swap label and tick.
        _sequence.Kill();
        _sequence = Timers().After(kTickDelay, [this] {
            if (auto* tick = greenTick.Get()) tick->SetActive(true);
            if (auto* text = textCount.Get()) text->object().SetActive(false);
        });
    }
    UpdateText();
}

int CountMultiTarget::GetPercent() const {
    if (totalElement == 0) return 0;
    // Single precision, as the label always showed it: a third of the way reads 33, two thirds 66.
    return static_cast<int>(countElement_ / static_cast<float>(totalElement) * 100.0f + 0.1f);
}

void CountMultiTarget::UpdateText() {
    if (auto* text = textCount.Get()) text->SetText(std::to_string(GetPercent()) + "%");
}

void CountMultiTarget::OffWhenWinLose() { object().SetActive(false); }

} // namespace game
