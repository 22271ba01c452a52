// The hearts a won dating level adds to the win screen, on the narrow, the tall and the wide phone: they stand in the
// gap between the gift bar and the bonus arc, over neither.
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/in_game/dating_screens.h"
#include "game/screens/popup_controller.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <string>

namespace test {
namespace {

class DatingHearts : public PhonePlay {};

/// The lowest and highest world y of a screen's part.
std::pair<float, float> Span(const char* screen, const char* part) {
    engine::Object* popup = engine::World::Main().FindObject(screen);
    engine::Transform* found = popup ? popup->transform().Find(part) : nullptr;
    if (!found) return {0, 0};
    const auto corners = engine::RectOf(found->object())->WorldCorners();
    return {corners[0].y, corners[2].y};
}

TEST_P(DatingHearts, StandBetweenTheGiftBarAndTheBonusArc) {
    PlayLevel(40); // the first level of the first dating group
    Seconds(3);
    ASSERT_FALSE(host->SolveLevel());
    Seconds(4);
    const auto* hearts = game::PopupController::Instance()->Get<game::PopupHeart>();
    ASSERT_TRUE(hearts && hearts->object().ActiveSelf()) << "a won dating level shows its hearts";
    const auto heart = Span("PopupHeart", "Stage/Heart0");
    const auto gift = Span("PopupWin", "Stage/Gift");
    const auto bonus = Span("PopupWin", "Stage/Bonus");
    EXPECT_LE(heart.second, gift.first) << "the hearts cover the gift bar";
    EXPECT_GE(heart.first, bonus.second) << "the hearts cover the bonus arc";
}

INSTANTIATE_TEST_SUITE_P(Phones, DatingHearts, ::testing::Values(Phone{442, 960}, Phone{540, 1170}, Phone{720, 960}),
                         PhoneName);

} // namespace
} // namespace test
