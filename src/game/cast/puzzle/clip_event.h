#pragma once
/// The models' clips come without their named events; the characters' templates say where each one falls (the
/// models' manifests list them), and the character adds it to the clip before the first play.
#include "game/cast/clip_transition.h"

#include <string_view>

namespace game {

/// Adds the named event at that normalised time unless the clip has it already. Clips are shared, so every
/// character playing the clip hears it.
void EnsureClipEvent(const ClipTransition& clip, std::string_view name, float normalizedTime);

} // namespace game
