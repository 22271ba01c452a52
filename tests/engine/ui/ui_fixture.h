#pragma once
// A screen-sized canvas at the reference resolution, so one reference unit is one screen pixel.
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/support/test_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace ui_test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        engine::Input::Reset();
        screen.emplace(engine::vec2(1080, 1920));
        canvasObject = &engine::World::Main().Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        scaler = &canvasObject->AddComponent<engine::CanvasScaler>();
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::World::Main().Clear();
        engine::Templates::Clear();
        engine::Input::Reset();
        screen.reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    /// A rectangle under parent (the canvas by default), centred, of the given size.
    engine::RectTransform& Rect(std::string name, engine::vec2 size, engine::Transform* parent = nullptr) {
        auto& o = engine::World::Main().Create(std::move(name), parent ? parent : &canvasObject->transform(),
                                               std::make_unique<engine::RectTransform>());
        auto& r = *engine::RectOf(o);
        r.SetSizeDelta(size);
        return r;
    }
    /// A rectangle with an image, so touches stop at it.
    engine::RectTransform& Widget(std::string name, engine::vec2 size, engine::Transform* parent = nullptr) {
        auto& r = Rect(std::move(name), size, parent);
        r.object().AddComponent<engine::Image>();
        return r;
    }
    void Tap(engine::vec2 fromCentre) {
        engine::Input::Press(0, Screen(fromCentre));
        Frame();
        engine::Input::Release(0);
        Frame();
    }
    /// Screen point of a canvas point given in reference units from the screen's centre.
    static engine::vec2 Screen(engine::vec2 fromCentre) { return fromCentre + engine::vec2(540, 960); }
    void Frame() { engine::World::Main().Frame(1.f / 60); }

    std::optional<test_support::TestScreen> screen;
    engine::Object* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

} // namespace ui_test
