// On a window half the reference size the pictures from files are sent at half their size. A picture drawn more
// than 1.2 screen pixels to each pixel of that copy would show blurred, so it is sent again whole, and a screen
// showing it first waits for that: the screens' pictures are baked, and their boxes laid out, no larger than
// that. Home and each hub screen opened over it, drawn for a while, leave every picture at its small copy.
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/screens/popup_controller.h"
#include "hub_screens.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class PictureDetail : public test::LevelPlay, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        SetUpProfile();
        StartHost({}); // 540x960: one level left out
    }
    void Drawn(float seconds) {
        engine::World::Main().SetDrawing(true);
        Seconds(seconds);
        engine::World::Main().SetDrawing(false);
    }
};

TEST_P(PictureDetail, NoPictureIsDrawnLargerThanTheCopyASmallWindowHolds) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("IS_FIRST_OPEN_GAME", "0"));
    // Every hub screen is open by this level.
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "60"));
    ASSERT_FALSE(host->Launch());
    ASSERT_EQ(engine::Texture::LevelsLeftOut(), 1);
    Seconds(8);
    host->CloseHomeOffers();
    Drawn(0.5f);
    for (const auto& [name, open] : playtest::HubScreens())
        if (GetParam() == name) open(*game::PopupController::Instance());
    Drawn(2);
    EXPECT_EQ(engine::Texture::FilePictures().whole, 0U) << "pictures sent whole, drawn large";
}

#ifndef PP_SANITIZED
INSTANTIATE_TEST_SUITE_P(Hub, PictureDetail, ::testing::ValuesIn([] {
                             std::vector<std::string> names = {"Home"};
                             for (const auto& screen : playtest::HubScreens())
                                 names.emplace_back(screen.first);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });
#else
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PictureDetail);
#endif

} // namespace
