// Every pin, long, dating and story-choice level stands in front of a painted backdrop that its file names.
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/level_backdrop.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/state/background_config.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

class LevelBackdropTest : public test::EngineTest {};

// The picture's name is read from the loaded template, while the picture itself is read from a
// live copy, so the check covers what the backdrop has set up once instantiated.
TEST_F(LevelBackdropTest, EveryLevelButThePuzzlesShowsThePictureItsFileNames) {
    constexpr int kLevels = 100;
    const auto config = engine::Assets::Load<game::BackgroundConfig>(game::LevelBackdrop::kConfigPath);
    int shown = 0;
    for (int n = 1; n <= kLevels; ++n) {
        const std::string file = fmt::format("levels/level_{}.yaml", n);
        SCOPED_TRACE(file);
        const engine::Object& level = engine::Templates::Load(file);
        // Skipped before the assertion below, which would end the whole test at a puzzle level
        // that has no backdrop.
        if (level.GetComponent<game::LevelPuzzle>()) continue;
        const auto* backdrop = level.GetComponent<game::LevelBackdrop>();
        ASSERT_NE(backdrop, nullptr);
        engine::Object& copy = engine::Instantiate(level);
        const auto* image = copy.GetComponent<game::LevelBackdrop>()->imgBg.Get();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, config->GetImageBGbyName(backdrop->backgroundName));
        EXPECT_EQ(image->renderQueue, engine::kBackgroundQueue);
        // Drawn at the picture's own proportions, and nothing to touch or to hit.
        const engine::vec2 own = image->sprite->WorldSize();
        // Comparing ratios lets the backdrop be scaled freely: 20 by 10 passes for a picture of 4
        // by 2, but 20 by 12 does not.
        EXPECT_NEAR(image->size.x / image->size.y, own.x / own.y, 1e-4f);
        EXPECT_EQ(image->object().GetComponentInChildren<engine::Collider2D>(true), nullptr);
        copy.Destroy();
        ++shown;
    }
    // Without this the test would pass with nothing checked if every file were skipped as a
    // puzzle.
    EXPECT_GT(shown, 0);
}

} // namespace
