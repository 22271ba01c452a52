// The cutscene people: the woman's hair and skirt chains are held still for a moment as each shot shows her, then
// swing; everyone else wears the face pictures of their manifest.
#include "../flow/flow_fixture.h"
#include "engine/animation/spring_bones.h"
#include "engine/content/templates.h"
#include "engine/render/model_instance.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/cutscenes/scene_companions.h"
#include "game/wardrobe/body_face_handler.h"

#include <algorithm>

namespace game {
namespace {

// Two prefabs are built the way the game builds them and then inspected through their components.
// The first test hides and shows the woman, reads every chain right after the showing and again
// once the hold is over. The second walks the models of the outfit review and looks for an eye
// texture on each one that has no face handler.
class SpringDelayTest : public test::FlowTest {};

TEST_F(SpringDelayTest, EveryChainOfTheCutsceneWomanIsHeldForAMomentEachTimeSheIsShown) {
    engine::Object& woman = engine::Instantiate(std::string_view("prefabs/cast/woman_cutscene.yaml"));
    Seconds(0.1f);
    const auto delays = woman.GetComponentsInChildren<DelayEnableDynamicBone>();
    ASSERT_EQ(delays.size(), 8u);
    // Two rounds, because the hold has to start again at every showing; a delay that ran only once
    // would pass the first round and fail the second.
    for (int showing = 0; showing < 2; ++showing) {
        woman.SetActive(false);
        woman.SetActive(true);
        for (const DelayEnableDynamicBone* delay : delays) {
            const engine::SpringBones* bones = delay->dynamicBone.Get();
            ASSERT_NE(bones, nullptr) << delay->chain << " has no chain";
            EXPECT_FALSE(bones->On()) << delay->chain;
        }
        // The extra 0.05 s puts the check just past the end of the hold instead of on its edge.
        Seconds(DelayEnableDynamicBone::kDelay + 0.05f);
        for (const DelayEnableDynamicBone* delay : delays) {
            const engine::SpringBones* bones = delay->dynamicBone.Get();
            EXPECT_TRUE(bones->On()) << delay->chain;
            EXPECT_GE(bones->Chain().size(), 2u) << delay->chain << " swings as one bone";
        }
    }
}

TEST_F(SpringDelayTest, EveryoneButHerAndTheDogInTheOutfitReviewWearsAFace) {
    engine::Object& review = engine::Instantiate(std::string_view("cutscenes/showoutfit.yaml"));
    int people = 0;
    for (const engine::ModelInstance* model : review.GetComponentsInChildren<engine::ModelInstance>(true)) {
        // A model with a face handler on its own object is left out of both the check and the
        // count, so the six below are only the models that must carry their eyes as a texture.
        if (model->object().GetComponent<BodynFaceGameplayHandler>()) continue;
        ++people;
        const auto& slots = model->materials;
        EXPECT_TRUE(std::any_of(slots.begin(), slots.end(),
                                [](const engine::MaterialSlot& s) { return s.node == "eyes" && s.material.texture; }))
            << model->object().transform().Parent()->object().Name() << " has bare face layers";
    }
    EXPECT_EQ(people, 6) << "the six suitors";
}

} // namespace
} // namespace game
