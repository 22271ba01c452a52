/*
 * Reads a stored play from text into steps, counts its touches, and moves those touches in time. A
 * play knows time only as waits between touches, so a shift goes through absolute times: the waits
 * are summed, each touch is moved on that time line, and new waits are written from the gaps. The
 * functions keep no state between calls.
 */
#include "play_file.h"

#include "engine/content/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace playtest {

// On failure `steps` holds what was read before the bad line, so use it only when no reason comes
// back.
std::optional<std::string> ReadPlay(const std::string& path, std::vector<PlayStep>& steps) {
    steps.clear();
    if (!engine::Assets::Exists(path)) return path + " does not exist";
    std::ifstream in(engine::Assets::Resolve(path));
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word, what, extra;
        if (!(words >> word)) continue;
        PlayStep step;
        step.where = path + ":" + std::to_string(lineNumber);
        bool read = false;
        if (word == "pull" || word == "tap") {
            step.kind = word == "pull" ? PlayStep::Kind::Pull : PlayStep::Kind::Tap;
            read = static_cast<bool>(words >> step.name);
        } else if (word == "wait") {
            read = static_cast<bool>(words >> step.seconds) && step.seconds >= 0;
        }
        // Leftover words refuse the line: "wait 1 s" fails on the "s".
        if (!read || words >> extra) return step.where + ": a step is 'pull NAME', 'tap NAME' or 'wait SECONDS'";
        steps.push_back(std::move(step));
    }
    return std::nullopt;
}

int TouchCount(const std::vector<PlayStep>& steps) {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const PlayStep& s) { return s.IsTouch(); }));
}

std::vector<PlayStep> ShiftTouches(const std::vector<PlayStep>& steps, const std::vector<float>& shifts) {
    // Lay the play out on one time line, move the touches, and write the waits between them again.
    struct Timed {
        float at;
        const PlayStep* touch;
    };
    std::vector<Timed> touches;
    float clock = 0;
    for (const PlayStep& step : steps) {
        if (step.IsTouch())
            touches.push_back({clock, &step});
        else
            clock += step.seconds;
    }
    // Time after the last touch: wait 1, tap, wait 2 gives 3 - 1 = 2. With no touches it is the
    // whole play.
    const float tail = clock - (touches.empty() ? 0 : touches.back().at);
    float previous = 0;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const float shift = i < shifts.size() ? shifts[i] : 0;
        // Touches at 1.0 and 1.2 shifted by +0.5 and -0.5 land at 1.5 and, held back by the first,
        // 1.5 again.
        touches[i].at = std::max(previous, touches[i].at + shift);
        previous = touches[i].at;
    }
    std::vector<PlayStep> shifted;
    float now = 0;
    const auto waitUntil = [&](float at, const std::string& where) {
        if (at > now) shifted.push_back({PlayStep::Kind::Wait, {}, at - now, where});
        now = std::max(now, at);
    };
    for (const Timed& t : touches) {
        waitUntil(t.at, t.touch->where);
        shifted.push_back(*t.touch);
    }
    waitUntil(now + tail, steps.empty() ? std::string() : steps.back().where);
    return shifted;
}

} // namespace playtest
