// The hair and makeup gift levels in the whole game: each stored solution wins with real touches and each
// stored wrong play loses; each makeup gift plays its own tool on her and leaves its makeup on her; a loss that
// comes while she is made over ends on the lose screen, and a burnt makeup loses its level; a skip hands over the gift
// without a second win; a hair box adds one part of a hairstyle, and the fourth part makes it hers.
#include "engine/content/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/cast/woman/woman_pull_pin.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/levels/pin/level.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/popup_lose.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rewards/popup_collect_hair.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/wardrobe/makeover_tools.h"
#include "game/wardrobe/wearables.h"
#include "level_play.h"
#include "play_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every level number these tests use.
constexpr int kLipstickLevel = 49;
constexpr int kMakeupKitLevel = 50;
constexpr int kRazorLevel = 52;
constexpr int kHaircutLevel = 54;
constexpr int kHairBoxLevel = 56;

using game::GameState;

class GiftLevels : public test::LevelPlay {
protected:
    /// Plays a stored play of the level (`.solution` or `.lose`) step by step with real touches.
    void PlayStored(int level, const char* extension) {
        std::vector<playtest::PlayStep> steps;
        const std::string path = "levels/level_" + std::to_string(level) + extension;
        ASSERT_EQ(playtest::ReadPlay(path, steps), std::nullopt) << path;
        const auto why = host->PlaySteps(steps);
        ASSERT_EQ(why, std::nullopt) << *why;
    }
    /// A pin or rope (`pull`) or a button of that name, touched where a finger reaches it.
    bool Touch(const std::string& name, bool pull) {
        for (const playtest::Target& t : host->Targets())
            if (t.name == name && (pull ? t.kind == "pin" || t.kind == "rope" : t.kind == "button"))
                return !host->Tap(t.x, t.y);
        return false;
    }
    template <class T> static bool Showing() {
        const auto* popups = game::PopupController::Instance();
        const T* popup = popups ? popups->Get<T>() : nullptr;
        return popup && popup->object().ActiveInHierarchy();
    }
    /// How many poses the woman's tool of that name has played.
    static int PosesOf(const char* tool) {
        const engine::Transform* o = Woman() ? Woman()->transform().Find(std::string("Tools/") + tool) : nullptr;
        const auto* fx = o ? o->object().GetComponent<game::FXTransformBase>() : nullptr;
        return fx ? fx->i : -1;
    }
    /// The woman of the level being played (the win screen has a woman of its own).
    static game::WomanPullPin* Woman() {
        const auto* levels = game::LevelController::Instance();
        game::Level* level = levels ? levels->currentLevel.Get() : nullptr;
        return level ? level->object().GetComponentInChildren<game::WomanPullPin>() : nullptr;
    }
};

struct MakeupCase {
    int level;
    const char* tool;
    int (*worn)();
    int expected;
};

const MakeupCase kMakeups[] = {
    {kLipstickLevel, "Lipstick", &game::Data::CurrentWomenLipId, 23},
    {kMakeupKitLevel, "Compact", &game::Data::CurrentWomenCheekId, 15},
    {kRazorLevel, "Razor", &game::Data::CurrentWomenLegHairId, 1},
    {kHaircutLevel, "Scissors", &game::Data::CurrentWomenHairId, 7},
};

TEST_F(GiftLevels, EachMakeupGiftPlaysItsToolOnHerAndLeavesItsMakeupOnHer) {
    for (const MakeupCase& c : kMakeups) {
        SCOPED_TRACE(c.tool);
        TearDown();
        SetUp();
        PlayLevel(c.level);
        const int before = c.worn();
        PlayStored(c.level, ".solution");
        EXPECT_EQ(State(), GameState::WinGame);
        EXPECT_GT(PosesOf(c.tool), 0) << "the tool never played";
        EXPECT_NE(before, c.expected);
        EXPECT_EQ(c.worn(), c.expected);
        EXPECT_TRUE(Showing<game::PopupWin>());
    }
}

TEST_F(GiftLevels, EachStoredWrongPlayLosesOnTheLoseScreenAndGivesNothing) {
    for (const MakeupCase& c : kMakeups) {
        SCOPED_TRACE(c.tool);
        TearDown();
        SetUp();
        PlayLevel(c.level);
        const int before = c.worn();
        PlayStored(c.level, ".lose");
        EXPECT_EQ(State(), GameState::LoseGame);
        EXPECT_TRUE(Showing<game::PopupLose>());
        EXPECT_FALSE(Showing<game::PopupWin>());
        EXPECT_EQ(c.worn(), before);
    }
    TearDown();
    SetUp();
    PlayLevel(kHairBoxLevel);
    PlayStored(kHairBoxLevel, ".lose");
    EXPECT_EQ(State(), GameState::LoseGame);
    EXPECT_TRUE(Showing<game::PopupLose>());
}

TEST_F(GiftLevels, ALossThatComesWhileSheIsMadeOverEndsOnTheLoseScreenAndGivesNothing) {
    PlayLevel(kLipstickLevel);
    // The bomb rolls away through the gate and the shelf under the lipstick goes before it drops.
    ASSERT_TRUE(Touch("PinGate", true));
    Seconds(3);
    ASSERT_TRUE(Touch("PinShelf", true));
    Seconds(1.5f);
    ASSERT_TRUE(Touch("PinLipstick", true));
    int frames = 0;
    while (!(Woman() && Woman()->womenState == game::WomenState::Save) && frames++ < 6 * playtest::kFramesPerSecond)
        host->RunFrames(1);
    ASSERT_EQ(Woman()->womenState, game::WomenState::Save) << "she is never made over";
    Seconds(0.5f);
    // What a holder broken elsewhere in the level asks for.
    game::Observer::CheckLose.Raise(true);
    Seconds(8);
    EXPECT_EQ(State(), GameState::LoseGame);
    EXPECT_TRUE(Showing<game::PopupLose>());
    EXPECT_FALSE(Showing<game::PopupWin>());
    EXPECT_EQ(game::Data::CurrentLevel(), kLipstickLevel) << "a lost level does not advance";
    EXPECT_EQ(game::Data::CurrentWomenLipId(), 0) << "a lost level gives no lipstick";
}

TEST_F(GiftLevels, ALevelLeftAloneIsNeitherWonNorLost) {
    for (int level : {kLipstickLevel, kMakeupKitLevel, kRazorLevel, kHaircutLevel, kHairBoxLevel}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        PlayLevel(level);
        Seconds(15);
        EXPECT_EQ(State(), GameState::PlayingGame);
    }
}

/// The numbers of the pieces shown in one of her slots ("Tops", "Bottoms"), on the model under `root`.
std::vector<int> Shown(const engine::Transform& root, const char* slot) {
    std::vector<int> shown;
    if (const engine::Transform* parent = root.Find(std::string("Model/") + slot))
        for (const game::SkinItem* piece : parent->object().GetComponentsInChildren<game::SkinItem>(true))
            if (piece->object().ActiveSelf()) shown.push_back(piece->numberID);
    return shown;
}

TEST_F(GiftLevels, ALevelsOwnOutfitIsWornInItAndItsWinOutfitAfterwardsWithoutTouchingHerWardrobe) {
    PlayLevel(kMakeupKitLevel);
    const engine::Transform& woman = Woman()->transform();
    EXPECT_EQ(Shown(woman, "Tops"), std::vector<int>{4});
    EXPECT_EQ(Shown(woman, "Bottoms"), std::vector<int>{8});
    EXPECT_FALSE(Shown(woman, "Shoes").empty()) << "a slot the level leaves out keeps what she wears";
    PlayStored(kMakeupKitLevel, ".solution");
    ASSERT_EQ(State(), GameState::WinGame);
    EXPECT_EQ(Shown(woman, "Tops"), std::vector<int>{12});
    EXPECT_EQ(Shown(woman, "Bottoms"), std::vector<int>{4});
    const auto* win = game::PopupController::Instance()->Get<game::PopupWin>();
    const engine::Transform* podium = win->transform().Find("Stage/Spot/Woman");
    ASSERT_NE(podium, nullptr);
    EXPECT_EQ(Shown(*podium, "Tops"), std::vector<int>{12}) << "the podium shows her as the level left her";
    EXPECT_EQ(game::Data::CurrentWomenTopId(), 0) << "the level's outfit is not hers to keep";
}

TEST_F(GiftLevels, ASkipHandsOverTheMakeupAndAdvancesOneLevel) {
    PlayLevel(kLipstickLevel);
    game::GameManager::Instance()->NextLevel();
    Seconds(6);
    EXPECT_EQ(game::Data::CurrentLevel(), kLipstickLevel + 1);
    EXPECT_EQ(game::Data::CurrentWomenLipId(), 23);
    EXPECT_EQ(State(), GameState::PlayingGame) << "the next level waits for the player";
}

TEST_F(GiftLevels, AHairBoxAddsOnePartOfAHairstyle) {
    PlayLevel(kHairBoxLevel);
    PlayStored(kHairBoxLevel, ".solution");
    EXPECT_EQ(State(), GameState::WinGame);
    int parts = 0;
    for (int id = 1; id <= 10; ++id) {
        game::Data::IdMakeupPartNumber = "Hair_" + std::to_string(id);
        parts += game::Data::MakeupPartNumber();
    }
    EXPECT_EQ(parts, 1);
    EXPECT_EQ(game::Data::CurrentWomenHairId(), 0) << "one part is not yet a hairstyle to wear";
}

TEST_F(GiftLevels, TheFourthPartMakesTheHairstyleHersAndClaimingWearsIt) {
    for (int id = 1; id <= 10; ++id)
        ASSERT_FALSE(host->SetPreference("MAKE_UP_PART_NUMBER_Hair_" + std::to_string(id), "3"));
    PlayLevel(kHairBoxLevel);
    // The water sets off the bomb in her chute, then the box comes through the portal and down to her.
    ASSERT_TRUE(Touch("PinWater", true));
    Seconds(3);
    ASSERT_TRUE(Touch("PinBox", true));
    Seconds(3);
    ASSERT_TRUE(Touch("PinBomb", true));
    Seconds(11);
    const auto* screen = game::PopupController::Instance()->Get<game::PopupCollectHair>();
    ASSERT_NE(screen->Collecting(), nullptr);
    const int hair = screen->Collecting()->id;
    EXPECT_TRUE(screen->Collecting()->IsUnlocked());
    EXPECT_FALSE(Touch("Continue", false)) << "a complete hairstyle is claimed, not left";
    ASSERT_TRUE(Touch("Claim", false));
    Seconds(4);
    EXPECT_EQ(State(), GameState::WinGame);
    EXPECT_EQ(game::Data::CurrentWomenHairId(), hair);
}

} // namespace
