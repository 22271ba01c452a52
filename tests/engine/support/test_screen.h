#pragma once
// The screen a test of touches runs on. A window that an earlier test of the same program left open sets the
// input's screen size to its own on every frame, and draws every frame: for the test's length it takes the test's
// size and draws nothing, so the test sees the same screen whether it runs alone or after the drawing tests.
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"

namespace test_support {

class TestScreen {
public:
    explicit TestScreen(engine::vec2 size) : drawing_(engine::World::Main().Drawing()) {
        engine::Input::SetScreenSize(size);
        if (!engine::Display::IsOpen()) return;
        engine::Display::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        engine::World::Main().SetDrawing(false);
    }
    ~TestScreen() { engine::World::Main().SetDrawing(drawing_); }
    TestScreen(const TestScreen&) = delete;
    TestScreen& operator=(const TestScreen&) = delete;

private:
    bool drawing_;
};

} // namespace test_support
