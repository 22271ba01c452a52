#pragma once
// Opens the offscreen display once for all render tests and checks that nothing was logged as an error.
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!engine::Display::IsOpen()) {
            engine::DisplaySettings settings;
            settings.vsync = false;
            auto result = engine::Display::Open(settings);
            ASSERT_TRUE(result.ok) << result.error;
        }
    }
    void SetUp() override {
        engine::Log::ResetCounts();
        engine::Display::SetSize(540, 960);
    }
    void TearDown() override {
        engine::World::Main().Clear();
        engine::Templates::Clear();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    /// A folder under the build tree for pictures worth looking at.
    static std::string OutputPath(const std::string& name) {
        std::filesystem::path dir = std::filesystem::current_path() / "render_shots";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
};
