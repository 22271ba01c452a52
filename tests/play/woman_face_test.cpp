// Her face in a real level and on the win screen's podium: the painted layers show the pose her clip keys, and a
// pose a key leaves out holds from the key before.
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
    for (const auto& c : cases)
        EXPECT_EQ(keys->PosesAt("idleStandHurry", c.t), c.poses) << c.t;
    EXPECT_EQ(keys->PosesAt("no such clip", 0.5f), Poses(3)) << "a clip without keys keeps the plain face";
}

class WomanFace : public test::LevelPlay {
protected:
    /// The face of the level's woman (the win screen has a woman of its own).
    static game::FaceExpression& Face() {
        return *game::LevelController::Instance()->currentLevel->GetComponentInChildren<game::FaceExpression>();
    }
    static const engine::Texture* Lips(const game::FaceExpression& face = Face()) {
        return face.face->smrBody.Get()->GetMaterial(2)->texture.get();
    }
    /// The bomb under the lipstick rolls away through its gate, and the shelf it lay on goes.
    void ClearTheLipsticksWay() {
        ASSERT_TRUE(Pull("PinGate"));
        Seconds(3);
        ASSERT_TRUE(Pull("PinShelf"));
        Seconds(1.5f);
    }
    static const engine::Texture* Picture(const std::string& name) {
        return engine::Assets::Load<engine::Texture>("pictures/woman/face/" + name + ".png").get();
    }
};

TEST_F(WomanFace, SheIsSadWhileSheWaitsAndLaughsWithHerNewLipstick) {
    PlayLevel(kLipstickLevel);
    Seconds(1);
    EXPECT_EQ(Face().Poses(), (Poses{"sad", "pout", "worried"}));
    EXPECT_EQ(Lips(), Picture("0_normal_pout"));
    ClearTheLipsticksWay();
    ASSERT_TRUE(Pull("PinLipstick"));
    Seconds(8);
    ASSERT_EQ(State(), game::GameState::WinGame);
    EXPECT_EQ(Face().Poses()[game::FaceKeys::Mouth], "laugh");
    EXPECT_EQ(Lips(), Picture("23_normal_laugh")) << "the new lipstick, laughing";
}

TEST_F(WomanFace, OnTheWinScreenSheCheersOnThePodiumWithHerNewLipstick) {
    PlayLevel(kLipstickLevel);
    ClearTheLipsticksWay();
    ASSERT_TRUE(Pull("PinLipstick"));
    Seconds(9);
    const auto* win = game::PopupController::Instance()->Get<game::PopupWin>();
    ASSERT_TRUE(win && win->object().ActiveInHierarchy());
    const engine::Transform* woman = win->transform().Find("Stage/Spot/Woman");
    ASSERT_NE(woman, nullptr);
    EXPECT_TRUE(woman->object().ActiveInHierarchy());
    const auto* face = woman->object().GetComponentInChildren<game::FaceExpression>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Poses()[game::FaceKeys::Mouth], "laugh");
    EXPECT_EQ(Lips(*face), Picture("23_normal_laugh"));
}

} // namespace
