// The whole game through its playtest driver, at 540x960 on the software rasteriser (SDL's offscreen driver):
// the cost of a frame in every shipped level and in the hub's screens, how long building a level takes, and how
// soon the loading screen shows and the game screen is ready behind it. Each benchmark measures once and reports
// its figures as counters; times are real milliseconds on this machine.
#include "engine/content/templates.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/stats.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/flow/loading_controller.h"
#include "game/screens/popup_controller.h"
#include "game/state/game_config.h"
#include "game_host.h"
#include "hub_screens.h"
#include "level_proof.h"
#include "play/campaign.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kUpdateFrames = 120; // frames timed without drawing
constexpr int kDrawnFrames = 30;   // frames timed whole, drawn and finished
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kEveryScreenOpen = 60; // the first level at which a player reaches every hub screen (accessories last)

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// A fresh game on a fresh profile of this process.
class Game {
public:
    explicit Game(bool decodeAhead = true) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        profile_ = fs::temp_directory_path() / ("pinpolish_game_bench_" + std::to_string(::getpid()));
        fs::remove_all(profile_);
        fs::create_directories(profile_);
        playtest::HostOptions options;
        options.profile = profile_;
        options.width = kWidth;
        options.height = kHeight;
        options.decodeAhead = decodeAhead; // on, as in the game's own program
        // One window for every case of the run: a case after a closed window would draw with what its draw sites
        // made in the first one (its frames came out black boxes on the backdrop's colour, and three times faster).
        options.keepDisplay = true;
        host = std::make_unique<playtest::GameHost>(options);
        if (host->Prepare()) host.reset();
    }
    ~Game() {
        host.reset();
        fs::remove_all(profile_);
    }
    /// Past the first-start intro, home with its offers closed.
    bool LaunchHome(int level = 1) {
        if (!host || host->SetPreference("DONE_INTRO_Intro", "1") ||
            host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(level)) || host->Launch())
            return false;
        host->RunFrames(8 * playtest::kFramesPerSecond);
        host->CloseHomeOffers();
        return game::GameManager::Instance() != nullptr;
    }

    std::unique_ptr<playtest::GameHost> host;

private:
    fs::path profile_;
};

struct FrameCost {
    double update = 0; // mean of a frame without drawing: input, physics, the game's rules, animation
    double draw = 0;   // mean of the draw call alone: our drawing code, with the rasteriser's work on this thread
    double whole = 0;  // mean of a whole frame, drawn and read back, so the rasteriser has finished
    double worst = 0;  // the slowest whole frame
    double drawingThread = 0; // processor time of the drawing thread in the draw and read-back, the rasteriser's
                              // setup of every triangle included: what its threads cannot share
    int draws = 0;
    std::int64_t triangles = 0;
};

/// The processor time this thread has used, in milliseconds.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

FrameCost Measure(playtest::GameHost& host) {
    FrameCost c;
    auto t0 = Clock::now();
    host.RunFrames(kUpdateFrames);
    c.update = Ms(Clock::now() - t0) / kUpdateFrames;
    for (int i = 0; i < kDrawnFrames; ++i) {
        const auto start = Clock::now();
        host.RunFrames(1);
        const auto drawn = Clock::now();
        const double threadBefore = ThreadMs();
        engine::RenderPipeline::DrawFrame(false);
        const auto submitted = Clock::now();
        (void)engine::Display::CaptureFrame();
        const auto finished = Clock::now();
        c.drawingThread += ThreadMs() - threadBefore;
        c.draw += Ms(submitted - drawn);
        c.whole += Ms(finished - start);
        c.worst = std::max(c.worst, Ms(finished - start));
    }
    c.draw /= kDrawnFrames;
    c.drawingThread /= kDrawnFrames;
    c.whole /= kDrawnFrames;
    const auto& stats = engine::RenderStats::LastFrame();
    c.draws = stats.drawCalls;
    c.triangles = stats.triangles;
    return c;
}

void Report(benchmark::State& state, const FrameCost& c) {
    state.counters["update_ms"] = c.update;
    state.counters["draw_ms"] = c.draw;
    state.counters["frame_ms"] = c.whole;
    state.counters["worst_ms"] = c.worst;
    state.counters["fps"] = 1000.0 / c.whole;
    state.counters["draws"] = c.draws;
    state.counters["drawing_thread_ms"] = c.drawingThread;
    state.counters["triangles"] = static_cast<double>(c.triangles);
}

/// A level as a player meets it, a second into play.
void LevelFrame(benchmark::State& state, const playtest::StoredLevel& level) {
    for (auto _ : state) {
        Game g;
        if (!g.host || playtest::Enter(*g.host, level)) {
            state.SkipWithError("the level could not be entered");
            return;
        }
        g.host->RunFrames(playtest::kFramesPerSecond);
        Report(state, Measure(*g.host));
    }
}

/// One frame run, drawn and read back; its length in milliseconds.
double DrawnFrame(playtest::GameHost& host) {
    const auto start = Clock::now();
    host.RunFrames(1);
    engine::RenderPipeline::DrawFrame(false);
    (void)engine::Display::CaptureFrame();
    return Ms(Clock::now() - start);
}

/// Each hub screen opened over home at the first level where a player reaches them all, once home has been on
/// screen for a while as a player sees it: the frames
/// of its opening (the worst of them must stay in a frame's budget), then its steady cost. decodeAhead off
/// shows what the opening costs when its pictures are decoded as they are first drawn.
void ScreenFrame(benchmark::State& state, const playtest::OpenScreen& open, bool decodeAhead) {
    for (auto _ : state) {
        Game g(decodeAhead);
        if (!g.LaunchHome(kEveryScreenOpen)) {
            state.SkipWithError("no home");
            return;
        }
        for (int i = 0; i < playtest::kFramesPerSecond / 2; ++i)
            (void)DrawnFrame(*g.host);
        auto& popups = *game::PopupController::Instance();
        std::vector<double> opening;
        open(popups);
        int held = 0; // frames the screen waited, undrawn, for its pictures
        const auto waiting = [&popups] {
            const auto active = popups.ActivePopups();
            return std::any_of(active.begin(), active.end(), [](auto* p) { return p->IsWaitingForPictures(); });
        };
        for (int i = 0; i < playtest::kFramesPerSecond / 2; ++i) {
            held += waiting();
            opening.push_back(DrawnFrame(*g.host));
        }
        const FrameCost steady = Measure(*g.host);
        Report(state, steady);
        state.counters["opening_worst_ms"] = *std::max_element(opening.begin(), opening.end());
        // The opening's frames slower than any of the steady ones after it: those a player sees stutter.
        state.counters["opening_slow_frames"] = static_cast<double>(
            std::count_if(opening.begin(), opening.end(), [&](double ms) { return ms > steady.worst; }));
        state.counters["frames_held"] = held;
    }
}

/// Every story level built from home as the level flow builds it: the first build reads the file, later ones
/// copy the parsed template.
void BuildLevels(benchmark::State& state) {
    for (auto _ : state) {
        Game g;
        if (!g.LaunchHome()) {
            state.SkipWithError("no home");
            return;
        }
        auto& levels = *game::LevelController::Instance();
        const int maxLevel = game::LevelController::Game().maxLevel;
        double firstWorst = 0, copyWorst = 0, copyTotal = 0;
        int worstLevel = 0;
        for (int n = 1; n <= maxLevel; ++n) {
            auto t0 = Clock::now();
            levels.GenerateLevel(n);
            firstWorst = std::max(firstWorst, Ms(Clock::now() - t0));
            t0 = Clock::now();
            levels.GenerateLevel(n);
            const double copy = Ms(Clock::now() - t0);
            copyTotal += copy;
            if (copy > copyWorst) {
                copyWorst = copy;
                worstLevel = n;
            }
            g.host->RunFrames(1);
        }
        state.counters["levels"] = maxLevel;
        state.counters["first_build_worst_ms"] = firstWorst;
        state.counters["build_worst_ms"] = copyWorst;
        state.counters["build_mean_ms"] = copyTotal / maxLevel;
        state.counters["worst_level"] = worstLevel;
        state.counters["budget_ms"] = kFrameBudgetMs;
    }
}

/// From a cold start: how long the loading screen takes to be on screen, the slowest frame while the game screen
/// loads behind it, how far the bar is when that load is ready to switch in, the frame that switches it in and
/// the slowest of home's first half second.
void Loading(benchmark::State& state) {
    for (auto _ : state) {
        Game g;
        if (!g.host || g.host->SetPreference("DONE_INTRO_Intro", "1")) {
            state.SkipWithError("no host");
            return;
        }
        // The window is opened here, as the host would open it, so that its share of the launch shows apart.
        engine::DisplaySettings window;
        window.width = kWidth;
        window.height = kHeight;
        window.vsync = false;
        const auto start = Clock::now();
        if (!engine::Display::Open(window)) {
            state.SkipWithError("no window");
            return;
        }
        const auto opened = Clock::now();
        if (g.host->Launch()) {
            state.SkipWithError("no launch");
            return;
        }
        const auto launched = Clock::now();
        engine::RenderPipeline::DrawFrame(false);
        (void)engine::Display::CaptureFrame();
        const auto shown = Clock::now();
        state.counters["loading_shown_ms"] = Ms(shown - start);
        state.counters["window_ms"] = Ms(opened - start);
        state.counters["first_update_ms"] = Ms(launched - opened); // the loading scene built and its first frame
        state.counters["first_draw_ms"] = Ms(shown - launched);

        const auto* loading = engine::World::Main().FindObjectOfType<game::LoadingController>();
        double worst = 0, worstAt = 0, switchIn = 0;
        double readyAt = -1, fullAt = -1;
        for (int frame = 1; frame < 12 * playtest::kFramesPerSecond && !game::GameManager::Instance(); ++frame) {
            const double took = DrawnFrame(*g.host);
            const double seconds = static_cast<double>(frame) / playtest::kFramesPerSecond;
            if (game::GameManager::Instance()) {
                switchIn = took;
                break;
            }
            if (took > worst) {
                worst = took;
                worstAt = seconds;
            }
            const engine::SceneLoad* load = loading ? loading->Operation() : nullptr;
            if (readyAt < 0 && load && load->Progress() >= 0.9f) readyAt = seconds;
            if (fullAt < 0 && loading && loading->flagDoneProgress) fullAt = seconds;
        }
        double home = 0;
        for (int i = 0; i < playtest::kFramesPerSecond / 2; ++i)
            home = std::max(home, DrawnFrame(*g.host));
        state.counters["loading_worst_frame_ms"] = worst;
        state.counters["loading_worst_frame_s"] = worstAt;
        state.counters["switch_in_frame_ms"] = switchIn;
        state.counters["home_opening_worst_ms"] = home;
        state.counters["game_ready_s"] = readyAt;
        state.counters["bar_full_s"] = fullAt;
    }
}

/// Resident memory of this process in MiB: now, and the highest it has been; and what of it is the heap in use
/// (the rasteriser's copies of the textures included: they are allocated there) and what the pictures from files
/// hold on the device.
/// Beside them: what the allocator holds free in its heaps, the resident anonymous memory (the heaps, the large
/// blocks mapped on their own, thread stacks) and the resident pages of mapped files (program and libraries).
struct Resident {
    double now = 0, peak = 0, heap = 0, pictures = 0;
    double heapFree = 0, anonymous = 0, files = 0;
    std::size_t picturesOnDevice = 0;
};

Resident ReadResident() {
    Resident r;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kib) r.now = kib / 1024;
        if (key == "VmHWM:" && status >> kib) r.peak = kib / 1024;
        if (key == "RssAnon:" && status >> kib) r.anonymous = kib / 1024;
        if (key == "RssFile:" && status >> kib) r.files = kib / 1024;
    }
    const struct mallinfo2 heap = mallinfo2();
    r.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    r.heapFree = static_cast<double>(heap.fordblks) / (1 << 20);
    const engine::Texture::FileMemory pictures = engine::Texture::FilePictures();
    r.pictures = static_cast<double>(pictures.deviceBytes) / (1 << 20);
    r.picturesOnDevice = pictures.onDevice;
    return r;
}

constexpr int kLapFirst = 20, kLapLast = 200; // from level 20 to level 100 of the second hundred
constexpr int kLapSample = 10;                // levels between two looks at the memory

/// A player from an empty profile, winning every level by its solution through the real screens and on round the
/// loop: the resident memory of the process as level 20 starts, every ten levels after, and at the last level
/// reached. Where a stored solution no longer wins (a screen of the second lap in its way), the run stops there
/// and says where.
void LapMemory(benchmark::State& state) {
    for (auto _ : state) {
        playtest::HostOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.decodeAhead = true;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        test::Campaign player(std::string("game_bench_lap"), options);
        // Each level is drawn once as it starts, so that what a player sees of it is decoded and on the device.
        const auto winThrough = [&player](int level) {
            auto why = player.PlayThrough(level);
            engine::RenderPipeline::DrawFrame(false);
            return why;
        };
        // The level as whose start the peak was last seen to have risen: start-up and the first levels, or later.
        double peak = 0;
        int peakAt = 0;
        const auto look = [&peak, &peakAt](int reached) {
            const Resident r = ReadResident();
            if (r.peak > peak) {
                peak = r.peak;
                peakAt = reached;
            }
            return r;
        };
        for (int level = 1; level < kLapFirst; ++level) {
            if (auto why = winThrough(level)) {
                state.SkipWithError(why->c_str());
                return;
            }
            look(level + 1);
        }
        const Resident start = ReadResident();
        Resident last = start;
        int reached = kLapFirst;
        for (int level = kLapFirst; level < kLapLast; ++level) {
            if (auto why = winThrough(level)) {
                std::fprintf(stderr, "LapMemory stopped at level %d: %s\n", level, why->c_str());
                break;
            }
            reached = level + 1;
            last = look(reached);
            if (reached % kLapSample == 0) {
                const std::string at = std::to_string(reached);
                state.counters["rss_at_" + at + "_mb"] = last.now;
                state.counters["heap_at_" + at + "_mb"] = last.heap;
                state.counters["pictures_at_" + at + "_mb"] = last.pictures;
                state.counters["heap_free_at_" + at + "_mb"] = last.heapFree;
                state.counters["anon_at_" + at + "_mb"] = last.anonymous;
                state.counters["files_at_" + at + "_mb"] = last.files;
            }
        }
        state.counters["rss_start_mb"] = start.now;
        state.counters["rss_peak_start_mb"] = start.peak;
        state.counters["rss_last_mb"] = last.now;
        state.counters["rss_growth_mb"] = last.now - start.now;
        state.counters["rss_peak_mb"] = last.peak;
        state.counters["rss_peak_level"] = peakAt;
        state.counters["heap_start_mb"] = start.heap;
        state.counters["heap_last_mb"] = last.heap;
        state.counters["pictures_start_mb"] = start.pictures;
        state.counters["pictures_last_mb"] = last.pictures;
        state.counters["pictures_on_device_last"] = static_cast<double>(last.picturesOnDevice);
        state.counters["pictures_from_files"] = static_cast<double>(engine::Texture::FilePictures().pictures);
        state.counters["pictures_whole_last"] = static_cast<double>(engine::Texture::FilePictures().whole);
        state.counters["last_level"] = reached;
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Loading", Loading)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BuildLevels", BuildLevels)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LapMemory", LapMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    std::vector<std::pair<const char*, playtest::OpenScreen>> screens = {{"Home", [](game::PopupController&) {}}};
    screens.insert(screens.end(), playtest::HubScreens().begin(), playtest::HubScreens().end());
    for (const bool ahead : {true, false})
        for (const auto& [name, open] : screens)
            benchmark::RegisterBenchmark((std::string(ahead ? "Screen/" : "ScreenDecodedOnDraw/") + name).c_str(),
                                         ScreenFrame, open, ahead)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    for (const playtest::StoredLevel& level : playtest::StoredLevels())
        benchmark::RegisterBenchmark(("Level/" + level.Name()).c_str(), LevelFrame, level)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
