/*
 * Finds the stored levels, enters each as a player would, measures whether its pins can be held
 * and draws contact sheets of how its solution plays. StoredLevels gives the list and Enter takes
 * a host that has not been launched into one of them. PinHandles then reads the live world, and
 * HandleFault judges each handle in the same screen pixels, with y counted from the bottom.
 * WriteContactSheets runs the chain for all levels with a new GameHost each, since the game's
 * state belongs to the process, and collects the pictures a page at a time.
 */
#include "level_proof.h"

#include "engine/content/assets.h"
#include "engine/content/codec.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "platform/ads/ad_network.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <regex>

namespace playtest {
namespace fs = std::filesystem;
namespace {

/// A story level from which every stage of the challenge ladder is open.
constexpr int kChallengeOpenLevel = 99;
/// Points around a handle's rim that must be clear of the interface, besides its centre.
constexpr int kRimPoints = 8;

// Only the levels found in this call are sorted before they are appended, so the story levels
// already in the list keep their place before the challenge ones.
void FindIn(const std::string& folder, bool challenge, std::vector<StoredLevel>& out) {
    static const std::regex kLevelFile(R"(level_([0-9]+)\.yaml)");
    std::vector<StoredLevel> found;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, and so adds no levels.
    for (const auto& entry : fs::directory_iterator(engine::Assets::Resolve(folder), ec)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        // The pattern must match the whole file name, so the level_12.solution beside
        // level_12.yaml is passed over.
        if (!entry.is_regular_file() || !std::regex_match(file, match, kLevelFile)) continue;
        const int number = std::stoi(match[1].str());
        found.push_back({challenge, number, folder + "/level_" + std::to_string(number)});
    }
    // Sorted by number, because a folder is listed in no set order and by name level_10 would come
    // before level_2.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    out.insert(out.end(), found.begin(), found.end());
}

} // namespace

std::string StoredLevel::Name() const { return (challenge ? "Challenge" : "Level") + std::to_string(number); }

std::vector<StoredLevel> StoredLevels() {
    std::vector<StoredLevel> levels;
    FindIn("levels", false, levels);
    FindIn("levels/challenge", true, levels);
    return levels;
}

// The preferences are written before Launch so that the game starts up with them. A challenge
// stage needs two: a story level far enough on for the ladder to be open, and the stage itself.
std::optional<std::string> Enter(GameHost& host, const StoredLevel& level) {
    if (auto why = host.SetPreference("DONE_INTRO_Intro", "1")) return why;
    const int story = level.challenge ? kChallengeOpenLevel : level.number;
    if (auto why = host.SetPreference("INDEX_LEVEL_CURRENT", std::to_string(story))) return why;
    if (level.challenge)
        if (auto why = host.SetPreference("CURRENT_CHALLENGE_LIPSTICK_LEVEL", std::to_string(level.number))) return why;
    if (auto why = host.Launch()) return why;
    return level.challenge ? host.PlayChallenge() : host.PlayLevel();
}

std::vector<PinHandle> PinHandles() {
    std::vector<PinHandle> handles;
    for (engine::Collider2D* body : engine::World::Main().FindObjectsOfType<engine::Collider2D>()) {
        const engine::Object& pin = body->object();
        // Only a pin's solid body counts here; its trigger grip carries the handle and is looked
        // up below, so it must not be listed as a pin of its own.
        if (!pin.CompareTag("Pin") || body->isTrigger || !body->IsActiveAndEnabled() || !body->HasShape()) continue;
        const engine::Camera* camera = GameHost::WorldCameraFor(pin);
        if (!camera) continue;
        // The grip is a trigger circle on the pin's skin; a pin without one is held by its touch box.
        engine::vec3 centre = pin.transform().TransformPoint(engine::vec3(body->offset, 0));
        float radius = 0;
        for (const engine::CircleCollider2D* grip : pin.GetComponentsInChildren<engine::CircleCollider2D>())
            if (grip->isTrigger && grip->IsActiveAndEnabled()) {
                centre = grip->transform().TransformPoint(engine::vec3(grip->offset, 0));
                // The radius is in the grip's own units and has to be scaled to the world: 0.5 at
                // a scale of 2 is 1. The absolute value keeps it positive for a mirrored pin.
                radius = grip->radius * std::abs(grip->transform().LossyScale().x);
            }
        // Still zero means no active grip was found. Half the box's shorter side is then used: a
        // box of 0.4 by 3 at scale 1 gives 0.2.
        if (radius == 0)
            if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(body))
                radius = 0.5f * std::min(box->size.x, box->size.y) * std::abs(pin.transform().LossyScale().y);
        const engine::vec3 screen = camera->WorldToScreenPoint(centre);
        // Projecting a second point one radius to the side turns the world radius into pixels,
        // whatever the camera's zoom; hypot keeps the length right if the camera is turned.
        const engine::vec3 rim = camera->WorldToScreenPoint(centre + engine::vec3(radius, 0, 0));
        handles.push_back({pin.Name(), {screen.x, screen.y}, std::hypot(rim.x - screen.x, rim.y - screen.y)});
    }
    // Sorted by name so that the result does not depend on the order in which the world lists its
    // objects.
    std::sort(handles.begin(), handles.end(), [](const auto& a, const auto& b) { return a.pin < b.pin; });
    return handles;
}

// Returns the first reason found, worded to follow the pin's name, or nothing when the whole
// handle can be reached.
std::optional<std::string> HandleFault(const PinHandle& handle) {
    const engine::Rect area = engine::Display::GameArea();
    const engine::vec2 c = handle.centre;
    const float r = handle.radius;
    // The whole circle must fit, not just its centre: at x = 20 with a radius of 30 it begins at
    // -10, off an area that starts at 0.
    if (c.x - r < area.x || c.x + r > area.x + area.width) return "is off the side of the screen";
    // A long level's camera travels down with what falls, and brings its lower pins up into reach later.
    const auto* levels = game::LevelController::Instance();
    // Comes after the sideways test, which holds for long levels too; the height, banner and
    // interface tests depend on where the camera stands and are skipped.
    if (levels && levels->currentLevelLong) return std::nullopt;
    if (c.y - r < area.y || c.y + r > area.y + area.height) return "is off the screen";
    const float banner = platform::AdNetwork::AdaptiveBannerHeight(static_cast<float>(engine::Display::PixelSize().x));
    // With y counted upwards the strip covers 0 to banner, so the handle's lowest point decides.
    if (c.y - r < banner) return "lies in the banner strip";
    // Index -1 stands for the centre, and 0 to 7 for points 45 degrees apart on the rim, so an
    // interface element that covers only the edge is noticed as well.
    for (int i = -1; i < kRimPoints; ++i) {
        const float angle = static_cast<float>(i) * 2 * 3.14159265f / kRimPoints;
        const engine::vec2 at = i < 0 ? c : c + r * engine::vec2(std::cos(angle), std::sin(angle));
        if (engine::EventSystem::IsOverInterface(at)) return "lies under the interface";
    }
    return std::nullopt;
}

namespace {

/// One cell of a sheet, and how many levels a sheet shows.
constexpr int kCellWidth = 180, kCellHeight = 320, kGap = 8, kLabelHeight = 28;
// Four levels in three rows make the 12 that fill a sheet.
constexpr int kLevelsARow = 4, kRowsASheet = 3;
/// How often, in frames, the picture before the result is taken while the solution plays.
constexpr int kCaptureEvery = 10;
/// How long after its solution's last step a level has to come to its result.
constexpr float kResultSeconds = 10;

// What a sheet shows of one level: the picture on entering it, the last one taken while it was
// still being played, and the result's name, or "none".
struct Shown {
    StoredLevel level;
    engine::PixelImage start, before;
    std::string result;
};

// Paints an opaque rectangle and clips it to the image, so callers may pass one that reaches over
// the edge.
void Fill(engine::PixelImage& image, int x0, int y0, int w, int h, std::array<std::uint8_t, 3> rgb) {
    for (int y = std::max(0, y0); y < std::min(image.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x0 + w); ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
        }
}

/// A picture shrunk into a cell by averaging the pixels each cell pixel covers.
void Paste(engine::PixelImage& sheet, const engine::PixelImage& picture, int x0, int y0) {
    // A level that failed before its first capture has no pictures, and its cells keep the sheet's
    // background.
    if (picture.width == 0 || picture.height == 0) return;
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
            // For a picture 540 wide, cell column 1 covers source columns 3 to 5. One only 90 wide
            // would give column 0 an empty span, so at least one pixel is taken, which also keeps
            // the count below from being zero.
            const int sx0 = x * picture.width / kCellWidth,
                      sx1 = std::max(sx0 + 1, (x + 1) * picture.width / kCellWidth);
            const int sy0 = y * picture.height / kCellHeight,
                      sy1 = std::max(sy0 + 1, (y + 1) * picture.height / kCellHeight);
            std::array<int, 3> sum{};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += picture.pixels[(static_cast<std::size_t>(sy) * picture.width + sx) * 4 + k];
            const int count = (sx1 - sx0) * (sy1 - sy0);
            // Unlike Fill this does not clip, so the whole cell must lie inside the sheet, as the
            // size worked out in WriteSheet ensures.
            std::uint8_t* p = &sheet.pixels[(static_cast<std::size_t>(y0 + y) * sheet.width + x0 + x) * 4];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(sum[k] / count);
            p[3] = 255;
        }
}

/// Digits and the two letters a label needs, five rows of three pixels each.
const char* Glyph(char c) {
    switch (c) {
    case '0':
        return "111101101101111";
    case '1':
        return "010110010010111";
    case '2':
        return "111001111100111";
    case '3':
        return "111001111001111";
    case '4':
        return "101101111001001";
    case '5':
        return "111100111001111";
    case '6':
        return "111100111101111";
    case '7':
        return "111001010010010";
    case '8':
        return "111101111101111";
    case '9':
        return "111101111001111";
    case 'C':
        return "111100100100111";
    case 'L':
        return "100100100100111";
    default:
        return "000000000000000";
    }
}

// Each character is 3 dots wide and moves on by 4, so with dots of 4 pixels a new one starts every
// 16. Its five rows take 20 pixels, which fits the label strip.
void Label(engine::PixelImage& sheet, const std::string& text, int x0, int y0) {
    constexpr int kDot = 4;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* glyph = Glyph(text[i]);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row * 3 + col] == '1')
                    Fill(sheet, x0 + static_cast<int>(i) * 4 * kDot + col * kDot, y0 + row * kDot, kDot, kDot,
                         {240, 240, 240});
    }
}

// Green for a win, red for a loss and grey for anything else, including the "none" of a level that
// came to no result.
std::array<std::uint8_t, 3> ResultColour(const std::string& result) {
    if (result == "WinGame") return {70, 190, 90};
    if (result == "LoseGame") return {210, 70, 70};
    return {120, 120, 120};
}

void WriteSheet(const fs::path& file, const std::vector<Shown>& shown) {
    constexpr int kBlock = 2 * kCellWidth + kGap;
    // Rounds up, so that a last row that is not full still gets its space: 5 levels make (5 + 3) /
    // 4 = 2 rows.
    const int rows = static_cast<int>((shown.size() + kLevelsARow - 1) / kLevelsARow);
    engine::PixelImage sheet;
    sheet.width = kLevelsARow * (kBlock + 2 * kGap) + kGap;
    sheet.height = rows * (kCellHeight + kLabelHeight + kGap) + kGap;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    Fill(sheet, 0, 0, sheet.width, sheet.height, {32, 32, 40});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The fifth level, i = 4, falls in column 0 of row 1, at x = 8 and y = 8 + 356 = 364. Each
        // block holds two cells side by side, with a double gap before the next level.
        const int x = kGap + static_cast<int>(i % kLevelsARow) * (kBlock + 2 * kGap);
        const int y = kGap + static_cast<int>(i / kLevelsARow) * (kCellHeight + kLabelHeight + kGap);
        Label(sheet, (shown[i].level.challenge ? "C" : "L") + std::to_string(shown[i].level.number), x, y + 4);
        Fill(sheet, x + kCellWidth + kGap, y + 6, kCellWidth, kLabelHeight - 12, ResultColour(shown[i].result));
        Paste(sheet, shown[i].start, x, y + kLabelHeight);
        Paste(sheet, shown[i].before, x + kCellWidth + kGap, y + kLabelHeight);
    }
    sheet.SavePng(file.string());
}

} // namespace

// Returns true when every level could be entered and its steps played. A level that ends in a loss
// or without a result still counts as shown; only a reason from the chain below makes it false.
bool WriteContactSheets(const fs::path& folder, const HostOptions& options, std::ostream& log) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    bool allShown = true;
    std::vector<Shown> page;
    int sheetNumber = 0;
    // Writes the collected page under the next number and empties it. An empty page writes
    // nothing, so the call after the loop adds no blank sheet when the last page was just full.
    const auto flush = [&] {
        if (page.empty()) return;
        const fs::path file = folder / ("levels_" + std::to_string(++sheetNumber) + ".png");
        WriteSheet(file, page);
        log << "wrote " << file.string() << "\n";
        page.clear();
    };
    for (const StoredLevel& level : StoredLevels()) {
        Shown shown{level, {}, {}, "none"};
        {
            HostOptions fresh = options;
            fresh.profile.clear();
            fresh.keepDisplay = true;
            // Lives only to the end of this block, so its destructor resets the game's shared
            // state before the next level's host is made.
            GameHost host(fresh);
            std::vector<PlayStep> steps;
            // From here each step runs only if the ones before gave no reason, so why keeps the
            // first failure.
            std::optional<std::string> why = host.Prepare();
            if (!why) why = Enter(host, level);
            if (!why) why = ReadPlay(level.Solution(), steps);
            if (!why) {
                shown.start = host.Capture();
                // Gives the second cell a picture even when the level ends before the first
                // regular capture.
                shown.before = shown.start;
                // The first win or loss counts: a story choice's ending moves on to the next level by itself.
                const auto playing = [&shown] {
                    // Enter succeeds only after it has seen the PlayingGame state, which takes a
                    // game manager, so the instance exists by now.
                    const game::GameState state = game::GameManager::Instance()->gameState;
                    if (shown.result == "none" &&
                        (state == game::GameState::WinGame || state == game::GameState::LoseGame))
                        shown.result = engine::EnumName(state);
                    // False for good once a result is noted, so no later capture can replace the
                    // last picture of play.
                    return shown.result == "none" && state == game::GameState::PlayingGame;
                };
                int frame = 0;
                const auto capture = [&] {
                    // Calling playing first on each frame matters: it notes the result, which
                    // would be missed if it were asked only on every tenth frame. The counter
                    // moves only while the level is in play.
                    if (playing() && ++frame % kCaptureEvery == 0) shown.before = host.Capture();
                };
                // A closing wait gives the level time to reach its result, and as a wait step it
                // keeps the callback running on every frame.
                steps.push_back({PlayStep::Kind::Wait, {}, kResultSeconds, level.Solution()});
                why = host.PlaySteps(steps, capture);
            }
            if (why) {
                allShown = false;
                log << level.Name() << ": " << *why << "\n";
            } else {
                log << level.Name() << ": " << shown.result << "\n";
            }
        }
        // Failed levels go on the page too, with whatever they have, so the sheets keep a place
        // for every stored level.
        page.push_back(std::move(shown));
        if (page.size() == kLevelsARow * kRowsASheet) flush();
    }
    flush();
    return allShown;
}

} // namespace playtest
