// The makeover tools on their real templates: the poses of a run, their sounds and clips, and the completion.
#include "engine/animation/player.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/flow/flow_fixture.h"
#include "game/wardrobe/makeover_tools.h"

#include <string>

namespace game {
namespace {

class MakeoverToolsTest : public test::FlowTest {
protected:
    /// The tool template `file` under a holder that carries the tool component T, with `poses` poses.
    template <class T> T& Tool(const char* file, const char* clip, int poses) {
        engine::Object& holder = engine::World::Main().Create("Tool");
        // The look hangs under the holder, so switching the holder off also hides the look and its
        // effect.
        engine::Object& look = engine::Instantiate(std::string_view(file), &holder.transform());
        T& tool = holder.AddComponent<T>();
        tool.ske = look.GetComponent<engine::AnimationPlayer>();
        tool.anim = clip;
        // The template must have a child named Fx, because the result of the search is used
        // unchecked.
        tool.fx = look.transform().Find("Fx")->object();
        for (int p = 0; p < poses; ++p) {
            TransformElement pose;
            // Poses differ so that the tool has to move: pose 2 lies at x = 0.2, turned by 20
            // degrees. With no poses the list stays empty.
            pose.Position = {0.1f * static_cast<float>(p), 0, 0};
            pose.Rotation = {0, 0, 10.0f * static_cast<float>(p)};
            tool.listTransform1.push_back(pose);
        }
        return tool;
    }
    engine::Transform& Anchor() { return engine::World::Main().Create("Anchor").transform(); }
};

TEST_F(MakeoverToolsTest, EachPoseOfTheMakeupKitSoundsOnceAndTheCompletionComesOnceAfterTheLast) {
    FXFace& kit = Tool<FXFace>("prefabs/props/compact.yaml", "makeup", 3);
    int sounds = 0, done = 0;
    // The subscription is tied to the tool, while the counters are locals of the test captured by
    // reference.
    Observer::SfxMakeup.Subscribe(kit, [&sounds] { ++sounds; });
    kit.StartAnim(
        Anchor(), [&done] { ++done; }, false);
    // The first pose sounds inside the start call, before any time passes.
    EXPECT_EQ(sounds, 1);
    // One pose takes two plays of 1.2 seconds, so at 2.7 seconds the second has just begun. With a
    // single play per pose the third would have sounded by now.
    Seconds(2 * 1.2f + 0.3f);
    EXPECT_EQ(sounds, 2) << "the compact's clip plays twice a pose";
    // That makes 7.7 seconds in all, past the 7.2 that three poses need.
    Seconds(5);
    EXPECT_EQ(sounds, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(kit.i, 3);
}

TEST_F(MakeoverToolsTest, AnEmptyPoseListEndsInTheStartCallWithTheEndEffectOnHer) {
    FXLip& lipstick = Tool<FXLip>("prefabs/props/lipstick.yaml", "lip", 0);
    engine::Transform& anchor = Anchor();
    int done = 0;
    lipstick.StartAnim(
        anchor, [&done] { ++done; }, false);
    // The completion runs before the start call returns, so a caller must have its own state ready
    // before starting the tool.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(anchor.ChildCount(), 1u) << "the lipstick leaves its hearts on her";
}

TEST_F(MakeoverToolsTest, TheHairToolEndsInactiveAndStoppingTheLipstickMidRunCallsNoCompletion) {
    FXHair& scissors = Tool<FXHair>("prefabs/props/scissors.yaml", "cut", 1);
    int cuts = 0, done = 0;
    Observer::SfxCut.Subscribe(scissors, [&cuts] { ++cuts; });
    scissors.StartAnim(
        Anchor(), [&done] { ++done; }, false);
    Seconds(2);
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scissors.object().ActiveSelf());

    // The lipstick shares the counter with the scissors, so it must still read 1 at the end.
    FXLip& lipstick = Tool<FXLip>("prefabs/props/lipstick.yaml", "lip", 2);
    lipstick.StartAnim(
        Anchor(), [&done] { ++done; }, false);
    Seconds(0.2f);
    // Switching the tool off early in the first of two poses drops the rest of the run, so a
    // caller that waits for the completion would wait in vain.
    lipstick.object().SetActive(false);
    Seconds(2);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace game
