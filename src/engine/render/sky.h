#pragma once
/// The sky clear: a vertical gradient over the current viewport.
#include "engine/core/math.h"

namespace engine {
void DrawSky(Color top, Color bottom);
}
