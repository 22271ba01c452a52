#pragma once
// A fresh player profile for each test, a wall clock the test sets, a fixed time zone ahead of UTC (so that
// local and UTC dates differ) and a fixed random seed.
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/fixture.h"
#include "engine/storage/preferences.h"
#include "engine/support/temp_folder.h"
#include "game/state/stored.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace test {

class StateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (const char* zone = std::getenv("TZ")) savedZone = zone;
        ::setenv("TZ", "JST-9", 1); // nine hours ahead of UTC, no daylight saving
        ::tzset();
        SetNow("2026-12-01T10:00:00");
        engine::Clock::Main().SetWallSource([this] { return now; });
        engine::Random::Main().Seed(7);
        ASSERT_FALSE(engine::Preferences::Open(profile.Path()));
    }
    void TearDown() override {
        engine::Preferences::Close();
        engine::Clock::Main().SetWallSource({});
        if (savedZone.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", savedZone.c_str(), 1);
        ::tzset();
        EngineTest::TearDown();
    }
    /// Closes the store and opens it again, as the next launch would.
    void Reopen() {
        engine::Preferences::Close();
        ASSERT_FALSE(engine::Preferences::Open(profile.Path()));
    }
    /// Sets the wall clock to a local time written "2026-12-01T10:00:00".
    void SetNow(const std::string& local) { now = *game::stored::Date::Parse(local); }

    game::stored::WallTime now;
    std::string savedZone;
    test_support::TempFolder profile;
};

/// Writes down what it hears, in order.
struct Recorder : engine::Tracked {
    std::vector<std::string> heard;
    template <class... A> void Listen(engine::Event<A...>& event, std::string name) {
        event.Subscribe(*this, [this, name](A... args) {
            std::string line = name;
            ((line += " " + Text(args)), ...);
            heard.push_back(line);
        });
    }

private:
    static std::string Text(bool v) { return v ? "true" : "false"; }
    static std::string Text(int v) { return std::to_string(v); }
    static std::string Text(const std::string& v) { return v; }
    template <class T> static std::string Text(const T& v) { return v.Identity(); }
};

} // namespace test
