#pragma once
/// Draw counters for the bench and the playtest: the figures of the last finished frame.
#include <cstdint>

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;

    /// The last finished frame.
    static const RenderStats& LastFrame();
    /// The frame being drawn; the render module counts into it.
    static RenderStats& Current();
    /// Closes a frame: Current becomes LastFrame and restarts at zero.
    static void EndFrame();
    static void CountDraw(std::int64_t triangleCount) {
        ++Current().drawCalls;
        Current().triangles += triangleCount;
    }
};

} // namespace engine
