// The shop's grid on the narrow and the tall phone: every card of a row stands whole inside the list that
// scrolls them, none cut by its edge.
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <string>

namespace test {
namespace {

class ShopGrid : public PhonePlay {
protected:
    /// Taps the button of that name; false when none can be reached now.
    bool Tap(const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.kind == "button" && t.name == name) return !host->Tap(t.x, t.y);
        return false;
    }
    /// Closes whatever home opens with (the full-screen ad, the day's gift, the event's teaser) and opens the shop.
    bool OpenShop() {
        for (int tries = 0; tries < 12; ++tries) {
            Seconds(1);
            if (Tap("Shop")) {
                Seconds(1);
                return true;
            }
            Tap("Close");
        }
        return false;
    }
};

TEST_P(ShopGrid, EveryCardOfARowStandsWholeInsideTheList) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "65"));
    ASSERT_FALSE(host->Launch());
    Seconds(7);
    ASSERT_TRUE(OpenShop());
    engine::Object* shop = engine::World::Main().FindObject("PopupShop");
    ASSERT_NE(shop, nullptr);
    engine::Transform* list = shop->transform().Find("Panel/List");
    engine::Transform* rows = shop->transform().Find("Panel/List/Content");
    ASSERT_TRUE(list && rows);
    const auto bounds = engine::RectOf(list->object())->WorldCorners();
    int cards = 0;
    for (engine::Transform* row : rows->Children())
        for (engine::Transform* cell : row->Children()) {
            if (!cell->object().ActiveInHierarchy()) continue;
            const auto corners = engine::RectOf(cell->object())->WorldCorners();
            EXPECT_GE(corners[0].x, bounds[0].x - 0.01f) << "a card is cut at the list's left edge";
            EXPECT_LE(corners[2].x, bounds[2].x + 0.01f) << "a card is cut at the list's right edge";
            ++cards;
        }
    EXPECT_GE(cards, 3);
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopGrid, ::testing::Values(Phone{442, 960}, Phone{540, 1170}), PhoneName);

} // namespace
} // namespace test
