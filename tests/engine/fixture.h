#pragma once
// The shared test fixture: a clean world before each test, and a failure on any logged error.
#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace test {

inline constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::ResetCounts(); }
    void TearDown() override {
        engine::Pool::Clear();
        engine::World::Main().Clear();
        engine::Scenes::Forget();
        engine::Templates::Clear();
        engine::Assets::Clear();
        EXPECT_EQ(engine::Log::ErrorCount(), expectedErrors) << "errors were logged";
        engine::Log::ResetCounts();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(kFrame);
    }
    int expectedErrors = 0;
};

} // namespace test
