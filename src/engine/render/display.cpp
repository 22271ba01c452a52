/*
 * Opens the window and its OpenGL ES context, owns the offscreen target each frame is drawn into,
 * and works out the letterboxed area. Open hooks the render pipeline into the world's draw phase.
 * A frame then runs from BeginFrame through an optional ResolveFrame to EndFrame, which copies the
 * picture to the window. All of it shares one static state, whose pixel size and target Refresh
 * keeps in step with the window.
 */
#include "engine/render/display.h"

#include "engine/core/log.h"
#include "engine/render/batch2d.h"
#include "engine/render/draw_states.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/stats.h"
#include "engine/scene/world.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// After components and before end-of-frame routines.
constexpr int kDrawOrder = 100;

// A hook of 0 means none is added. frameDrawn says that the target holds a finished picture to
// capture; resolved is reset by each BeginFrame.
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RenderTarget> frame;
    ivec2 pixels{0};
    int samples = 4;
    int hook = 0;
    bool frameDrawn = false;
    bool resolved = false; // this frame's samples resolved, the rest drawn over the resolved picture
};
State g;

void MakeFrameTarget() {
    // The target is remade when the size changes, and a new one holds no picture, so captures are
    // refused until the next EndFrame.
    if (g.frame && g.frame->Width() == g.pixels.x && g.frame->Height() == g.pixels.y) return;
    g.frame = std::make_unique<RenderTarget>(g.pixels.x, g.pixels.y, g.samples, true);
    g.frameDrawn = false;
}

} // namespace

DisplayResult Display::Open(const DisplaySettings& settings) {
    // A second call succeeds without reading its settings.
    if (g.window) return {true, {}};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {false, fmt::format("The game cannot open a window here ({}).", SDL_GetError())};
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window needs no depth of its own: the scene is drawn into the frame target and only the
    // picture is copied over.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    g.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g.window) {
        // Copied before the subsystem shuts down, as SDL's error text lives in SDL's own buffer.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {false, fmt::format("The game cannot open a window here ({}).", why)};
    }
    g.context = SDL_GL_CreateContext(g.window);
    int major = 0;
    if (g.context) glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (!g.context || major < 3) {
        Close();
        return {false, "The graphics here do not offer OpenGL ES 3.0, which the game needs."};
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    if (!settings.icon.pixels.empty()) {
        // The surface borrows the pixels, four bytes each, and freeing it leaves them with the
        // settings.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(settings.icon.pixels.data()),
                                                               settings.icon.width, settings.icon.height, 32,
                                                               settings.icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon) {
            SDL_SetWindowIcon(g.window, icon);
            SDL_FreeSurface(icon);
        }
    }
    // Set before Refresh, which makes the frame target with this count.
    g.samples = std::max(1, settings.samples);
    Refresh();
    Batch2D::Get();
    g.hook = World::Main().AddHook(Phase::Draw, kDrawOrder, [] { RenderPipeline::DrawFrame(); });
    return {true, {}};
}

void Display::Close() {
    if (g.hook) World::Main().RemoveHook(g.hook);
    g.hook = 0;
    // The objects of the context are released while it still exists; it goes after them, and the
    // window last.
    g.frame.reset();
    Batch2D::Release();
    DrawStates::Release();
    if (g.context) SDL_GL_DeleteContext(g.context);
    if (g.window) SDL_DestroyWindow(g.window);
    g.context = nullptr;
    g.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsOpen() { return g.window != nullptr; }
ivec2 Display::PixelSize() { return g.pixels; }

int Display::Samples() { return g.samples; }

float Display::PixelDensity() {
    if (!g.window) return 1;
    int w = 0, h = 0;
    SDL_GetWindowSize(g.window, &w, &h);
    return w > 0 ? static_cast<float>(g.pixels.x) / static_cast<float>(w) : 1.f;
}

Rect Display::GameAreaFor(ivec2 size) {
    auto w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    float aspect = w / h;
    if (aspect < kMinAspect) {
        // A 400x1000 drawable has aspect 0.4: the area becomes 952 high, starting at y = 24.
        float gh = std::round(w / kMinAspect);
        return {0, std::floor((h - gh) / 2), w, gh};
    }
    if (aspect > kMaxAspect) {
        // A 1920x1080 drawable gets an area 864 wide, starting at x = 528.
        float gw = std::round(h * kMaxAspect);
        return {std::floor((w - gw) / 2), 0, gw, h};
    }
    return {0, 0, w, h};
}

Rect Display::GameArea() { return GameAreaFor(g.pixels); }

int Display::LevelsLeftOutFor(Rect area) {
    // The larger ratio decides, so both sides must fit: 540x960 gives 0.5 and one level, 270x480
    // gives 0.25 and two.
    float scale =
        std::max(area.width / static_cast<float>(kReferenceSize.x), area.height / static_cast<float>(kReferenceSize.y));
    int levels = 0;
    for (; scale > 0 && scale * 2 <= 1; scale *= 2)
        ++levels;
    return levels;
}

void Display::SetSize(int width, int height) {
    if (!g.window) return;
    SDL_SetWindowSize(g.window, width, height);
    Refresh();
}

void Display::Refresh() {
    if (!g.window) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(g.window, &w, &h);
    // The offscreen driver may not report a drawable size of its own.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(g.window, &w, &h);
    // At least one pixel a side, so a window without a size still gets a valid target.
    g.pixels = {std::max(1, w), std::max(1, h)};
    MakeFrameTarget();
    Texture::SetLevelsLeftOut(LevelsLeftOutFor(GameArea()));
}

void Display::BeginFrame() {
    // Comes before Bind because it may replace the target.
    Refresh();
    g.resolved = false;
    g.frame->Bind();
    // Scissoring and the depth mask both limit glClear, so what an earlier draw left of them is
    // undone first.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Display::BindFrame() {
    if (g.resolved)
        g.frame->BindResolved();
    else
        g.frame->Bind();
}

void Display::ResolveFrame() {
    if (g.resolved) return;
    g.frame->Resolve();
    g.resolved = true;
    g.frame->BindResolved();
}

void Display::EndFrame(bool present) {
    // After ResolveFrame the later draws went straight into the resolved picture; resolving again
    // would overwrite them with the samples.
    if (!g.resolved) g.frame->Resolve();
    g.frameDrawn = true;
    RenderStats::EndFrame();
    // A frame that is not presented is still finished and can be captured.
    if (!present) return;
    g.frame->CopyToWindow();
    SDL_GL_SwapWindow(g.window);
}

PixelImage Display::CaptureFrame() {
    if (!g.frame || !g.frameDrawn) {
        Log::Error("there is no drawn frame to capture");
        return {};
    }
    return g.frame->Read();
}

bool Display::SaveShot(const std::string& path) {
    PixelImage image = CaptureFrame();
    return !image.pixels.empty() && image.SavePng(path);
}

} // namespace engine
