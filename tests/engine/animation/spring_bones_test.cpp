/*
 * Simulates a small strand of bones in the main world and checks how far it sags, that its bones
 * keep their length, that runs repeat exactly and that colliders push it away. Strand::Make builds
 * the bones first and then attaches the spring component to their root; the tests step the world
 * at 60 frames a second and read world positions.
 */
#include "engine/animation/spring_bones.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::vec3;

/// A strand of three bones along +x, 0.2 apart, rooted at the origin.
struct Strand {
    engine::Object* root;
    engine::Transform* tip;
    engine::SpringBones* springs;

    static Strand Make(float stiffness, vec3 gravity) {
        auto& world = engine::World::Main();
        auto& root = world.Create("hair");
        engine::Transform* parent = &root.transform();
        for (int i = 1; i <= 3; ++i) {
            // Each bone hangs from the one before, so the tip rests at x = 0.6. The names must
            // begin with the prefix set below.
            auto& bone = world.Create("hair." + std::to_string(i), parent);
            bone.transform().SetLocalPosition({0.2f, 0, 0});
            parent = &bone.transform();
        }
        auto& s = root.AddComponent<engine::SpringBones>();
        s.prefix = "hair.";
        s.stiffness = stiffness;
        s.gravity = gravity;
        return {&root, parent, &s};
    }
};

class Springs : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::ResetCounts(); }
    void TearDown() override {
        engine::World::Main().Clear();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(1 / 60.f);
    }
};

TEST_F(Springs, GravityBendsTheStrandAndStiffnessHoldsIt) {
    struct Case {
        float stiffness;
        float minDrop, maxDrop; // how far the tip falls below the rest line
    };
    // Full stiffness may sag by no more than rounding. At 0.05 the tip must fall visibly, but no
    // further than 0.6, the length of the whole strand.
    for (const Case c : {Case{1, 0, 1e-4f}, Case{0.05f, 0.05f, 0.6f}}) {
        Strand s = Strand::Make(c.stiffness, {0, -10, 0});
        Frames(120);
        const float drop = -s.tip->Position().y;
        EXPECT_GE(drop, c.minDrop) << c.stiffness;
        EXPECT_LE(drop, c.maxDrop) << c.stiffness;
        EXPECT_EQ(s.springs->Chain().size(), 4u);
        EXPECT_NEAR(glm::length(s.tip->Position()), 0.6f, 0.05f) << "bones keep their length";
        s.root->DestroyImmediate();
    }
}

TEST_F(Springs, ARunRepeatsExactly) {
    std::vector<vec3> first;
    for (int run = 0; run < 2; ++run) {
        Strand s = Strand::Make(0.1f, {0, -5, 0});
        std::vector<vec3> seen;
        for (int f = 0; f < 90; ++f) {
            // The root creeps from 0 to 0.06 and jumps back every seven frames, which keeps the
            // strand swinging. The positions are compared without tolerance.
            s.root->transform().SetPosition({0.01f * static_cast<float>(f % 7), 0, 0});
            Frames(1);
            seen.push_back(s.tip->Position());
        }
        if (run == 0)
            first = seen;
        else
            EXPECT_EQ(seen, first);
        engine::World::Main().Clear();
    }
}

TEST_F(Springs, SwitchedOffTheBonesReturnToTheirPose) {
    Strand s = Strand::Make(0.05f, {0, -10, 0});
    Frames(60);
    ASSERT_LT(s.tip->Position().y, -0.05f);
    s.springs->SetOn(false);
    Frames(5);
    EXPECT_NEAR(s.tip->Position().y, 0, 1e-5f);
    EXPECT_NEAR(s.tip->Position().x, 0.6f, 1e-5f);
    s.springs->SetOn(true);
    Frames(1);
    // The strand had sagged below -0.05 before it was switched off; springing straight back to
    // that old state would fail here.
    EXPECT_GT(s.tip->Position().y, -0.05f) << "no jolt when switched back on";
}

TEST_F(Springs, CollidersKeepBonesOut) {
    Strand s = Strand::Make(0.02f, {0, -10, 0});
    auto& ball = engine::World::Main().Create("head");
    // With radius 0.2 the ball's top is at y = -0.05, so the strand starts outside and falls onto
    // it.
    ball.transform().SetPosition({0.5f, -0.25f, 0});
    s.springs->colliders.push_back({&ball.transform(), 0.2f});
    Frames(120);
    for (engine::Transform* bone : s.springs->Chain())
        EXPECT_GE(glm::length(bone->Position() - ball.transform().Position()), 0.2f - 1e-3f) << bone->Path();
}

} // namespace
