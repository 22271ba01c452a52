/*
 * Isolates each test from state that the engine and framework share across the process. SetUp
 * points saving at a fresh folder, the test moves time forward through Frames, and TearDown resets
 * each shared part before comparing the error count. Derived fixtures call this SetUp before their
 * own work and this TearDown after undoing it.
 */
#pragma once
/// A clean world, frame driver and save file for every framework test; fails on any logged error.
#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "tamsel/core/data.h"
#include "tamsel/core/runtime.h"
#include "tamsel/core/storage.h"
#include "tamsel/tween/synchronizer.h"
#include "tamsel/tween/tween_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tamsel_test {

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        // The process id keeps parallel runs apart. A leftover folder of the same name is removed
        // first.
        folder =
            std::filesystem::temp_directory_path() / ("tamsel_test_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Tamsel::Data::SetPersistentDataPath(folder);
        engine::Preferences::DeleteAll();
    }
    void TearDown() override {
        // The world is emptied while the runtime, data and tween state still stand.
        engine::World::Main().Clear();
        engine::Scenes::Forget();
        engine::Routines::Reset();
        Tamsel::Runtime::ResetForTests();
        Tamsel::Data::ResetForTests();
        Tamsel::Data::SetPersistentDataPath({}); // the folder goes next; later saves use the open profile
        Tamsel::TweenManager::ResetForTests();
        Tamsel::TweenSynchronizer::Clear();
        std::filesystem::remove_all(folder);
        // Comes last so that errors logged during teardown count too. An expected error that never
        // came also fails.
        EXPECT_EQ(engine::Log::ErrorCount(), expectedErrors);
    }
    static void Frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(dt);
    }
    std::filesystem::path folder;
    // Raised by a test that provokes errors on purpose.
    int expectedErrors = 0;
};

} // namespace tamsel_test
