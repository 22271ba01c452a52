// How the lipstick challenge's ladder, a stage and its lose screen are laid out on the narrowest, a middling and
// the widest phone: the ladder's cards with their icons clear of their statuses, its full gift bar's count clear
// of its claim button, the glass's percentage beside the glass and on screen, the group's backdrop over the whole
// view, and the lost stage's words in front of its lipstick.
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/elements/wall_tube.h"
#include "game/levels/challenge/level_challenge_lipstick.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/popup_controller.h"
#include "phone_game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using test::Shape;

/// The stage whose wrong cup blows the holder up.
constexpr int kBombStage = 2;
constexpr const char* kBombCup = "PinRight";

struct Span {
    float low, high;
};

/// The horizontal and vertical extent of a rectangle's corners.
Span SpanOf(const engine::RectTransform::Corners& corners, int axis) {
    Span s{corners[0][axis], corners[0][axis]};
    for (const engine::vec3& c : corners) {
        s.low = std::min(s.low, c[axis]);
        s.high = std::max(s.high, c[axis]);
    }
    return s;
}

class ChallengeScreens : public test::PhoneGame {
protected:
    /// Home at a story level that opens the whole ladder, then into `stage` as a player would.
    void PlayStage(int stage) {
        StartAtLevel(99);
        ASSERT_FALSE(host->SetPreference("CURRENT_CHALLENGE_LIPSTICK_LEVEL", std::to_string(stage)));
        LaunchHome();
        const auto why = host->PlayChallenge();
        ASSERT_FALSE(why) << *why;
    }
    /// Home at a story level that opens the whole ladder, the ladder's stage and gift bar as given, and the ladder
    /// opened from home's button as a player would; null when it did not open.
    game::PopupChallenge* OpenLadder(int stage, int progress) {
        StartAtLevel(99);
        EXPECT_FALSE(host->SetPreference("CURRENT_CHALLENGE_LIPSTICK_LEVEL", std::to_string(stage)));
        EXPECT_FALSE(host->SetPreference("CURRENT_CHALLENGE_LIPSTICK_PROGRESS", std::to_string(progress)));
        LaunchHome();
        EXPECT_TRUE(TapButton("Challenge"));
        Seconds(1);
        return Screen<game::PopupChallenge>();
    }
    static game::LevelChallengeLipstick& Stage() {
        return *engine::World::Main().FindObjectOfType<game::LevelChallengeLipstick>();
    }
    /// The part at `path` below `from`; a missing one fails the test.
    static const engine::Transform& Part(const engine::Transform& from, const std::string& path) {
        const engine::Transform* part = from.Find(path);
        if (!part) throw std::runtime_error("no '" + path + "' below '" + from.object().Name() + "'");
        return *part;
    }
};

TEST_P(ChallengeScreens, TheGlasssPercentageStandsClearOfTheGlassAndOnScreen) {
    PlayStage(kBombStage);
    const engine::Camera& camera = *Stage().mainCamera.Get();
    const engine::Transform& holder = Part(Stage().transform(), "LipstickHolder");
    const auto& glass = *holder.object().GetComponent<game::WallTube>();
    float glassRight = glass.points.front().x;
    for (const engine::vec2& p : glass.points)
        glassRight = std::max(glassRight, p.x);
    const engine::vec3 rim = holder.TransformPoint({glassRight + glass.width / 2, 0, 0});
    const Span label = SpanOf(engine::RectOf(Part(holder, "Canvas/Pill/Back").object())->WorldCorners(), 0);

    const float rimOnScreen = camera.WorldToScreenPoint(rim).x;
    const engine::Rect view = camera.PixelRect();
    const float left = camera.WorldToScreenPoint({label.low, rim.y, rim.z}).x;
    const float right = camera.WorldToScreenPoint({label.high, rim.y, rim.z}).x;
    EXPECT_GT(left, rimOnScreen) << "the label overlaps the glass's wall";
    EXPECT_LT(right, view.x + view.width) << "the label runs off the screen";
    Shot("challenge_stage");
}

TEST_P(ChallengeScreens, TheGroupsBackdropCoversTheWholeView) {
    PlayStage(kBombStage);
    const engine::Transform& backdropCamera = Part(Stage().transform(), "BackdropCamera");
    const auto& camera = *backdropCamera.object().GetComponent<engine::Camera>();
    const auto& backdrop = *Part(backdropCamera, "Backdrop").object().GetComponent<engine::SpriteRenderer>();
    EXPECT_GE(backdrop.size.x, 2 * camera.orthographicSize * camera.Aspect());
    EXPECT_GE(backdrop.size.y, 2 * camera.orthographicSize);
}

TEST_P(ChallengeScreens, ALostStagesWordsStandInFrontOfAndClearOfItsLipstick) {
    PlayStage(kBombStage);
    ASSERT_TRUE(host->TapTarget("pin", kBombCup));
    Seconds(6);
    auto* screen = game::PopupController::Instance()->Get<game::PopupChallengeLose>();
    ASSERT_TRUE(screen && screen->object().ActiveSelf());
    const engine::Transform& title = Part(screen->transform(), "Title");
    const engine::Transform& lipstick = Part(screen->transform(), "Lipstick");
    EXPECT_GT(title.SiblingIndex(), lipstick.SiblingIndex()) << "the lipstick is drawn over the words";
    const Span words = SpanOf(engine::RectOf(Part(title, "Label").object())->WorldCorners(), 1);
    const Span picture = SpanOf(engine::RectOf(lipstick.object())->WorldCorners(), 1);
    const Span button = SpanOf(engine::RectOf(Part(screen->transform(), "Replay").object())->WorldCorners(), 1);
    EXPECT_LT(picture.high, words.low) << "the lipstick reaches into the words";
    EXPECT_GT(picture.low, button.high) << "the lipstick reaches into the buttons";
    Shot("challenge_lose");
}

TEST_P(ChallengeScreens, ALadderCardsIconStandsClearOfItsStatus) {
    // Won, next and locked cards side by side, each with its own icon.
    auto* ladder = OpenLadder(2, 1);
    ASSERT_TRUE(ladder && ladder->object().ActiveSelf());
    const engine::Transform& row = *ladder->contentTransform->Children().front();
    ASSERT_EQ(row.Children().size(), 3u);
    for (const engine::Transform* card : row.Children()) {
        const auto& item = *card->object().GetComponent<game::ChallengeItem>();
        SCOPED_TRACE("stage " + std::to_string(item.index));
        const Span icon = SpanOf(engine::RectOf(item.icon->object())->WorldCorners(), 1);
        const Span status = SpanOf(engine::RectOf(item.textContent->object())->WorldCorners(), 1);
        const Span number = SpanOf(engine::RectOf(item.textIndex->object())->WorldCorners(), 1);
        const Span whole = SpanOf(engine::RectOf(card->object())->WorldCorners(), 1);
        EXPECT_GT(icon.low, status.high) << "the icon reaches into the status";
        EXPECT_GT(status.low, whole.low) << "the status runs off the card";
        EXPECT_LT(number.high, whole.high) << "the number runs off the card";
    }
    Shot("challenge_ladder");
}

TEST_P(ChallengeScreens, AFullGiftBarsCountStandsClearOfItsClaimButton) {
    auto* ladder = OpenLadder(7, 6);
    ASSERT_TRUE(ladder && ladder->btnClaimGift->ActiveSelf()) << "the full bar offers its gift";
    EXPECT_EQ(ladder->progressText->text, "6/6");
    const Span count = SpanOf(engine::RectOf(ladder->progressText->object())->WorldCorners(), 0);
    const Span claim = SpanOf(engine::RectOf(*ladder->btnClaimGift.Get())->WorldCorners(), 0);
    EXPECT_LT(count.high, claim.low) << "the claim button covers the count";
    Shot("challenge_ladder_gift");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChallengeScreens, ::testing::Values(Shape{442, 960}, Shape{540, 960}, Shape{720, 960}),
                         test::ShapeName);

} // namespace
