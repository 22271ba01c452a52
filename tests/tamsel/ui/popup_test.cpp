/*
 * Checks the rules of the popup stack: caching, sorting, covering, the ways to close, and the
 * order of the events. The fixture writes two small popup files into a content folder of its own
 * and starts the framework, and its Show helper hands back the live popup so a test can press its
 * buttons and read its state. Changes to the stack are checked straight after a call, while the
 * end of a hide motion needs kHide frames first. Popup keeps global state, so TearDown resets it
 * for the next test.
 */
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tamsel/fixture.h"
#include "tamsel/ui/popup.h"

#include <fstream>

namespace popup_test {

using Tamsel::UI::Popup;
using Tamsel::UI::UIPopup;

class PopupRules final : public UIPopup {};
class PopupShopOffer final : public UIPopup {};
// SetUp writes no file for this type, so showing it exercises the failing load.
class PopupMissing final : public UIPopup {};
ENGINE_TYPE(PopupRules, UIPopup)
ENGINE_TYPE(PopupShopOffer, UIPopup)
ENGINE_TYPE(PopupMissing, UIPopup)

// A popup file: canvas, background, and a container with a close button.
std::string PopupFile(const std::string& type, const std::string& id, bool byBack) {
    // The flag byBack sets two opposite switches: true lets the back key close the popup and
    // ignores background clicks, false does the reverse. With one popup of each sort, a test has
    // both an allowed and a refused case at hand.
    return "name: " + type + "\nrect: {}\ncomponents:\n  - type: Canvas\n  - type: " + type + "\n    uniqueId: " + id +
           "\n    closeByBackButton: " + (byBack ? "true" : "false") +
           "\n    closeByClickBackground: " + (byBack ? "false" : "true") +
           "\n    closeButtons: ['@Container/Close']\n"
           "children:\n"
           "  - {name: Background, rect: {}, components: [{type: CanvasGroup}]}\n"
           "  - name: Container\n    rect: {}\n    components: [{type: CanvasGroup}]\n"
           "    children: [{name: Close, rect: {}, components: [{type: Button}]}]\n";
}

class PopupTest : public tamsel_test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        previous = engine::Assets::ContentRoot();
        std::filesystem::create_directories(folder / "content/prefabs/popup");
        std::ofstream(folder / "content/prefabs/popup/popup_rules.yaml") << PopupFile("PopupRules", "rules", true);
        std::ofstream(folder / "content/prefabs/popup/popup_shop_offer.yaml")
            << PopupFile("PopupShopOffer", "shop", false);
        engine::Assets::SetContentRoot(folder / "content");
        Tamsel::Runtime::AutoInitialize();
        Popup::Initialize();
        engine::World::Main().Create("Popups").AddComponent<Tamsel::UI::PopupRootHolder>();
        Frames(1);
    }
    void TearDown() override {
        engine::World::Main().Clear();
        // Popup state and templates are dropped while the content root still points at the test
        // folder; the old root returns before the base fixture tears down.
        Popup::ResetForTests();
        engine::Templates::Clear();
        engine::Assets::SetContentRoot(previous);
        FrameworkTest::TearDown();
    }
    template <class T> T& Show() {
        // The callback writes to a local variable by reference and the result is read right after
        // the call, so this helper relies on Popup::Show running the callback before it returns.
        T* shown = nullptr;
        Popup::Show<T>([&](T& p) { shown = &p; });
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // The front entry is the button named in the popup file. A popup that closes by a background
    // click has a further entry behind it, so front and back differ there.
    static engine::Button& CloseButton(UIPopup& p) { return *p.closeButtons.front().Get(); }
    static float BackgroundAlpha(UIPopup& p) {
        return p.transform().Find("Background")->object().GetComponent<engine::CanvasGroup>()->alpha;
    }
    static constexpr int kHide = 20; // frames for a 0.25 s motion, with room
    std::filesystem::path previous;
};

TEST_F(PopupTest, APopupIsLoadedOnceAndShownAgainFromTheCache) {
    PopupRules& first = Show<PopupRules>();
    EXPECT_TRUE(first.Active());
    // The first popup sorts at 10 and the one above it at 20, which leaves room between two levels
    // of the stack.
    EXPECT_EQ(first.Canvas()->sortingOrder, 10);
    Popup::Close();
    Frames(kHide);
    EXPECT_FALSE(first.Active());
    EXPECT_FALSE(first.object().ActiveSelf());
    // The same address proves that the hidden object was reused, and the count below that no
    // second copy was loaded beside it.
    EXPECT_EQ(&Show<PopupRules>(), &first);
    EXPECT_EQ(engine::World::Main().FindObjectsOfType<PopupRules>(true).size(), 1u);
}

TEST_F(PopupTest, StackedPopupsSortAboveAndUncoverTheOneBelow) {
    PopupRules& rules = Show<PopupRules>();
    PopupShopOffer& shop = Show<PopupShopOffer>();
    EXPECT_EQ(shop.Canvas()->sortingOrder, 20);
    // A covered popup gives up its background, so two dimmed layers do not add up.
    EXPECT_EQ(BackgroundAlpha(rules), 0);
    Popup::Close();
    // No frame runs between Close and these checks: the popup below is uncovered and becomes the
    // top at once, while the closed one still has its hide motion ahead.
    EXPECT_EQ(BackgroundAlpha(rules), 1);
    EXPECT_EQ(Popup::Top(), &rules);
}

TEST_F(PopupTest, ShowingTheTopPopupAgainChangesNothing) {
    Show<PopupRules>();
    Popup::Show<PopupRules>();
    // A repeated show of the top popup adds no entry. The count is of stack entries, not of
    // distinct popups: after rules, shop and rules again it is 3, with rules in it twice.
    EXPECT_EQ(Popup::Count(), 1u);
    Show<PopupShopOffer>();
    Popup::Show<PopupRules>(); // lower in the stack: shown again on top
    EXPECT_EQ(Popup::Count(), 3u);
}

TEST_F(PopupTest, ACloseButtonDismissesTheTopPopupInOrder) {
    PopupRules& rules = Show<PopupRules>();
    std::vector<std::string> heard;
    rules.onBeforeClose.Subscribe(engine::Forever(), [&] { heard.push_back("before close"); });
    rules.onAfterShow.Subscribe(engine::Forever(), [&] { heard.push_back("after show"); });
    rules.onAfterClose.Subscribe(engine::Forever(), [&] { heard.push_back("after close"); });
    Frames(kHide);
    CloseButton(rules).Press();
    // One frame after the press the popup has left the stack, although its hide motion is still
    // running.
    Frames(1);
    EXPECT_EQ(Popup::Count(), 0u);
    // The popup was up for 20 frames before the press, yet "after show" is heard second: the event
    // belongs to the end of the popup's time on screen, not to the end of its opening motion.
    EXPECT_EQ(heard, (std::vector<std::string>{"before close", "after show"}));
    Frames(kHide);
    EXPECT_EQ(heard.back(), "after close");
    EXPECT_FALSE(rules.Active());
}

TEST_F(PopupTest, ADismissalAlwaysClosesTheTopOnce) {
    PopupRules& rules = Show<PopupRules>();
    PopupShopOffer& shop = Show<PopupShopOffer>();
    // The press reaches the lower popup's button, but what closes is the top of the stack, and
    // just one popup: rules stays although its own button was used.
    CloseButton(rules).Press(); // the covered popup's button
    Frames(kHide);
    EXPECT_FALSE(shop.Active());
    EXPECT_EQ(Popup::Top(), &rules);

    // The count goes from 1 to 2 and back to 1. If the closed popup's wait for a button still
    // acted afterwards, it would take rules off as well.
    Show<PopupShopOffer>();
    Popup::Close(); // closed by the stack while its waits run: nothing else closes
    Frames(kHide);
    EXPECT_EQ(Popup::Count(), 1u);
    EXPECT_TRUE(rules.Active());
}

TEST_F(PopupTest, TheBackKeyClosesOnlyWhereAllowed) {
    PopupShopOffer& shop = Show<PopupShopOffer>();
    // The shop file has closeByBackButton off, so the key does nothing even after the frames of a
    // full hide. Popup::Close ignores that setting and takes it down.
    engine::Input::Back();
    Frames(kHide);
    EXPECT_TRUE(shop.Active());
    Popup::Close();
    Frames(kHide);

    PopupRules& rules = Show<PopupRules>();
    engine::Input::Back();
    Frames(kHide);
    EXPECT_FALSE(rules.Active());
    EXPECT_EQ(Popup::Count(), 0u);
}

TEST_F(PopupTest, AClickOnTheBackgroundClosesWhereAllowed) {
    PopupRules& rules = Show<PopupRules>();
    PopupShopOffer& shop = Show<PopupShopOffer>();
    EXPECT_EQ(rules.closeButtons.size(), 1u);
    // Background closing adds a second entry to closeButtons. The size is asserted before back()
    // is used, since with one entry the press would hit the ordinary close button and the test
    // would pass without a background click.
    ASSERT_EQ(shop.closeButtons.size(), 2u);
    shop.closeButtons.back()->Press();
    Frames(kHide);
    EXPECT_FALSE(shop.Active());
    EXPECT_TRUE(rules.Active());
}

TEST_F(PopupTest, MisuseIsReportedAndChangesNothing) {
    Popup::Close(); // a warning only
    Popup::Release<PopupShopOffer>();
    Popup::Show<PopupMissing>();
    // Three misuses in a row, closing an empty stack, releasing a popup that was not shown and
    // showing one without a file, must give one error in total.
    expectedErrors = 1;
    EXPECT_EQ(Popup::Count(), 0u);
}

TEST_F(PopupTest, ReleasingAShownPopupTakesItOffTheStack) {
    PopupRules& rules = Show<PopupRules>();
    Show<PopupShopOffer>();
    // Release works on a popup that is still shown: it leaves the stack and uncovers the one below
    // at once. The later Close must therefore reach rules and not a stale entry for the shop, and
    // in the end no shop object may remain.
    Popup::Release<PopupShopOffer>();
    EXPECT_EQ(Popup::Count(), 1u);
    EXPECT_EQ(BackgroundAlpha(rules), 1);
    Frames(2);
    Popup::Close();
    Frames(kHide);
    EXPECT_FALSE(rules.Active());
    EXPECT_EQ(engine::World::Main().FindObjectsOfType<PopupShopOffer>(true).size(), 0u);
}

TEST_F(PopupTest, APopupCoveredWhenAllClosedComesBackWithItsBackground) {
    PopupRules& rules = Show<PopupRules>();
    Show<PopupShopOffer>();
    // Rules is closed while covered, with its background alpha at 0. The cached object is used
    // again, so showing it has to set the alpha back to 1 or it would come up without its dimmed
    // layer.
    Popup::CloseAll();
    Frames(kHide);
    Show<PopupRules>();
    EXPECT_EQ(BackgroundAlpha(rules), 1);
}

TEST_F(PopupTest, LayoutToolsKeepTheContainersPlaceAndPutItBack) {
    PopupRules& rules = Show<PopupRules>();
    Frames(kHide);
    engine::Transform& container = *rules.transform().Find("Container");
    // Pairs each save method with the field it must fill, through member pointers, so one loop
    // covers the three.
    const struct {
        void (UIPopup::*save)();
        engine::vec2 UIPopup::*kept;
    } cases[] = {{&UIPopup::SaveFromPosition, &UIPopup::positionFromDisplay},
                 {&UIPopup::SaveToPosition, &UIPopup::positionToDisplay},
                 {&UIPopup::SaveHideToPosition, &UIPopup::positionToHide}};
    for (const auto& c : cases) {
        // A save copies x and y into its field and moves the container back to the origin; (40,
        // -300) is set anew for each case because the one before has cleared it.
        container.SetLocalPosition({40, -300, 0});
        (rules.*c.save)();
        EXPECT_EQ(rules.*c.kept, engine::vec2(40, -300));
        EXPECT_EQ(container.LocalPosition(), engine::vec3(0));
    }
    container.SetLocalPosition({5, 5, 0});
    rules.ClearPosition();
    EXPECT_EQ(rules.positionFromDisplay, engine::vec2(0));
    EXPECT_EQ(rules.positionToDisplay, engine::vec2(0));
    // ClearPosition resets the two display positions and the container but leaves the hide
    // position, which has its own ClearHidePosition.
    EXPECT_EQ(rules.positionToHide, engine::vec2(40, -300));
    EXPECT_EQ(container.LocalPosition(), engine::vec3(0));
    rules.ClearHidePosition();
    EXPECT_EQ(rules.positionToHide, engine::vec2(0));
}

TEST_F(PopupTest, CloseButtonListenersGoWhenTheWaitEnds) {
    PopupRules& rules = Show<PopupRules>();
    engine::Button& close = CloseButton(rules);
    // The popup is shown at this point, so the count includes the listener of its running wait.
    const std::size_t listening = close.clicked.Count();
    for (int i = 0; i < 3; ++i) {
        close.Press();
        Frames(kHide);
        Show<PopupRules>();
    }
    // After three rounds of press, hide and show the count is unchanged: each wait took its
    // listener away before the next added one. The final Close, with no new wait, leaves one
    // fewer.
    EXPECT_EQ(close.clicked.Count(), listening);
    Popup::Close();
    Frames(kHide);
    EXPECT_EQ(close.clicked.Count(), listening - 1);
}

} // namespace popup_test
