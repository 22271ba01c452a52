// Her face in a real level and on the win screen's podium: the painted layers show the pose her clip keys, and a
// pose a key leaves out holds from the key before.
#include "engine/animation/player.h"
#include "engine/content/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_win.h"
#include "game/wardrobe/body_face_handler.h"
#include "game/wardrobe/face_expression.h"
#include "level_play.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every level number these tests use.
constexpr int kLipstickLevel = 49;

using Poses = std::vector<std::string>;

TEST(FaceKeys, APoseHoldsUntilALaterKeyNamesAnotherBlinksIncluded) {
    const auto keys = game::FaceKeys::Load("models/woman.yaml");
    const struct {
        float t;
        Poses poses;
    } cases[] = {
        {0.0f, {"open", "pout", "worried"}},
        {0.55f, {"closed", "pout", "worried"}},
        {0.9f, {"open", "pout", "worried"}},
    };
    // Only the eyes change between the samples: closed at 0.55 and open again by 0.9. The mouth
    // and brows must keep their earlier pose through the blink instead of falling back to nothing.
    for (const auto& c : cases)
        EXPECT_EQ(keys->PosesAt("idleStandHurry", c.t), c.poses) << c.t;
    // Poses(3) is three empty strings, not an empty list, so a caller may still index the result
    // by track for a clip that has no keys.
    EXPECT_EQ(keys->PosesAt("no such clip", 0.5f), Poses(3)) << "a clip without keys keeps the plain face";
}

TEST(FaceKeys, AClipNamesEachPoseOfATrackOnceInTheOrderKeyed) {
    const auto keys = game::FaceKeys::Load("models/woman.yaml");
    // The eyes return to "open" after the blink, yet it is listed once, at its first place.
    EXPECT_EQ(keys->PosesOf("idleStandHurry", game::FaceKeys::Eyes), (Poses{"open", "closed"}));
    EXPECT_EQ(keys->PosesOf("idleStandHurry", game::FaceKeys::Mouth), Poses{"pout"});
    // Unlike PosesAt, which keeps one entry per track, an unknown clip gives an empty list here.
    EXPECT_TRUE(keys->PosesOf("no such clip", game::FaceKeys::Brows).empty());
}

class WomanFace : public test::LevelPlay {
protected:
    /// The face of the level's woman (the win screen has a woman of its own).
    static game::FaceExpression& Face() {
        return *game::LevelController::Instance()->currentLevel->GetComponentInChildren<game::FaceExpression>();
    }
    // The default argument is evaluated at each call, so a bare Lips() looks up the level's woman
    // afresh and needs a loaded level. For the win screen's woman the face must be passed in. The
    // lips are the texture in slot 2 of the body's materials.
    static const engine::Texture* Lips(const game::FaceExpression& face = Face()) {
        return face.face->smrBody.Get()->GetMaterial(2)->texture.get();
    }
    /// The bomb under the lipstick rolls away through its gate, and the shelf it lay on goes.
    void ClearTheLipsticksWay() {
        // The gate has to go first, and the wait gives the bomb time to leave before the shelf
        // drops. PinLipstick is left for the caller to pull.
        ASSERT_TRUE(Pull("PinGate"));
        Seconds(3);
        ASSERT_TRUE(Pull("PinShelf"));
        Seconds(1.5f);
    }
    /// Every picture her face layers show now: the body's painted slots and the eyes', brows' and lashes'.
    static std::vector<const engine::Texture*> FacePictures(const game::FaceExpression& face) {
        std::vector<const engine::Texture*> shown;
        const game::BodynFaceGameplayHandler& handler = *face.face;
        std::vector<const engine::SkinnedMeshRenderer*> layers{handler.smrBody.Get(), handler.smrEyelashes.Get()};
        for (const auto& r : handler.smrEyes)
            layers.push_back(r.Get());
        for (const auto& r : handler.smrEyeBrows)
            layers.push_back(r.Get());
        // An unset renderer is skipped by the loop condition and an empty slot by the check on its
        // material. A picture used by several layers is listed more than once, which does not
        // matter to a caller that only looks each one up.
        for (const engine::SkinnedMeshRenderer* layer : layers)
            for (std::size_t slot = 0; layer && slot < layer->MaterialCount(); ++slot)
                if (const auto& material = layer->GetMaterial(slot))
                    for (const auto& picture : {material->texture, material->overlay})
                        if (picture) shown.push_back(picture.get());
        return shown;
    }
    // Pictures are compared by address, so this relies on the assets giving the same texture
    // object for a path as the face itself uses.
    static const engine::Texture* Picture(const std::string& name) {
        return engine::Assets::Load<engine::Texture>("pictures/woman/face/" + name + ".png").get();
    }
};

TEST_F(WomanFace, SheIsSadWhileSheWaitsAndLaughsWithHerNewLipstick) {
    PlayLevel(kLipstickLevel);
    Seconds(1);
    // The poses come in track order: eyes, mouth, brows.
    EXPECT_EQ(Face().Poses(), (Poses{"sad", "pout", "worried"}));
    EXPECT_EQ(Lips(), Picture("0_normal_pout"));
    ClearTheLipsticksWay();
    ASSERT_TRUE(Pull("PinLipstick"));
    Seconds(8);
    ASSERT_EQ(State(), game::GameState::WinGame);
    // The pose and the picture are checked separately, since the pose alone would not tell whether
    // the new lipstick is on the laughing mouth.
    EXPECT_EQ(Face().Poses()[game::FaceKeys::Mouth], "laugh");
    EXPECT_EQ(Lips(), Picture("23_normal_laugh")) << "the new lipstick, laughing";
}

TEST_F(WomanFace, EveryPictureHerFaceShowsThroughHerClipIsNamedAheadOfIt) {
    PlayLevel(kLipstickLevel);
    game::FaceExpression& face = Face();
    const engine::AnimationState* state = face.player->Current();
    ASSERT_NE(state, nullptr);
    // A copy of the name, kept to notice later that the player has moved on to another clip.
    const std::string clip = state->Clip().name;
    std::vector<const engine::Texture*> named;
    for (const auto& picture : face.PicturesPlaying(clip))
        named.push_back(picture.get());
    // Shows that the list holds a picture known to be on her face in this level, before the loop
    // leans on it.
    EXPECT_NE(std::find(named.begin(), named.end(), Picture("0_normal_pout")), named.end()) << "a posed face";
    // Once round the clip, and a little more.
    const int frames = static_cast<int>(state->Clip().length * 60) + 10;
    for (int frame = 0; frame < frames; ++frame) {
        host->RunFrames(1);
        const engine::AnimationState* now = face.player->Current();
        // The list was made for this clip alone, so pictures of a following clip would fail
        // without meaning anything.
        if (!now || now->Clip().name != clip) break;
        for (const engine::Texture* shown : FacePictures(face))
            ASSERT_NE(std::find(named.begin(), named.end(), shown), named.end()) << clip << ", frame " << frame;
    }
}

TEST_F(WomanFace, OnTheWinScreenSheCheersOnThePodiumWithHerNewLipstick) {
    PlayLevel(kLipstickLevel);
    ClearTheLipsticksWay();
    ASSERT_TRUE(Pull("PinLipstick"));
    // The wait has to cover both the win itself and the win screen coming up.
    Seconds(9);
    const auto* win = game::PopupController::Instance()->Get<game::PopupWin>();
    ASSERT_TRUE(win && win->object().ActiveInHierarchy());
    const engine::Transform* woman = win->transform().Find("Stage/Spot/Woman");
    ASSERT_NE(woman, nullptr);
    EXPECT_TRUE(woman->object().ActiveInHierarchy());
    const auto* face = woman->object().GetComponentInChildren<game::FaceExpression>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Poses()[game::FaceKeys::Mouth], "laugh");
    // The face is passed explicitly because the default would look at the woman in the level, not
    // the one on the podium.
    EXPECT_EQ(Lips(*face), Picture("23_normal_laugh"));
}

} // namespace
