// The daily reward and task screens on a narrow and a wide phone: their native ad card stands whole inside the
// panel, above the native banner along the bottom edge, and their scrolling part reaches its last row.
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/screens/daily/popup_daily_reward.h"
#include "game/screens/tasks/popup_task.h"
#include "phone_game.h"

#include <gtest/gtest.h>
#include <string>

namespace test {
namespace {

/// A rectangle in the window's pixels, from the lower left.
struct Pixels {
    engine::vec2 low, high;
};

Pixels OnScreen(const engine::Object& object) {
    const auto* rect = engine::RectOf(const_cast<engine::Object&>(object));
    auto* canvas = object.GetComponentInParent<engine::Canvas>(true);
    if (!rect || !canvas) return {};
    const auto corners = rect->WorldCorners();
    return {canvas->WorldToScreen(engine::vec2(corners[0])), canvas->WorldToScreen(engine::vec2(corners[2]))};
}

class AdCardScreens : public PhoneGame {
protected:
    void SetUp() override {
        PhoneGame::SetUp();
        StartAtLevel(25); // tasks are open
        LaunchHome();
    }
    /// Taps and lets the screen it opens or closes settle.
    bool TapAndWait(const std::string& name) {
        const bool tapped = TapButton(name);
        Seconds(1);
        return tapped;
    }
    /// The card, the panel and the scrolling part of the screen now showing, with its last row.
    void ExpectCardAndRowsInPlace(game::Popup& screen, const std::string& lastRow) {
        const engine::Object* card = engine::World::Main().FindObject("PopupCardAd");
        const engine::Object* banner = engine::World::Main().FindObject("NativeBannerAd");
        ASSERT_NE(card, nullptr) << "the screen shows its native ad card";
        ASSERT_NE(banner, nullptr) << "and the native banner under it";
        const Pixels cardAt = OnScreen(*card), bannerAt = OnScreen(*banner);
        const Pixels panelAt = OnScreen(screen.transform().Find("Panel")->object());
        EXPECT_GE(cardAt.low.y, bannerAt.high.y) << "the card stands above the banner";
        EXPECT_GE(panelAt.low.y, bannerAt.high.y - 1) << "and so does the panel";
        EXPECT_LE(cardAt.high.y, panelAt.high.y);
        EXPECT_GE(cardAt.low.x, panelAt.low.x);
        EXPECT_LE(cardAt.high.x, panelAt.high.x);
        EXPECT_LE(panelAt.high.x, static_cast<float>(GetParam().width)) << "nothing spills off the sides";
        EXPECT_GE(panelAt.low.x, 0.0f);

        auto* scroll = screen.transform().Find("Panel/Scroll")->object().GetComponent<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        const Pixels view = OnScreen(scroll->object());
        EXPECT_GE(view.low.y, cardAt.high.y - 1) << "the rows scroll above the card, never under it";
        scroll->SetVerticalNormalizedPosition(0);
        host->RunFrames(2);
        const Pixels last = OnScreen(screen.transform().Find(lastRow)->object());
        EXPECT_GE(last.low.y, view.low.y - 1) << "scrolled to its end, the last row shows whole";
        EXPECT_LE(last.high.y, view.high.y + 1);
        ASSERT_TRUE(TapAndWait("Close"));
        EXPECT_EQ(engine::World::Main().FindObject("NativeBannerAd"), nullptr) << "the banner leaves with the screen";
    }
};

TEST_P(AdCardScreens, TheDailyRewardsCardAndWeekFitAboveTheBanner) {
    ASSERT_TRUE(TapAndWait("Daily"));
    auto* daily = game::PopupController::Instance()->Get<game::PopupDailyReward>();
    ASSERT_TRUE(daily && daily->object().ActiveSelf());
    ExpectCardAndRowsInPlace(*daily, "Panel/Scroll/Week/Day7");
}

TEST_P(AdCardScreens, TheTasksCardAndRowsFitAboveTheBanner) {
    ASSERT_TRUE(TapAndWait("Tasks"));
    auto* tasks = game::PopupController::Instance()->Get<game::PopupTask>();
    ASSERT_TRUE(tasks && tasks->object().ActiveSelf());
    ExpectCardAndRowsInPlace(*tasks, "Panel/Scroll/Rows/Loop3");
}

INSTANTIATE_TEST_SUITE_P(Phones, AdCardScreens, ::testing::Values(Shape{442, 960}, Shape{720, 960}), ShapeName);

} // namespace
} // namespace test
