/*
 * Checks how the effects controller turns a kind of effect into a pooled copy of a template. A
 * spawn looks up the row for the kind, places a copy relative to a level or under another parent,
 * and may hand it back to the pool after a delay. The fixture's table deliberately holds a
 * repeated kind and a row with no templates, which the lookup and the tidying have to cope with.
 */
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "game/feedback/effects/visual_effects_controller.h"

namespace game {
namespace {

class VisualEffects : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Nothing is emitted over time, just one burst of four at time 0, so a count of 4 shows
        // that the effect has started from the beginning.
        puff = &engine::Templates::FromText(R"(name: Puff
scale: [2, 2, 2]
components:
  - {type: ParticleSystem, rateOverTime: 0, bursts: [{time: 0, count: 4}], startLifetime: {min: 0.5, max: 0.5}}
)",
                                            "puff.yaml");
        flash = &engine::Templates::FromText("name: Flash\n", "flash.yaml");
        effects = &engine::World::Main().Create("Effects").AddComponent<VisualEffectsController>();
        effects->visualEffectDatas = {{VisualEffectType::Explosion, {puff}},
                                      {VisualEffectType::Explosion, {flash}},
                                      {VisualEffectType::LightMix, {}}};
        level = &engine::World::Main().Create("Level").transform();
        // Raised to y = 10 so that local and world positions differ: a spawn at (1, 2, 0) must
        // appear at (1, 12, 0).
        level->SetPosition({0, 10, 0});
    }
    /// The one live copy of a template under the parent, or nullptr.
    static engine::Object* Child(engine::Transform& parent, const char* name) {
        // Inactive children are skipped, so a copy that is resting in the pool isn't taken for a
        // live one.
        for (engine::Transform* t : parent.Children())
            if (t->object().Name() == name && t->object().ActiveSelf()) return &t->object();
        return nullptr;
    }

    engine::Object* puff = nullptr;
    engine::Object* flash = nullptr;
    VisualEffectsController* effects = nullptr;
    engine::Transform* level = nullptr;
};

TEST_F(VisualEffects, AnEffectPlaysWhereAskedAndGoesBackToThePoolAfterItsDelay) {
    effects->SpawnEffect(VisualEffectType::Explosion, {1, 2, 0}, level, std::nullopt, true, 0.5f);
    engine::Object* copy = Child(*level, "Puff");
    ASSERT_NE(copy, nullptr) << "only the first row of a kind counts";
    EXPECT_EQ(copy->transform().Position(), engine::vec3(1, 12, 0));
    EXPECT_EQ(copy->transform().LocalScale(), engine::vec3(2)) << "the template's own scale";
    Frames(2);
    EXPECT_EQ(copy->GetComponent<engine::ParticleSystem>()->ParticleCount(), 4u);
    // With the two frames before, 32 have passed, just over the 30 that make up the 0.5 s delay.
    Frames(30);
    EXPECT_EQ(engine::Pool::FreeCount(*puff), 1u);

    // The next spawn takes the same copy and plays it from the start.
    effects->SpawnEffect(VisualEffectType::Explosion, {0, 0, 0}, level, engine::vec3(1), false);
    // The same address shows that the pool reused the copy. The given scale of 1 must also replace
    // the 2 that the first spawn left on it.
    EXPECT_EQ(Child(*level, "Puff"), copy);
    EXPECT_EQ(copy->transform().LocalScale(), engine::vec3(1));
    Frames(1);
    EXPECT_EQ(copy->GetComponent<engine::ParticleSystem>()->ParticleCount(), 4u);
    Frames(240);
    // Four seconds pass without a return, because this spawn passed false for going back to the
    // pool.
    EXPECT_EQ(engine::Pool::FreeCount(*puff), 0u) << "kept until its owner gives it back";
}

TEST_F(VisualEffects, AnotherParentKeepsTheWorldPlaceAndTheGivenScaleComesLast) {
    auto& interfaceRoot = engine::World::Main().Create("Canvas").transform();
    // Half size, to make the order of steps visible: moving a copy of size 2 here with its world
    // size kept would give a local scale of 4. The given 3 must be set after that.
    interfaceRoot.SetLocalScale(engine::vec3(0.5f));
    effects->SpawnEffect(VisualEffectType::Explosion, {1, 0, 0}, level, engine::vec3(3), true, 3, false,
                         &interfaceRoot);
    engine::Object* copy = Child(interfaceRoot, "Puff");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().Position(), engine::vec3(1, 10, 0));
    EXPECT_EQ(copy->transform().LocalScale(), engine::vec3(3));
}

TEST_F(VisualEffects, AKindWithoutARowOrTemplatesPlaysNothing) {
    effects->SpawnEffect(VisualEffectType::LightMix, {}, level);
    effects->SpawnEffect(VisualEffectType::SnowThaw, {}, level);
    EXPECT_TRUE(level->Children().empty());
    // Existence is about the row and not its contents: LightMix has a row without templates and
    // counts, while SnowThaw has no row.
    EXPECT_FALSE(effects->IsItemExistedByVisualEffectType(VisualEffectType::SnowThaw));
    EXPECT_TRUE(effects->IsItemExistedByVisualEffectType(VisualEffectType::LightMix));
}

TEST_F(VisualEffects, TidyingTheTableKeepsTheFirstRowOfEachKindAndAddsTheMissing) {
    effects->UpdateVisualEffects();
    ASSERT_EQ(effects->visualEffectDatas.size(), 16u);
    EXPECT_EQ(effects->visualEffectDatas[0].visualEffectType, VisualEffectType::Explosion);
    // The first Explosion row holds `puff` and the second `flash`, so this shows which of the two
    // was kept.
    EXPECT_EQ(effects->visualEffectDatas[0].effectList.front().Get(), puff);
    EXPECT_EQ(effects->visualEffectDatas[1].visualEffectType, VisualEffectType::LightMix);
    // Rows already present keep their order at the front, and the missing kinds follow, starting
    // with Default.
    EXPECT_EQ(effects->visualEffectDatas[2].visualEffectType, VisualEffectType::Default);
}

} // namespace
} // namespace game
