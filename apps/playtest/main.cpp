// playtest: drives the game (or a content scene) by script, headless, on a virtual clock.
#include "engine/content/node.h"
#include "engine/render/draw_states.h"
#include "game_host.h"
#include "level_proof.h"
#include "scene_host.h"
#include "script.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

namespace {

/// Adds the states noted in this run to the list in a file, made when missing.
bool AddDrawStates(const std::string& path) {
    // Starts from this run's states and merges the file's in, so a list kept over several runs
    // grows and a state found in both is held once.
    std::set<std::string> states = engine::DrawStates::Noted();
    // A missing file is no fault: the first run makes the list.
    if (std::filesystem::exists(path)) {
        try {
            for (std::string& state : engine::DrawStates::Load(path))
                states.insert(std::move(state));
        } catch (const engine::ContentError& e) {
            // A list that cannot be read stops here, before Save, so the file stays as it was and
            // is not replaced by this run's states alone.
            std::fprintf(stderr, "playtest: %s\n", e.what());
            return false;
        }
    }
    // The first count is this run's, the second the merged one: 5 noted, 3 of them among the 40 in
    // the file, prints 5 and 42.
    std::printf("draw states: %zu noted, %zu in %s\n", engine::DrawStates::Noted().size(), states.size(), path.c_str());
    return engine::DrawStates::Save(path, states);
}

} // namespace

// Exits with 2 when the run cannot be set up, 1 when the sheets or the draw state list fail, else
// with the script's own status. CLI11_PARSE returns from main by itself on a bad option, --help or
// --version.
int main(int argc, char** argv) {
    CLI::App app{"playtest: runs Pin & Polish headless and answers a script of commands, one a line."};
    playtest::HostOptions options;
    std::string profile, size = "540x960", now, script;
    app.add_option("--profile", profile, "the profile folder (default: a fresh temporary one)");
    app.add_option("--services", options.services, "the file that sets how the outside services behave");
    app.add_option("--size", size, "the frame size in pixels, WIDTHxHEIGHT");
    app.add_option("--seed", options.seed, "the random seed");
    app.add_option("--now", now, "the wall clock at start, as 2026-12-01T10:00:00 (UTC)");
    app.add_option("--scene", options.scene, "a content scene to run alone (default: the game)");
    std::string sheets;
    app.add_option("--contact-sheets", sheets,
                   "instead of a script, draw every level at its start and just before its result into sheets in DIR");
    std::string drawStates;
    app.add_option("--draw-states", drawStates,
                   "draw every frame and add each draw state met to the list in FILE (made if missing), as the "
                   "game ships it for warming");
    app.add_option("SCRIPT", script, "the script file (default: standard input)");
    app.set_version_flag("--version", std::string("playtest ") + PP_VERSION);
    CLI11_PARSE(app, argc, argv);

    // Both numbers must be read: "540x960" gives 2, while "540" gives 1 and is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 100 ||
        options.height < 100) {
        std::fprintf(stderr, "playtest: --size takes WIDTHxHEIGHT, for example 540x960.\n");
        return 2;
    }
    options.now = std::chrono::system_clock::now();
    if (!now.empty()) {
        std::tm tm{};
        std::istringstream in(now);
        in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
        if (in.fail()) {
            std::fprintf(stderr, "playtest: --now takes a time like 2026-12-01T10:00:00.\n");
            return 2;
        }
        // timegm takes the fields as UTC where mktime would apply the local zone, so one --now
        // means the same instant on every machine.
        options.now = std::chrono::system_clock::from_time_t(timegm(&tm));
    }
    options.profile = profile;
    options.drawEveryFrame = !drawStates.empty();
    // Noting goes on before a host exists, so the states of the very first frame are in the list
    // too.
    engine::DrawStates::SetNoting(!drawStates.empty());
    // The playtest never needs a display server.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    // Sheets take the place of the script: the run ends here and no script is read.
    if (!sheets.empty()) return playtest::WriteContactSheets(sheets, options, std::cout) ? 0 : 1;

    std::unique_ptr<playtest::SceneHost> running;
    if (options.scene.empty())
        running = std::make_unique<playtest::GameHost>(options);
    else
        running = std::make_unique<playtest::SceneHost>(options);
    playtest::SceneHost& host = *running;
    // Prepare does not start the game. That waits for the first command that needs it, so a script
    // can set preferences before the launch.
    if (auto why = host.Prepare()) {
        std::fprintf(stderr, "playtest: %s\n", why->c_str());
        return 2;
    }
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
            return 2;
        }
    }
    // With no script named, `file` is never opened and the commands come from standard input.
    const int status = playtest::Run(host, script.empty() ? std::cin : file, std::cout, std::cerr);
    // The states met are stored even after a failed script. If storing them fails, the exit status
    // is 1 whatever the script gave.
    if (!drawStates.empty() && !AddDrawStates(drawStates)) return 1;
    return status;
}
