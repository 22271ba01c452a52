/*
 * Carries out a playtest script: Run reads it line by line, and RunLine splits each line into
 * words and turns it into calls on a Host, which does the work. Answers go to `out`, and the first
 * line that fails ends the run with its number and reason on `err`. The game is launched by the
 * first command that needs it, so `set` lines ahead of that shape the profile it starts with.
 */
#include "script.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

namespace playtest {
namespace {

// `tap "Play Now"` gives two words, and `""` gives one empty word, so callers must not take a word
// to have a first letter.
std::vector<std::string> Split(const std::string& line) {
    // Words, with "double quoted" words kept whole.
    std::vector<std::string> words;
    std::string word;
    // `any` says that a word has begun, which an empty `word` cannot show: it keeps `""` and drops
    // runs of spaces.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    // The last word has no blank after it to close it; an unclosed quote ends here as well.
    if (any) words.push_back(word);
    return words;
}

// The whole text must be the number: "5s" is refused, and so is "+5", since from_chars takes no
// plus sign. It does read "inf" and "nan", which isfinite turns away.
bool ParseNumber(const std::string& s, double& v) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v);
}

// Rounds to the nearest frame: 0.5 s is 30 frames, and 0.01 s (0.6 of a frame) is 1.
int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

/// Frames between two of the monkey's touches, and how long it may find nothing to touch.
constexpr int kMonkeyTouchFrames = 6;
constexpr int kLockedOutSeconds = 60;

} // namespace

// True when the line was carried out or holds nothing to do; else false with `reason` filled.
// `allowErrors` belongs to the caller and, once set, stays set for the lines that follow.
bool RunLine(Host& host, const std::string& line, std::ostream& out, bool& allowErrors, std::string& reason) {
    auto fail = [&](std::string why) {
        reason = std::move(why);
        return false;
    };
    // Reads the other way round from its name: true when the host gave no reason, false once a
    // reason has been passed on.
    auto failed = [&](const std::optional<std::string>& r) { return r ? fail(*r) : true; };
    std::vector<std::string> w = Split(line);
    // A '#' starts a comment only at the head of a line; further on it is a word like another, so
    // `wait 1 # pause` has too many arguments.
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    auto args = [&](std::size_t n) { return w.size() == n + 1; };
    auto number = [&](std::size_t i, double& v) { return i < w.size() && ParseNumber(w[i], v); };

    if (cmd == "allow-errors" && args(0)) {
        allowErrors = true;
        return true;
    }
    if (cmd == "set" && args(2)) {
        // The host tells text from numbers by the quotes, so pass the value as written.
        std::string raw = line.substr(line.find(w[1], line.find("set") + 3) + w[1].size());
        // Trimmed because SetPreference knows text by a quote as its very first and last
        // character; the words from Split have already lost theirs.
        raw.erase(0, raw.find_first_not_of(" \t"));
        raw.erase(raw.find_last_not_of(" \t") + 1);
        return failed(host.SetPreference(w[1], raw));
    }
    // Every command below needs the game running. `allow-errors` and `set` return above this point
    // and so never start it.
    if (!host.Launched())
        if (auto r = host.Launch()) return fail("the game did not start: " + *r);

    if (cmd == "get" && args(1)) {
        std::string value;
        if (auto r = host.GetPreference(w[1], value)) return fail(*r);
        out << value << "\n";
        return true;
    }
    double a = 0, b = 0, c = 0, d = 0;
    if (cmd == "wait" && args(1)) {
        if (!number(1, a) || a < 0) return fail("wait takes a number of seconds");
        host.RunFrames(Frames(a));
        return true;
    }
    if (cmd == "until" && (args(2) || args(3))) {
        if (w[1] != "state" && w[1] != "popup") return fail("until takes 'state NAME' or 'popup NAME'");
        double limit = 30;
        if (args(3) && (!number(3, limit) || limit < 0)) return fail("the time limit is a number of seconds");
        // Looks before it runs a frame: something that holds already costs no time, and a limit of
        // 0 looks just once. A limit of 2 s looks 121 times with 120 frames between.
        for (int frame = 0;; ++frame) {
            bool holds = false;
            if (auto r = host.Holds(w[1], w[2], holds)) return fail(*r);
            if (holds) return true;
            if (frame >= Frames(limit))
                return fail(w[1] + " " + w[2] + " not reached within " + w[args(3) ? 3 : 2] + " s");
            host.RunFrames(1);
        }
    }
    if (cmd == "targets" && args(0)) {
        nlohmann::json list = nlohmann::json::array();
        for (const Target& t : host.Targets())
            list.push_back({{"name", t.name}, {"kind", t.kind}, {"x", t.x}, {"y", t.y}});
        out << list.dump() << "\n";
        return true;
    }
    if (cmd == "tap" && args(1)) {
        // The targets are asked for afresh, and the first one of that name is tapped.
        for (const Target& t : host.Targets())
            if (t.name == w[1]) return failed(host.Tap(t.x, t.y));
        return fail("no target '" + w[1] + "' can be reached now");
    }
    if (cmd == "tap" && args(2)) {
        if (!number(1, a) || !number(2, b)) return fail("tap takes a target name or X Y");
        return failed(host.Tap(static_cast<float>(a), static_cast<float>(b)));
    }
    if (cmd == "swipe" && args(4)) {
        if (!number(1, a) || !number(2, b) || !number(3, c) || !number(4, d)) return fail("swipe takes X1 Y1 X2 Y2");
        return failed(
            host.Swipe(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), static_cast<float>(d)));
    }
    if (cmd == "type" && w.size() >= 2) {
        // Takes the rest of the line as written, so runs of spaces survive; 5 is the four letters
        // and the blank after them. One pair of outer quotes comes off.
        std::string text = line.substr(line.find("type") + 5);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        return failed(host.Type(text));
    }
    if (cmd == "shot" && args(1)) return failed(host.Shot(w[1]));
    if (cmd == "status" && args(0)) {
        std::string json;
        if (auto r = host.Status(json)) return fail(*r);
        out << json << "\n";
        return true;
    }
    if (cmd == "play" && args(0)) return failed(host.PlayLevel());
    if (cmd == "solve" && args(0)) return failed(host.SolveLevel());
    if (cmd == "focus" && args(1) && (w[1] == "on" || w[1] == "off")) {
        host.Focus(w[1] == "on");
        // One frame lets the game react to the change before the next command looks at it.
        host.RunFrames(1);
        return true;
    }
    if ((cmd == "pause" || cmd == "resume") && args(0)) {
        host.Pause(cmd == "pause");
        host.RunFrames(1);
        return true;
    }
    if (cmd == "clock" && args(1)) {
        // The plus is cut off before parsing, as ParseNumber would refuse it. An argument of `""`
        // is empty, so that is tested before its first letter is read.
        if (w[1].empty() || w[1][0] != '+' || !ParseNumber(w[1].substr(1), a) || a < 0)
            return fail("clock takes +SECONDS");
        host.AdvanceClock(a);
        return true;
    }
    if (cmd == "monkey" && args(1)) {
        if (!number(1, a) || a < 0) return fail("monkey takes a number of seconds");
        // A touch every few frames, mostly on real targets. A game that offers nothing to touch for a whole
        // minute has locked the player out.
        const int frames = Frames(a);
        int untouchable = 0;
        for (int f = 0; f < frames; f += kMonkeyTouchFrames) {
            // Counts frames in a row with nothing to touch, and one target sets it back to 0. The
            // limit is 60 x 60 = 3600 frames, so the 601st empty look, at 3606, fails.
            untouchable = host.Targets().empty() ? untouchable + kMonkeyTouchFrames : 0;
            if (untouchable > kLockedOutSeconds * kFramesPerSecond)
                return fail("nothing could be touched for " + std::to_string(kLockedOutSeconds) + " s");
            host.RandomTouch();
            // The frames a touch itself runs come on top of these: `monkey 1` makes ten rounds of
            // 6 frames plus the touches' own.
            host.RunFrames(kMonkeyTouchFrames);
        }
        return true;
    }
    return fail("unknown command or wrong arguments");
}

int Run(Host& host, std::istream& in, std::ostream& out, std::ostream& err) {
    bool allowErrors = false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Scripts saved with Windows line ends leave a '\r' that would otherwise stick to the last
        // word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string reason;
        // Counted for each line, so an error is blamed on the line during which it was logged;
        // errors while the game starts fall to the command that launched it.
        const int errorsBefore = host.ErrorCount();
        bool ok = RunLine(host, line, out, allowErrors, reason);
        if (ok && !allowErrors && host.ErrorCount() > errorsBefore) {
            ok = false;
            reason = "an error was logged";
        }
        // Whoever drives this through a pipe gets the answer before having to send the next line.
        out.flush();
        if (!ok) {
            err << "line " << number << ": " << line << "\n  " << reason << "\n";
            return 1;
        }
    }
    // A script with nothing but `set` lines, or none at all, still has to show that the game
    // starts.
    if (!host.Launched())
        if (auto r = host.Launch()) {
            err << "the game did not start: " << *r << "\n";
            return 1;
        }
    return 0;
}

} // namespace playtest
