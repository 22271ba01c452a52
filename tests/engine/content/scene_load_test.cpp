#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/support/temp_folder.h"

#include <fstream>
#include <vector>

namespace {

/// Scenes in a content folder of the test's own.
class SceneLoadTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previous_ = engine::Assets::ContentRoot();
        std::filesystem::create_directories(folder_.Path() / "scenes");
        Write("scenes/two.yaml", "objects:\n  - name: First\n  - name: Second\n    children: [{name: Child}]\n");
        Write("scenes/broken.yaml", "objects:\n  - name: Fine\n  - name: Bad\n    components: [{type: Nope}]\n");
        Write("scenes/menu.yaml", "objects:\n  - name: Menu\n");
        Write("scenes/hud.yaml", "objects:\n  - name: Hud\n    children: [{name: Coins}]\n");
        Write("scenes.yaml", "scenes:\n  - scenes/menu.yaml\n  - scenes/two.yaml\n  - scenes/hud.yaml\n");
        engine::Assets::SetContentRoot(folder_.Path());
    }
    void TearDown() override {
        engine::Assets::SetContentRoot(previous_);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_.Path() / name) << text; }

    static engine::Object* Find(const char* name) { return engine::World::Main().FindObject(name); }
    static std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (const auto& scene : engine::Scenes::Loaded())
            names.push_back(scene.name);
        return names;
    }

    test_support::TempFolder folder_;
    std::filesystem::path previous_;
};

TEST_F(SceneLoadTest, BuildsAFrameAtATimeAndSwitchesInOnlyWhenAllowed) {
    engine::World::Main().Create("Old");
    auto load = engine::LoadSceneAsync("scenes/two.yaml");
    load->SetAllowActivation(false);
    EXPECT_FLOAT_EQ(load->Progress(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
    Frames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(engine::World::Main().FindObject("Old"), nullptr);
    EXPECT_EQ(engine::World::Main().FindObject("First"), nullptr);

    load->SetAllowActivation(true);
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.f);
    EXPECT_EQ(engine::World::Main().FindObject("Old"), nullptr);
    EXPECT_NE(engine::World::Main().FindObject("Child"), nullptr);
}

TEST_F(SceneLoadTest, WhatWasBuiltIsWhatSwitchesInSoThatTheSwitchCopiesNothing) {
    auto load = engine::LoadSceneAsync("scenes/two.yaml");
    load->SetAllowActivation(false);
    Frames(3);
    const std::vector<engine::Object*> built = load->Built();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_TRUE(built[0]->IsTemplate());
    load->SetAllowActivation(true);
    Frames(1);
    EXPECT_EQ(Find("First"), built[0]);
    EXPECT_EQ(Find("Second"), built[1]);
    EXPECT_FALSE(built[1]->IsTemplate());
    EXPECT_TRUE(Find("Child")->ActiveInHierarchy()) << "switched on, children and all";
}

TEST_F(SceneLoadTest, AFaultWhileBuildingEndsTheLoadAndKeepsTheCurrentScene) {
    engine::World::Main().Create("Old");
    auto load = engine::LoadSceneAsync("scenes/broken.yaml");
    Frames(3);
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(load->Error().find("broken.yaml:4: unknown component type 'Nope'"), std::string::npos) << load->Error();
    EXPECT_NE(engine::World::Main().FindObject("Old"), nullptr);
    EXPECT_EQ(engine::World::Main().FindObject("Fine"), nullptr);
    expectedErrors = 1;
    EXPECT_THROW(engine::LoadSceneAsync("scenes/missing.yaml"), engine::ContentError);
}

TEST_F(SceneLoadTest, TheBuildListsItsScenesInOrder) {
    using engine::Scenes;
    EXPECT_EQ(Scenes::BuildCount(), 3);
    const struct {
        const char* scene;
        int index;
    } cases[] = {{"menu", 0},    {"scenes/menu.yaml", 0}, {"two", 1},   {"scenes/hud.yaml", 2},
                 {"broken", -1}, {"scenes/menu", -1},     {"Menu", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Scenes::BuildIndex(c.scene), c.index) << c.scene;
    EXPECT_EQ(Scenes::BuildPath(1), "scenes/two.yaml");
    EXPECT_EQ(Scenes::BuildPath(3), "");
    EXPECT_EQ(Scenes::BuildPath(-1), "");

    Write("scenes.yaml", "scenes:\n  - scenes/menu.yaml\n  - scenes/gone.yaml\n");
    try {
        (void)Scenes::BuildCount();
        ADD_FAILURE() << "a listed scene that does not exist was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes.yaml:3: no scene file 'scenes/gone.yaml'"), std::string::npos)
            << e.what();
    }
    std::filesystem::remove(folder_.Path() / "scenes.yaml");
    EXPECT_EQ(Scenes::BuildCount(), 0);
}

TEST_F(SceneLoadTest, AddedScenesOpenBesideTheOneLoadedAlone) {
    std::vector<std::string> heard;
    engine::Scenes::loaded.Subscribe(engine::Forever(), [&](const engine::SceneInfo& scene) {
        heard.push_back(scene.name + (Find(scene.name == "menu" ? "Menu" : "Hud") ? " awake" : " missing"));
    });
    engine::LoadScene("scenes/menu.yaml");
    engine::LoadScene("scenes/hud.yaml", engine::LoadSceneMode::Additive);
    engine::Scenes::loaded.UnsubscribeAll(engine::Forever());
    EXPECT_EQ(heard, (std::vector<std::string>{"menu awake", "hud awake"}));
    EXPECT_EQ(Open(), (std::vector<std::string>{"menu", "hud"}));
    EXPECT_EQ(engine::Scenes::Loaded()[1].buildIndex, 2);
    EXPECT_EQ(engine::Scenes::Loaded()[1].path, "scenes/hud.yaml");
    EXPECT_TRUE(engine::Scenes::IsLoaded("scenes/menu.yaml"));
    EXPECT_FALSE(engine::Scenes::IsLoaded("two"));

    engine::LoadScene("scenes/two.yaml");
    Frames(1);
    EXPECT_EQ(Open(), (std::vector<std::string>{"two"}));
    EXPECT_EQ(Find("Menu"), nullptr);
    EXPECT_EQ(Find("Hud"), nullptr);
}

TEST_F(SceneLoadTest, UnloadingASceneDestroysOnlyItsOwnObjects) {
    engine::LoadScene("scenes/menu.yaml");
    engine::World::Main().Create("MadeAtRunTime");
    engine::World::Main().Create("Kept").SetPersistent(true);
    engine::LoadScene("scenes/hud.yaml", engine::LoadSceneMode::Additive);
    Find("Menu")->SetPersistent(false);

    EXPECT_FALSE(engine::Scenes::Unload("two"));
    EXPECT_TRUE(engine::Scenes::Unload("hud"));
    Frames(1);
    EXPECT_EQ(Find("Hud"), nullptr);
    EXPECT_EQ(Find("Coins"), nullptr);
    EXPECT_NE(Find("Menu"), nullptr);
    EXPECT_NE(Find("MadeAtRunTime"), nullptr);

    engine::LoadScene("scenes/hud.yaml", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(engine::Scenes::Unload("scenes/menu.yaml"));
    Frames(1);
    EXPECT_EQ(Find("Menu"), nullptr);
    EXPECT_EQ(Find("MadeAtRunTime"), nullptr) << "objects made at run time belong to the first scene";
    EXPECT_NE(Find("Kept"), nullptr);
    EXPECT_NE(Find("Hud"), nullptr);
    EXPECT_EQ(Open(), (std::vector<std::string>{"hud"}));
}

TEST_F(SceneLoadTest, AnAddedSceneWaitsForTheSceneLoadedAloneBeforeIt) {
    engine::LoadScene("scenes/menu.yaml");
    auto alone = engine::LoadSceneAsync("scenes/two.yaml");
    auto added = engine::LoadSceneAsync("scenes/hud.yaml", engine::LoadSceneMode::Additive);
    alone->SetAllowActivation(false);
    Frames(4);
    EXPECT_FALSE(added->IsDone()) << "switching in first, the added scene would be swept away";
    EXPECT_NE(Find("Menu"), nullptr);

    alone->SetAllowActivation(true);
    Frames(2);
    EXPECT_TRUE(alone->IsDone());
    EXPECT_TRUE(added->IsDone());
    EXPECT_EQ(Open(), (std::vector<std::string>{"two", "hud"}));
    EXPECT_EQ(Find("Menu"), nullptr);
    EXPECT_NE(Find("First"), nullptr);
    EXPECT_NE(Find("Coins"), nullptr);
}

} // namespace
