/*
 * Gives flow tests a complete game at home in a known state, plus a log of the level events it
 * raises. SetUp builds a temporary content folder out of links, points the asset loader at it,
 * wipes the preferences and starts the log; a test then calls Open to load the scene and steps
 * time with Seconds. The accessors for the flow, levels and popups go through the game's own
 * singletons, so they are of use only once Open has run. TearDown drops the log first and restores
 * the content root.
 */
#pragma once
// The level flow on a cut-down game screen (fixtures/scene.yaml) with the fixture levels of fixtures/levels.
// The content folder is the game's own, with the fixtures added as flow_test/.
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/core/event.h"
#include "engine/fixture.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/support/temp_folder.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/screens/popup_controller.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// Writes down the events of the level's life in the order they are raised.
class EventLog : public engine::Tracked {
public:
    EventLog() {
        using game::Observer;
        Note(Observer::LogEventOnFirstStartLevel, "FirstStart");
        Note(Observer::StartLevel, "StartLevel");
        Note(Observer::StartLevelPuzzle, "StartLevelPuzzle");
        Note(Observer::OnStartLevel, "OnStartLevel");
        Note(Observer::ReplayLevel, "ReplayLevel");
        Note(Observer::ReplayLevelPuzzle, "ReplayLevelPuzzle");
        Note(Observer::SkipLevel, "SkipLevel");
        Note(Observer::SkipLevelLong, "SkipLevelLong");
        Note(Observer::WinNormalLevel, "WinNormalLevel");
        Note(Observer::WinLevel, "WinLevel");
        Note(Observer::WinLevelPuzzle, "WinLevelPuzzle");
        Note(Observer::WinLevelLong, "WinLevelLong");
        Note(Observer::LoseNormalLevel, "LoseNormalLevel");
        Note(Observer::LoseLevel, "LoseLevel");
        Note(Observer::LoseLevelLong, "LoseLevelLong");
        Note(Observer::LogEventCompletedLevelFunnel, "CompletedFunnel");
        Note(Observer::DisableLoopSound, "DisableLoopSound");
        Note(Observer::ShowPopupWin, "ShowPopupWin");
        Note(Observer::OnShowPopupWin, "OnShowPopupWin");
        Note(Observer::ShowPopupLose, "ShowPopupLose");
        Note(Observer::OnShowPopupLose, "OnShowPopupLose");
        Note(game::GameManager::refreshDatingProgressBarEvent, "RefreshDating");
    }
    std::vector<std::string> heard;

private:
    // Works for an event with any arguments: they are dropped and only the label is kept. The
    // label is captured by value because the handler is called long after this method has
    // returned.
    template <class... A> void Note(engine::Event<A...>& event, std::string name) {
        event.Subscribe(*this, [this, name](A...) { heard.push_back(name); });
    }
};

class FlowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Remembered because the root is switched below and has to be restored for the tests that
        // follow.
        original = engine::Assets::ContentRoot();
        // Links the top-level entries instead of copying them, so the fixtures can be added beside
        // them without touching the game's folder.
        for (const auto& entry : std::filesystem::directory_iterator(original))
            std::filesystem::create_directory_symlink(entry.path(), content / entry.path().filename().string());
        std::filesystem::create_directory_symlink(original.parent_path() / "tests/game/flow/fixtures",
                                                  content / "flow_test");
        engine::Assets::SetContentRoot(content.Path());
        // Must come before the intro flag is set, since the wipe would take the flag with it.
        engine::Preferences::DeleteAll();
        engine::Input::Reset();
        // The intro has been seen, so the game opens at home.
        game::Data::SetDoneIntro(game::CutSceneType::Intro, 1);
        // Exists before any scene is loaded, so events raised during loading are heard too.
        log = std::make_unique<EventLog>();
    }
    void TearDown() override {
        // Dropped before the engine is torn down, so the log does not outlive the events' use in
        // this test.
        log.reset();
        EngineTest::TearDown();
        engine::Assets::SetContentRoot(original);
        engine::Preferences::DeleteAll();
    }

    /// Loads the screen and runs its first frame: the game stands at home with level `level` built.
    void Open(int level = 1) {
        // Saved before the scene loads, because the level is built from this number as the game
        // starts up.
        game::Data::SetCurrentLevel(level);
        engine::LoadScene("flow_test/scene.yaml");
        Frames(1);
    }
    static game::GameManager& Flow() { return *game::GameManager::Instance(); }
    static game::LevelController& Levels() { return *game::LevelController::Instance(); }
    static game::PopupController& Popups() { return *game::PopupController::Instance(); }
    static game::GameConfig& Tuning() { return *game::ConfigController::Game(); }
    template <class T> static bool Shown() {
        // A popup that the controller does not have counts as not shown, so callers need no null
        // check of their own.
        const T* popup = Popups().Get<T>();
        return popup && popup->object().ActiveSelf();
    }
    // Rounds to whole frames at 60 a second: 1.1 s is 66 frames.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Handed out by reference so that a test can clear the log midway and look only at what
    // follows.
    std::vector<std::string>& Heard() { return log->heard; }

    // Removed with the fixture, after TearDown has pointed the loader back at the real folder.
    test_support::TempFolder content;
    std::filesystem::path original;
    std::unique_ptr<EventLog> log;
};

} // namespace test
