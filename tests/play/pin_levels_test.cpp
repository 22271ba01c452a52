// The first pin levels in the whole game, through the playtest host: the wrong pin loses them, and a touch on a
// pin's handle pulls it (the level proof plays their solutions).
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game_host.h"
#include "level_play.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PinLevels : public test::LevelPlay, public ::testing::WithParamInterface<int> {};

struct WrongMove {
    int level;
    const char* pin;
    const char* why;
};

class WrongMoves : public PinLevels {};

TEST_F(WrongMoves, TheWrongPinLosesTheLevel) {
    const WrongMove moves[] = {
        {3, "PinLava", "lava reaches the fish"},
        {5, "PinWater", "water puts the heater out"},
        {8, "PinTop", "water sets the lava to stone before it reaches the heater"},
        {9, "PinTop", "lava sets the water to stone before it reaches the fish"},
    };
    for (const WrongMove& move : moves) {
        SCOPED_TRACE(move.why);
        TearDown();
        SetUp();
        PlayLevel(move.level);
        ASSERT_TRUE(Pull(move.pin));
        Seconds(9);
        EXPECT_EQ(State(), game::GameState::LoseGame);
    }
}

TEST_F(WrongMoves, ATouchOnAPinsHandlePullsIt) {
    PlayLevel(1);
    const engine::Object* pin = engine::World::Main().FindObject("PinWater");
    ASSERT_NE(pin, nullptr);
    const engine::Transform* handle = nullptr;
    for (const engine::CircleCollider2D* grip : pin->GetComponentsInChildren<engine::CircleCollider2D>())
        handle = &grip->transform();
    ASSERT_NE(handle, nullptr) << "the pin's skin has no grip on its handle";
    const engine::Camera* camera = nullptr;
    for (const engine::Camera* c : engine::Camera::AllInOrder())
        if ((c->cullingMask & (1u << pin->Layer())) != 0 && c->depth < 10) camera = c; // not the interface's
    ASSERT_NE(camera, nullptr);
    const engine::vec3 screen = camera->WorldToScreenPoint(handle->Position());
    const float height = static_cast<float>(engine::Display::PixelSize().y);
    ASSERT_FALSE(host->Tap(screen.x, height - screen.y));
    Seconds(8);
    EXPECT_EQ(State(), game::GameState::WinGame) << "a tap on the handle of level 1's only pin wins it";
}

TEST_F(WrongMoves, ALevelLeftAloneIsNeitherWonNorLost) {
    PlayLevel(1);
    Seconds(9);
    EXPECT_EQ(State(), game::GameState::PlayingGame);
}

// A holder's label and a long level's gift box count what reaches them and take no touch: the middle of the
// screen, where the interface answers nothing else, stays free for pins (level 1's fish tank, level 29's box).
TEST_F(WrongMoves, TheCountersOnAHolderTakeNoTouch) {
    for (const int level : {1, 29}) {
        SCOPED_TRACE("level " + std::to_string(level));
        TearDown();
        SetUp();
        PlayLevel(level);
        const engine::vec2 size = engine::Display::PixelSize();
        for (float y = size.y * 0.2f; y < size.y * 0.8f; y += 10)
            for (float x = size.x * 0.2f; x < size.x * 0.8f; x += 10)
                ASSERT_FALSE(engine::EventSystem::IsOverInterface({x, y})) << "at " << x << ", " << y;
    }
}

} // namespace
