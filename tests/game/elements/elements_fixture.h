#pragma once
// A small world with the game playing, for the pin-level elements on their own.
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/object.h"
#include "game/flow/game_manager.h"

#include <string>
#include <vector>

class ElementsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics2D::SetGravity({0, -9.81f});
        flow = &engine::World::Main().Create("Flow").AddComponent<game::GameManager>();
        // The flow's own first frame sends it home; the tests play from the frame after.
        Frames(1);
        flow->gameState = game::GameState::PlayingGame;
    }
    static engine::Object& Make(const std::string& yaml) {
        return engine::Instantiate(engine::Templates::FromText(yaml, "fixture"));
    }
    game::GameManager* flow = nullptr;
};

class Heard : public engine::Tracked {
public:
    template <class... A> void Note(engine::Event<A...>& event, std::string name) {
        event.Subscribe(*this, [this, name](A...) { names.push_back(name); });
    }
    std::vector<std::string> names;
};
