#pragma once
/// The game window and its OpenGL ES 3.0 context. Portrait, resizable, any size and pixel density.
/// The scene is laid out for a reference size (1080x1920); windows narrower than aspect 0.42 or wider than 0.8
/// are letterboxed, the bars black. Frames are drawn into a multisampled target and resolved to the window.
/// `SDL_VIDEODRIVER=offscreen` gives the same context with no display server (tests, the playtest).
#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <string>

namespace engine {

struct DisplaySettings {
    std::string title = "Pin & Polish";
    /// Window size in screen points; the drawable may be larger on dense screens.
    int width = 540, height = 960;
    /// Samples of the offscreen target; 1 switches multisampling off.
    int samples = 4;
    bool vsync = true;
    /// An RGBA picture for the window icon; may be empty.
    PixelImage icon;
};

/// What Display::Open says: ok, or one plain sentence for the user.
struct DisplayResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

inline constexpr ivec2 kReferenceSize{1080, 1920};
inline constexpr float kMinAspect = 0.42f, kMaxAspect = 0.8f;

class Display {
public:
    /// Opens the window and context. Never exits: the program decides what a failure means.
    /// Open once a process: the module's shaders and buffers are made for the first context and kept.
    static DisplayResult Open(const DisplaySettings& settings = {});
    static void Close();
    [[nodiscard]] static bool IsOpen();

    /// Drawable size in pixels.
    [[nodiscard]] static ivec2 PixelSize();
    /// Samples a pixel of the frame drawn into.
    [[nodiscard]] static int Samples();
    /// Drawable pixels per window point.
    [[nodiscard]] static float PixelDensity();
    /// The part of the drawable the game uses, in pixels from the bottom-left, after letterboxing.
    [[nodiscard]] static Rect GameArea();
    /// The letterboxed area for a drawable size; a pure function for layout and tests.
    [[nodiscard]] static Rect GameAreaFor(ivec2 pixelSize);
    /// How many of their largest levels pictures from files leave out on the device for a game area of this size:
    /// one for each halving of the reference size that the area fits in across and down (a 540x960 area draws
    /// them at half their size or less, from their first mipmap). Refresh sets it on the pictures.
    [[nodiscard]] static int LevelsLeftOutFor(Rect gameArea);
    /// Resizes the window (tests, the playtest's --size).
    static void SetSize(int width, int height);
    /// Re-reads the drawable size; the input module calls it on a window size event.
    static void Refresh();

    /// Draws nothing itself: the camera pass calls Begin and End around a frame.
    static void BeginFrame();
    static void EndFrame(bool present = true);
    /// Draws into the frame again after another target was drawn: its samples, or after ResolveFrame its resolved
    /// picture.
    static void BindFrame();
    /// Resolves the frame's samples now and draws the rest of the frame over the resolved picture, one sample a
    /// pixel: what is left to draw is the interface, whose pictures and text soften their own edges, and no model.
    /// Once a frame; EndFrame resolves a frame that did not.
    static void ResolveFrame();
    /// The last finished frame, as the player saw it (letterbox included), rows top to bottom.
    [[nodiscard]] static PixelImage CaptureFrame();
    /// Writes the last finished frame as PNG.
    static bool SaveShot(const std::string& path);
};

} // namespace engine
