#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/support/temp_folder.h"

#include <fstream>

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
        engine::Assets::SetContentRoot(folder_.Path());
    }
    void TearDown() override {
        engine::Assets::SetContentRoot(previous_);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_.Path() / name) << text; }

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

} // namespace
