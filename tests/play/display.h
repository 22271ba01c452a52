#pragma once
// One window for the whole test program: a graphics context is opened once per process.
#include "engine/render/display.h"

#include <gtest/gtest.h>

namespace test {

inline void EnsureDisplay(int width, int height) {
    if (engine::Display::IsOpen()) {
        engine::Display::SetSize(width, height);
        return;
    }
    engine::DisplaySettings settings;
    settings.width = width;
    settings.height = height;
    auto opened = engine::Display::Open(settings);
    ASSERT_TRUE(opened) << opened.error;
}

} // namespace test
