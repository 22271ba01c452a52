// The game's start, run whole through the playtest host: the framework's driver starts between the loading
// screen's wake and its first frame, drives its five phases, takes work from other threads, and keeps its
// save file across a closed window and a damaged file.
#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_backdrop.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/popup_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/background_config.h"
#include "game/state/observer.h"
#include "game/wardrobe/women_anim_in_home.h"
#include "game_host.h"
#include "platform/journal/journal.h"
#include "script.h"
#include "tamsel/core/data.h"
#include "tamsel/core/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        profile = fs::temp_directory_path() / ("pinpolish_start_up_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(profile);
        fs::create_directories(profile);
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    /// The game from its loading screen; `decodeAhead` as the game's program has it, past the intro to home with
    /// this level to play next.
    void Launch(bool decodeAhead = false, int level = 1) {
        playtest::HostOptions options;
        options.profile = profile;
        options.decodeAhead = decodeAhead;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
        if (decodeAhead) {
            ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
            ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(level)));
        }
        ASSERT_FALSE(host->Launch());
    }
    /// A frame, then about the rest of a frame's time, so that the decoders keep the pace they keep in the game.
    void PacedFrame() {
        host->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / playtest::kFramesPerSecond));
    }
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    [[nodiscard]] fs::path SaveFile() const { return profile / "masterdata_0.data"; }

    fs::path profile;
    std::unique_ptr<playtest::GameHost> host;
};

TEST_F(StartUp, TheDriverIsReadyAfterTheLoadingScreenWokeAndBeforeItsFirstFrame) {
    struct Seen {
        bool logged = false, loadingScreenUp = false, analyticsAwake = false;
        double clock = -1;
    } seen;
    const double before = engine::Clock::Main().UnscaledTime();
    const int id = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) {
        if (line != "Runtime has been initialized!") return;
        seen.logged = true;
        seen.loadingScreenUp = engine::World::Main().FindObject("Loading") != nullptr;
        const auto* analytics = game::FirebaseController::Instance();
        seen.analyticsAwake = analytics != nullptr;
        seen.clock = engine::Clock::Main().UnscaledTime();
    });
    // The loading screen's wake raises its first-launch event; the framework's popup holder is there before it.
    bool holderBeforeScreen = false;
    game::Observer::LoadingFirstScene.Subscribe(engine::Forever(), [&](const std::string&) {
        holderBeforeScreen = engine::World::Main().FindObject("[Popup]") != nullptr;
    });
    Launch();
    engine::Log::RemoveListener(id);
    game::Observer::LoadingFirstScene.UnsubscribeAll(engine::Forever());
    EXPECT_TRUE(holderBeforeScreen);
    EXPECT_TRUE(seen.logged);
    EXPECT_TRUE(seen.loadingScreenUp);
    EXPECT_TRUE(seen.analyticsAwake);
    EXPECT_EQ(seen.clock, before) << "a frame ran before the driver was ready";
}

TEST_F(StartUp, WhatHomeFirstShowsIsOnTheDeviceAsTheGameScreenSwitchesIn) {
    Launch(true);
    for (int frame = 0; frame < 12 * playtest::kFramesPerSecond && !game::GameManager::Instance(); ++frame)
        PacedFrame();
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    const auto* woman = engine::World::Main().FindObjectOfType<game::WomenAnimInHome>();
    ASSERT_NE(woman, nullptr);
    // Her look as the screen wakes, then the face her first idle poses a frame later.
    for (int look = 0; look < 2; ++look) {
        for (const auto* mesh : woman->object().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
            for (std::size_t slot = 0; slot < mesh->MaterialCount(); ++slot)
                if (const auto& material = mesh->GetMaterial(slot)) {
                    for (const auto& picture : {material->texture, material->overlay}) {
                        EXPECT_TRUE(!picture || picture->OnDevice()) << mesh->object().Name() << " " << slot;
                    }
                }
        PacedFrame();
        // Home shows in the first of these frames: a picture that its layout draws larger than the detail it was
        // sent at would hold it for the whole copy.
        const auto* home = game::PopupController::Instance()->Get<game::PopupHome>();
        ASSERT_TRUE(home && home->object().ActiveInHierarchy());
        EXPECT_FALSE(home->IsWaitingForPictures()) << "home waits for none of its pictures, frame " << look;
    }
}

// The level a player will play next is built while home shows and waits switched off; the one large picture it
// draws, its backdrop, is sent meanwhile, and stays: the list of every backdrop is not sent along with it.
TEST_F(StartUp, TheLevelWaitingBehindHomeHasItsBackdropOnTheDevice) {
    Launch(true);
    for (int frame = 0; frame < 12 * playtest::kFramesPerSecond && !game::GameManager::Instance(); ++frame)
        PacedFrame();
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    for (int frame = 0; frame < 3 * playtest::kFramesPerSecond; ++frame)
        PacedFrame();
    const game::LevelController* levels = game::GameManager::Instance()->levelController.Get();
    ASSERT_NE(levels, nullptr);
    const game::Level* level = levels->currentLevel.Get();
    ASSERT_NE(level, nullptr);
    const auto* backdrop = level->GetComponentInChildren<game::LevelBackdrop>(true);
    ASSERT_NE(backdrop, nullptr);
    const auto picture = game::LevelBackdrop::Backdrops()->GetImageBGbyName(backdrop->backgroundName);
    ASSERT_TRUE(picture && picture->GetTexture());
    EXPECT_TRUE(picture->GetTexture()->OnDevice());
}

// A level's first frame finds what it draws on the device: home's screens may have pushed the pictures sent
// while it was built off again, and they come back while the curtain shuts. Level 25's thieves wear faces of their
// own, which nothing at home draws.
TEST_F(StartUp, ALevelsFirstFrameFindsItsPicturesOnTheDevice) {
    Launch(true, 25);
    for (int frame = 0; frame < 12 * playtest::kFramesPerSecond && !game::GameManager::Instance(); ++frame)
        PacedFrame();
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    // What opens over home at this level is closed, as a player would, until Play can be reached.
    std::optional<playtest::Target> play;
    for (int tries = 0; tries < 6 && !play; ++tries) {
        for (int frame = 0; frame < playtest::kFramesPerSecond; ++frame)
            PacedFrame();
        const std::vector<playtest::Target> targets = host->Targets();
        for (const char* name : {"Play", "Close"}) {
            const auto it =
                std::find_if(targets.begin(), targets.end(), [name](const auto& t) { return t.name == name; });
            if (it == targets.end()) continue;
            if (it->name == "Play")
                play = *it;
            else
                ASSERT_FALSE(host->Tap(it->x, it->y));
            break;
        }
    }
    ASSERT_TRUE(play);
    ASSERT_FALSE(host->Tap(play->x, play->y));
    const game::LevelController* levels = game::GameManager::Instance()->levelController.Get();
    ASSERT_NE(levels, nullptr);
    const auto shown = [levels] {
        const game::Level* level = levels->currentLevel.Get();
        return level && level->object().ActiveInHierarchy();
    };
    // Frames are not drawn here: a picture not on the device as the level switches on would decode as it is drawn.
    for (int frame = 0; frame < 5 * playtest::kFramesPerSecond && !shown(); ++frame)
        PacedFrame();
    ASSERT_TRUE(shown());
    const game::Level& level = *levels->currentLevel.Get();
    int models = 0;
    for (const auto* mesh : level.object().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!mesh->Enabled()) continue;
        ++models;
        for (const auto& material : mesh->Materials())
            if (material) {
                for (const auto& picture : {material->texture, material->overlay}) {
                    EXPECT_TRUE(!picture || picture->OnDevice()) << mesh->object().Name();
                }
            }
    }
    EXPECT_GE(models, 3) << "her models and the two thieves'";
}

TEST_F(StartUp, TheFivePhasesRunInTheirOrderWithinAFrame) {
    Launch();
    std::vector<std::string> heard;
    auto record = [&](const char* name) { return Tamsel::MakeAction([&heard, name] { heard.emplace_back(name); }); };
    const Tamsel::Action<> phases[] = {record("fixed"), record("after fixed"), record("update"), record("late"),
                                       record("end of frame")};
    const Tamsel::UpdateMode modes[] = {Tamsel::UpdateMode::FixedUpdate, Tamsel::UpdateMode::WaitForFixedUpdate,
                                        Tamsel::UpdateMode::Update, Tamsel::UpdateMode::LateUpdate,
                                        Tamsel::UpdateMode::WaitForEndOfFrame};
    for (int i = 0; i < 5; ++i)
        Tamsel::Runtime::Add(modes[i], phases[i]);
    // A 60 Hz frame holds one 50 Hz physics step most of the time; look at one that does.
    for (int frame = 0; frame < 10 && (heard.empty() || heard.front() != "fixed"); ++frame) {
        heard.clear();
        host->RunFrames(1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"fixed", "after fixed", "update", "late", "end of frame"}));
    for (int i = 0; i < 5; ++i)
        Tamsel::Runtime::Remove(modes[i], phases[i]);
}

TEST_F(StartUp, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    Launch();
    const auto main = std::this_thread::get_id();
    std::thread::id ranOn;
    int runs = 0;
    std::thread poster([&] {
        Tamsel::Runtime::RunOnMainThread(Tamsel::MakeAction([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        }));
    });
    poster.join();
    EXPECT_EQ(runs, 0);
    host->RunFrames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, main);
}

TEST_F(StartUp, ClosingTheWindowWritesTheSaveFileAndADamagedOneStartsAfresh) {
    Launch();
    Seconds(1);
    Tamsel::Data::Save<int>("probe", 7);
    engine::Application::Quit(); // what closing the window sends
    ASSERT_TRUE(fs::exists(SaveFile()));
    Tamsel::Data::Load();
    EXPECT_EQ(Tamsel::Data::Load<int>("probe"), 7);
    host.reset();

    {
        std::ofstream garbage(SaveFile(), std::ios::binary | std::ios::trunc);
        garbage << "\x07not a save file at all\xff\xfe";
    }
    Launch();
    Seconds(6);
    EXPECT_NE(engine::World::Main().FindObject("GamePlayScene"), nullptr);
    EXPECT_FALSE(Tamsel::Data::HasKey("probe"));
    int setAside = 0; // the damaged file is kept beside the new one, not overwritten
    for (const auto& entry : fs::directory_iterator(profile))
        setAside += entry.path().filename().string().starts_with("masterdata_0.data") && entry.path() != SaveFile();
    EXPECT_EQ(setAside, 1);
}

TEST_F(StartUp, OnlyTheFirstLaunchTellsTheAttributionServiceOfANewPlayer) {
    const auto firstOpens = [] {
        const auto events = platform::Journal::Read("attribution");
        return std::count_if(events.begin(), events.end(),
                             [](const nlohmann::json& e) { return e.value("name", "") == "pp_first_open"; });
    };
    Launch();
    Seconds(6);
    EXPECT_EQ(firstOpens(), 1);
    host.reset();
    Launch();
    Seconds(6);
    EXPECT_EQ(firstOpens(), 1) << "a second launch is no new player";
}

TEST_F(StartUp, AFirstRunGoesFromTheLoadingScreenToLevelOneAndSaysSo) {
    playtest::HostOptions options;
    options.profile = profile;
    host = std::make_unique<playtest::GameHost>(options);
    ASSERT_FALSE(host->Prepare());
    // The first-start intro plays, and level one begins at its end.
    std::istringstream script("until state ShowingIntroduction 8\nuntil state PlayingGame 20\nstatus\n");
    std::ostringstream out, err;
    ASSERT_EQ(playtest::Run(*host, script, out, err), 0) << err.str();
    const auto status = nlohmann::json::parse(out.str());
    EXPECT_EQ(status["state"], "PlayingGame");
    EXPECT_EQ(status["kind"], "Korvanel");
    EXPECT_EQ(status["level"], 1);
    EXPECT_EQ(status["coins"], 0);
    EXPECT_EQ(status["popups"], nlohmann::json::array({"PopupInGame"}));
}

TEST_F(StartUp, ALevelsPinIsATargetAndATapThereThroughTheRealHitTestPullsIt) {
    Launch();
    // The first-start intro plays, then level one.
    for (int frame = 0; frame < 25 * playtest::kFramesPerSecond && !game::GameManager::IsPlaying(); ++frame)
        host->RunFrames(1);
    host->RunFrames(playtest::kFramesPerSecond);
    std::vector<playtest::Target> pins;
    for (const playtest::Target& t : host->Targets()) {
        EXPECT_NE(t.kind, "") << t.name;
        if (t.kind == "pin") pins.push_back(t);
    }
    ASSERT_EQ(pins.size(), 1u);
    engine::Object* pin = engine::World::Main().FindObject(pins[0].name);
    ASSERT_NE(pin, nullptr);
    const float before = pin->transform().Position().x;
    ASSERT_FALSE(host->Tap(pins[0].x, pins[0].y));
    Seconds(1.5f);
    EXPECT_GT(std::abs(pin->transform().Position().x - before), 5.0f) << "the tap did not reach the pin";
    for (const playtest::Target& t : host->Targets())
        EXPECT_NE(t.kind, "pin") << "a pulled pin is out of reach";
}

TEST_F(StartUp, PlayTapsItsWayFromHomeIntoTheLevelUntilItsPinCanBeReached) {
    playtest::HostOptions options;
    options.profile = profile;
    host = std::make_unique<playtest::GameHost>(options);
    ASSERT_FALSE(host->Prepare());
    std::istringstream script("set DONE_INTRO_Intro 1\nuntil popup PopupHome 8\nplay\nstatus\ntargets\n");
    std::ostringstream out, err;
    ASSERT_EQ(playtest::Run(*host, script, out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string statusLine, targetsLine;
    std::getline(lines, statusLine);
    std::getline(lines, targetsLine);
    EXPECT_EQ(nlohmann::json::parse(statusLine)["state"], "PlayingGame");
    const auto targets = nlohmann::json::parse(targetsLine);
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [](const auto& t) { return t["kind"] == "pin"; }))
        << targetsLine;
}

} // namespace
