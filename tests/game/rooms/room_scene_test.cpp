// The room scene and its screen on a small set: two rooms of bare look objects (the sofa has no look for its
// top step), the real room screen and catalog, and the effects the upgrades play.
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"
#include "game/rooms/room.h"
#include "game/rooms/room_controller.h"
#include "game/screens/popup_controller.h"
#include "game/screens/rooms/popup_build_onboarding.h"
#include "game/screens/rooms/popup_room.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/state/room_config.h"
#include "game/state/state_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

// Builds a small scene from this text and checks what the rooms and their screen show and save as
// rooms are chosen and items upgraded. An upgrade runs from the screen's button to the saved
// level, the new look, the smoke and the announcement at once, and the screen returns later. Saved
// levels are integer preferences under the item's name, and a test sets one by naming the item in
// Data::RoomItemId before calling SetRoomItemLevel. The object names here are also the paths the
// tests look up, so the two have to change together.
constexpr const char* kScene = R"(name: RoomTest
children:
  - template: prefabs/services/config_controller.yaml
  - template: prefabs/services/visual_effects.yaml
  - name: Canvas
    rect: {sizeDelta: [1080, 1920]}
    components:
      - type: Canvas
      - type: CanvasScaler
        referenceResolution: [1080, 1920]
  - name: Screens
    components:
      - type: PopupController
        canvasTransform: "@Canvas"
        canvasScaler: "@Canvas"
        popups: [screens/rooms/popup_room.yaml, screens/rooms/popup_build_onboarding.yaml]
  - name: Camera
  - name: Begin
  - name: Rooms
    children:
      - name: LivingRoom
        components: [{type: Room, roomName: LivingRoom, roomItems: ["@Rooms/LivingRoom/Window", "@Rooms/LivingRoom/Sofa"]}]
        children:
          - name: Window
            components:
              - {type: RoomItem, nameRoomItem: LivingRoomWindow, roomItemLevels: ["@Rooms/LivingRoom/Window/L0", "@Rooms/LivingRoom/Window/L1", "@Rooms/LivingRoom/Window/L2"]}
            children:
              - {name: L0, components: [{type: RoomItemLevel, level: 0}]}
              - {name: L1, components: [{type: RoomItemLevel, level: 1}]}
              - {name: L2, components: [{type: RoomItemLevel, level: 2}]}
          - name: Sofa
            components:
              - {type: RoomItem, nameRoomItem: LivingRoomSofa, roomItemLevels: ["@Rooms/LivingRoom/Sofa/L0", "@Rooms/LivingRoom/Sofa/L1"]}
            children:
              - {name: L0, components: [{type: RoomItemLevel, level: 0}]}
              - {name: L1, components: [{type: RoomItemLevel, level: 1}]}
      - name: BedRoom
        active: false
        components: [{type: Room, roomName: BedRoom, roomItems: ["@Rooms/BedRoom/Bed"]}]
        children:
          - name: Bed
            components:
              - {type: RoomItem, nameRoomItem: BedRoomBed, roomItemLevels: ["@Rooms/BedRoom/Bed/L0", "@Rooms/BedRoom/Bed/L1"]}
            children:
              - {name: L0, components: [{type: RoomItemLevel, level: 0}]}
              - {name: L1, components: [{type: RoomItemLevel, level: 1}]}
  - name: Character
  - name: Fx
  - name: Controller
    components:
      - type: RoomController
        cam: "@Camera"
        begin: "@Begin"
        room: "@Rooms"
        roomCharacter: "@Character"
        characterSetup: {position: [0, 1, -5], rotation: [6, 0, 0]}
        rooms: ["@Rooms/LivingRoom", "@Rooms/BedRoom"]
        fx: "@Fx"
)";

// Instantiates the scene afresh for each test and gives short access to its objects, its
// controllers and the room screen.
class RoomSceneTest : public test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Has to be 12 or more, because below that the starter set is shown in place of the rooms.
        Data::SetCurrentLevel(20);
        root = &engine::Instantiate(engine::Templates::FromText(kScene, "room_test.yaml"));
        // Gives the new objects one frame to start before the controller is looked up.
        Frames(1);
        ASSERT_NE(RoomController::Instance(), nullptr);
    }
    // The path is relative to the scene's root and must exist, since the result is dereferenced
    // unchecked. Inactive objects are looked up this way as well.
    engine::Object& At(const char* path) const { return root->transform().Find(path)->object(); }
    // Takes the parents into account, so an active look inside a hidden room counts as not shown.
    bool Active(const char* path) const { return At(path).ActiveInHierarchy(); }
    static RoomController& Scene() { return *RoomController::Instance(); }
    static PopupController& Popups() { return *PopupController::Instance(); }
    static PopupRoom& Screen() { return *Popups().Get<PopupRoom>(); }
    // Accepts null, for a popup that is not there, and counts it as not shown.
    static bool Shown(const Popup* p) { return p && p->object().ActiveSelf(); }
    // Buttons are found by the room's and the item's names under the screen's Board, so both must
    // be spelled as in the catalog.
    static RoomUpgradeHandler& Button(const std::string& room, const std::string& item) {
        return *Screen().transform().Find("Board/" + room + "/" + item)->object().GetComponent<RoomUpgradeHandler>();
    }
    static int Saved(const char* key) { return engine::Preferences::GetInt(key); }
    // Works at 60 frames a second, with one more frame to make up for the fraction the cast drops:
    // 1 second is 61 frames.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

    engine::Object* root = nullptr;
};

TEST_F(RoomSceneTest, TheStarterSetShowsBelowTheRoomLevelAndOnlyTheNamedRoomFromIt) {
    struct Case {
        int level;
        const char* room;
        bool begin, living, bed;
    };
    // Levels 11 and 12 lie on either side of the change from starter set to rooms. A name that
    // matches no room shows nothing at all, not even the starter set.
    for (const Case c : {Case{11, "BedRoom", true, false, false}, Case{12, "BedRoom", false, false, true},
                         Case{12, "LivingRoom", false, true, false}, Case{40, "Attic", false, false, false}}) {
        Data::SetCurrentLevel(c.level);
        Scene().Setup(c.room);
        EXPECT_EQ(Active("Begin"), c.begin) << c.level << " " << c.room;
        EXPECT_EQ(Active("Rooms/LivingRoom"), c.living) << c.level << " " << c.room;
        EXPECT_EQ(Active("Rooms/BedRoom"), c.bed) << c.level << " " << c.room;
    }
}

TEST_F(RoomSceneTest, ARoomShowsItsSavedLooksAndFollowsTheSelectedRoom) {
    // The item must be named first, because the level set next is saved for whichever item is
    // named here.
    Data::RoomItemId = "BedRoomBed";
    Data::SetRoomItemLevel(1);
    // No Setup call follows: the scene has to react to the change of room by itself.
    Data::SetCurrentRoom("BedRoom");
    EXPECT_TRUE(Active("Rooms/BedRoom"));
    EXPECT_FALSE(Active("Rooms/LivingRoom"));
    EXPECT_TRUE(Active("Rooms/BedRoom/Bed/L1"));
    EXPECT_FALSE(Active("Rooms/BedRoom/Bed/L0"));
}

TEST_F(RoomSceneTest, AnUpgradeIsPaidOnceShowsTheNewLookWithSmokeAndBringsTheScreenBackAtTheNextPrice) {
    const RoomItemData& window = *ConfigController::RoomConfig()->GetRoomItemData(RoomItemName::LivingRoomWindow);
    // Entry 0 is the price of going from level 0 to 1, and entry 1 the price of the step after it.
    const int first = window.upgradeData[0].coin, second = window.upgradeData[1].coin;
    // Five more than the first price, so that exactly 5 is left. That is too little for the second
    // step, and a second payment would show in the total.
    Data::SetCurrencyTotal(first + 5);
    int upgrades = 0;
    Observer::UpgradeCompleted.Subscribe(*root, [&] { ++upgrades; });
    Scene().Setup("LivingRoom");
    Popups().Show<PopupRoom>();
    RoomUpgradeHandler& button = Button("LivingRoom", "LivingRoomWindow");
    EXPECT_EQ(button.priceText->text, std::to_string(first));
    ASSERT_TRUE(button.uiButton->interactable);

    // No frame runs between the press and the checks up to the wait, so payment, saving,
    // announcement and the change of look must all happen within the press.
    button.uiButton->Press();
    EXPECT_EQ(Data::CurrencyTotal(), 5);
    EXPECT_EQ(Saved("LivingRoomWindow"), 1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(Shown(&Screen())) << "the screen steps aside for the new look";
    EXPECT_TRUE(Active("Rooms/LivingRoom/Window/L1"));
    EXPECT_FALSE(Active("Rooms/LivingRoom/Window/L0"));
    EXPECT_EQ(At("Fx").transform().ChildCount(), 1u) << "one smoke, at the new look";

    // The screen is back by now and must have read the item again, showing the second price.
    Seconds(1);
    ASSERT_TRUE(Shown(&Screen()));
    EXPECT_EQ(button.priceText->text, std::to_string(second));
    EXPECT_FALSE(button.uiButton->interactable) << "5 coins left";
    // The effect at full strength goes with a button that cannot be pressed, and at 0 with one
    // that can.
    EXPECT_EQ(button.uiEffect->amount, 1.0f);
    EXPECT_EQ(Data::CurrencyTotal(), 5) << "paid once";
}

TEST_F(RoomSceneTest, AButtonIsPressableWithExactlyItsPriceAndGoneAtTheTopStep) {
    // Read while the item is still at level 0, so it is the price of the first step.
    const int price = ConfigController::RoomConfig()->GetRoomItemData(RoomItemName::LivingRoomWindow)->GetCoinUpgrade();
    struct Case {
        int coins, level;
        bool shown, pressable;
    };
    // Exactly the price is enough and one coin less is not. At level 2 there is no further step,
    // so even 99999 coins leave the button hidden.
    for (const Case c : {Case{price, 0, true, true}, Case{price - 1, 0, true, false}, Case{99999, 2, false, false}}) {
        Data::SetCurrencyTotal(c.coins);
        Data::RoomItemId = "LivingRoomWindow";
        Data::SetRoomItemLevel(c.level);
        // The screen is hidden and shown again so that it reads the coins and the level just set.
        Popups().HideAll();
        Popups().Show<PopupRoom>();
        RoomUpgradeHandler& button = Button("LivingRoom", "LivingRoomWindow");
        EXPECT_EQ(button.object().ActiveSelf(), c.shown) << c.coins << " at " << c.level;
        // A hidden button's remaining state does not matter, so it is not checked.
        if (!c.shown) continue;
        EXPECT_EQ(button.uiButton->interactable, c.pressable) << c.coins;
        EXPECT_EQ(button.uiEffect->amount, c.pressable ? 0.0f : 1.0f) << c.coins;
    }
}

TEST_F(RoomSceneTest, AnItemOfARoomNeverShownIsUpgradedAndShowsItsLookWhenItsRoomOpens) {
    ASSERT_FALSE(Active("Rooms/BedRoom"));
    // Calls the controller directly for an item whose room is inactive. The level is saved now,
    // and the look is checked only once the room opens.
    Scene().UpgradeRoomItem(RoomItemName::BedRoomBed, false);
    EXPECT_EQ(Saved("BedRoomBed"), 1);
    Data::SetCurrentRoom("BedRoom");
    EXPECT_TRUE(Active("Rooms/BedRoom/Bed/L1"));
    EXPECT_FALSE(Active("Rooms/BedRoom/Bed/L0"));
}

TEST_F(RoomSceneTest, WithNoLookForTheNewLevelTheRoomScreenStillComesBack) {
    Data::RoomItemId = "LivingRoomSofa";
    // The sofa has looks for levels 0 and 1 only, so the upgrade from here reaches level 2, which
    // has none.
    Data::SetRoomItemLevel(1);
    Scene().Setup("LivingRoom");
    Popups().Show<PopupRoom>();
    Scene().UpgradeRoomItem(RoomItemName::LivingRoomSofa, false);
    EXPECT_EQ(Saved("LivingRoomSofa"), 2);
    EXPECT_FALSE(Shown(&Screen()));
    // The smoke belongs to a new look, and with none to show there is none. The screen's return
    // must not depend on it.
    EXPECT_EQ(At("Fx").transform().ChildCount(), 0u);
    Seconds(1);
    EXPECT_TRUE(Shown(&Screen()));
}

TEST_F(RoomSceneTest, AnUpgradeAtTheTopStepKeepsTheLevelAndStillPlaysAndAnnounces) {
    Data::RoomItemId = "LivingRoomWindow";
    // Level 2 is the window's last step. The upgrade has to leave 2 saved, not 3, yet still count
    // as completed and play its smoke at the same look.
    Data::SetRoomItemLevel(2);
    int upgrades = 0;
    Observer::UpgradeCompleted.Subscribe(*root, [&] { ++upgrades; });
    Scene().Setup("LivingRoom");
    Scene().UpgradeRoomItem(RoomItemName::LivingRoomWindow, false);
    EXPECT_EQ(Saved("LivingRoomWindow"), 2);
    EXPECT_EQ(upgrades, 1);
    EXPECT_TRUE(Active("Rooms/LivingRoom/Window/L2"));
    EXPECT_EQ(At("Fx").transform().ChildCount(), 1u);
}

TEST_F(RoomSceneTest, TheBuildTutorialHammersEveryLookThenSwapsThenHandsOverToTheOnboarding) {
    Scene().Setup("LivingRoom");
    // Leaves the character hidden, which is checked here and again at the end to show that the
    // tutorial does not bring her back.
    Scene().SetupForRoom(0);
    EXPECT_FALSE(Active("Character"));
    // Moves the camera well away from its place, so that the z of -5 expected at the end can only
    // come from the tutorial. It is the z of characterSetup in the scene text.
    At("Camera").transform().SetPosition({3, 3, 3});
    Scene().ShowBuildRoom();
    // The new level is saved as soon as the tutorial starts, while the look changes only after the
    // hammering.
    EXPECT_EQ(Saved("LivingRoomWindow"), 1);
    // The hidden looks get a hammer as well as the one on show, so there are three in all.
    for (const char* look : {"Rooms/LivingRoom/Window/L0", "Rooms/LivingRoom/Window/L1", "Rooms/LivingRoom/Window/L2"})
        EXPECT_EQ(At(look).transform().ChildCount(), 1u) << "a hammer under " << look;
    EXPECT_TRUE(Active("Rooms/LivingRoom/Window/L0")) << "the old look takes the blows";

    Seconds(1);
    EXPECT_TRUE(Active("Rooms/LivingRoom/Window/L1"));
    EXPECT_FALSE(Active("Rooms/LivingRoom/Window/L0"));
    EXPECT_EQ(At("Fx").transform().ChildCount(), 1u);
    // The swap and the smoke are done by this point, but the onboarding waits for the second
    // pause, about 2.2 seconds after the start.
    EXPECT_FALSE(Shown(Popups().Get<PopupBuildOnboarding>()));

    Seconds(1.2f);
    EXPECT_TRUE(Shown(Popups().Get<PopupBuildOnboarding>()));
    EXPECT_FALSE(Active("Character")) << "the woman is left as she was";
    const engine::vec3 camera = At("Camera").transform().Position();
    EXPECT_NEAR(camera.z, -5, 1e-3);
    EXPECT_EQ(Scene().CameraState(), CameraRoomState::Character);
}

TEST_F(RoomSceneTest, TabsShowTheLockAndTheSelectionAndATabPressSelectsItsRoom) {
    // Unlocks the second room by hand so that its tab can be pressed further down. The third stays
    // locked and serves as the opposite case.
    ConfigController::RoomConfig()->rooms[1].SetIsUnlocked(true);
    Popups().Show<PopupRoom>();
    const auto& tabs = Screen().Tabs();
    // One tab for each room in the catalog, in the same order; asserted before the tabs are
    // indexed.
    ASSERT_EQ(tabs.size(), ConfigController::RoomConfig()->rooms.size());
    EXPECT_TRUE(tabs[0]->selectGo->ActiveSelf());
    EXPECT_FALSE(tabs[0]->lockGo->ActiveSelf());
    EXPECT_TRUE(tabs[2]->lockGo->ActiveSelf());
    EXPECT_FALSE(tabs[2]->uiButton->interactable);

    // One press must reach the saved choice, the scene and the screen: the room appears, the
    // selection mark moves from tab 0 to tab 1, and the board changes with it.
    tabs[1]->uiButton->Press();
    EXPECT_EQ(Data::CurrentRoom(), "BedRoom");
    EXPECT_TRUE(Active("Rooms/BedRoom"));
    EXPECT_TRUE(tabs[1]->selectGo->ActiveSelf());
    EXPECT_FALSE(tabs[0]->selectGo->ActiveSelf());
    EXPECT_TRUE(Screen().transform().Find("Board/BedRoom")->object().ActiveSelf());
    EXPECT_FALSE(Screen().transform().Find("Board/LivingRoom")->object().ActiveSelf());
    EXPECT_EQ(Screen().currentRoom, RoomName::BedRoom);

    // The name is turned into a RoomName, and one that matches none must leave the current room as
    // it is.
    Screen().OnChangeRoom("Attic");
    EXPECT_EQ(Screen().currentRoom, RoomName::BedRoom) << "a name that is no room changes nothing";
}

} // namespace
} // namespace game
