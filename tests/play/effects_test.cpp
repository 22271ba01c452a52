// The shipped effects, each spawned through the effect service over a level-coloured backdrop and drawn at a
// few moments of its life, so that they can be looked at.
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/feedback/effects/visual_effects_controller.h"
#include "play/display.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using game::VisualEffectType;

// The spawn loop below counts to 12 by hand and its grid is three across and four down, so a kind
// added here needs both changed, along with the expected child count.
constexpr VisualEffectType kInLevel[] = {
    VisualEffectType::Explosion,       VisualEffectType::SnowThaw,       VisualEffectType::AppearSmoke,
    VisualEffectType::ExplosionHolder, VisualEffectType::DestroyFood,    VisualEffectType::LightMix,
    VisualEffectType::WaterFall,       VisualEffectType::LavaFall,       VisualEffectType::Disappear,
    VisualEffectType::ChangeShapeGood, VisualEffectType::ChangeShapeBad, VisualEffectType::BrokenRottenEgg};
constexpr VisualEffectType kInterface[] = {VisualEffectType::SmokeUI, VisualEffectType::HammerUI,
                                           VisualEffectType::HammerBuild};

TEST(Effects, EveryKindPlaysFromTheServiceAndIsDrawn) {
    test::EnsureDisplay(540, 960);
    // The counts are zeroed here so that the checks for no errors and no warnings cover this test
    // alone.
    engine::Log::ResetCounts();
    auto& world = engine::World::Main();
    auto& scene = engine::Instantiate(engine::Templates::FromText(R"(name: EffectBoard
children:
  - name: Camera
    position: [0, 0, -10]
    components: [{type: Camera, projection: Orthographic, orthographicSize: 11, clear: SolidColor, backgroundColor: "#d8c8f0"}]
  - name: Level
  - name: Canvas
    rect: {sizeDelta: [1080, 1920]}
    components:
      - {type: Canvas, camera: "@Camera"}
      - {type: CanvasScaler, referenceResolution: [1080, 1920]}
)",
                                                                  "effect_board.yaml"));
    // The service has to be in the world before its instance is asked for on the next line.
    engine::Instantiate(engine::Templates::Load("prefabs/services/visual_effects.yaml"));
    auto* effects = game::VisualEffectsController::Instance();
    ASSERT_NE(effects, nullptr);
    // Looks through the scene's direct children only. A missing name throws, so the returned
    // reference is never empty.
    auto child = [&](const char* name) -> engine::Transform& {
        for (engine::Transform* t : scene.transform().Children())
            if (t->object().Name() == name) return *t;
        throw std::runtime_error(name);
    };
    engine::Transform& level = child("Level");
    engine::Transform& canvas = child("Canvas");

    for (int i = 0; i < 12; ++i) {
        // Column is i % 3 and row is i / 3 in whole numbers: i = 7 gives column 1, row 2, so x = 0
        // and y = 8.5 - 9 = -0.5.
        const engine::vec3 at{-4.f + 4.f * static_cast<float>(i % 3), 8.5f - 4.5f * static_cast<float>(i / 3), 0};
        ASSERT_TRUE(effects->IsItemExistedByVisualEffectType(kInLevel[i]));
        effects->SpawnEffect(kInLevel[i], at, &level);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(effects->IsItemExistedByVisualEffectType(kInterface[i]));
        // These positions are in the canvas's 1080 by 1920 units, not the level's: x runs -320, 0,
        // 320 along one row.
        effects->SpawnEffect(kInterface[i], {-320.f + 320.f * static_cast<float>(i), -760, 0}, &canvas, std::nullopt,
                             true, 1, true);
    }
    // Every level effect must have become a direct child of Level; the three under Canvas are not
    // counted.
    EXPECT_EQ(level.Children().size(), 12u);

    std::filesystem::create_directories("shots");
    int frame = 0;
    // The frame counter carries over, so the steps are 6, then 9, then 21 frames, and the shots
    // fall at 0.1, 0.25 and 0.6 seconds.
    for (int at : {6, 15, 36}) {
        for (; frame < at; ++frame)
            world.Frame(1 / 60.f);
        world.SetDrawing(true);
        engine::RenderPipeline::DrawFrame(false);
        world.SetDrawing(false);
        EXPECT_TRUE(engine::Display::SaveShot("shots/effects_" + std::to_string(at) + ".png"));
    }
    // Every effect is over before the pool takes it back.
    for (; frame < 170; ++frame)
        world.Frame(1 / 60.f);
    // By now 170 frames, about 2.8 seconds, have run.
    for (auto* particles : world.FindObjectsOfType<engine::ParticleSystem>())
        EXPECT_FALSE(particles->IsAlive()) << particles->object().Name();
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
    // The world, pool and templates are shared across the program, so they are emptied for
    // whichever test runs next.
    scene.Destroy();
    engine::Pool::Clear();
    world.Clear();
    engine::Templates::Clear();
}

} // namespace
