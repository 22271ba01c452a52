/*
 * Holds the counters of the frame being drawn and of the last finished one.
 */
#include "engine/render/stats.h"

namespace engine {
namespace {
RenderStats g_current, g_last;
}

const RenderStats& RenderStats::LastFrame() { return g_last; }
RenderStats& RenderStats::Current() { return g_current; }
void RenderStats::EndFrame() {
    g_last = g_current;
    g_current = {};
}

} // namespace engine
