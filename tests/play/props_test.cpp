// The makeover tools' templates: each clip finds the parts it names and moves them, and the tool has its effect.
#include "engine/animation/player.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "play/display.h"

#include <gtest/gtest.h>

namespace {

TEST(Props, EachToolsClipMovesItsParts) {
    test::EnsureDisplay(540, 960);
    // The counts are shared by the process, so they are cleared first; otherwise warnings from an
    // earlier test would fail the check at the end.
    engine::Log::ResetCounts();
    struct Case {
        const char* prefab;
        const char* clip;
        const char* part; // a part the clip must move away from its rest pose half-way through
    } cases[] = {
        {"prefabs/props/scissors.yaml", "cut", "BladeFront"}, {"prefabs/props/razor.yaml", "shave", "Razor"},
        {"prefabs/props/compact.yaml", "makeup", "Brush"},    {"prefabs/props/lipstick.yaml", "lip", "Stick"},
        {"prefabs/props/perfume.yaml", "spray", "Pump"},
    };
    for (const Case& c : cases) {
        engine::Object& tool = engine::Instantiate(std::string_view(c.prefab));
        auto* player = tool.GetComponent<engine::AnimationPlayer>();
        ASSERT_NE(player, nullptr) << c.prefab;
        engine::Transform* part = tool.transform().Find(c.part);
        ASSERT_NE(part, nullptr) << c.prefab << " has no " << c.part;
        // The rest pose is copied before Play, since the clip overwrites these values on the part
        // itself.
        const engine::vec3 position = part->LocalPosition();
        const engine::quat rotation = part->LocalRotation();
        engine::AnimationState* state = player->Play(c.clip);
        ASSERT_NE(state, nullptr) << c.prefab;
        // Moves the clip straight to three tenths of its length without running the world, so the
        // pose depends on no frame timing.
        player->Advance(state->Clip().length * 0.3f);
        // Either a shift of more than a thousandth of a unit or a turn counts. The absolute value
        // is needed because a quaternion and its negative are the same rotation; a dot product
        // under 0.9999 means a turn of more than about 1.6 degrees.
        const bool moved = glm::distance(position, part->LocalPosition()) > 1e-3f ||
                           std::abs(glm::dot(rotation, part->LocalRotation())) < 0.9999f;
        EXPECT_TRUE(moved) << c.prefab << ": " << c.part << " stays where it was";
        engine::Transform* fx = tool.transform().Find("Fx");
        ASSERT_NE(fx, nullptr) << c.prefab;
        auto* particles = fx->object().GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr) << c.prefab;
        EXPECT_FALSE(particles->playOnAwake) << c.prefab << ": the effect plays when the tool says";
        tool.Destroy();
    }
    // One frame runs after the tools are destroyed and before the counts are read, so anything
    // logged during it is counted too.
    engine::World::Main().Frame(1 / 60.f);
    EXPECT_EQ(engine::Log::WarningCount(), 0) << "a clip names a part the template lacks";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    engine::World::Main().Clear();
    engine::Templates::Clear();
}

} // namespace
