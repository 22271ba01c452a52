#pragma once
// The level flow's cut-down game screen (tests/game/flow) with the levels of tests/game/levels/fixtures, seen as
// levels_test/ in the content folder.
#include "game/flow/flow_fixture.h"

#include <filesystem>

namespace test {

class LevelsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        std::filesystem::create_directory_symlink(original.parent_path() / "tests/game/levels/fixtures",
                                                  content / "levels_test");
    }
    /// Home with level `level` built, then into play.
    void Play(int level) {
        game::Data::SetCurrentLevel(level);
        engine::LoadScene("levels_test/scene.yaml");
        Frames(1);
        Flow().PlayCurrentLevel();
        Frames(1);
    }
};

} // namespace test
