/*
 * Drives the coin counter of a currency bar and checks the number it shows, its label and whether
 * the popup around it is open. The fixture stores a total of 500 and only then builds the popup
 * from inline YAML, so each test starts from that number. Tests then change the stored total or
 * call the handler directly, let frames pass and compare. Preferences are wiped on both sides of a
 * test because the total is kept beyond the scene.
 */
#include "engine/content/templates.h"
#include "engine/fixture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/feedback/money_handler.h"
#include "game/screens/popup.h"
#include "game/state/data.h"

namespace game {
namespace {

class CoinCounter : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        // Stored before the bar is built, so that the counter starts from 500 and not from an
        // empty save.
        Data::SetCurrencyTotal(500);
        auto& bar = engine::Instantiate(engine::Templates::FromText(R"(name: PopupUI
components: [{type: "game::Popup"}]
children:
  - template: prefabs/ui/coin_bar.yaml
    position: [-3, 8, 0]
    components:
      - type: MoneyHandler
        numberCoin: 10
        delay: 50
        target: "@CoinBar/Coin"
        coinPrefab: prefabs/effects/coin_fly.yaml
        currencyAmountText: "@CoinBar/Amount"
        popupUI: "@"
)",
                                                                    "coin_popup.yaml"));
        popup = bar.GetComponent<Popup>();
        // Read only after the popup is instantiated, because the handler is a component inside
        // that template.
        counter = MoneyHandler::Instance();
        Frames(1);
    }
    void TearDown() override {
        engine::Preferences::DeleteAll();
        EngineTest::TearDown();
    }
    std::string Label() const { return counter->currencyAmountText->text; }
    // Takes a frame as 1/60 s. Adding 0.5 rounds to the nearest frame: 1.3 s gives 78.5, cut to
    // 78.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    Popup* popup = nullptr;
    MoneyHandler* counter = nullptr;
};

TEST_F(CoinCounter, AGainFliesCoinsThatRaiseTheCounterToTheExactTotal) {
    EXPECT_EQ(Label(), "500");
    counter->delay = 200;
    counter->SetFrom({2, -4, 0});
    // A gain of 105 over ten coins makes steps of 10, which reach 600; the last 5 must arrive with
    // the final coin.
    Data::SetCurrencyTotal(605);
    EXPECT_TRUE(counter->IsRaisingCoin());
    // Some coins have landed by now and some have not, so only bounds are checked, not an exact
    // number.
    Wait(1.3f);
    EXPECT_GT(counter->Shown(), 500);
    EXPECT_LT(counter->Shown(), 605);
    Wait(2);
    EXPECT_EQ(Label(), "605") << "the last coin carries what the ten equal steps leave over";
    EXPECT_FALSE(counter->IsRaisingCoin());
    EXPECT_TRUE(popup->IsActiveAndEnabled()) << "it was open before the gain";
}

TEST_F(CoinCounter, AGainThatOpenedTheBarClosesItWhenTheLastCoinLands) {
    // Hidden first, so the gain itself has to open the bar; only then may the last coin close it.
    popup->Hide();
    Data::SetCurrencyTotal(520);
    EXPECT_TRUE(popup->IsActiveAndEnabled());
    EXPECT_EQ(counter->Shown(), 500) << "opening the bar shows the total from before the change";
    Wait(2);
    EXPECT_FALSE(popup->IsActiveAndEnabled());
    EXPECT_EQ(counter->Shown(), 520);
}

TEST_F(CoinCounter, ASpendCountsDownAndStopsAtZero) {
    // The cases share one counter, so each starts where the last ended: 500 - 105 = 395, 395 - 9 =
    // 386, and 386 - 800 is held at 0. The spend of 9 is smaller than the ten coins, so it cannot
    // be split into equal whole steps.
    const struct { int spend, shown; } cases[] = {{-105, 395}, {-9, 386}, {-800, 0}};
    for (const auto& c : cases) {
        counter->OnMoneyChanged(c.spend);
        Wait(1);
        EXPECT_EQ(counter->Shown(), c.shown) << "spend " << c.spend;
    }
}

TEST_F(CoinCounter, WithoutCoinsNothingFliesAndTheNumberStays) {
    counter->SetNumberCoin(0);
    counter->OnMoneyChanged(100);
    Wait(1);
    EXPECT_EQ(counter->Shown(), 500);
    EXPECT_FALSE(counter->IsRaisingCoin());
    // The direct call above stored no new total, so reading it afresh still gives 500.
    counter->ResetCache();
    EXPECT_EQ(Label(), "500");
}

} // namespace
} // namespace game
