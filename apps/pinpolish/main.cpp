// Pin & Polish: the game's own program.
#include "engine/app/application.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/storage/profile.h"
#include "game/flow/start_up.h"
#include "platform/services/service_settings.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

namespace {

constexpr const char* kIcon = "pictures/brand/icon_64.png";
/// Longest frame the simulation takes in one go; a longer stall is dropped, not replayed.
constexpr float kMaxFrameSeconds = 0.1f;
/// How long a paused (minimised) game sleeps between looks at its window.
constexpr int kPausedWaitMs = 100;

// Reports on stderr and hands back the exit code, so that main can end with a single return. The
// setup calls below give their reason as a sentence that fits after the prefix.
int Fail(const std::string& sentence) {
    std::fprintf(stderr, "pinpolish: %s\n", sentence.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Pin & Polish: pull the pins, dress her up, decorate her rooms."};
    std::string profile, services;
    std::string size = "540x960";
    std::uint64_t seed = 0;
    app.add_option("--profile", profile, "the folder for saves and the log (default: $XDG_DATA_HOME/pinpolish)");
    app.add_option("--services", services, "the file that sets how the outside services behave (see docs/services.md)");
    app.add_option("--size", size, "the window size in points, WIDTHxHEIGHT");
    app.add_option("--seed", seed, "the random seed (default: from the clock)");
    app.set_version_flag("--version", std::string("pinpolish ") + PP_VERSION);
    CLI11_PARSE(app, argc, argv);

    int width = 0, height = 0;
    // Both numbers must be read and each be at least 100: "540" yields one number and is refused,
    // as is "90x960".
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 100 || height < 100)
        return Fail("--size takes WIDTHxHEIGHT, for example 540x960.");

    if (!services.empty())
        if (auto why = platform::Services::Load(services)) return Fail(*why);

    std::filesystem::path folder = profile.empty() ? engine::Profile::DefaultFolder() : std::filesystem::path(profile);
    // The profile folder is opened first because the log and the preferences are then placed in
    // that same folder. Each step that fails ends the program before a window appears.
    if (auto why = engine::Profile::Open(folder)) return Fail(*why);
    engine::Log::SetFile((folder / "log.txt").string());
    if (auto why = engine::Preferences::Open(folder)) return Fail(*why);

    engine::DisplaySettings settings;
    settings.width = width;
    settings.height = height;
    try {
        settings.icon = engine::PixelImage::Load(engine::Assets::Resolve(kIcon).string(), kIcon);
    } catch (const engine::ContentError&) {
        // A window without its icon is still a window.
    }
    // The icon has to be in the settings by now, since they are handed over here.
    if (auto opened = engine::Display::Open(settings); !opened) return Fail(opened.error);
    // The loading screen's frames decode the game's pictures on worker threads, so no screen stalls on its first.
    engine::Texture::SetDecodeAhead(true);

    // Zero stands for no seed given, so --seed 0 also takes the clock. Any other value makes the
    // main random source start the same way on each run.
    engine::Random::Main().Seed(seed ? seed : static_cast<std::uint64_t>(std::time(nullptr)));
    engine::Application::Install();
    try {
        game::StartUp::Begin();
    } catch (const engine::ContentError& e) {
        engine::Log::Error("{}", e.what());
        return Fail(std::string("the game's content is broken: ") + e.what());
    }

    using Steady = std::chrono::steady_clock;
    // The time the latest frame began. Both the frame's length and the moment the next one is due
    // are counted from it.
    auto last = Steady::now();
    while (!engine::Application::QuitRequested()) {
        engine::Application::PumpEvents();
        // The second look at QuitRequested matters when the quit came in with the events just
        // pumped: the loop then skips the wait, runs one last frame and ends.
        if (engine::Application::Paused() && !engine::Application::QuitRequested()) {
            engine::Application::WaitForEvents(kPausedWaitMs);
            // Moves the base along while paused, so the time spent minimised is not counted into
            // the first frame after the game returns.
            last = Steady::now();
            continue;
        }
        // Holds the loop to the target rate when the display does not (no vsync, a fast machine).
        if (int rate = engine::Application::TargetFrameRate(); rate > 0) {
            // At a rate of 50 the next frame is due 20 ms after the last one began. When that
            // moment has already passed, sleep_until returns at once and the late frame starts
            // without delay.
            auto due = last + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / rate));
            std::this_thread::sleep_until(due);
        }
        auto now = Steady::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A stall of 0.25 s reaches the world as 0.1 s, and the other 0.15 s are lost because last
        // has already moved on.
        engine::World::Main().Frame(dt > kMaxFrameSeconds ? kMaxFrameSeconds : dt);
    }
    // Teardown runs against the order of opening: decoding ahead is switched off and the world
    // emptied while the display is still open, and the profile closes last, after the preferences
    // kept in its folder.
    engine::Texture::SetDecodeAhead(false);
    engine::World::Main().Clear();
    engine::Preferences::Close();
    engine::Display::Close();
    engine::Profile::Close();
    return 0;
}
