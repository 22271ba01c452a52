// The screens' own rules on small fixtures: level locks, the win screen's gift bar and arrow, the item reward's
// coin fallback, the settings switches and the dating marks.
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/screens/home/button_lock_level.h"
#include "game/screens/in_game/dating_screens.h"
#include "game/screens/result/bonus_arrow.h"
#include "game/screens/result/popup_win.h"
#include "game/screens/rewards/popup_get_skin.h"
#include "game/screens/settings/popup_setting.h"
#include "game/state/data.h"
#include "game/state/item_config.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game {
namespace {

// Empties the preferences on both sides of a test, so that no stored level, coin total or setting
// comes in from an earlier test or stays behind for a later one.
class ScreensTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
    }
    void TearDown() override {
        // The world goes first, so anything a screen stores while it is being destroyed is deleted
        // as well.
        EngineTest::TearDown();
        engine::Preferences::DeleteAll();
    }
    // Builds a live object from a template written in the test. In that text "@" refers to the
    // object itself and "@Name" to the object of that name, which is how the components get their
    // references.
    static engine::Object& Make(const char* yaml) {
        return engine::Instantiate(engine::Templates::FromText(yaml, "screen.yaml"));
    }
};

TEST_F(ScreensTest, AHubButtonOpensAtExactlyItsLevelAndBelowShowsTheLockWithThatLevel) {
    struct Case {
        int level;
        bool locked;
    };
    // The lock is set up for level 16 below. 15 is one short and stays locked, 16 opens on the
    // level itself, and 40 shows that it stays open far beyond.
    for (const Case c : {Case{15, true}, Case{16, false}, Case{40, false}}) {
        // Set before Setup, which compares the player's level with the one it is given.
        Data::SetCurrentLevel(c.level);
        auto& o = Make(R"(name: Build
rect: {}
components:
  - type: Image
  - type: Button
  - type: ButtonLockLevel
    uiButton: "@"
    image: "@"
    lockSprite: pictures/ui/button_grey_icon.png
    unlockSprite: pictures/ui/button_cream_icon.png
    lockTextGo: "@LockText"
    levelText: "@LockText"
    lockImg: "@Lock"
children:
  - {name: LockText, rect: {}, components: [{type: Text}, {type: LocalizedText, term: "Home/Unlock"}]}
  - {name: Lock, rect: {}, components: [{type: Image}]}
)");
        auto* lock = o.GetComponent<ButtonLockLevel>();
        lock->Setup(16);
        // The label also carries a LocalizedText. Checking after a frame shows that the text with
        // the level number is the one that remains.
        Frames(1);
        EXPECT_EQ(o.GetComponent<engine::Button>()->interactable, !c.locked) << "level " << c.level;
        EXPECT_EQ(lock->lockTextGo->ActiveSelf(), c.locked) << "level " << c.level;
        EXPECT_EQ(lock->lockImg->object().ActiveSelf(), c.locked) << "level " << c.level;
        EXPECT_EQ(o.GetComponent<engine::Image>()->sprite, c.locked ? lock->lockSprite : lock->unlockSprite);
        EXPECT_EQ(lock->lockTextGo->GetComponent<engine::Text>()->text, "Level 16");
        o.DestroyImmediate();
    }
}

// Starts inactive so that a test can set the money before Show. The claim object serves as both
// the reward button and its text, and the bar starts empty.
constexpr const char* kWin = R"(name: PopupWin
rect: {}
active: false
components:
  - type: PopupWin
    processBar: "@Bar"
    textPercentGift: "@Percent"
    btnRewardAds: "@Claim"
    btnTapToContinue: "@Continue"
    textValueRewardAds: "@Claim"
children:
  - {name: Bar, rect: {}, components: [{type: Image, imageType: Filled, fillAmount: 0}]}
  - {name: Percent, rect: {}, components: [{type: Text}]}
  - {name: Claim, rect: {}, components: [{type: Text}]}
  - {name: Continue, rect: {}, components: [{type: Image}]}
)";

TEST_F(ScreensTest, EachWinMovesTheGiftBarATenthAndAFullBarStartsAgainFromNothing) {
    struct Case {
        int stored, storedAfter;
        const char* shown;
    };
    // A win adds ten: 0 gives 10 and 50 gives 60. 90 reaches 100, which is shown as 100% but
    // stored as 0 for the next round. 95 would come to 105; it is shown as 100% and also stored as
    // 0, so the 5 left over are not carried on.
    for (const Case c : {Case{0, 10, "10%"}, Case{50, 60, "60%"}, Case{90, 0, "100%"}, Case{95, 0, "100%"}}) {
        Data::SetGiftProgressAmount(c.stored);
        auto& o = Make(kWin);
        auto* win = o.GetComponent<PopupWin>();
        win->SetupMoneyWin(50);
        win->Show();
        // Read before a frame has run: the new progress is stored inside Show and does not wait
        // for the bar to finish moving.
        EXPECT_EQ(Data::GiftProgressAmount(), c.storedAfter) << "from " << c.stored;
        EXPECT_FALSE(win->btnTapToContinue->ActiveSelf());
        // About 0.67 s, enough for the bar and its text to arrive. The claim button is out by
        // then, while continue is still held back.
        Frames(40);
        EXPECT_EQ(win->textPercentGift->text, c.shown) << "from " << c.stored;
        EXPECT_TRUE(win->btnRewardAds->ActiveSelf());
        EXPECT_FALSE(win->btnTapToContinue->ActiveSelf()) << "continue comes a second after the bar";
        // 61 frames are just over a second, so together with the 40 before them they pass the
        // delay counted from the end of the bar.
        Frames(61);
        EXPECT_TRUE(win->btnTapToContinue->ActiveSelf());
        EXPECT_EQ(win->TotalMoney(), 150);
        o.DestroyImmediate();
    }
}

TEST_F(ScreensTest, TheArrowSweepsTheUpperHalfTurnAndTheRewardFollowsTheZoneItPointsAt) {
    auto& o = Make(R"(name: Bonus
rect: {}
children:
  - {name: Left, rotation: [0, 0, 60], rect: {}, components: [{type: AreaItem, multiBonus: 2}]}
  - {name: Top, rect: {}, components: [{type: AreaItem, multiBonus: 5}]}
  - {name: Right, rotation: [0, 0, -60], rect: {}, components: [{type: AreaItem, multiBonus: 3}]}
  - name: Arrow
    rotation: [0, 0, 270]
    rect: {}
    components:
      - type: BonusArrowHandler
        areas: ["@Left", "@Top", "@Right"]
)");
    auto* arrow = o.transform().Find("Arrow")->object().GetComponent<BonusArrowHandler>();
    // A step of no time leaves the arrow where the template put it, at 270 degrees, and still
    // works out the zone it points at.
    arrow->Step(0.0f);
    EXPECT_EQ(arrow->CurrentMultiplier(), 5) << "pointing straight up";
    // Start values at the far ends, so that the angles met in the loop replace them.
    float lowest = 360, highest = 0;
    bool sawLeft = false, sawRight = false;
    // 240 steps of 1/60 s make 4 s, time enough for the arrow to reach the zones on both sides.
    for (int frame = 0; frame < 240; ++frame) {
        arrow->Step(1.0f / 60.0f);
        float angle = arrow->transform().EulerAngles().z;
        // An overshoot to 2 degrees would otherwise be taken as the lowest angle and fail the
        // check; as 362 it counts as slightly above the upper end.
        if (angle < 90) angle += 360; // just past 0 reads as just past 360
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        sawLeft = sawLeft || arrow->CurrentMultiplier() == 2;
        sawRight = sawRight || arrow->CurrentMultiplier() == 3;
    }
    // The sweep runs from 180 to 360 degrees. Five degrees of slack at either end allow for a step
    // that carries the arrow a little past its turning point.
    EXPECT_GT(lowest, 175.0f);
    EXPECT_LT(highest, 365.0f);
    EXPECT_TRUE(sawLeft && sawRight);
    arrow->StopMoving();
    const float still = arrow->transform().EulerAngles().z;
    // Half a second would move a running arrow clearly, so an angle that is exactly the same shows
    // that it has stopped.
    arrow->Step(0.5f);
    EXPECT_EQ(arrow->transform().EulerAngles().z, still);
}

TEST_F(ScreensTest, TheItemRewardPaysItsCoinFallbackOncePerSetUpAndNothingForAnItem) {
    auto& o = Make(R"(name: PopupGetSkin
rect: {}
active: false
components:
  - type: PopupGetSkin
    icon: "@Icon"
    coinText: "@Amount"
children:
  - {name: Icon, rect: {}, components: [{type: Image}]}
  - {name: Amount, rect: {}, components: [{type: Text}]}
)");
    auto* screen = o.GetComponent<PopupGetSkin>();
    // Starting from zero makes the total equal to what this screen paid.
    Data::SetCurrencyTotal(0);
    // A null item means there is nothing to give, so the screen offers its 500 coins instead.
    screen->Setup(static_cast<const ItemData*>(nullptr));
    screen->Show();
    EXPECT_EQ(screen->coinText->text, "500");
    EXPECT_TRUE(screen->coinText->object().ActiveSelf());
    screen->OnClickUse();
    screen->OnClickUse();
    EXPECT_EQ(Data::CurrencyTotal(), 500) << "a second press before the screen is gone pays nothing";

    const ItemData item;
    // The same screen is set up again, this time with an item. The coins of the first round must
    // not linger: the total stays at 500 after a press, and the amount is hidden.
    screen->Setup(&item);
    screen->Show();
    screen->OnClickUse();
    EXPECT_EQ(Data::CurrencyTotal(), 500);
    EXPECT_FALSE(screen->coinText->object().ActiveSelf());
}

TEST_F(ScreensTest, ASwitchShowsTheStoredSettingAndTwoPressesBringItBack) {
    for (const SettingType type : {SettingType::BackgroundSound, SettingType::FxSound, SettingType::Vibration}) {
        auto& o = Make(R"(name: Row
rect: {}
components:
  - type: Switcher
    on: pictures/ui/toggle_on.png
    off: pictures/ui/toggle_off.png
    switch: "@"
  - type: Image
)");
        auto* s = o.GetComponent<Switcher>();
        // The type has to be set before Setup, which reads the stored state of that one setting.
        s->settingType = type;
        s->Setup();
        EXPECT_TRUE(s->isOn) << "a fresh install has every switch on";
        // Each press flips the state and changes the picture with it, so two presses end where
        // they began. That also leaves the setting on for the checks after the loop.
        s->Switching();
        EXPECT_FALSE(s->isOn);
        EXPECT_EQ(o.GetComponent<engine::Image>()->sprite, s->off);
        s->Switching();
        EXPECT_TRUE(s->isOn);
        EXPECT_EQ(o.GetComponent<engine::Image>()->sprite, s->on);
        o.DestroyImmediate();
    }
    EXPECT_TRUE(Data::BgSoundState());
    EXPECT_TRUE(Data::FxSoundState());
}

TEST_F(ScreensTest, TheDatingMarksShowTheLevelsWonAndAScoreBeyondTheContentUsesItsLastPicture) {
    auto& o = Make(R"(name: Dating
rect: {}
components:
  - type: DatingProgress
    progressBar: "@Bar"
    arrayDone: ["@D0", "@D1", "@D2", "@D3", "@D4"]
    arrayCurrentSelect: ["@C0", "@C1", "@C2", "@C3", "@C4"]
children:
  - {name: Bar, rect: {}, components: [{type: Image, imageType: Filled}]}
  - {name: D0, rect: {}}
  - {name: D1, rect: {}}
  - {name: D2, rect: {}}
  - {name: D3, rect: {}}
  - {name: D4, rect: {}}
  - {name: C0, rect: {}}
  - {name: C1, rect: {}}
  - {name: C2, rect: {}}
  - {name: C3, rect: {}}
  - {name: C4, rect: {}}
)");
    auto* progress = o.GetComponent<DatingProgress>();
    // Index 2 means that two levels are won: marks 0 and 1 are done, mark 2 is the current one,
    // and 3 and 4 show neither. The middle one of five marks puts the bar at one half.
    Data::SetCurrentGroupDatingIndex(2);
    progress->Init();
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(progress->arrayDone[static_cast<std::size_t>(k)]->ActiveSelf(), k < 2) << k;
        EXPECT_EQ(progress->arrayCurrentSelect[static_cast<std::size_t>(k)]->ActiveSelf(), k == 2) << k;
    }
    EXPECT_FLOAT_EQ(progress->progressBar->fillAmount, 0.5f);

    auto& overlay = Make(R"(name: PopupUICutScene
rect: {}
active: false
components:
  - type: PopupUICutScene
    txtCompliment: "@Compliment"
    ArrayCompliment: [pictures/ui/compliment_0.png, pictures/ui/compliment_5.png]
    ArrayIcon: ["@I0", "@I1"]
children:
  - {name: Compliment, rect: {}, components: [{type: Image}]}
  - {name: I0, rect: {}}
  - {name: I1, rect: {}}
)");
    auto* cut = overlay.GetComponent<PopupUICutScene>();
    // The content has two pictures and two icons, so the last valid index is 1. A score of 4 must
    // be held to that index, or it would read past the end of both lists.
    Data::SetCurrentValueGroupDating(4);
    cut->Show();
    EXPECT_EQ(cut->txtCompliment->sprite, cut->ArrayCompliment[1]) << "four is past the two pictures given";
    EXPECT_TRUE(cut->ArrayIcon[1]->ActiveSelf());
    EXPECT_FALSE(cut->ArrayIcon[0]->ActiveSelf());
    // Lets what Show started play on, here with a compliment and hearts that carry no UIEffect.
    Frames(70);
}

// The timeline at 60 frames a second: at frame 54, or 0.9 s, the heart still slides at full size
// and the compliment is hidden. At frame 66, or 1.1 s, both are popping in and still below 0.9 of
// their size. At frame 102, or 1.7 s, the 0.5 s effects are over and both are back at 1. The
// effects do not play on waking, so the overlay has to start them itself once the slide is over.
TEST_F(ScreensTest, TheOutfitOverlaysHeartAndComplimentPopInOnceTheHeartHasSlidToTheScore) {
    auto& overlay = Make(R"(name: PopupUICutScene
rect: {}
active: false
components:
  - type: PopupUICutScene
    txtCompliment: "@Compliment"
    ArrayCompliment: [pictures/ui/compliment_0.png, pictures/ui/compliment_1.png]
    ArrayIcon: ["@I0", "@I1"]
    durationFill: 0.5
children:
  - name: Compliment
    rect: {}
    active: false
    components: [{type: Image}, {type: UIEffect, playOnAwake: false, fromScale: [0.2, 0.2, 1], animTime: 0.5}]
  - {name: I0, rect: {}, active: false}
  - name: I1
    rect: {anchoredPosition: [300, 0]}
    active: false
    components: [{type: UIEffect, playOnAwake: false, fromScale: [0.2, 0.2, 1], animTime: 0.5}]
)");
    auto* cut = overlay.GetComponent<PopupUICutScene>();
    // A score of 1 picks the second heart, which lies at x = 300 and so has a way to slide.
    Data::SetCurrentValueGroupDating(1);
    cut->Show();
    engine::Transform& heart = cut->ArrayIcon[1]->transform();
    engine::Transform& compliment = cut->txtCompliment->transform();
    Frames(54);
    EXPECT_FALSE(compliment.object().ActiveSelf()) << "the heart is still on its way";
    // A scale of 1 during the slide shows that the heart's effect has not started early, since the
    // effect begins at 0.2.
    EXPECT_FLOAT_EQ(heart.LocalScale().x, 1.0f);
    Frames(12);
    ASSERT_TRUE(compliment.object().ActiveSelf());
    EXPECT_LT(compliment.LocalScale().x, 0.9f);
    EXPECT_LT(heart.LocalScale().x, 0.9f);
    Frames(36);
    EXPECT_NEAR(compliment.LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(heart.LocalScale().x, 1.0f, 1e-3f);
}

} // namespace
} // namespace game
