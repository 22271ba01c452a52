/*
 * Searches the clip's events by name before adding one, so a second call leaves the first one's
 * time in place.
 */
#include "game/cast/puzzle/clip_event.h"

#include <algorithm>

namespace game {

void EnsureClipEvent(const ClipTransition& clip, std::string_view name, float normalizedTime) {
    if (!clip.clip) return;
    auto& events = clip.clip->events;
    if (std::any_of(events.begin(), events.end(), [&](const engine::ClipEvent& e) { return e.name == name; })) return;
    events.push_back({std::string(name), normalizedTime});
}

} // namespace game
