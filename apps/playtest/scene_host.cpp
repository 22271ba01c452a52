/*
 * Runs the engine inside this process for a script, one frame of fixed length at a time, and feeds
 * it touches as a finger would. Prepare comes first: it clears what earlier runs left and opens
 * the profile. Launch then opens the display and the first screen, and after that the input calls
 * press, run frames and release. Nearly all the state lives in the engine's process-wide objects,
 * such as World, Clock and Preferences, so one host at a time may run, and the destructor gives
 * them up for the next. Positions come in measured from the top-left and are flipped for the
 * engine.
 */
#include "scene_host.h"

#include "engine/app/application.h"
#include "engine/content/node.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/storage/profile.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ads.h"
#include "platform/audio_ads/audio_ads.h"
#include "platform/backend/client.h"
#include "platform/notifications/notifications.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

// Every frame moves the game by this much however long it took to compute, so a run does not
// depend on the machine's speed.
constexpr float kFrame = 1.0f / kFramesPerSecond;
/// Frames a swipe takes from start to end.
constexpr int kSwipeFrames = 12;
/// Share of the monkey's touches that land on a real target.
constexpr float kTargetedShare = 0.8f;

// Scripts count y down from the top and the engine counts it up from the bottom: on a frame 960
// high, y 100 becomes 860.
engine::vec2 ToEngine(float x, float y) { return {x, static_cast<float>(engine::Display::PixelSize().y) - y}; }

} // namespace

SceneHost::SceneHost(HostOptions options) : options_(std::move(options)) {}

// Takes down in the reverse of the set-up: the world goes first, while the display, preferences
// and profile are still open, and the profile closes after the preferences kept in it. The
// temporary folder goes last. `temporary_` is set only when Prepare made the folder, so a profile
// named by the caller is never deleted, and the error code keeps remove_all from throwing out of a
// destructor.
SceneHost::~SceneHost() {
    engine::Texture::SetDecodeAhead(false);
    engine::World::Main().Clear();
    engine::Scenes::Forget();
    engine::Preferences::Close();
    if (!options_.keepDisplay) engine::Display::Close();
    engine::Profile::Close();
    std::error_code ec;
    if (!temporary_.empty()) std::filesystem::remove_all(temporary_, ec);
}

// Call once before Launch. The steps build on each other: the services are loaded after the
// resets, and the log and preferences need the profile folder settled. The first failure ends it
// with its reason.
std::optional<std::string> SceneHost::Prepare() {
    // Each run is a fresh device: no ad, screen or answer of an earlier run in this process carries over.
    platform::Later::Reset();
    platform::HouseAds::Reset();
    platform::AdNetwork::Reset();
    platform::AudioAds::Reset();
    platform::Notifications::Reset();
    if (!options_.services.empty())
        if (auto why = platform::Services::Load(options_.services)) return why;
    // The backend client is made from the services on first use: one left by an earlier run would keep its backend.
    platform::backend::Client::Shutdown();
    if (options_.profile.empty()) {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/pinpolish-playtest-XXXXXX";
        if (!::mkdtemp(pattern)) return "cannot make a temporary profile folder";
        temporary_ = pattern;
        options_.profile = temporary_;
    }
    if (auto why = engine::Profile::Open(options_.profile)) return why;
    engine::Log::SetFile((options_.profile / "log.txt").string());
    if (auto why = engine::Preferences::Open(options_.profile)) return why;
    auto start = options_.now;
    // Wall time follows the game's own time: started at 10:00:00, it reads 10:01:30 after 90
    // played seconds, however long they really took. `start` is captured by value because the
    // clock keeps this function after Prepare has returned.
    engine::Clock::Main().SetWallSource([start] {
        auto played = std::chrono::duration<double>(engine::Clock::Main().UnscaledTime());
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(played);
    });
    // RandomTouch draws from this same generator, so the seed also fixes where the monkey touches.
    engine::Random::Main().Seed(options_.seed);
    return std::nullopt;
}

std::optional<std::string> SceneHost::Launch() {
    // Set before anything can fail: it says that a launch was tried, not that it succeeded.
    launched_ = true;
    // The preferences set before the launch stand for a profile saved in an earlier run, so they are on disk before
    // the game's first frame: left to that frame's commit, which lands later on the writer thread, a game killed
    // straight after its launch would leave a profile without them.
    engine::Preferences::Save();
    engine::DisplaySettings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.vsync = false;
    // A display left open by an earlier host with keepDisplay is resized and used again.
    if (engine::Display::IsOpen())
        engine::Display::SetSize(settings.width, settings.height);
    else if (auto opened = engine::Display::Open(settings); !opened)
        return opened.error;
    if (options_.decodeAhead) engine::Texture::SetDecodeAhead(true);
    engine::Application::Install();
    // Without drawEveryFrame the world still updates each frame but skips drawing; Capture turns
    // drawing on for its one picture.
    engine::World::Main().SetDrawing(options_.drawEveryFrame);
    // Content faults come out of the first screen as exceptions, while scripts expect a reason in
    // words, so they are turned into one here.
    try {
        OpenFirstScreen();
    } catch (const engine::ContentError& e) {
        return std::string(e.what());
    }
    // One frame runs before the first command, so that command meets a world that has been updated
    // once.
    RunFrames(1);
    return std::nullopt;
}

void SceneHost::OpenFirstScreen() { engine::LoadScene(options_.scene); }

// The way a value is written picks its kind, tried in this order: "5" in quotes is text, 5 a whole
// number, 5.0 a real one.
std::optional<std::string> SceneHost::SetPreference(const std::string& key, const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        engine::Preferences::SetString(key, value.substr(1, value.size() - 2));
        return std::nullopt;
    }
    char* end = nullptr;
    long long whole = std::strtoll(value.c_str(), &end, 10);
    // `*end == 0` means the whole text was read: 5.5 stops at the dot and goes on to the real
    // number below. Empty text would pass that test too, hence the check before it.
    if (!value.empty() && *end == 0) {
        // strtoll answers the nearest long long limit for a number beyond its range, so such a
        // number is caught here as well.
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return "the number is too large for a whole-number preference";
        engine::Preferences::SetInt(key, static_cast<int>(whole));
        return std::nullopt;
    }
    double real = std::strtod(value.c_str(), &end);
    // strtod also reads "inf" and "nan"; isfinite turns them away.
    if (!value.empty() && *end == 0 && std::isfinite(real)) {
        engine::Preferences::SetFloat(key, static_cast<float>(real));
        return std::nullopt;
    }
    return "a value is a whole number, a real number or \"quoted text\"";
}

std::optional<std::string> SceneHost::GetPreference(const std::string& key, std::string& out) {
    if (!engine::Preferences::HasKey(key)) return "no preference " + key;
    // Each kind answers its own default for a key of another kind.
    constexpr const char* kNotText = "\x01";
    // The odd default tells a key of another kind from a stored empty string, which is a proper
    // answer.
    std::string text = engine::Preferences::GetString(key, kNotText);
    if (text != kNotText) {
        out = text;
        return std::nullopt;
    }
    constexpr int kNotWhole = std::numeric_limits<int>::min();
    if (int whole = engine::Preferences::GetInt(key, kNotWhole); whole != kNotWhole) {
        out = std::to_string(whole);
        return std::nullopt;
    }
    // Neither text nor a whole number, so the key is read as a real one; being the last kind, it
    // needs no marker.
    out = fmt::format("{}", engine::Preferences::GetFloat(key));
    return std::nullopt;
}

void SceneHost::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Application::PumpEvents();
        engine::World::Main().Frame(kFrame);
    }
}

// A reason here, as for "state", makes `until` fail at once rather than wait out its time limit.
std::optional<std::string> SceneHost::Holds(const std::string& kind, const std::string& name, bool& holds) {
    if (kind == "popup") {
        // Without the game, a screen is an active object of that name.
        holds = engine::World::Main().FindObject(name) != nullptr;
        return std::nullopt;
    }
    return "a scene run has no game state";
}

std::vector<Target> SceneHost::Targets() { return ButtonTargets(); }

// Lists the buttons a finger could press now, at the centre of each. What a button shows and what
// covers it change from frame to frame, so ask again before each touch and do not keep the list.
std::vector<Target> SceneHost::ButtonTargets() {
    std::vector<Target> targets;
    const float height = static_cast<float>(engine::Display::PixelSize().y);
    for (engine::Button* button : engine::World::Main().FindObjectsOfType<engine::Button>()) {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        auto* rect = engine::RectOf(button->object());
        auto* canvas = button->GetComponentInParent<engine::Canvas>();
        // The root canvas holds the camera that places the button on the screen; with no canvas or
        // camera there is no position to give, and the button is left out.
        engine::Camera* camera = canvas ? canvas->RootCanvas().camera.Get() : nullptr;
        if (!rect || !camera) continue;
        // A quarter of each corner adds up to the middle of the rectangle, wherever its pivot lies
        // and however it is turned.
        engine::vec3 centre{0};
        for (const engine::vec3& corner : rect->WorldCorners())
            centre += corner / 4.0f;
        engine::vec3 screen = camera->WorldToScreenPoint(centre);
        // Reachable only when nothing covers its centre.
        engine::Graphic* top = engine::EventSystem::HitTest({screen.x, screen.y});
        // The topmost graphic may be the button's own label or icon, so anything beneath the
        // button in the hierarchy counts as the button.
        if (!top || !top->transform().IsChildOf(button->transform())) continue;
        // The hit test above took y from the bottom; the target gives it from the top, as Tap
        // expects. At height 960, a y of 859.6 becomes 100.4 and rounds to 100.
        targets.push_back({button->object().Name(), "button", std::round(screen.x), std::round(height - screen.y)});
    }
    return targets;
}

// Press and release get a frame each, so the game sees the finger down in one and up in the next.
// A tap thus costs two frames of game time.
std::optional<std::string> SceneHost::Tap(float x, float y) {
    engine::Input::Press(0, ToEngine(x, y));
    RunFrames(1);
    engine::Input::Release(0);
    RunFrames(1);
    return std::nullopt;
}

std::optional<std::string> SceneHost::Swipe(float x1, float y1, float x2, float y2) {
    engine::Input::Press(0, ToEngine(x1, y1));
    RunFrames(1);
    // Counting from 1 to kSwipeFrames makes the last move land exactly on the end point: from x
    // 100 to 220 the finger goes 10 pixels a frame. With the press and the release a swipe takes
    // 14 frames.
    for (int i = 1; i <= kSwipeFrames; ++i) {
        float t = static_cast<float>(i) / kSwipeFrames;
        engine::Input::Move(0, ToEngine(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
        RunFrames(1);
    }
    engine::Input::Release(0);
    RunFrames(1);
    return std::nullopt;
}

std::optional<std::string> SceneHost::Type(const std::string& text) {
    engine::Input::Type(text);
    RunFrames(1);
    return std::nullopt;
}

// Draws the world as it stands without running a frame, so taking a picture does not move the game
// on. Drawing then returns to what the options ask for.
engine::PixelImage SceneHost::Capture() {
    engine::World::Main().SetDrawing(true);
    engine::RenderPipeline::DrawFrame(false);
    engine::World::Main().SetDrawing(options_.drawEveryFrame);
    return engine::Display::CaptureFrame();
}

std::optional<std::string> SceneHost::Shot(const std::string& file) {
    if (!Capture().SavePng(file)) return "cannot write " + file;
    return std::nullopt;
}

std::optional<std::string> SceneHost::Status(std::string& json) {
    // What only a game could answer stays in the object as null, so a reader finds every key in a
    // scene run too.
    nlohmann::json status = {{"state", nullptr},
                             {"kind", nullptr},
                             {"level", nullptr},
                             {"coins", nullptr},
                             {"popups", nlohmann::json::array()},
                             {"objects", engine::World::Main().ObjectCount()},
                             {"errors", engine::Log::ErrorCount()}};
    json = status.dump();
    return std::nullopt;
}

std::optional<std::string> SceneHost::PlayLevel() { return "a scene run has no levels"; }
std::optional<std::string> SceneHost::SolveLevel() { return "a scene run has no levels"; }

void SceneHost::Focus(bool focused) { engine::Application::SetFocused(focused); }
void SceneHost::Pause(bool paused) { engine::Application::SetPaused(paused); }
void SceneHost::AdvanceClock(double seconds) {
    // Moves the wall clock alone, by whole seconds (90.7 counts as 90), and runs no frames: the
    // game notices at its next one.
    engine::Clock::Main().AdvanceWall(std::chrono::seconds(static_cast<long long>(seconds)));
}
int SceneHost::ErrorCount() const { return engine::Log::ErrorCount(); }

// With targets in reach, about 80 touches in 100 hit one, and the rest split evenly into taps and
// swipes at random places. With none in reach, half are taps and half swipes.
void SceneHost::RandomTouch() {
    engine::Random& random = engine::Random::Main();
    std::vector<Target> targets = Targets();
    engine::ivec2 size = engine::Display::PixelSize();
    if (!targets.empty() && random.Value() < kTargetedShare) {
        const Target& t = targets[static_cast<std::size_t>(random.Range(0, static_cast<int>(targets.size())))];
        Tap(t.x, t.y);
        return;
    }
    float x = random.Range(0.f, static_cast<float>(size.x - 1)), y = random.Range(0.f, static_cast<float>(size.y - 1));
    if (random.Value() < 0.5f)
        Tap(x, y);
    else
        Swipe(x, y, random.Range(0.f, static_cast<float>(size.x - 1)),
              random.Range(0.f, static_cast<float>(size.y - 1)));
}

} // namespace playtest
