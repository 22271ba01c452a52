/*
 * Runs short playtest scripts against a fake host and checks the exit status, the output and the
 * error text they leave. RunScript feeds a string to playtest::Run and hands both streams back as
 * strings, while the fake keeps the frames, preferences and calls for the case to inspect
 * afterwards. Frames are the fake's only clock: its popup appears and its error is raised at a
 * chosen frame count, so no game or display is needed. A status of 0 means the script went through
 * and 1 that a line failed.
 */
#include "script.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

/// A host that records what the script asked of it.
class FakeHost : public playtest::Host {
public:
    bool launched = false;
    int frames = 0;
    int errors = 0;
    // The count is raised before it is compared, so it starts at 1 and the default of -1 never
    // matches: no error unless a case asks for one.
    int errorAtFrame = -1;
    std::map<std::string, std::string> prefs;
    std::vector<std::string> calls;
    int popupAfterFrames = 90;

    // Throughout this interface an empty optional means success and a string is the reason for
    // failure.
    std::optional<std::string> Launch() override {
        launched = true;
        calls.push_back("launch");
        return std::nullopt;
    }
    bool Launched() const override { return launched; }
    std::optional<std::string> SetPreference(const std::string& k, const std::string& v) override {
        calls.push_back("set " + k);
        prefs[k] = v;
        return std::nullopt;
    }
    std::optional<std::string> GetPreference(const std::string& k, std::string& out) override {
        if (!prefs.count(k)) return "no preference " + k;
        out = prefs[k];
        return std::nullopt;
    }
    void RunFrames(int n) override {
        // Counts singly, so an error due in the middle of a long run is still raised: frame 30
        // falls inside one call for 60.
        for (int i = 0; i < n; ++i)
            if (++frames == errorAtFrame) ++errors;
    }
    std::optional<std::string> Holds(const std::string&, const std::string& name, bool& holds) override {
        // Stays true from the chosen frame on; a popup of any other name is never held.
        holds = name == "PopupHome" && frames >= popupAfterFrames;
        return std::nullopt;
    }
    // The single target on offer. Its whole-number position is what a tap by name must log.
    std::vector<playtest::Target> Targets() override { return {{"ButtonPlay", "button", 540, 1500}}; }
    std::optional<std::string> Tap(float x, float y) override {
        calls.push_back("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
        return std::nullopt;
    }
    std::optional<std::string> Swipe(float, float, float, float) override { return std::nullopt; }
    std::optional<std::string> Type(const std::string& t) override {
        calls.push_back("type " + t);
        return std::nullopt;
    }
    std::optional<std::string> Shot(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Status(std::string& json) override {
        json = "{}";
        return std::nullopt;
    }
    // Levels do not exist here, so a script that asks for one gets an error.
    std::optional<std::string> PlayLevel() override { return "no level"; }
    std::optional<std::string> SolveLevel() override { return "no level"; }
    void Focus(bool) override {}
    void Pause(bool) override {}
    void AdvanceClock(double) override {}
    int ErrorCount() const override { return errors; }
    void RandomTouch() override { calls.push_back("random"); }
};

// Overwrites both strings, so a case can reuse them for a second run. The host is not reset and
// keeps its frames and calls.
int RunScript(FakeHost& host, const std::string& script, std::string& out, std::string& err) {
    std::istringstream in(script);
    std::ostringstream o, e;
    int status = playtest::Run(host, in, o, e);
    out = o.str();
    err = e.str();
    return status;
}

TEST(PlaytestScript, PreferencesAreSetBeforeTheGameLaunches) {
    FakeHost host;
    std::string out, err;
    EXPECT_EQ(RunScript(host, "set A 3\nset B \"x y\"\nget B\n", out, err), 0) << err;
    // No line of the script says launch: the run does it by itself, once, and after both set
    // lines.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"set A", "set B", "launch"}));
    EXPECT_EQ(out, "\"x y\"\n"); // the host gets the value as written, quotes and all
}

TEST(PlaytestScript, WaitAndUntilRunFramesAtSixtyASecond) {
    FakeHost host;
    std::string out, err;
    EXPECT_EQ(RunScript(host, "wait 0.5\nuntil popup PopupHome\n", out, err), 0) << err;
    // The wait takes 30 frames and the popup is due at 90, so until runs 60 more. An exact 90
    // shows that it stops as soon as the condition holds.
    EXPECT_EQ(host.frames, 90);
    FakeHost late;
    // Two seconds are 120 frames, far short of 1000, so the until must give up.
    late.popupAfterFrames = 1000;
    EXPECT_EQ(RunScript(late, "until popup PopupHome 2\n", out, err), 1);
    EXPECT_NE(err.find("line 1: until popup PopupHome 2"), std::string::npos) << err;
}

TEST(PlaytestScript, ATapByNameGoesThroughTheTargetsAndAnAbsentOneFails) {
    FakeHost host;
    std::string out, err;
    EXPECT_EQ(RunScript(host, "tap ButtonPlay\ntype \"Ann Lee\"\n", out, err), 0) << err;
    // Entry 0 is the launch. The quotes are gone from the typed text, whereas set passes them on
    // as written.
    EXPECT_EQ(host.calls[1], "tap 540 1500");
    EXPECT_EQ(host.calls[2], "type Ann Lee");
    EXPECT_EQ(RunScript(host, "tap ButtonShop\n", out, err), 1);
}

TEST(PlaytestScript, ALoggedErrorEndsTheRunUnlessAllowed) {
    struct Case {
        std::string script;
        int status;
    };
    // The error comes at frame 30, halfway through the first wait. The two scripts differ only in
    // allow-errors, so the status can change for no other reason.
    for (const Case& c : {Case{"wait 1\nwait 1\n", 1}, Case{"allow-errors\nwait 1\nwait 1\n", 0}}) {
        FakeHost host;
        host.errorAtFrame = 30;
        std::string out, err;
        EXPECT_EQ(RunScript(host, c.script, out, err), c.status) << c.script;
    }
}

TEST(PlaytestScript, BadArgumentsFailWithTheLine) {
    // Among these are a word where seconds belong, three numbers for a swipe that takes four, and
    // a command that does not exist. Each gets its own host, and the error must quote the line.
    for (const char* line : {"wait soon", "clock 5", "swipe 1 2 3", "frobnicate", "until mood happy"}) {
        FakeHost host;
        std::string out, err;
        EXPECT_EQ(RunScript(host, std::string(line) + "\n", out, err), 1) << line;
        EXPECT_NE(err.find(line), std::string::npos);
    }
}

} // namespace
